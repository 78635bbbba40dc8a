// Unpacks arbitrary bytes as a zip archive into a scratch folder: never a
// crash, and never a file outside that folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/compression/ZipUtility.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("roomfall-zipfuzz-" + std::to_string(getpid()));
  static const bool quiet = (engine::Log::SetConsole(false), true);
  (void)quiet;
  const std::filesystem::path out = root / "out";
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  std::filesystem::create_directories(out, ec);
  ZipUtility::UnzipFile(crypto::Bytes(data, data + size), out);
  // Only the output folder may have been written.
  for (auto it = std::filesystem::directory_iterator(root, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    if (it->path() != out) __builtin_trap();
  std::filesystem::remove_all(root, ec);
  return 0;
}
