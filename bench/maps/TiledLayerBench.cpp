// Read speed of a room layout in each layer format of the map editor against
// CSV, on the same layer: a 60 x 60 room and a 400 x 400 field whose cells are
// a wall rim, a fifth walls inside and a few soldiers. Each run reads the whole
// file (XML, layer data, flag clearing) as the game does.
#include <benchmark/benchmark.h>
#include <zlib.h>
#include <zstd.h>

#include <random>
#include <string>
#include <vector>

#include "framework/compression/GZipHelper.h"
#include "framework/crypto/Bytes.h"
#include "maps/TiledLayout.h"

namespace {

const char* const kFormats[] = {"csv", "base64", "zlib", "gzip", "zstd"};

std::vector<uint32_t> LayerCells(int side) {
  std::mt19937 rng(static_cast<unsigned>(side));
  std::uniform_int_distribution<int> roll(0, 99);
  std::vector<uint32_t> cells;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int r = roll(rng);
      const bool rim = x == 0 || y == 0 || x == side - 1 || y == side - 1;
      cells.push_back(rim || r < 20 ? 21 : r < 22 ? 10002 : 0);
    }
  }
  return cells;
}

crypto::Bytes Zlib(const crypto::Bytes& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  crypto::Bytes out(size);
  compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION);
  out.resize(size);
  return out;
}

// The map file of the layer in one format, as the editor writes it.
std::string MapText(int side, int format) {
  const std::vector<uint32_t> cells = LayerCells(side);
  std::string data;
  if (format == 0) {
    data = "\n";
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x)
        data +=
            std::to_string(cells[static_cast<std::size_t>(y * side + x)]) + (x + 1 < side || y + 1 < side ? "," : "");
      data += "\n";
    }
  } else {
    crypto::Bytes raw;
    for (uint32_t v : cells)
      for (int k = 0; k < 4; ++k) raw.push_back(static_cast<uint8_t>(v >> (8 * k)));
    crypto::Bytes packed = raw;
    if (format == 2) packed = Zlib(raw);
    if (format == 3) packed = GZipHelper::Press(raw);
    if (format == 4) {
      packed.resize(ZSTD_compressBound(raw.size()));
      packed.resize(ZSTD_compress(packed.data(), packed.size(), raw.data(), raw.size(), ZSTD_CLEVEL_DEFAULT));
    }
    data = "\n   " + crypto::Base64Encode(packed) + "\n  ";
  }
  const std::string size = "width=\"" + std::to_string(side) + "\" height=\"" + std::to_string(side) + "\"";
  const std::string attrs = format == 0   ? "encoding=\"csv\""
                            : format == 1 ? "encoding=\"base64\""
                                          : "encoding=\"base64\" compression=\"" + std::string(kFormats[format]) + "\"";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" " + size +
         " tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n <layer id=\"1\" name=\"layer1\" " + size +
         ">\n  <data " + attrs + ">" + data + "</data>\n </layer>\n</map>\n";
}

void BM_ReadLayer(benchmark::State& state) {
  const int format = static_cast<int>(state.range(0));
  const int side = static_cast<int>(state.range(1));
  const std::string text = MapText(side, format);
  TiledLayout layout;
  std::string error;
  if (!TiledLayout::Read(text, "bench.tmx", layout, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    const bool read = TiledLayout::Read(text, "bench.tmx", layout, error);
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(layout.layers.data());
  }
  state.SetLabel(kFormats[format]);
  state.SetItemsProcessed(state.iterations() * side * side);
  state.counters["file_bytes"] = static_cast<double>(text.size());
}

}  // namespace

BENCHMARK(BM_ReadLayer)->ArgsProduct({{0, 1, 2, 3, 4}, {60, 400}})->Unit(benchmark::kMicrosecond);
