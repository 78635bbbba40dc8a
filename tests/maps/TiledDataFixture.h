// Layer data written the way the map editor writes it, for the layout
// reader's tests: the little-endian bytes of a cell array, zlib or gzip
// data and zstd frames, with zero bytes appended to make streams that grow
// past a layer.
#pragma once

#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/crypto/Bytes.h"

namespace tiledtest {

// `cells` values, 4 little-endian bytes each.
inline crypto::Bytes LittleEndianCells(const std::vector<uint32_t>& cells) {
  crypto::Bytes b;
  for (uint32_t v : cells)
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
  return b;
}

inline crypto::Bytes LittleEndian(std::size_t cells, uint32_t value = 1) {
  return LittleEndianCells(std::vector<uint32_t>(cells, value));
}

// zlib (or, with `gzip`, gzip) data of `zeros` zero bytes after `data`.
inline crypto::Bytes Deflated(const crypto::Bytes& data, bool gzip, std::size_t zeros = 0) {
  z_stream zs{};
  deflateInit2(&zs, 9, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
  crypto::Bytes out, chunk(1 << 16);
  const crypto::Bytes zero(1 << 20, 0);
  auto feed = [&](const uint8_t* in, std::size_t size, int flush) {
    zs.next_in = const_cast<Bytef*>(in);
    zs.avail_in = static_cast<uInt>(size);
    do {
      zs.next_out = chunk.data();
      zs.avail_out = static_cast<uInt>(chunk.size());
      deflate(&zs, flush);
      out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - zs.avail_out));
    } while (zs.avail_out == 0);
  };
  feed(data.data(), data.size(), Z_NO_FLUSH);
  for (std::size_t left = zeros; left > 0;) {
    const std::size_t n = std::min(left, zero.size());
    feed(zero.data(), n, Z_NO_FLUSH);
    left -= n;
  }
  feed(nullptr, 0, Z_FINISH);
  deflateEnd(&zs);
  return out;
}

// One zstd frame of `data` then `zeros` zero bytes; `declared`: the frame
// names its size, as the editor's writer does.
inline crypto::Bytes Zstd(const crypto::Bytes& data, bool declared = true, std::size_t zeros = 0) {
  ZSTD_CCtx* c = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(c, ZSTD_c_contentSizeFlag, declared ? 1 : 0);
  if (declared) ZSTD_CCtx_setPledgedSrcSize(c, data.size() + zeros);
  crypto::Bytes out, chunk(ZSTD_CStreamOutSize());
  const crypto::Bytes zero(1 << 20, 0);
  auto feed = [&](const uint8_t* in, std::size_t size, ZSTD_EndDirective mode) {
    ZSTD_inBuffer input{in, size, 0};
    std::size_t left = 0;
    do {
      ZSTD_outBuffer output{chunk.data(), chunk.size(), 0};
      left = ZSTD_compressStream2(c, &output, &input, mode);
      out.insert(out.end(), chunk.data(), chunk.data() + output.pos);
    } while (mode == ZSTD_e_end ? left != 0 : input.pos < input.size);
  };
  feed(data.data(), data.size(), ZSTD_e_continue);
  for (std::size_t left = zeros; left > 0;) {
    const std::size_t n = std::min(left, zero.size());
    feed(zero.data(), n, ZSTD_e_continue);
    left -= n;
  }
  feed(nullptr, 0, ZSTD_e_end);
  ZSTD_freeCCtx(c);
  return out;
}

}  // namespace tiledtest
