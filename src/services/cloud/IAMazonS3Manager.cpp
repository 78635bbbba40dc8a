// The cloud file fetcher: the delayed start, the listing, the conditional
// downloads, the key checks and the write-then-remember order.
#include "services/cloud/IAMazonS3Manager.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "framework/crypto/Bytes.h"
#include "framework/files/FileUtils.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/script/LuaBinding.h"
#include "services/SdkManager.h"
#include "services/cloud/HttpsObjectStore.h"

namespace fs = std::filesystem;

void IAMazonS3Manager::ConfigureFromEnvironment() {
  const char* url = std::getenv("ROOMFALL_CLOUD_URL");
  const char* pins = std::getenv("ROOMFALL_CLOUD_PINS");
  // getenv returns null for an unset variable, and a string must not be assigned from null, so an
  // unset one becomes empty text.
  Bucket_ExcelData = url != nullptr ? url : "";
  Bucket_Pins = pins != nullptr ? pins : "";
}

void IAMazonS3Manager::Start() {
  // The object is passed as a parameter, not captured: parameters are copied into the coroutine's
  // frame, while captures live in the temporary lambda, which is gone when the wait ends.
  StartRoutine([](IAMazonS3Manager* self) -> engine::Routine {
    co_await engine::WaitForSeconds(kStartDelaySeconds);
    self->Init();
  }(this));
}

void IAMazonS3Manager::Update() {
  // There is no client until Init has run. Afterwards this per-frame call is what delivers the
  // HTTPS store's answers.
  if (mClient) mClient->Update();
}

void IAMazonS3Manager::OnDestroy() {
  // A newer component may have taken over Instance in its Awake; the test keeps an older one from
  // clearing it.
  if (Instance == this) Instance = nullptr;
}

std::string IAMazonS3Manager::GetLocalTag(const std::string& filename) {
  return engine::PlayerPrefs::GetString(GetTagName(filename));
}

void IAMazonS3Manager::SetLocalTag(const std::string& filename, const std::string& tag) {
  engine::PlayerPrefs::SetString(GetTagName(filename), tag);
  engine::PlayerPrefs::Save();
}

void IAMazonS3Manager::Init() {
  // The override wins even when a bucket address is set.
  if (StoreOverride) {
    mClient = StoreOverride;
  } else if (!Bucket_ExcelData.empty()) {
    mClient = std::make_shared<HttpsObjectStore>(Bucket_ExcelData, Bucket_Pins);
  } else {
    engine::Log::Info("IAMazonS3Manager: no bucket set");
    return;
  }
  const std::string bucket = Bucket_ExcelData;
  mClient->List([this, bucket](std::optional<std::vector<ObjectStore::Entry>> listing) {
    if (!listing) return;
    for (const ObjectStore::Entry& entry : *listing) {
      // A key ending in "/" names a folder and has no file to write. Skipping it here also avoids
      // a refusal report, since its last segment would be empty.
      if (entry.key.empty() || entry.key.back() == '/') continue;
      DownloadObject(bucket, entry.key, entry.etag);
    }
  });
}

void IAMazonS3Manager::DownloadObject(const std::string&, const std::string& filename, const std::string& tag) {
  const std::string local = GetLocalTag(filename);
  // A matching tag ends the work without a request.
  if (local == tag) return;
  if (!SafeSegments(filename)) {
    SdkManager::Bugly_Report("IAMazonS3Manager", "refused key: " + filename, {});
    return;
  }
  if (!mClient) return;
  // The callback captures copies and no object pointer; the two functions it calls are static.
  mClient->Get(filename, local, [filename, tag](std::optional<std::string> body) {
    if (!body) return;
    // If the tag were stored first, a failed write would look up to date and be skipped from then
    // on. With "a1" stored and "b2" listed, a failed write leaves "a1", so the next listing tries
    // again.
    if (WriteObject(filename, *body)) SetLocalTag(filename, tag);
  });
}

std::optional<std::vector<std::string>> IAMazonS3Manager::SafeSegments(const std::string& key) {
  if (key.empty() || key.size() > kMaxKey) return std::nullopt;
  std::vector<std::string> segments;
  size_t start = 0;
  while (true) {
    const size_t slash = key.find('/', start);
    // Each pass cuts one segment: "a/b.txt" gives "a" from position 0, then "b.txt" from position
    // 2, where no slash is left and the loop ends. "/a", "a//b" and "a/" each produce an empty
    // segment and are refused.
    std::string segment = key.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (segment.empty() || segment == "." || segment == ".." || segment.size() > kMaxSegment) return std::nullopt;
    // Unsigned bytes matter here: as negative chars, the bytes of non-ASCII UTF-8 names would fall
    // below 0x20 and be refused.
    for (unsigned char c : segment) {
      if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return std::nullopt;
    }
    segments.push_back(std::move(segment));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return segments;
}

bool IAMazonS3Manager::WriteObject(const std::string& key, const std::string& bytes) {
  // The key is checked again because this static method can be called without going through
  // DownloadObject.
  if (!SafeSegments(key)) {
    SdkManager::Bugly_Report("IAMazonS3Manager", "refused key: " + key, {});
    return false;
  }
  // The target and every folder on the way must stay inside the data folder
  // and be no link (a link could lead anywhere).
  std::error_code ec;
  const fs::path root = fs::path(FileUtils::GetDataFolder()).lexically_normal();
  const std::string encrypted = FileUtils::GetEncryptFullPath(key);
  const fs::path target = fs::path(encrypted).lexically_normal();
  const fs::path relative = target.lexically_relative(root);
  // A target outside the root gives a relative path that starts with "..", and an empty one means
  // that no relation could be formed. This compares text only, so links need the walk below.
  if (relative.empty() || *relative.begin() == "..") {
    SdkManager::Bugly_Report("IAMazonS3Manager", "refused path for " + key, {});
    return false;
  }
  fs::path walk = root;
  for (const fs::path& part : relative) {
    walk /= part;
    // symlink_status looks at the link itself, where status would follow it. Parts that do not
    // exist yet are no links and pass.
    if (fs::is_symlink(fs::symlink_status(walk, ec))) {
      SdkManager::Bugly_Report("IAMazonS3Manager", "refused link for " + key, {});
      return false;
    }
  }
  if (!FileUtils::CreateFileOverride(key, crypto::ToBytes(bytes))) {
    SdkManager::Bugly_Report("IAMazonS3Manager", "cannot write " + key, {});
    return false;
  }
  return true;
}

namespace {

// Places the fetcher in the running scene (once).
void PlaceCloudFiles() {
  // Awake sets Instance, so a second call does nothing while a fetcher exists; once OnDestroy has
  // cleared it, a new one can be placed.
  if (IAMazonS3Manager::Instance != nullptr) return;
  engine::Ref<engine::GameObject> object = engine::GameObject::Create("CloudFiles");
  object->AddComponent<IAMazonS3Manager>();
}

const bool kCloudBindings = ScriptBindings::Add("CloudFiles", [] {
  engine::LuaBinding::Class<IAMazonS3Manager>("IAMazonS3Manager")
      .Static(
          "Place", +[] { PlaceCloudFiles(); })
      .Static(
          "ClearFileName", +[](std::string name) { IAMazonS3Manager::ClearFileName(name); });
});

}  // namespace
