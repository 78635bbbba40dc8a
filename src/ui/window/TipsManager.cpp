// The floating tips of the battle screen: showing, queueing and clearing.
#include "ui/window/TipsManager.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/ResetRegistry.h"

namespace {
// Tip objects are gone with the engine reset; only the lists are forgotten.
const engine::ResetRegistry::Entry kReset("ui.TipsManager", [] { TipsManager::Instance() = TipsManager(); });
}  // namespace

TipsManager& TipsManager::Instance() {
  static TipsManager tips;
  return tips;
}

void TipsManager::AddShown(engine::GameObject* tip) {
  if (tip != nullptr) shown_.emplace_back(tip);
}

void TipsManager::Enqueue(std::string text) { queue_.push_back(std::move(text)); }

std::size_t TipsManager::ShownCount() const {
  return static_cast<std::size_t>(
      std::count_if(shown_.begin(), shown_.end(), [](const auto& tip) { return tip.Get() != nullptr; }));
}

void TipsManager::Clear() {
  for (auto& tip : shown_)
    if (engine::GameObject* o = tip.Get()) engine::Destroy(o);
  shown_.clear();
  queue_.clear();
}
