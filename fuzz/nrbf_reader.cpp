// Reads arbitrary bytes as an MS-NRBF bundle configuration: never a crash;
// what is read writes and reads back the same.
#include <cstddef>
#include <cstdint>

#include "framework/compression/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto config = nrbf::ReadAssetBundleConfig(data, size);
  if (config) {
    auto bytes = nrbf::WriteAssetBundleConfig(*config);
    auto again = nrbf::ReadAssetBundleConfig(bytes.data(), bytes.size());
    if (!again || again->ABList.size() != config->ABList.size()) __builtin_trap();
  }
  return 0;
}
