// Where the map builder's files come from: room layouts (.tmx) and goods
// tilesets (.tsx) by resource path without extension, packaged under the
// content root, and a layout's downloaded copy in the local override folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class MapResources {
 public:
  // The packaged text of a layout or tileset; nothing when there is none.
  static std::optional<std::string> LoadText(std::string_view path);
  // The downloaded copy of a layout, which wins over the packaged one.
  static std::optional<std::string> LoadOverride(std::string_view path);
  // The asset type under which layouts and tilesets are loaded.
  static constexpr const char* kAssetType = "tiled";
};
