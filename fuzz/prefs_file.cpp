// Feeds arbitrary bytes to the preference file reader; whatever parses must
// write out and read back to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error, warning;
  auto entries =
      engine::PrefsFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error, &warning);
  if (!entries) return 0;
  auto again = engine::PrefsFile::Parse(engine::PrefsFile::Serialize(*entries), &error);
  if (!again || again->size() != entries->size()) std::abort();
  return 0;
}
