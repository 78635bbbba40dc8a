// The cells of one tile layer of a Tiled map, decoded from the text of its
// <data> element in any layer format the editor saves: CSV, or base64 of the
// little-endian 32-bit cell array, uncompressed or compressed with zlib, gzip
// or zstd. Output never exceeds the layer's own width x height cells: a
// compressed stream that would grow past them is refused before it does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TiledLayerData {
 public:
  // Decodes `text` (the <data> element's inner text) with the element's
  // `encoding` and `compression` attribute values ("" when absent) into
  // exactly width x height raw cell values, row by row, flag bits included.
  // On refusal returns false with `why` set to what is wrong, worded to follow
  // the layer's name ("has base64 text of 13 characters, ..."); `cells` is
  // then unspecified.
  static bool Decode(std::string_view text, std::string_view encoding, std::string_view compression, int width,
                     int height, std::vector<uint32_t>& cells, std::string& why);
};
