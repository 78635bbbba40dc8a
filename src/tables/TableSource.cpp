#include "tables/TableSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/core/Log.h"
#include "platform/res/ResourcePath.h"

namespace TableTool {

namespace {

struct SourceState {
  std::string contentRoot;
  std::string overrideFolder;
  TableSource::Loader loader;
  TableSource::PreferenceWriter preferences;
  TableSource::AssetRelease release;
  bool missLogged = false;  // a table missing from the override folder was logged
};

SourceState& State() {
  static SourceState state;
  return state;
}

// Joins folder and a relative resource path, refusing any path that would
// leave the folder (absolute paths, "..", or a symlinked escape).
std::optional<std::filesystem::path> InsideFolder(const std::string& folder, const std::string& relative) {
  namespace fs = std::filesystem;
  if (folder.empty() || relative.empty()) return std::nullopt;
  const fs::path rel(relative);
  if (rel.is_absolute() || rel.has_root_name()) return std::nullopt;
  for (const auto& part : rel) {
    if (part == "..") return std::nullopt;
  }
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(fs::path(folder), ec);
  if (ec) return std::nullopt;
  const fs::path full = fs::weakly_canonical(base / rel, ec);
  if (ec) return std::nullopt;
  auto b = base.begin();
  auto f = full.begin();
  for (; b != base.end(); ++b, ++f) {
    if (f == full.end() || *b != *f) return std::nullopt;
  }
  return full;
}

std::optional<TableSource::Bytes> ReadWholeFile(const std::filesystem::path& path);

// The bytes of folder/relative when it lies inside the folder, and the name
// of the file read. Most files are found below the folder with no link on
// the way in one step; the rest take the full check of InsideFolder.
std::optional<TableSource::Bytes> ReadInside(const std::string& folder, const std::string& relative,
                                             std::string* name = nullptr) {
  if (folder.empty() || relative.empty() || relative.front() == '/') return std::nullopt;
  for (size_t start = 0; start <= relative.size();) {
    size_t end = std::min(relative.find('/', start), relative.size());
    if (relative.compare(start, end - start, "..") == 0) return std::nullopt;
    start = end + 1;
  }
  TableSource::Bytes bytes;
  switch (engine::ResourcePath::Quick(folder, relative, &bytes)) {
    case engine::ResourcePath::Probe::Found:
      if (name) *name = relative.substr(relative.rfind('/') + 1);
      return bytes;
    case engine::ResourcePath::Probe::NoRoot:
    case engine::ResourcePath::Probe::Missing:
      return std::nullopt;
    case engine::ResourcePath::Probe::Unsure:
      break;
  }
  auto full = InsideFolder(folder, relative);
  if (!full) return std::nullopt;
  if (name) *name = full->filename().string();
  return ReadWholeFile(*full);
}

std::optional<TableSource::Bytes> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  TableSource::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

void TableSource::SetContentRoot(std::string folder) { State().contentRoot = std::move(folder); }
const std::string& TableSource::ContentRoot() { return State().contentRoot; }
void TableSource::SetOverrideFolder(std::string folder) {
  State().overrideFolder = std::move(folder);
  State().missLogged = false;
}
const std::string& TableSource::OverrideFolder() { return State().overrideFolder; }

void TableSource::SetLoader(Loader loader) { State().loader = std::move(loader); }
void TableSource::ResetLoader() { State().loader = nullptr; }

std::optional<TableSource::Bytes> TableSource::Load(const std::string& resourcePath) {
  if (State().loader) return State().loader(resourcePath);
  return LoadFromFolders(resourcePath);
}

std::optional<TableSource::Bytes> TableSource::LoadFromFolders(const std::string& resourcePath) {
  const SourceState& s = State();
  if (!s.overrideFolder.empty()) {
    std::string name;
    if (auto bytes = ReadInside(s.overrideFolder, resourcePath + ".xml", &name)) {
      engine::Log::Info("TryLoaclServerLoad xml:" + name);
      return bytes;
    }
    if (auto bytes = ReadInside(s.overrideFolder, resourcePath + ".bytes")) return bytes;
    // Once: the folder usually holds no table at all.
    if (!s.missLogged) {
      State().missLogged = true;
      engine::Log::Info(s.overrideFolder + resourcePath + "--TryLoaclServerLoad not exist");
    }
  }
  return ReadInside(s.contentRoot, resourcePath + ".bytes");
}

void TableSource::SetPreferenceWriter(PreferenceWriter writer) { State().preferences = std::move(writer); }
void TableSource::WritePreference(const std::string& key, const std::string& value) {
  if (State().preferences) State().preferences(key, value);
}

void TableSource::SetAssetRelease(AssetRelease release) { State().release = std::move(release); }
void TableSource::ReleaseAsset(const std::string& resourcePath) {
  if (State().release) State().release(resourcePath);
}

}  // namespace TableTool
