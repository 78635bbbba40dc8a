// A data file read from the local override folder: its bytes and its text.
#pragma once

#include <string>

#include "framework/crypto/Bytes.h"

class CommonTextAsset {
 public:
  CommonTextAsset() = default;
  explicit CommonTextAsset(crypto::Bytes b) : bytes(std::move(b)), text(crypto::ToText(bytes)) {}
  crypto::Bytes bytes;
  std::string text;
};
