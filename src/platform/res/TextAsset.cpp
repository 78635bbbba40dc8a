/*
 * Keeps a file's raw bytes and builds a new string from them on each text() call.
 */
#include "platform/res/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::vector<std::uint8_t> bytes)
    : Asset(kAssetType, std::move(name)), bytes_(std::move(bytes)) {}

std::string TextAsset::text() const {
  size_t skip = bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF ? 3 : 0;
  return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(skip), bytes_.end());
}

void TextAsset::OnUnload() {
  bytes_.clear();
  // clear() alone would keep the capacity allocated.
  bytes_.shrink_to_fit();
}

}  // namespace engine
