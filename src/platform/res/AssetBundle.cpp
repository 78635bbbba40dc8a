/*
 * Opens a zip archive through libzip, from a file or from memory, and turns its entries into
 * assets on request. Both load functions build a zip source and hand it to Open, which lists the
 * entries once. LoadAsset then picks an entry, reads its bytes, passes them to the loader of the
 * type and caches the result. The archive reads from its source for as long as it is open, so
 * bytes held in memory must outlive it.
 */
#include "platform/res/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/res/AssetLoaders.h"

namespace engine {

namespace {

// Entries larger than this are refused rather than allocated: a damaged
// header could otherwise claim any size.
constexpr zip_uint64_t kMaxEntryBytes = 512ull * 1024 * 1024;

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Gives the extension in lower case with its dot, or an empty string. "ui/Hero.PNG" gives ".png";
// "v1.2/readme" gives nothing, because its last dot stands before the last slash and belongs to a
// folder.
std::string Extension(std::string_view entry) {
  size_t slash = entry.rfind('/');
  size_t dot = entry.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return Lower(entry.substr(dot));
}

// Lowering keeps the length, so the size of the extension can be cut from the original text:
// "ui/Hero.PNG" has 11 characters, less 4 leaves "ui/Hero".
std::string WithoutExtension(std::string_view entry) {
  std::string ext = Extension(entry);
  return std::string(entry.substr(0, entry.size() - ext.size()));
}

// Copies the text before zip_error_fini, which frees the storage the message may live in. The
// error is finished here, so callers must not finish it again.
std::string ZipErrorText(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file, std::uint64_t offset) {
  std::string origin = file.string();
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    Log::Error("AssetBundle.LoadFromFile: cannot open " + origin + ": " + ec.message());
    return nullptr;
  }
  // This also turns away an empty file at offset 0, since 0 >= 0.
  if (offset >= size) {
    Log::Error("AssetBundle.LoadFromFile: " + origin + " has no bundle at offset " + std::to_string(offset));
    return nullptr;
  }
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_file_create(origin.c_str(), offset, -1 /* to the end */, &error);
  if (!source) {
    Log::Error("AssetBundle.LoadFromFile: cannot open " + origin + ": " + ZipErrorText(&error));
    return nullptr;
  }
  zip_error_fini(&error);
  return Open(source, file.filename().string(), origin);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
  if (bytes.empty()) {
    Log::Error("AssetBundle.LoadFromMemory: no bytes");
    return nullptr;
  }
  // The bytes move into a bundle object first so the zip source can point at
  // storage that lives as long as the archive.
  std::shared_ptr<AssetBundle> holder(new AssetBundle());
  holder->memory_ = std::move(bytes);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(holder->memory_.data(), holder->memory_.size(), 0, &error);
  if (!source) {
    Log::Error("AssetBundle.LoadFromMemory: " + ZipErrorText(&error));
    return nullptr;
  }
  zip_error_fini(&error);
  // If Open fails it has already freed the source, so the bytes in holder are released only after
  // nothing points at them.
  auto bundle = Open(source, "memory", "memory");
  if (bundle) bundle->memory_ = std::move(holder->memory_);  // vector moves keep the data pointer
  return bundle;
}

// Takes over the source in either case: an opened archive owns it, and on failure it is freed
// here. Callers must not touch it afterwards.
std::shared_ptr<AssetBundle> AssetBundle::Open(void* sourcePtr, std::string name, std::string origin) {
  auto* source = static_cast<zip_source_t*>(sourcePtr);
  zip_error_t error;
  zip_error_init(&error);
  // ZIP_CHECKCONS makes libzip run extra consistency checks and refuse an archive that fails them.
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) {
    zip_source_free(source);
    Log::Error("AssetBundle: " + origin + " is not a bundle: " + ZipErrorText(&error));
    return nullptr;
  }
  zip_error_fini(&error);
  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  bundle->name_ = std::move(name);
  bundle->origin_ = std::move(origin);
  bundle->archive_ = archive;
  zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* entry = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    if (!entry) continue;
    std::string_view view(entry);
    if (view.empty() || view.back() == '/') continue;
    bundle->entries_.emplace_back(view);
    // Keeps entries_ and entryIndex_ in step. Skipped folders shift the positions: with "ui/" at
    // zip index 0 and "ui/a.png" at 1, entries_[0] is "ui/a.png" and entryIndex_[0] is 1.
    bundle->entryIndex_.push_back(i);
  }
  return bundle;
}

AssetBundle::~AssetBundle() {
  // The destructor body runs before the members are destroyed, so memory_ is still there while the
  // archive closes. zip_discard closes without writing anything back.
  if (archive_) zip_discard(static_cast<zip_t*>(archive_));
}

