/*
 * Compresses to gzip in one call and expands in a loop of fixed chunks, since the expanded size is
 * not known beforehand.
 */
#include "framework/compression/GZipHelper.h"

#include <zlib.h>

crypto::Bytes GZipHelper::Press(const crypto::Bytes& data) {
  z_stream zs{};
  // 15 window bits + 16: a gzip wrapper instead of zlib's.
  deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives an upper limit for the output, so a single Z_FINISH call has room to end
  // the stream; the buffer is cut to the real size afterwards.
  crypto::Bytes out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

std::optional<crypto::Bytes> GZipHelper::Depress(const crypto::Bytes& data, std::string* error, std::size_t limit,
                                                 std::size_t* used) {
  if (used) *used = 0;
  if (data.empty()) return crypto::Bytes{};
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 16) != Z_OK) {
    if (error) *error = "inflateInit2 failed";
    return std::nullopt;
  }
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  crypto::Bytes out;
  unsigned char chunk[4096];
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
    // Tested after the append, so the buffer can pass the limit by up to one chunk before the call
    // fails.
    if (out.size() > limit) {
      rc = Z_MEM_ERROR;
      break;
    }
    // A full chunk may mean that more output is waiting inside zlib, so running out of input
    // counts as truncation only when the chunk has room left.
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
      rc = Z_DATA_ERROR;  // input ended inside the stream
      break;
    }
  }
  if (rc != Z_STREAM_END) {
    if (error) *error = zs.msg ? zs.msg : (rc == Z_MEM_ERROR ? "output too large" : "truncated gzip stream");
    inflateEnd(&zs);
    return std::nullopt;
  }
  // Input zlib did not consume belongs to whatever follows the stream.
  if (used) *used = data.size() - zs.avail_in;
  inflateEnd(&zs);
  return out;
}
