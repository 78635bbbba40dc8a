/*
 * Finds the bytes of a table by its resource path, given without extension. The default Load hook
 * is LoadFromFolders, which tries the override folder first, as .xml and then as .bytes, and falls
 * back to .bytes below the content root. Both folders go through ReadInside, which refuses paths
 * that leave the folder. The folders and the log flag live in one shared state without a lock.
 */
#include "tables/TableSource.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "platform/res/ResourcePath.h"

namespace TableTool {

namespace {

struct SourceState {
  std::string contentRoot;
  std::string overrideFolder;
  bool missLogged = false;  // a table missing from the override folder was logged
};

SourceState& TheSourceState() {
  static SourceState state;
  return state;
}

std::optional<std::filesystem::path> InsideFolder(const std::string& folder, const std::string& relative) {
  return engine::FileIO::ResolveInside(folder, relative);
}

// The bytes of folder/relative when it lies inside the folder, and the name
// of the file read. Most files are found below the folder with no link on
// the way in one step; the rest take the full check of InsideFolder.
std::optional<TableSource::Bytes> ReadInside(const std::string& folder, const std::string& relative,
                                             std::string* name = nullptr) {
  // An empty folder means none is set, and a leading slash would make the path absolute.
  if (folder.empty() || relative.empty() || relative.front() == '/') return std::nullopt;
  // Walks the path segment by segment, so "a/../b" is refused while "a..b" passes. For the last
  // segment end is the path's size, and start then moves past it and ends the loop.
  for (size_t start = 0; start <= relative.size();) {
    size_t end = std::min(relative.find('/', start), relative.size());
    if (relative.compare(start, end - start, "..") == 0) return std::nullopt;
    start = end + 1;
  }
  TableSource::Bytes bytes;
  // Only Unsure goes on to the full check; a missing file or folder is final here.
  switch (engine::ResourcePath::Quick(folder, relative, &bytes)) {
    case engine::ResourcePath::Probe::Found:
      // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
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
  return engine::FileIO::ReadBytes(*full);
}

}  // namespace

void TableSource::SetContentRoot(std::string folder) { TheSourceState().contentRoot = std::move(folder); }
const std::string& TableSource::ContentRoot() { return TheSourceState().contentRoot; }
void TableSource::SetOverrideFolder(std::string folder) {
  TheSourceState().overrideFolder = std::move(folder);
  // A newly set folder gets its own log line on its first miss.
  TheSourceState().missLogged = false;
}
const std::string& TableSource::OverrideFolder() { return TheSourceState().overrideFolder; }

namespace {

TableSource::Hooks MakeTableSourceDefaults() {
  TableSource::Hooks h;
  // Calling Get().Load therefore reads from the folders until another loader is installed.
  h.Load = engine::StandIn("tables/TableSource.h:Load", &TableSource::LoadFromFolders);
  h.WritePreference =
      engine::StandIn("tables/TableSource.h:WritePreference", [](const std::string&, const std::string&) {});
  h.ReleaseAsset = engine::StandIn("tables/TableSource.h:ReleaseAsset", [](const std::string&) {});
  return h;
}

const engine::ResetRegistry::Entry kTableSourceReset("TableSource", &TableSource::Reset);

}  // namespace

TableSource::Hooks& TableSource::Get() {
  static Hooks hooks = MakeTableSourceDefaults();
  return hooks;
}

void TableSource::Reset() {
  Get() = MakeTableSourceDefaults();
  // Both folder paths survive a reset; only the hooks and the log flag go back.
  TheSourceState().missLogged = false;
}

std::optional<TableSource::Bytes> TableSource::LoadFromFolders(const std::string& resourcePath) {
  const SourceState& s = TheSourceState();
  if (!s.overrideFolder.empty()) {
    std::string name;
    // With both forms in the override folder the .xml wins, and its file name is logged.
    if (auto bytes = ReadInside(s.overrideFolder, resourcePath + ".xml", &name)) {
      engine::Log::Info("TryLoaclServerLoad xml:" + name);
      return bytes;
    }
    if (auto bytes = ReadInside(s.overrideFolder, resourcePath + ".bytes")) return bytes;
    // Once: the folder usually holds no table at all.
    if (!s.missLogged) {
      // Written through TheSourceState() because s is a const view of the same object.
      TheSourceState().missLogged = true;
      engine::Log::Info(s.overrideFolder + resourcePath + "--TryLoaclServerLoad not exist");
    }
  }
  // Reached when no override folder is set or it gave nothing; an .xml is not looked for here.
  return ReadInside(s.contentRoot, resourcePath + ".bytes");
}

}  // namespace TableTool
