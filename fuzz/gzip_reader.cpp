// Fuzz target: our gzip wrapper and the gzipped-reply path of the protocol.
// Arbitrary bytes are inflated under a limit (never a crash, never more than
// the limit, the stream's own length told right), what comes out packs and
// unpacks back to itself, and the reply reader takes the bytes both as a
// gzipped reply and, packed by us, as the plain reply inside one: both give
// the same outcome as reading the plain bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "framework/compression/GZipHelper.h"
#include "save/net/ReplyReader.h"

namespace {

using Zek::Net::ReplyOutcome;
using Zek::Net::ReplyReader;

void Same(const ReplyOutcome& a, const ReplyOutcome& b) {
  if (a.kind != b.kind || a.type != b.type) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the limit and the request the reply answers.
  const std::size_t limit = std::size_t(64) << (data[0] & 0x0F);
  const uint16_t request = static_cast<uint16_t>(data[0] >> 4);
  const crypto::Bytes in(data + 1, data + size);

  std::string error;
  std::size_t used = 0;
  auto out = GZipHelper::Depress(in, &error, limit, &used);
  if (out) {
    if (out->size() > limit || used > in.size() || (!in.empty() && used == 0)) __builtin_trap();
    // The stream alone inflates the same, and what follows it is not taken.
    std::size_t again = 0;
    auto alone =
        GZipHelper::Depress(crypto::Bytes(in.begin(), in.begin() + static_cast<long>(used)), nullptr, limit, &again);
    if (!alone || *alone != *out || again != used) __builtin_trap();
    auto round = GZipHelper::Depress(GZipHelper::Press(*out));
    if (!round || *round != *out) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();  // a refusal always says why
  }

  // The reply path: the bytes as a gzipped reply, then our packing of them.
  const std::span<const uint8_t> bytes(in.data(), in.size());
  (void)ReplyReader::Read(request, bytes, true);
  if (in.size() <= ReplyReader::kMaxPacket) {
    const crypto::Bytes packed = GZipHelper::Press(in);
    Same(ReplyReader::Read(request, packed, true), ReplyReader::Read(request, bytes, false));
  }
  return 0;
}
