// A room layout read from a Tiled map file (.tmx): its size and its tile
// layers as cell values. Only what a room layout uses is accepted: an
// orthogonal, fixed-size map whose tile layers hold their cells in any of the
// editor's layer formats (CSV, or base64 plain or compressed with zlib, gzip
// or zstd); layers in groups count as the map's own, since a group only
// organises the editor's list. Any other kind of map is refused, with one
// line per problem naming the file and the feature, never guessed at.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TiledLayout {
 public:
  // Limits on what a layout may be; larger files are refused before parsing.
  static constexpr std::size_t kMaxFileBytes = 8u << 20;
  static constexpr int kMaxSide = 1000;
  static constexpr int kMaxCells = 1'000'000;

  // The editor's flip and rotation bits of a cell (horizontal, vertical,
  // diagonal, and the hexagonal 120-degree turn). A room layout places goods,
  // which are never drawn turned, so the reader clears them.
  static constexpr uint32_t kFlagBits = 0xF0000000u;

  struct Layer {
    std::string name;
    // Row by row from row 0 (the first data line), width values per row,
    // flag bits cleared.
    std::vector<uint32_t> cells;
  };

  int width = 0;
  int height = 0;
  std::vector<Layer> layers;
  // One line, "<file>: <what was ignored>", when cells carried flag bits;
  // empty otherwise.
  std::string warning;

  uint32_t Cell(const Layer& layer, int x, int y) const {
    return layer.cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }

  // Reads a whole layout. On refusal returns false with `error` set to
  // "<file>: <what is wrong>", one such line per problem found; `out` is
  // then unspecified.
  static bool Read(std::string_view text, std::string_view file, TiledLayout& out, std::string& error);
  // Reads only the map's width and height attributes (the room size queries).
  static bool ReadSize(std::string_view text, int& width, int& height);
  // The same; on refusal `error` is set to "<file>: <what is wrong>".
  static bool ReadSize(std::string_view text, std::string_view file, int& width, int& height, std::string& error);
};
