/*
 * Finds, opens and counts asset bundles. LoadAssetBundleConfig fills two tables from the
 * configuration bundle: path CRC to resource item, and short path to full path.
 * LoadResouceAssetBundle looks up an item by CRC and loads its bundle and dependencies through
 * LoadAssetBundle, which shares open bundles by name and counts their users. OpenBundle does the
 * file work and prefers a verified update copy to the packaged one. Each successful
 * LoadResouceAssetBundle needs a matching ReleaseAsset, or its bundles stay open until Reset.
 */
#include "framework/bundles/AssetBundleManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "framework/bundles/ABConst.h"
#include "framework/compression/Crc32.h"
#include "framework/compression/SerializeHelper.h"
#include "framework/crypto/AES.h"
#include "framework/crypto/HotUpdateSignature.h"
#include "framework/files/FileUtils.h"
#include "framework/links/SdkManager.h"
#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "platform/res/TextAsset.h"

namespace fs = std::filesystem;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Bundle names come from the configuration; a name that could step out of
// its folder is never looked up.
bool SafeName(const std::string& name) {
  // Two dots are refused anywhere, so "a..b" fails as well, while an inner slash as in "ui/main"
  // passes.
  return !name.empty() && name.find("..") == std::string::npos && name.find('\\') == std::string::npos &&
         name.front() != '/' && name.find('\0') == std::string::npos;
}

std::optional<crypto::Bytes> ReadAll(const fs::path& file) { return engine::FileIO::ReadBytes(file); }

// The short resource path of a configuration entry: without the prefix and
// the extension of the file name, lower-cased.
std::string ShortPath(const std::string& path) {
  const std::string& prefix = path.find(AssetBundleManager::mPrePath1) != std::string::npos
                                  ? AssetBundleManager::mPrePath1
                                  : AssetBundleManager::mPrePath2;
  // A path shorter than the prefix gives an empty short path instead of making substr throw.
  std::string rest = path.size() >= prefix.size() ? path.substr(prefix.size()) : std::string();
  const std::size_t slash = rest.rfind('/');
  const std::size_t dot = rest.rfind('.');
  // Only a dot after the last slash starts an extension: "UI/Main.prefab" becomes "ui/main", while
  // the dot in "ui.v2/Main" stays.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) rest.resize(dot);
  return Lower(rest);
}

}  // namespace

AssetBundleManager& AssetBundleManager::Instance() {
  static AssetBundleManager instance;
  return instance;
}

std::string AssetBundleManager::ABLoadPath() const { return engine::Resources::ContentRoot().string() + "/ab/"; }
std::string AssetBundleManager::updateABLoadPath() const {
  return FileUtils::GetDataFolder() + "/update/" + AppVersion + "/res/ab/";
}
std::string AssetBundleManager::dlcABLoadPath() const {
  return FileUtils::GetDataFolder() + "/update/" + AppVersion + "/res/";
}

// Returns the first copy that passes verification, looking in the update folder before the dlc
// folder. A refused copy is reported and the search goes on; an empty result tells OpenBundle to
// use the packaged file.
std::string AssetBundleManager::GetUpdateFilePath(const std::string& name) const {
  if (!SafeName(name)) return {};
  std::error_code ec;
  for (const std::string& folder : {updateABLoadPath(), dlcABLoadPath()}) {
    const fs::path file = folder + name;
    if (!fs::is_regular_file(file, ec)) continue;
    auto bytes = ReadAll(file);
    // This text is reported when reading fails, since VerifyFile is then not called to give a
    // reason.
    std::string why = "cannot read";
    if (bytes && HotUpdateSignature::VerifyFile(file, *bytes, &why)) return file.string();
    Zek::link::SdkManager::Bugly_Report("AssetBundleManager",
                                        "hot-update bundle refused (" + why + "): " + file.string());
  }
  return {};
}

