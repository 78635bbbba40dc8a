/*
 * Maps a type tag to the code that turns bytes into an asset. The table fills itself with defaults
 * when first touched, and Register overwrites entries under the same lock that Find takes. Loaders
 * are handed out as shared pointers and run outside the lock, so a loader may itself look up or
 * register others.
 */
#include "platform/res/AssetLoaders.h"

#include <algorithm>
#include <exception>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/res/DataAsset.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/TextAsset.h"

namespace engine {

namespace {

// JSON sources are parsed here so that broken text fails at load time; for other extensions the
// json value stays null and only the bytes are kept.
std::shared_ptr<Asset> LoadData(const std::string& type, AssetSource& source, std::string* error) {
  nlohmann::json json;
  if (source.extension == ".json") {
    // The last argument turns exceptions off, so bad input comes back as a discarded value.
    json = nlohmann::json::parse(source.bytes.begin(), source.bytes.end(), nullptr, false);
    if (json.is_discarded()) {
      *error = "not valid JSON";
      return nullptr;
    }
  }
  // The bytes are moved away here, which is why parsing has to come first.
  return std::make_shared<DataAsset>(type, source.name, source.extension, std::move(source.bytes), std::move(json));
}

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const AssetLoaders::Loader>, std::less<>> loaders;

  // Takes no lock itself: Register holds the mutex, and the constructor runs before anyone else
  // can reach the table.
  void Put(std::string type, std::vector<std::string> extensions, AssetLoaders::LoadFn load) {
    auto loader =
        std::make_shared<AssetLoaders::Loader>(AssetLoaders::Loader{type, std::move(extensions), std::move(load)});
    // Replacing drops only the table's share; a caller still holding the old loader can finish
    // with it.
    loaders[std::move(type)] = std::move(loader);
  }

  Registry() {
    Put(ObjectTemplate::kAssetType, {".json"}, [](AssetSource& s, std::string* error) -> std::shared_ptr<Asset> {
      return ObjectTemplate::Read(s.name, s.origin, s.bytes, error);
    });
    Put(TextAsset::kAssetType, {".bytes", ".txt", ".xml", ".json", ".lua"},
        [](AssetSource& s, std::string*) -> std::shared_ptr<Asset> {
          return std::make_shared<TextAsset>(s.name, std::move(s.bytes));
        });
    const std::pair<const char*, std::vector<std::string>> data[] = {
        {"audioclip", {".wav", ".ogg"}},   {"sprite", {".png"}}, {"spriteatlas", {".json"}}, {"material", {".json"}},
        {"animatorcontroller", {".json"}},
    };
    for (const auto& [type, exts] : data) {
      std::string tag = type;
      Put(tag, exts, [tag](AssetSource& s, std::string* error) { return LoadData(tag, s, error); });
    }
  }
};

Registry& TheRegistry() {
  // Built on first call, so registrations from static initialisers work in any order and come
  // after the defaults they replace.
  static Registry registry;
  return registry;
}

}  // namespace

std::shared_ptr<Asset> AssetLoaders::Loader::Load(AssetSource& source, std::string* error) const {
  std::shared_ptr<Asset> asset;
  try {
    asset = load(source, error);
  } catch (const std::exception& e) {
    *error = e.what();
  } catch (...) {
    *error = "unknown exception";
  }
  // Covers a loader that returned null without giving a cause.
  if (!asset && error->empty()) *error = "loader gave nothing";
  return asset;
}

void AssetLoaders::Register(std::string type, std::vector<std::string> extensions, LoadFn load) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.Put(std::move(type), std::move(extensions), std::move(load));
}

std::shared_ptr<const AssetLoaders::Loader> AssetLoaders::Find(std::string_view type) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.loaders.find(type);
  return it == r.loaders.end() ? nullptr : it->second;
}

// The comparison is exact, so the extension must have its dot and match the registered case. Find
// does the locking; taking the mutex here as well would deadlock.
bool AssetLoaders::Accepts(std::string_view type, std::string_view extension) {
  auto loader = Find(type);
  if (!loader) return false;
  return std::find(loader->extensions.begin(), loader->extensions.end(), extension) != loader->extensions.end();
}

}  // namespace engine
