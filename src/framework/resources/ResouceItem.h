// One asset known to the bundle registry and the asset cache: its key (the
// CRC-32 of its full path), where it lives (bundle, name inside it, the
// bundles it needs), and, once loaded, the asset, its bundle and the
// references held on it. The same record objects form the registry and the
// cache.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/res/Asset.h"
#include "platform/res/AssetBundle.h"

class ResouceItem {
 public:
  std::uint32_t m_Crc = 0;
  std::string m_AssetName;
  std::string m_ABName;
  std::optional<std::vector<std::string>> m_DependAssetBundle;
  std::shared_ptr<engine::AssetBundle> m_AssetBundle;
  engine::AssetRef<engine::Asset> m_Obj;
  std::int32_t m_Guid = 0;
  float m_LastUseTime = 0;
  bool m_Clear = true;

  std::int32_t RefCount() const { return m_RefCount; }
  // Stores the count; a negative one is reported ("refcount < 0").
  void SetRefCount(std::int32_t count);

 private:
  std::int32_t m_RefCount = 0;
};

using ResouceItemPtr = std::shared_ptr<ResouceItem>;
