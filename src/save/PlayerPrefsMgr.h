// PlayerPrefsMgr: the play-time counters kept in the encrypted preferences
// ("PlayerPrefsMgr_gametime", "PlayerPrefsMgr_apptime"). Each holds its value
// in memory between flushes; its users change `value` directly. One holder
// serves the game (Instance), loaded on first use and dropped by the engine
// reset.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class PlayerPrefsMgr {
 public:
  class PrefDataBase {
   public:
    explicit PrefDataBase(std::string_view n) : name("PlayerPrefsMgr_" + std::string(n)) {}
    virtual ~PrefDataBase() = default;
    void flush() { OnFlush(); }
    const std::string name;

   protected:
    virtual void OnFlush() = 0;
  };

  class PrefDataInt final : public PrefDataBase {
   public:
    explicit PrefDataInt(std::string_view n);
    int32_t value = 0;

   protected:
    void OnFlush() override;
  };

  PlayerPrefsMgr() = default;
  void Init() {}

  // The game's holder, loaded from the preferences on first use.
  static PlayerPrefsMgr& Instance();
  // Drops the holder; the next use loads it again.
  static void Reset();

  PrefDataInt gametime{"gametime"};
  PrefDataInt apptime{"apptime"};
};