std::shared_ptr<engine::AssetBundle> AssetBundleManager::OpenBundle(const std::string& name) const {
  if (!SafeName(name)) {
    engine::Log::Error(" Load AssetBundle Error:" + name);
    return nullptr;
  }
  // With EncryptAB on, loading starts 86 bytes into the file at the default AesOffset; with it
  // off, at byte 0. Update and packaged copies are treated alike.
  const std::uint64_t offset = ABConst::EncryptAB ? ABConst::AesOffset : 0;
  std::shared_ptr<engine::AssetBundle> bundle;
  std::string path = GetUpdateFilePath(name);
  if (!path.empty()) {
    // The verified bytes are the ones loaded: the file is not read twice.
    auto bytes = ReadAll(path);
    // The size test keeps the start iterator within the buffer: with an offset of 86, a file of 50
    // bytes is not loaded and ends in the error line below.
    if (bytes && bytes->size() >= offset)
      bundle =
          engine::AssetBundle::LoadFromMemory(crypto::Bytes(bytes->begin() + static_cast<long>(offset), bytes->end()));
  } else {
    path = ABLoadPath() + name;
    // The error_code overload reports a file system error as false instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) bundle = engine::AssetBundle::LoadFromFile(path, offset);
  }
  if (!bundle) engine::Log::Error(" Load AssetBundle Error:" + path);
  return bundle;
}

bool AssetBundleManager::LoadLocalABConfig() {
  auto text = engine::Resources::Load<engine::TextAsset>("localABCfg");
  std::vector<std::string> names;
  if (text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an array,
    // so names stays empty.
    auto json = nlohmann::json::parse(text->text(), nullptr, false);
    if (json.is_array())
      for (const auto& n : json)
        if (n.is_string()) names.push_back(n.get<std::string>());
  }
  // The list is passed as a filter even when empty, and an empty filter admits no entries. Only
  // std::nullopt admits them all.
  return LoadAssetBundleConfig(names);
}

bool AssetBundleManager::LoadAssetBundleConfig(const std::optional<std::vector<std::string>>& filter) {
  // Both tables are emptied first, so a failed load leaves no entries from an earlier
  // configuration.
  m_ResouceItemDic.clear();
  pathDict.clear();
  auto bundle = OpenBundle(m_ABConfigABName);
  auto asset = bundle ? bundle->LoadAsset<engine::TextAsset>(ABConst::ABBYTEPATH) : nullptr;
  if (!asset) {
    engine::Log::Error("AssetBundleConfig is no exist!");
    if (bundle) bundle->Unload(true);
    return false;
  }
  std::string error;
  // Decoding comes before the unload because the asset was loaded from this bundle; the decoded
  // records hold their own strings. This bundle was opened outside the counted table, so it is
  // unloaded here by hand.
  auto config = SerializeHelper::DeserializeWithBinary(asset->bytes(), &error);
  bundle->Unload(true);
  if (!config) {
    Zek::link::SdkManager::Bugly_Report("AssetBundleManager", "AssetBundleConfig unreadable: " + error);
    return false;
  }
  for (const ABBase& e : config->ABList) {
    if (filter && std::find(filter->begin(), filter->end(), e.ABName) == filter->end()) continue;
    // The first record with a given CRC wins. A later one is logged and left out of both tables.
    if (m_ResouceItemDic.count(e.Crc)) {
      engine::Log::Error("重复的Crc 资源名:" + e.AssetName + " ab包名：" + e.ABName);
      continue;
    }
    auto item = std::make_shared<ResouceItem>();
    item->m_Crc = e.Crc;
    item->m_AssetName = e.AssetName;
    item->m_ABName = e.ABName;
    item->m_DependAssetBundle = e.ABDependce;
    m_ResouceItemDic[e.Crc] = item;
    // Paths that differ only in extension share a short path: "UI/Main.png" and "UI/Main.prefab"
    // both give "ui/main". emplace keeps the first full path.
    pathDict.emplace(ShortPath(e.Path), e.Path);
  }
  return true;
}

std::optional<std::string> AssetBundleManager::GetAssetsPath(std::string_view path) const {
  // Without bundles every path misses; no lower-case copy is made for that.
  if (pathDict.empty()) return std::nullopt;
  // Keys were lower-cased by ShortPath, so letter case does not matter here, but the prefix and
  // extension must already be gone.
  auto it = pathDict.find(Lower(std::string(path)));
  if (it == pathDict.end()) return std::nullopt;
  return it->second;
}

