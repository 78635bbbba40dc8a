// Feeds arbitrary bytes to the room layout and goods tileset readers: every
// input is read or refused with a message, and a read layout has exactly
// width x height cells per layer, none with a flag bit left. The seeds hold a
// layer in each of the editor's formats (CSV, base64 plain, zlib, gzip, zstd)
// and broken ones of each, so the decoders are reached from the first run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "maps/TiledLayout.h"
#include "maps/TiledTileset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TiledLayout layout;
  std::string error;
  if (TiledLayout::Read(text, "fuzz.tmx", layout, error)) {
    if (layout.layers.empty()) std::abort();
    for (const auto& layer : layout.layers) {
      if (layer.cells.size() != static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height)) std::abort();
      for (uint32_t cell : layer.cells)
        if ((cell & TiledLayout::kFlagBits) != 0) std::abort();
    }
  } else if (error.empty()) {
    std::abort();
  }
  int w = 0, h = 0;
  (void)TiledLayout::ReadSize(text, w, h);
  TiledTileset tileset;
  if (!TiledTileset::Read(text, "fuzz.tsx", tileset, error) && error.empty()) std::abort();
  return 0;
}
