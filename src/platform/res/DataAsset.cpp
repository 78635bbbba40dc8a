/*
 * Holds a resource's bytes and parsed JSON by value; unloading empties both, while the extension
 * and the asset itself stay readable.
 */
#include "platform/res/DataAsset.h"

namespace engine {

DataAsset::DataAsset(std::string type, std::string name, std::string extension, std::vector<std::uint8_t> bytes,
                     nlohmann::json json)
    : Asset(std::move(type), std::move(name)),
      extension_(std::move(extension)),
      bytes_(std::move(bytes)),
      json_(std::move(json)) {}

void DataAsset::OnUnload() {
  bytes_.clear();
  bytes_.shrink_to_fit();
  json_ = nullptr;
}

}  // namespace engine
