/*
 * Reads override files, starts the package download that fills the override folder, and keeps the
 * state behind the loading front end. LoadDataFile asks TryLoaclServerLoad first and falls back to
 * Load when that finds nothing. What was learned about the folder, whether absent, empty or
 * filled, is kept between calls so that repeated misses stay cheap. DownloadLocalZipFile hands a
 * LocalZipDownload to the engine; its Update unpacks the archive and then clears that state, so
 * the next lookup examines the folder again.
 */
#include "framework/resources/ResourceManager1.h"

#include <nlohmann/json.hpp>

#include <iterator>

#include "framework/bundles/AssetBundleManager.h"
#include "framework/compression/ZipUtility.h"
#include "framework/files/FileUtils.h"
#include "framework/pools/NodePool.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/FileIO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/DownloadHandlerFile.h"
#include "platform/net/WebRequest.h"
#include "platform/res/ResourcePath.h"
#include "platform/res/TextAsset.h"

namespace fs = std::filesystem;

namespace {

std::optional<crypto::Bytes> ReadResourceFile(const fs::path& file) { return engine::FileIO::ReadBytes(file); }

// Percent-encoding of one URL path segment (RFC 3986 unreserved kept).
std::string EscapeSegment(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Bytes are taken as unsigned so that values from 0x80 up stay valid for isalnum and for the
  // shift. A slash is escaped as well: a/b c becomes a%2Fb%20c and stays one segment.
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

// The text of a file read as text: the encoding told by a byte-order mark
// (UTF-8, or UTF-16 turned into UTF-8), else UTF-8.
std::string DecodeText(const crypto::Bytes& b) {
  if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return std::string(b.begin() + 3, b.end());
  if (b.size() >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
    const bool le = b[0] == 0xFF;
    std::string out;
    // Starts after the two mark bytes; a lone byte at the end is ignored.
    for (std::size_t i = 2; i + 1 < b.size(); i += 2) {
      std::uint32_t u = le ? (b[i] | (b[i + 1] << 8)) : ((b[i] << 8) | b[i + 1]);
      // A high surrogate is joined with the unit after it: D83D DE00 gives 0x10000 + 0xF400 +
      // 0x200 = 0x1F600. The extra step of i skips the second unit.
      if (u >= 0xD800 && u < 0xDC00 && i + 3 < b.size()) {
        std::uint32_t lo = le ? (b[i + 2] | (b[i + 3] << 8)) : ((b[i + 2] << 8) | b[i + 3]);
        u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
        i += 2;
      }
      if (u < 0x80)
        out.push_back(static_cast<char>(u));
      else if (u < 0x800) {
        // U+00E9 becomes C3 A9: the upper bits, 3, go into the lead byte and the low six, 0x29,
        // into the next.
        out.push_back(static_cast<char>(0xC0 | (u >> 6)));
        out.push_back(static_cast<char>(0x80 | (u & 63)));
      } else if (u < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (u >> 12)));
        out.push_back(static_cast<char>(0x80 | ((u >> 6) & 63)));
        out.push_back(static_cast<char>(0x80 | (u & 63)));
      } else {
        out.push_back(static_cast<char>(0xF0 | (u >> 18)));
        out.push_back(static_cast<char>(0x80 | ((u >> 12) & 63)));
        out.push_back(static_cast<char>(0x80 | ((u >> 6) & 63)));
        out.push_back(static_cast<char>(0x80 | (u & 63)));
      }
    }
    return out;
  }
  return std::string(b.begin(), b.end());
}

// What the override folder was found to hold: unknown until first looked
// at, then whether it holds any entry at all. An empty folder answers every
// path at once; the download that fills it and a reset forget the answer.
enum class LocalFolder { Unknown, Empty, Filled };
LocalFolder& LocalFolderState() {
  static LocalFolder state = LocalFolder::Unknown;
  return state;
}

// The override folder last found absent (a fresh data folder has none):
// while the data folder names the same path, no table looks for it again.
// The download that makes it and a reset forget it.
std::string& AbsentLocalFolder() {
  static std::string folder;
  return folder;
}

// Drives the development package download from the frame loop.
class LocalZipDownload : public engine::EngineSystem {
 public:
  explicit LocalZipDownload(std::unique_ptr<engine::WebRequest> request) : request_(std::move(request)) {}
  void Update(float) override {
    // A finished system stays registered until the next download replaces it, so later frames must
    // do nothing.
    if (finished_) return;
    if (!request_->isDone()) {
      engine::Log::Info("Download Progress: " + std::to_string(request_->downloadProgress() * 100) + "%");
      return;
    }
    // Set before the result is handled, so success or failure is dealt with in a single frame.
    finished_ = true;
    if (request_->result() != engine::WebRequestResult::Success) {
      engine::Log::Error("Download Error: " + request_->error());
    } else {
      engine::Log::Info("Download Complete");
      ZipUtility::UnzipFile(fs::path(ResourceManager1::TempDownloadPath()) / "local.zip",
                            ResourceManager1::LocalServerLoadPath());
      // The override folder has new files: what was missing there may be now.
      engine::ResourcePath::ForgetMisses();
      LocalFolderState() = LocalFolder::Unknown;
      AbsentLocalFolder().clear();
    }
  }
  bool finished() const { return finished_; }

