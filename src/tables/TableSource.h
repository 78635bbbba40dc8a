// Where table files come from. A table is read first from the local override
// folder (path + ".xml", then path + ".bytes"), then from the shipped
// "Config/Binary/ExcelData/" asset under the content root. The resource front
// end replaces the default loader through SetLoader once it exists.
// Main thread only, like the table loads themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TableTool {

class TableSource {
 public:
  using Bytes = std::vector<uint8_t>;
  // Takes a resource path ("Config/Binary/ExcelData/Config_config") and
  // answers the file's bytes, or nothing when neither source has the file.
  using Loader = std::function<std::optional<Bytes>(const std::string& resourcePath)>;
  using PreferenceWriter = std::function<void(const std::string& key, const std::string& value)>;
  using AssetRelease = std::function<void(const std::string& resourcePath)>;

  // The folder that holds "Config/Binary/ExcelData/". Empty: no shipped files.
  static void SetContentRoot(std::string folder);
  static const std::string& ContentRoot();
  // The local override folder (data folder + "/update/" + version + "/local/").
  // Empty: no override folder is consulted.
  static void SetOverrideFolder(std::string folder);
  static const std::string& OverrideFolder();

  static void SetLoader(Loader loader);
  // Back to the file-reading loader; the folders are kept.
  static void ResetLoader();
  static std::optional<Bytes> Load(const std::string& resourcePath);

  // The default loader: the override folder's ".xml", then its ".bytes", then
  // the content root's path + ".bytes". Every path stays inside its folder.
  static std::optional<Bytes> LoadFromFolders(const std::string& resourcePath);

  // The plain (unencrypted) key-value store that each table load writes its
  // marker into; none by default.
  static void SetPreferenceWriter(PreferenceWriter writer);
  static void WritePreference(const std::string& key, const std::string& value);

  // Drops a cached table asset before a reload; nothing by default.
  static void SetAssetRelease(AssetRelease release);
  static void ReleaseAsset(const std::string& resourcePath);
};

}  // namespace TableTool
