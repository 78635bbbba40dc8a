/*
 * Gives each asset an id from one atomic counter and handles its one-way change from alive to
 * unloaded.
 */
#include "platform/res/Asset.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> nextAssetId{1};
}

Asset::Asset(std::string type, std::string name)
    : type_(std::move(type)), name_(std::move(name)), instanceId_(nextAssetId.fetch_add(1)) {}

Asset::~Asset() = default;

void Asset::MarkUnloaded() {
  if (!alive_) return;
  // Cleared before OnUnload, so a nested call returns at once.
  alive_ = false;
  OnUnload();
}

}  // namespace engine
