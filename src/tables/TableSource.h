// Where table files come from. A table is read first from the local override
// folder (path + ".xml", then path + ".bytes"), then from the shipped
// "Config/Binary/ExcelData/" asset under the content root. The resource front
// end replaces the default loader (Hooks::Load) once it exists.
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

  struct Hooks {
    // Takes a resource path ("Config/Binary/ExcelData/Config_config") and
    // answers the file's bytes, or nothing when no source has the file. The
    // default is LoadFromFolders; the resource front end replaces it.
    std::function<std::optional<Bytes>(const std::string& resourcePath)> Load;
    // The plain (unencrypted) key-value store that each table load writes
    // its marker into; nothing by default.
    std::function<void(const std::string& key, const std::string& value)> WritePreference;
    // Drops a cached table asset before a reload; nothing by default.
    std::function<void(const std::string& resourcePath)> ReleaseAsset;
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the default hooks; the folders are kept.
  static void Reset();

  // The folder that holds "Config/Binary/ExcelData/". Empty: no shipped files.
  static void SetContentRoot(std::string folder);
  static const std::string& ContentRoot();
  // The local override folder (data folder + "/update/" + version + "/local/").
  // Empty: no override folder is consulted.
  static void SetOverrideFolder(std::string folder);
  static const std::string& OverrideFolder();

  static std::optional<Bytes> Load(const std::string& resourcePath) { return Get().Load(resourcePath); }
  static void WritePreference(const std::string& key, const std::string& value) { Get().WritePreference(key, value); }
  static void ReleaseAsset(const std::string& resourcePath) { Get().ReleaseAsset(resourcePath); }

  // The default loader: the override folder's ".xml", then its ".bytes", then
  // the content root's path + ".bytes". Every path stays inside its folder.
  static std::optional<Bytes> LoadFromFolders(const std::string& resourcePath);
};

}  // namespace TableTool
