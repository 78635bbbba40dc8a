#include "tables/TableSource.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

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
      if (auto bytes = ReadWholeFile(*xml)) {
        engine::Log::Info("TryLoaclServerLoad xml:" + xml->filename().string());
        return bytes;
      }
    }
    if (auto plain = InsideFolder(s.overrideFolder, resourcePath + ".bytes")) {
      if (auto bytes = ReadWholeFile(*plain)) return bytes;
    }
    engine::Log::Info(s.overrideFolder + resourcePath + "--TryLoaclServerLoad not exist");
  }
  if (auto shipped = InsideFolder(s.contentRoot, resourcePath + ".bytes")) return ReadWholeFile(*shipped);
  return std::nullopt;
}

}  // namespace TableTool
