// The floating tips of the battle screen: the tips on show and the texts
// waiting for their turn. The run's tear-down clears both.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

class TipsManager {
 public:
  static TipsManager& Instance();

  // A tip object on show, and a text waiting for its turn.
  void AddShown(engine::GameObject* tip);
  void Enqueue(std::string text);
  std::size_t ShownCount() const;
  std::size_t QueuedCount() const { return queue_.size(); }

  // Removes every tip on show and empties the queue.
  void Clear();

 private:
  std::vector<engine::Ref<engine::GameObject>> shown_;
  std::deque<std::string> queue_;
};
