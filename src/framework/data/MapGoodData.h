// MapGoodData: what the current room's map attributes contribute: the trap
// damage, the bonus ratio on HP pickups and the mode's standard defence.
// Re-initialised on every room entry; keeps the last room's values between
// runs. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MapGoodData {
 public:
  // The run's current room, as the room sequencer hands it in: room id 0
  // (no room) between runs.
  struct RunMap {
    int32_t roomId = 0;
    std::vector<std::string> attributes;
    int64_t standardDefence = 0;
  };

  // A count raised by a percentage out of 10000.
  struct ValueBase {
    int64_t count = 0;
    int64_t percent = 0;
    int64_t value = 0;
    // floor(count x (10000 + percent) / 10000).
    void Recompute();
  };
  struct ValueFloatBase {
    float count = 0;
    float percent = 0;
    float value = 0;
    // percent / 10000.
    void Recompute() { value = percent / 10000.0f; }
  };

  ValueBase TrapHit;
  ValueFloatBase HPAddPercent;
  std::vector<std::string> attributes;
  int64_t StandardDefence = 0;

  // Trap damage from configuration row 2001, then the attributes and the
  // standard defence of `run`'s room (none for a room id below 1).
  void Init(const RunMap& run);
  // "HPAdd%" adds to the HP pickup bonus, "TrapHit%" to the trap damage.
  void AddAttributes(const std::vector<std::string>& list);
  float GetHPAddPercent() const { return HPAddPercent.value; }
  int64_t GetTrapHit() const { return TrapHit.value; }
  int64_t GetStandardDefence() const { return StandardDefence; }
};
