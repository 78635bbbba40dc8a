/*
 * Finds, loads and caches assets by type and path, from a root folder and an optional fallback.
 * Load answers from the cache, or else looks for a file, hands its bytes to the type's loader and
 * caches the result. LoadAsync reads nothing: it queues a request, and Poll later runs the same
 * Load for it and then its callbacks. The functions share one State without a lock, so calls must
 * stay on one thread.
 */
#include "platform/res/Resources.h"

#include <exception>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/res/AssetLoaders.h"
#include "platform/res/ResourcePath.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct State {
  fs::path root = "content";
  // Searched after the root for what the root does not hold; empty: none.
  fs::path fallback;
  // Key: type tag + '\n' + path.
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
  std::vector<std::shared_ptr<ResourceRequest>> pending;
  std::set<std::string, std::less<>> reported;
  // The assets asked for that the content does not hold (keys as above),
  // each told once.
  std::set<std::string, std::less<>> missing;
  // The key of the current lookup, kept so a cached or missing asset asked
  // for again allocates nothing.
  std::string key;
  int asyncFrames = 1;
  long long lastPolledFrame = 0;
  std::function<long long()> frameSource;
};

State& S() {
  static State state;
  return state;
}

// The reference is to the one shared buffer and holds only until the next Key call, so use it at
// once or copy it.
const std::string& Key(std::string_view type, std::string_view path) {
  std::string& key = S().key;
  key.assign(type);
  key += '\n';
  key += path;
  return key;
}

// insert tells whether the line is new, so a repeated failure logs once; only Clear empties the
// set, not a change of root.
void ReportResourceOnce(const std::string& line) {
  if (S().reported.insert(line).second) Log::Error(line);
}

// Marking comes first because handles outside the cache keep their assets alive past the clear and
// must see them as unloaded.
void DropAll() {
  for (auto& [key, asset] : S().cache) asset->MarkUnloaded();
  S().cache.clear();
}

}  // namespace

void Resources::SetContentRoot(const fs::path& root) {
  DropAll();
  ResourcePath::ForgetMisses();
  S().missing.clear();
  S().root = root;
  S().fallback.clear();
}

void Resources::SetFallbackRoot(const fs::path& root) {
  DropAll();
  ResourcePath::ForgetMisses();
  S().missing.clear();
  S().fallback = root;
}

fs::path Resources::ContentRoot() { return S().root; }

AssetRef<Asset> Resources::Load(std::string_view path, std::string_view type) {
  State& s = S();
  auto loader = AssetLoaders::Find(type);
  if (!loader) {
    ReportResourceOnce("Resources.Load: no loader for type \"" + std::string(type) + "\" (" + std::string(path) + ")");
    return nullptr;
  }
  if (auto it = s.cache.find(Key(type, path)); it != s.cache.end()) return AssetRef<Asset>(it->second);

  // With two extensions and a fallback, the index runs 0 to 3: 0 and 1 try the root, 2 and 3 the
  // fallback.
  for (size_t at = 0; at < loader->extensions.size() * (s.fallback.empty() ? 1 : 2); ++at) {
    // Every extension under the root first, then under the fallback.
    const std::string& extension = loader->extensions[at % loader->extensions.size()];
    const fs::path& folder = at < loader->extensions.size() ? s.root : s.fallback;
    std::string error;
    std::vector<std::uint8_t> bytes;
    bool read = false;
    std::string origin;
    const bool found = ResourcePath::FindText(folder, path, extension, &error, bytes, read, origin);
    // A refused path ends the search without trying further extensions or the fallback, and it is
    // logged on every call.
    if (!error.empty()) {
      Log::Error("Resources.Load: refused \"" + std::string(path) + "\": " + error);
      return nullptr;
    }
    if (!found) continue;
    if (!read) {
      ReportResourceOnce("Resources.Load: cannot read " + origin);
      return nullptr;
    }

    AssetSource source{std::string(path), std::move(origin), extension, std::move(bytes)};
    std::shared_ptr<Asset> asset = loader->Load(source, &error);
    if (!asset) {
      ReportResourceOnce("Resources.Load: cannot load " + source.origin + " as " + std::string(type) + ": " + error);
      return nullptr;
    }
    // The key is built anew because a loader that itself calls Load would have overwritten the
    // shared buffer. A failed load is not cached, so the next call tries again.
    s.cache.emplace(Key(type, path), asset);
    return AssetRef<Asset>(std::move(asset));
  }
  if (s.missing.find(Key(type, path)) == s.missing.end()) {
    s.missing.insert(s.key);
    Log::Info("Resources.Load: the content has no " + std::string(type) + " \"" + std::string(path) + "\"");
  }
  return nullptr;
}

