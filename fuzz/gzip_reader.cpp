// Inflates arbitrary bytes as a gzip stream: never a crash, and output
// bounded by the reader's limit.
#include <cstddef>
#include <cstdint>

#include "framework/compression/GZipHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  crypto::Bytes in(data, data + size);
  auto out = GZipHelper::Depress(in, nullptr, std::size_t(1) << 24);
  if (out) {
    // What comes out packs and unpacks back to itself.
    auto again = GZipHelper::Depress(GZipHelper::Press(*out));
    if (!again || *again != *out) __builtin_trap();
  }
  return 0;
}
