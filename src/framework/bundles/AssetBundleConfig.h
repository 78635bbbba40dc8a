// The bundle configuration as the bundle build tool writes it: one record
// per asset with its full path, the CRC-32 of that path, the bundle that
// holds it, its name inside the bundle and the bundles it needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ABBase {
  std::string Path;
  std::uint32_t Crc = 0;
  std::string ABName;
  std::string AssetName;
  std::optional<std::vector<std::string>> ABDependce;
};

struct AssetBundleConfig {
  std::vector<ABBase> ABList;
};