 private:
  std::unique_ptr<engine::WebRequest> request_;
  bool finished_ = false;
};

// Whether a miss in the local folder was logged since the last reset: the
// folder is usually absent, and one line says so for every table.
bool& LocalMissLogged() {
  static bool logged = false;
  return logged;
}

// Points at a system the engine owns. DownloadLocalZipFile clears it after removing that system,
// so it does not dangle.
LocalZipDownload*& CurrentDownload() {
  static LocalZipDownload* current = nullptr;
  return current;
}

}  // namespace

void ResourceManager1::Remember(std::string_view path) {
  if (resSet_.find(path) != resSet_.end()) return;
  if (resSet_.insert(std::string(path)).second) {
    // The list is written out again for each new path, not for repeats.
    resList_.emplace_back(path);
    AssetBundleManager::SaveResConfig("resConfig1.json", &resList_);
  }
}

// Repeats are told by path alone, so a later miss on the same path with another type is not
// logged.
void ResourceManager1::ReportMissing(std::string_view path, std::string_view type) {
  if (reportedMissing_.find(path) != reportedMissing_.end()) return;
  reportedMissing_.emplace(path);
  engine::Log::Info("ResourceManager1.Load: the content has no " + std::string(type) + " at " + std::string(path));
}

bool ResourceManager1::TryLoad(std::string_view path) {
  for (const char* t : {"template", "text", "sprite", "audioclip", "material", "spriteatlas"})
    if (engine::Resources::Load(path, t)) return true;
  return false;
}

std::string ResourceManager1::LocalServerLoadPath() {
  return FileUtils::GetDataFolder() + "/update/" + AssetBundleManager::AppVersion + "/local/";
}

std::string ResourceManager1::TempDownloadPath() { return FileUtils::GetDataFolder() + "/localtemp/"; }

bool ResourceManager1::TryLoaclServerLoad(std::string_view path, std::optional<CommonTextAsset>& out) {
  out.reset();
  // Usually there is no local folder at all, or an empty one: one look says
  // so for both files (and, for an empty folder, for every later path, which
  // then needs not even the folder's name).
  bool noFolder = LocalFolderState() == LocalFolder::Empty;
  const std::string folder = noFolder ? std::string() : LocalServerLoadPath();
  noFolder = noFolder || (!AbsentLocalFolder().empty() && folder == AbsentLocalFolder());
  std::string error;
  // A malformed path is refused with an error even when the folder is known to be missing, so the
  // refusal does not depend on what was remembered.
  if (!engine::ResourcePath::IsWellFormed(path, &error)) {
    engine::Log::Error("TryLoaclServerLoad refused path " + std::string(path) + ": " + error);
    return false;
  }
  fs::path root;
  if (!noFolder) {
    root = folder;
    // Quick is asked here for its NoRoot answer alone, which tells that the folder itself is
    // absent; other answers leave the choice of file to Find.
    noFolder = engine::ResourcePath::Quick(root, std::string(path) + ".xml") == engine::ResourcePath::Probe::NoRoot;
    if (noFolder) AbsentLocalFolder() = folder;
    if (!noFolder && LocalFolderState() == LocalFolder::Unknown) {
      std::error_code ec;
      const bool empty = fs::is_empty(root, ec);
      // A folder that cannot be examined counts as Filled, so the full lookup still runs. Once
      // Empty is stored, files put there by other means stay unseen until a download succeeds or
      // Reset runs.
      LocalFolderState() = !ec && empty ? LocalFolder::Empty : LocalFolder::Filled;
      noFolder = LocalFolderState() == LocalFolder::Empty;
    }
  }
  if (!noFolder) {
    // An .xml file that is found but cannot be read falls through to the .bytes file. Text is
    // decoded for the .xml file alone.
    if (auto xml = engine::ResourcePath::Find(root, path, ".xml", &error)) {
      if (auto bytes = ReadResourceFile(*xml)) {
        out.emplace(*bytes);
        out->text = DecodeText(*bytes);
        engine::Log::Info("TryLoaclServerLoad xml:" + xml->filename().string());
        engine::Log::Info("TryLoaclServerLoad xml2:" + out->text);
        return true;
      }
    }
    if (auto bin = engine::ResourcePath::Find(root, path, ".bytes", &error)) {
      if (auto bytes = ReadResourceFile(*bin)) {
        out.emplace(*bytes);
        return true;
      }
    }
  }
  if (!LocalMissLogged()) {
    LocalMissLogged() = true;
    engine::Log::Info(LocalServerLoadPath() + std::string(path) + "--TryLoaclServerLoad not exist");
  }
  return false;
}

