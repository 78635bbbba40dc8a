// A data file loaded whole: its bytes, and its text as UTF-8 (a leading
// byte-order mark is not part of the text).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/Asset.h"

namespace engine {

class TextAsset : public Asset {
 public:
  static constexpr const char* kAssetType = "text";

  TextAsset(std::string name, std::vector<std::uint8_t> bytes);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::string text() const;

 protected:
  void OnUnload() override;

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
