// A resource kept as plain data until its owner's loader is registered:
// audio clips, sprites, sprite atlases, materials and animator controllers
// load as this by default, with their type tag, their file's bytes and, for
// a .json file, the parsed document. The presentation and audio layers
// register their own loaders for these tags (Resources::RegisterLoader).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/res/Asset.h"

namespace engine {

class DataAsset : public Asset {
 public:
  DataAsset(std::string type, std::string name, std::string extension, std::vector<std::uint8_t> bytes,
            nlohmann::json json);

  // The file's extension with its dot (".png", ".json").
  const std::string& extension() const { return extension_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  // The parsed document of a .json file, null otherwise.
  const nlohmann::json& json() const { return json_; }

 protected:
  void OnUnload() override;

 private:
  std::string extension_;
  std::vector<std::uint8_t> bytes_;
  nlohmann::json json_;
};

}  // namespace engine