// Looks at names alone, not types, so Contains can be true for a name that LoadAsset cannot load
// as the type asked for. The result is a position in entries_, not a zip index.
long long AssetBundle::FindEntry(std::string_view assetName) const {
  std::string wanted = Lower(assetName);
  // A full path match wins over a match without the extension.
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (Lower(entries_[i]) == wanted) return static_cast<long long>(i);
  }
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (Lower(WithoutExtension(entries_[i])) == wanted) return static_cast<long long>(i);
  }
  return -1;
}

bool AssetBundle::Contains(std::string_view assetName) const { return FindEntry(assetName) >= 0; }

AssetRef<Asset> AssetBundle::LoadAsset(std::string_view assetName, std::string_view type) {
  if (!archive_) {
    Log::Error("AssetBundle.LoadAsset: bundle " + name_ + " is unloaded (" + std::string(assetName) + ")");
    return nullptr;
  }
  auto loader = AssetLoaders::Find(type);
  if (!loader) {
    Log::Error("AssetBundle.LoadAsset: no loader for type \"" + std::string(type) + "\"");
    return nullptr;
  }
  // Among entries with this name, take the first the type's loader accepts.
  std::string wanted = Lower(assetName);
  long long found = -1;
  // Pass 0 compares full paths, pass 1 paths without their extension. With "ui/icon.json" before
  // "ui/icon.png", asking for "UI/Icon" under a type that takes only .png finds nothing in pass 0;
  // in pass 1 both names match, but the first is refused for its extension and the second is
  // taken.
  for (int pass = 0; pass < 2 && found < 0; ++pass) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      std::string candidate = Lower(pass == 0 ? entries_[i] : WithoutExtension(entries_[i]));
      if (candidate == wanted && AssetLoaders::Accepts(type, Extension(entries_[i]))) {
        found = static_cast<long long>(i);
        break;
      }
    }
  }
  if (found < 0) return nullptr;
  const std::string& entry = entries_[static_cast<size_t>(found)];
  // The key uses the entry's own path, so different spellings of a name share one asset. The type
  // is part of it because one entry may be loaded as several types, each with its own object.
  std::string key = std::string(type) + '\n' + entry;
  if (auto it = loaded_.find(key); it != loaded_.end()) return AssetRef<Asset>(it->second);

  auto* archive = static_cast<zip_t*>(archive_);
  auto index = static_cast<zip_uint64_t>(entryIndex_[static_cast<size_t>(found)]);
  std::string origin = origin_ + ":" + entry;
  zip_stat_t stat;
  zip_stat_init(&stat);
  // The size is needed to allocate the buffer, so an entry whose size libzip cannot tell is
  // refused.
  if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    Log::Error("AssetBundle.LoadAsset: cannot read " + origin + ": " + zip_strerror(archive));
    return nullptr;
  }
  if (stat.size > kMaxEntryBytes) {
    Log::Error("AssetBundle.LoadAsset: " + origin + " is too large (" + std::to_string(stat.size) + " bytes)");
    return nullptr;
  }
  AssetSource source{std::string(assetName), origin, Extension(entry), {}};
  source.bytes.resize(static_cast<size_t>(stat.size));
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) {
    Log::Error("AssetBundle.LoadAsset: cannot read " + origin + ": " + zip_strerror(archive));
    return nullptr;
  }
  // An empty entry skips the read, as data() of an empty vector may be null; got is then 0 and
  // matches the size.
  zip_int64_t got = source.bytes.empty() ? 0 : zip_fread(file, source.bytes.data(), source.bytes.size());
  // The message belongs to the open file, so it is copied before zip_fclose.
  std::string readError = got < 0 ? zip_file_strerror(file) : "";
  zip_fclose(file);
  if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) {
    Log::Error("AssetBundle.LoadAsset: cannot read " + origin + ": " + (readError.empty() ? "short read" : readError));
    return nullptr;
  }
  std::string error;
  // The loader may move the bytes out of source, so they must not be used after this call.
  std::shared_ptr<Asset> asset = loader->Load(source, &error);
  if (!asset) {
    Log::Error("AssetBundle.LoadAsset: cannot load " + origin + " as " + std::string(type) + ": " + error);
    return nullptr;
  }
  // Only successes are cached; a failed load is tried again on the next request.
  loaded_.emplace(std::move(key), asset);
  return AssetRef<Asset>(std::move(asset));
}

// A second call does no harm, but after Unload(false) a later Unload(true) no longer reaches the
// earlier assets, because loaded_ has been emptied. The entry list stays, so Contains still
// answers.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects) {
    for (auto& [key, asset] : loaded_) asset->MarkUnloaded();
  }
  loaded_.clear();
  if (archive_) {
    zip_discard(static_cast<zip_t*>(archive_));
    archive_ = nullptr;
  }
  // Released only after the archive is closed, since its source points into these bytes. Clearing
  // alone would keep the capacity, hence the shrink request.
  memory_.clear();
  memory_.shrink_to_fit();
}

}  // namespace engine
