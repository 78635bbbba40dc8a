// The resource front end as the scripts call it (ResourceManager1.Init()
// also starts the periodic atlas release of the sprite layer): the local
// server overrides, the pools and unused assets, the bundle switch, the
// resource list and the local zip download, file reading and the two
// folders. Files go to the scripts as byte strings (nil when unread); the
// override lookup answers whether it found the file and its text.
#include <optional>
#include <string>
#include <tuple>

#include "framework/resources/CommonTextAsset.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/sprites/SpriteAtlasCache.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaVectorValue.h"

namespace {

using R = ResourceManager1;

const bool kResourceFace = ScriptBindings::Face("ResourceManager1", R"(
  Init TryLoaclServerLoad UnloadUnused ClearPool SetUsingAssetBundle GetUsingAssetBundle UsingAssetBundle
  LoadResConfig DownloadLocalZipFile readBytesFromFile RemoveNullCharacters LocalServerLoadPath TempDownloadPath
)");

void InitResources() {
  SpriteAtlasCache::Install();
  R::Init();
}

std::tuple<bool, std::optional<std::string>> TryLocalServerLoad(std::string path) {
  std::optional<CommonTextAsset> asset;
  const bool found = R::TryLoaclServerLoad(path, asset);
  if (!found || !asset) return {false, std::nullopt};
  return {true, asset->text};
}
std::optional<std::string> ReadBytes(std::string path) {
  const auto bytes = R::readBytesFromFile(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}
std::string RemoveNulls(std::string text) { return R::RemoveNullCharacters(text); }
bool Download(std::string user) { return R::DownloadLocalZipFile(user); }
bool UsingBundles() { return R::GetUsingAssetBundle(); }
void SetUsingBundles(bool on) { R::SetUsingAssetBundle(on); }
std::string LocalServerPath() { return R::LocalServerLoadPath(); }
std::string TempPath() { return R::TempDownloadPath(); }

const bool kResourceBindings = ScriptBindings::Add("ResourceManager1", [] {
  engine::LuaBinding::Class<R>("ResourceManager1")
      .Static("Init", &InitResources)
      .Static("TryLoaclServerLoad", &TryLocalServerLoad)
      .Static("UnloadUnused", &R::UnloadUnused)
      .Static("ClearPool", &R::ClearPool)
      .Static("SetUsingAssetBundle", &SetUsingBundles)
      .Static("GetUsingAssetBundle", &UsingBundles)
      .StaticProperty<bool>("UsingAssetBundle", &UsingBundles, &SetUsingBundles)
      .Static("LoadResConfig", &R::LoadResConfig)
      .Static("DownloadLocalZipFile", &Download)
      .Static("readBytesFromFile", &ReadBytes)
      .Static("RemoveNullCharacters", &RemoveNulls)
      .StaticProperty<std::string>("LocalServerLoadPath", &LocalServerPath)
      .StaticProperty<std::string>("TempDownloadPath", &TempPath);
});

}  // namespace
