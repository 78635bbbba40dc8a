#include "tables/TableSource.h"

#include <filesystem>
#include <utility>

#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"

namespace TableTool {

namespace {

struct SourceState {
  std::string contentRoot;
  std::string overrideFolder;
};

SourceState& State() {
  static SourceState state;
  return state;
}

std::optional<std::filesystem::path> InsideFolder(const std::string& folder, const std::string& relative) {
  return engine::FileIO::ResolveInside(folder, relative);
}

}  // namespace

void TableSource::SetContentRoot(std::string folder) { State().contentRoot = std::move(folder); }
const std::string& TableSource::ContentRoot() { return State().contentRoot; }
void TableSource::SetOverrideFolder(std::string folder) { State().overrideFolder = std::move(folder); }
const std::string& TableSource::OverrideFolder() { return State().overrideFolder; }

namespace {

TableSource::Hooks MakeDefaults() {
  TableSource::Hooks h;
  h.Load = &TableSource::LoadFromFolders;
  h.WritePreference = [](const std::string&, const std::string&) {};
  h.ReleaseAsset = [](const std::string&) {};
  return h;
}

const engine::ResetRegistry::Entry kReset("TableSource", &TableSource::Reset);

}  // namespace

TableSource::Hooks& TableSource::Get() {
  static Hooks hooks = MakeDefaults();
  return hooks;
}

void TableSource::Reset() { Get() = MakeDefaults(); }

std::optional<TableSource::Bytes> TableSource::LoadFromFolders(const std::string& resourcePath) {
  const SourceState& s = State();
  if (!s.overrideFolder.empty()) {
    if (auto xml = InsideFolder(s.overrideFolder, resourcePath + ".xml")) {
      if (auto bytes = engine::FileIO::ReadBytes(*xml)) {
        engine::Log::Info("TryLoaclServerLoad xml:" + xml->filename().string());
        return bytes;
      }
    }
    if (auto plain = InsideFolder(s.overrideFolder, resourcePath + ".bytes")) {
      if (auto bytes = engine::FileIO::ReadBytes(*plain)) return bytes;
    }
    engine::Log::Info(s.overrideFolder + resourcePath + "--TryLoaclServerLoad not exist");
  }
  if (auto shipped = InsideFolder(s.contentRoot, resourcePath + ".bytes")) return engine::FileIO::ReadBytes(*shipped);
  return std::nullopt;
}

}  // namespace TableTool
