// Text and object conversions to bytes: UTF-8 texts, and the bundle
// configuration in the MS-NRBF binary form or as an XML document in the
// layout of the platform's XML serialiser.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/bundles/AssetBundleConfig.h"
#include "framework/crypto/Bytes.h"

class SerializeHelper {
 public:
  static std::string ConvertToString(const crypto::Bytes& bytes) { return crypto::ToText(bytes); }
  static crypto::Bytes ConvertToByte(std::string_view text) { return crypto::ToBytes(text); }

  static crypto::Bytes SerializeToBinary(const AssetBundleConfig& config);
  static std::optional<AssetBundleConfig> DeserializeWithBinary(const crypto::Bytes& bytes,
                                                                std::string* error = nullptr);
  static crypto::Bytes SerializeToXml(const AssetBundleConfig& config);
  static std::optional<AssetBundleConfig> DeserializeWithXml(const crypto::Bytes& bytes, std::string* error = nullptr);
};
