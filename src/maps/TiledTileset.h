// A goods tileset read from a Tiled tileset file (.tsx): the terrain types
// that name, for a tile index, the goods id the tile stands for.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TiledTileset {
 public:
  static constexpr std::size_t kMaxFileBytes = 4u << 20;

  // (tile index, goods id) in file order.
  std::vector<std::pair<int, int>> terrains;

  // On refusal returns false with `error` set to "<file>: <what is wrong>".
  static bool Read(std::string_view text, std::string_view file, TiledTileset& out, std::string& error);
};