// Adds one count to the item's bundle and to each dependency on every call. Null means an unknown
// CRC; a known item is returned even if its bundle could not be opened, so m_AssetBundle needs its
// own check.
ResouceItemPtr AssetBundleManager::LoadResouceAssetBundle(std::uint32_t crc) {
  auto it = m_ResouceItemDic.find(crc);
  if (it == m_ResouceItemDic.end()) return nullptr;
  ResouceItemPtr item = it->second;
  item->m_AssetBundle = LoadAssetBundle(item->m_ABName);
  if (item->m_DependAssetBundle)
    for (const std::string& dep : *item->m_DependAssetBundle) LoadAssetBundle(dep);
  return item;
}

std::shared_ptr<engine::AssetBundle> AssetBundleManager::LoadAssetBundle(const std::string& name) {
  const std::uint32_t key = Crc32::GetCrc32(name);
  auto it = m_AssetBundleItemDic.find(key);
  if (it != m_AssetBundleItemDic.end()) {
    ++it->second.RefCount;
    return it->second.assetBundle;
  }
  AssetBundleItem item;
  // A failed open is stored as well, with a null bundle and a count of one. Later loads return
  // that null without trying the file again until the count drops to zero.
  item.assetBundle = OpenBundle(name);
  item.RefCount = 1;
  m_AssetBundleItemDic[key] = item;
  return item.assetBundle;
}

// Mirrors LoadResouceAssetBundle by giving back one count per dependency and one for the item's
// own bundle.
void AssetBundleManager::ReleaseAsset(const ResouceItemPtr& item) {
  if (!item) return;
  if (item->m_DependAssetBundle)
    for (const std::string& dep : *item->m_DependAssetBundle) UnLoadAssetBundle(dep);
  UnLoadAssetBundle(item->m_ABName);
}

void AssetBundleManager::UnLoadAssetBundle(const std::string& name) {
  auto it = m_AssetBundleItemDic.find(Crc32::GetCrc32(name));
  if (it == m_AssetBundleItemDic.end()) return;
  AssetBundleItem& item = it->second;
  // After two loads the count is 2: the first unload leaves 1 and returns here, the second reaches
  // 0 and closes the bundle.
  if (--item.RefCount > 0) return;
  // A bundle that never loaded is forgotten too once nothing counts on it,
  // so that a later hot update of the file can load it.
  if (item.assetBundle) item.assetBundle->Unload(true);
  item.Rest();
  m_AssetBundleItemDic.erase(it);
}

ResouceItemPtr AssetBundleManager::FindResourceItme(std::uint32_t crc) const {
  auto it = m_ResouceItemDic.find(crc);
  return it == m_ResouceItemDic.end() ? nullptr : it->second;
}

// The pointer leads into the table and takes no count, so it must not be kept past the entry's
// last unload or a Reset.
const AssetBundleItem* AssetBundleManager::FindBundleItem(const std::string& name) const {
  auto it = m_AssetBundleItemDic.find(Crc32::GetCrc32(name));
  return it == m_AssetBundleItemDic.end() ? nullptr : &it->second;
}

// Deciphers the whole file with AesKey and skips no offset, unlike OpenBundle. The result is
// neither cached nor counted, so UnLoadAssetBundle and Reset do not reach it.
std::shared_ptr<engine::AssetBundle> AssetBundleManager::GetAssetBundle(const fs::path& path) {
  // Package-internal URLs do not exist on the desktop: every path is a file.
  auto bytes = AES::AESFileByteDecrypt(path, ABConst::AesKey);
  if (!bytes || bytes->empty()) return nullptr;
  return engine::AssetBundle::LoadFromMemory(std::move(*bytes));
}

void AssetBundleManager::Reset() {
  // Bundles are closed whatever their counts, before the table that leads to them is cleared. A
  // ReleaseAsset arriving afterwards finds no entry and does nothing, unless the bundle has been
  // loaded again.
  for (auto& [key, item] : m_AssetBundleItemDic)
    if (item.assetBundle) item.assetBundle->Unload(true);
  m_AssetBundleItemDic.clear();
  m_ResouceItemDic.clear();
  pathDict.clear();
}
