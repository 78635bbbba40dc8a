// Feeds arbitrary bytes to the reply reader: the first byte picks the
// request type, the second whether the reply is gzipped, the rest is the
// reply. Whatever the outcome, nothing may crash, and a reply read whole must
// frame again to a packet of its own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/core/Log.h"
#include "save/net/ReplyReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetConsole(false);
    return true;
  }();
  (void)quiet;
  if (size < 2) return 0;
  const uint16_t type = static_cast<uint16_t>(data[0] % 20);
  const bool gzipped = (data[1] & 1) != 0;
  const auto outcome = Zek::Net::ReplyReader::Read(type, std::span<const uint8_t>(data + 2, size - 2), gzipped);
  if (outcome.kind == Zek::Net::ReplyOutcome::Kind::Reply) {
    if (outcome.reply == nullptr || outcome.reply->buildPacket().size() < 5) std::abort();
  }
  return 0;
}
