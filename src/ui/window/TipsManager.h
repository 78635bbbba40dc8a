// TipsManager: the two-line skill tips of the battle screen, shown one at a
// time: a tip asked for while another shows waits in the queue and comes up
// when the one before releases it. The run's tear-down clears both.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace engine {
class GameObject;
}

class TipsManager {
 public:
  struct TipsData {
    std::string value1, value2;
  };
  static constexpr const char* kTemplate = "Game/UI/TipsOne";

  static TipsManager& Instance();

  // Shows the pair now when nothing is counted, else queues it; counts it.
  void Show(std::string value1, std::string value2);
  // Show with the skill's name and description.
  void ShowSkill(int32_t skillId);
  // Shows a tip at once, outside the count.
  void ShowMust(const std::string& value1, const std::string& value2);
  // Called by a tip 3.2 s in: lowers the count and shows the next pair.
  void CanShowNext();
  // Destroys every tip under the tip node, zeroes the count, empties the queue.
  void Clear();
  // Hands a tip back to the effect pool.
  void Cache(engine::GameObject* tip);

  int32_t tipsCount = 0;
  std::deque<TipsData> mCacheList;
};
