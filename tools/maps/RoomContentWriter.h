// The generator of the chapter-1 room content: the three goods tilesets, the
// room layouts in the Tiled map format, and the goods templates the layouts
// name (a body on its physics layer and a coloured tile for the desktop).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace roomfall::maps {

class RoomContentWriter {
 public:
  // Writes below contentRoot; returns the files written (relative paths).
  static std::vector<std::string> Write(const std::filesystem::path& contentRoot);
};

}  // namespace roomfall::maps