bool Resources::Exists(std::string_view path, std::string_view type) {
  State& s = S();
  auto loader = AssetLoaders::Find(type);
  if (!loader) return false;
  if (s.cache.find(Key(type, path)) != s.cache.end()) return true;
  for (const fs::path* folder : {&s.root, &s.fallback}) {
    if (folder->empty()) continue;
    for (const std::string& extension : loader->extensions) {
      std::string error;
      if (ResourcePath::Find(*folder, path, extension, &error)) return true;
      if (!error.empty()) return false;
    }
  }
  return false;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, std::string_view type) {
  State& s = S();
  auto request = std::make_shared<ResourceRequest>();
  request->path_ = std::string(path);
  request->type_ = std::string(type);
  long long now = s.frameSource ? s.frameSource() : s.lastPolledFrame;
  // Asked in frame 10 with a delay of 1, it is due at the first Poll given 11 or more; with 0, at
  // one given 10 or more.
  request->dueFrame_ = now + s.asyncFrames;
  s.pending.push_back(request);
  return request;
}

void Resources::SetAsyncFrames(int frames) { S().asyncFrames = frames < 0 ? 0 : frames; }
int Resources::AsyncFrames() { return S().asyncFrames; }

void Resources::Poll(long long frame) {
  State& s = S();
  s.lastPolledFrame = frame;
  // Requests started by a completion callback wait for a later frame, so the
  // list is taken apart before any callback runs.
  std::vector<std::shared_ptr<ResourceRequest>> due;
  std::vector<std::shared_ptr<ResourceRequest>> waiting;
  for (auto& r : s.pending) (r->dueFrame_ <= frame ? due : waiting).push_back(std::move(r));
  s.pending = std::move(waiting);
  for (auto& r : due) {
    r->asset_ = Load(r->path_, r->type_);
    // Set before the callbacks run, so OnCompleted called from inside one runs its callback at
    // once instead of adding to a list already taken.
    r->done_ = true;
    auto callbacks = std::move(r->callbacks_);
    r->callbacks_.clear();
    for (auto& callback : callbacks) {
      try {
        callback(*r);
      } catch (const std::exception& e) {
        Log::Exception("ResourceRequest callback for " + r->path_ + ": " + e.what());
      }
    }
  }
}

void Resources::SetFrameSource(std::function<long long()> source) { S().frameSource = std::move(source); }

void Resources::Unload(const AssetRef<Asset>& asset) {
  const std::shared_ptr<Asset>& target = asset.Shared();
  if (!target) return;
  State& s = S();
  // The asset is sought by pointer, not by key; one that is not in the cache is still marked
  // unloaded below.
  for (auto it = s.cache.begin(); it != s.cache.end(); ++it) {
    if (it->second == target) {
      s.cache.erase(it);
      break;
    }
  }
  target->MarkUnloaded();
}

int Resources::UnloadUnusedAssets() {
  State& s = S();
  int count = 0;
  for (auto it = s.cache.begin(); it != s.cache.end();) {
    // A count of 1 is the cache's own reference. There is a single pass, so an asset released by
    // the erasing of a later entry stays until the next call.
    if (it->second.use_count() == 1) {
      it->second->MarkUnloaded();
      it = s.cache.erase(it);
      ++count;
    } else {
      ++it;
    }
  }
  return count;
}

// The roots, the async delay and the frame source are kept.
void Resources::Clear() {
  State& s = S();
  DropAll();
  ResourcePath::ForgetMisses();
  s.pending.clear();
  s.reported.clear();
  s.missing.clear();
  s.lastPolledFrame = 0;
}

void Resources::DropPending() { S().pending.clear(); }

int Resources::CachedCount() { return static_cast<int>(S().cache.size()); }

std::vector<std::string> Resources::Missing() {
  std::vector<std::string> out;
  for (const std::string& key : S().missing) {
    std::string line = key;
    // The first newline ends the type tag, so template, newline, Game/Shadow becomes "template
    // Game/Shadow".
    line[line.find('\n')] = ' ';
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace engine