// Hands out the override's bytes, not the decoded text. An absent result means that Load found
// nothing either.
std::optional<crypto::Bytes> ResourceManager1::LoadDataFile(const std::string& path) {
  std::optional<CommonTextAsset> local;
  if (TryLoaclServerLoad(path, local)) return local->bytes;
  auto text = Load<engine::TextAsset>(path);
  if (!text) return std::nullopt;
  return text->bytes();
}

void ResourceManager1::UnloadUnused() {
  NodePool::Clear();
  engine::Resources::UnloadUnusedAssets();
}

void ResourceManager1::ClearPool() { NodePool::Clear(); }

// Goes straight to engine::Resources and leaves ResourceManager's reference counts as they are;
// those are lowered through ReleaseResouce.
void ResourceManager1::Release(const engine::AssetRef<engine::Asset>& asset) { engine::Resources::Unload(asset); }

void ResourceManager1::Init() {
  if (OnInit) OnInit();
}

bool ResourceManager1::LoadResConfig() {
  const std::optional<std::string> text = engine::FileIO::ReadText("Assets/ResConfig/Res_Config1.json");
  // A missing file gives a null value and broken text a discarded one; neither is an object, so
  // one check covers both.
  auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!json.is_object()) {
    engine::Log::Error("LoadResConfig: Assets/ResConfig/Res_Config1.json missing or not a JSON object");
    return false;
  }
  for (auto it = json.begin(); it != json.end(); ++it) resDict1[it.key()] = it.value().dump();
  return true;
}

// A finished download still has its system registered, so the pointer alone does not tell;
// finished() does.
bool ResourceManager1::DownloadRunning() { return CurrentDownload() != nullptr && !CurrentDownload()->finished(); }

bool ResourceManager1::DownloadLocalZipFile(std::string_view userName) {
  if (!DevDownloadEnabled || DevServerAddress.empty()) {
    engine::Log::Warning("DownloadLocalZipFile: the development download is switched off");
    return false;
  }
  if (DownloadRunning()) return false;
  // The earlier system has finished, or the check above would have returned. It is removed before
  // a new one takes its place.
  if (CurrentDownload() != nullptr) {
    engine::Engine::Instance().RemoveSystem(CurrentDownload());
    CurrentDownload() = nullptr;
  }
  std::error_code ec;
  fs::create_directories(TempDownloadPath(), ec);
  auto request = engine::WebRequest::Get(DevServerAddress + "/download/" + EscapeSegment(userName) + "/local.zip");
  // The handler is set before sending so that the body goes to local.zip, the file that Update
  // unpacks.
  request->SetDownloadHandler(
      std::make_unique<engine::DownloadHandlerFile>(fs::path(TempDownloadPath()) / "local.zip"));
  request->SendWebRequest();
  // AddSystem takes ownership, and the pointer kept here just observes. True means started;
  // success or failure is known later, in Update.
  CurrentDownload() = static_cast<LocalZipDownload*>(
      engine::Engine::Instance().AddSystem(std::make_unique<LocalZipDownload>(std::move(request))));
  return true;
}

std::optional<crypto::Bytes> ResourceManager1::readBytesFromFile(std::string_view path) {
  auto resolved = FileUtils::ResolveInData(path);
  // A path that does not resolve is treated like an unreadable file: one error and no bytes.
  auto bytes = resolved ? ReadResourceFile(*resolved) : std::nullopt;
  if (!bytes) engine::Log::Error("Error reading the file: " + std::string(path));
  return bytes;
}

// Removes null characters anywhere, not just at the end: a, null, b, null gives ab.
std::string ResourceManager1::RemoveNullCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\0') out.push_back(c);
  return out;
}

void ResourceManager1::LoadAnsyc(std::string_view path) {
  engine::GameObject::Create("ResourceManager.LoadAnsyc[" + std::string(path) + "]");
}

// OnInit and a download under way are left as they are; bundle use goes back to on and the
// development download to off.
void ResourceManager1::Reset() {
  LocalMissLogged() = false;
  LocalFolderState() = LocalFolder::Unknown;
  AbsentLocalFolder().clear();
  resList_.clear();
  resSet_.clear();
  reportedMissing_.clear();
  resDict1.clear();
  UsingAssetBundle_ = true;
  DevDownloadEnabled = false;
  DevServerAddress.clear();
}
