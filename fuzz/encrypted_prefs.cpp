// Feeds arbitrary stored texts to the encrypted preference value reader and
// the typed parsers behind the getters.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "framework/prefs/PlayerPrefsEncrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto plain = PlayerPrefsEncrypt::Decrypt(text)) {
    PlayerPrefsEncrypt::ParseInteger(*plain, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    PlayerPrefsEncrypt::ParseUnsigned(*plain, std::numeric_limits<uint64_t>::max());
    PlayerPrefsEncrypt::ParseFloat(*plain);
    PlayerPrefsEncrypt::ParseBool(*plain);
  }
  return 0;
}
