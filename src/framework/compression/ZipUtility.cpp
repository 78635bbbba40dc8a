/*
 * Folders and files are packed into a libzip archive by a recursive walk, and archives are
 * unpacked entry by entry, whether they come from disk or from memory. Packing only queues
 * entries; the output is written when Zip closes the archive, so buffers must live until then.
 * Both unzip overloads just open their source and share Unpack. Every exit of a zip or unzip call
 * reports its result once through OnFinished when a callback is given.
 */
#include "framework/compression/ZipUtility.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/FileIO.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

// What the recursive add functions share during one Zip call. All three pointers are borrowed;
// password is always set there and its optional may be empty, while callback may be null.
struct Writer {
  zip_t* archive = nullptr;
  const std::optional<std::string>* password = nullptr;
  ZipUtility::ZipCallback* callback = nullptr;
};

// Copies the message into a string, because libzip's text belongs to the archive and is gone after
// a discard.
std::string ZipError(zip_t* z) { return z ? zip_strerror(z) : "zip error"; }

// Works on an entry already added, by its index. The time stored is the moment of packing, not the
// source file's own.
bool SetEntryOptions(const Writer& w, zip_int64_t index) {
  if (zip_set_file_compression(w.archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6) != 0) return false;
  if (w.password->has_value() && zip_file_set_encryption(w.archive, static_cast<zip_uint64_t>(index),
                                                         ZIP_EM_TRAD_PKWARE, (*w.password)->c_str()) != 0)
    return false;
  return zip_file_set_mtime(w.archive, static_cast<zip_uint64_t>(index), time(nullptr), 0) == 0;
}

// An empty parent means the archive root: "" and "a.txt" give "a.txt", "maps" and "a.txt" give
// "maps/a.txt".
std::string Join(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

bool AddFile(const Writer& w, const fs::path& file, const std::string& parent) {
  ZipUtility::Entry entry{Join(parent, file.filename().string()), false, 0};
  // Declining an entry counts as success, so the walk goes on. The size is still 0 here; only
  // OnPostZip sees the real one.
  if (w.callback && !w.callback->OnPreZip(entry)) return true;
  const std::optional<std::string> read = engine::FileIO::ReadText(file);
  if (!read) {
    engine::Log::Error("[ZipUtility.ZipFile]: cannot read " + file.string());
    return false;
  }
  const std::string& bytes = *read;
  entry.size = bytes.size();
  // The archive keeps the buffer until it is written out on close.
  void* copy = malloc(bytes.empty() ? 1 : bytes.size());
  if (!bytes.empty()) std::copy(bytes.begin(), bytes.end(), static_cast<char*>(copy));
  // The final 1 hands the block to the source, which releases it with free, hence malloc above.
  // The block has at least one byte since malloc(0) may return null; the length passed stays 0 for
  // an empty file.
  zip_source_t* src = zip_source_buffer(w.archive, copy, bytes.size(), 1);
  // With the overwrite flag a later file of the same name replaces the earlier one: "a/x.txt" and
  // "b/x.txt" passed to Zip both become "x.txt".
  zip_int64_t index = src ? zip_file_add(w.archive, entry.name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
  // Ownership moves to the archive only when the add succeeds. Before that, freeing the source
  // also frees its block; without a source the block is still ours.
  if (index < 0) {
    if (src)
      zip_source_free(src);
    else
      free(copy);
    engine::Log::Error("[ZipUtility.ZipFile]: " + ZipError(w.archive));
    return false;
  }
  if (!SetEntryOptions(w, index)) {
    engine::Log::Error("[ZipUtility.ZipFile]: " + ZipError(w.archive));
    return false;
  }
  if (w.callback) w.callback->OnPostZip(entry);
  return true;
}

// Adds the folder's own entry, then its files, then its subfolders by recursion, with the growing
// name as parent. OnPostZip for a folder therefore comes after everything below it.
bool AddFolder(const Writer& w, const fs::path& folder, const std::string& parent) {
  const std::string name = Join(parent, folder.filename().string());
  ZipUtility::Entry entry{name + "/", true, 0};
  if (w.callback && !w.callback->OnPreZip(entry)) return true;
  zip_int64_t index = zip_dir_add(w.archive, name.c_str(), ZIP_FL_ENC_UTF_8);
  if (index < 0 || zip_file_set_mtime(w.archive, static_cast<zip_uint64_t>(index), time(nullptr), 0) != 0) {
    engine::Log::Error("[ZipUtility.ZipDirectory]: " + ZipError(w.archive));
    return false;
  }
  std::error_code ec;
  std::vector<fs::path> files, folders;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec))
      folders.push_back(it->path());
    else if (it->is_regular_file(ec))
      files.push_back(it->path());
  }
  if (ec) {
    engine::Log::Error("[ZipUtility.ZipDirectory]: " + ec.message());
    return false;
  }
  // Directory iteration has no defined order; sorting gives the same tree the same entry order
  // each time.
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  // A single file that fails does not stop its folder.
  for (const fs::path& f : files) AddFile(w, f, name);
  // A failing subfolder, unlike a failing file, is passed up to Zip, which drops the whole
  // archive.
  for (const fs::path& d : folders)
    if (!AddFolder(w, d, name)) return false;
  if (w.callback) w.callback->OnPostZip(entry);
  return true;
}

bool Finish(ZipUtility::UnzipCallback* cb, bool result) {
  if (cb) cb->OnFinished(result);
  return result;
}

// Leaves the archive open for the caller to discard. A declined or refused entry is skipped,
// whereas a read or write error ends the run; files already unpacked stay on disk.
bool Unpack(zip_t* archive, const fs::path& output, const std::optional<std::string>& password,
            ZipUtility::UnzipCallback* cb) {
  std::error_code ec;
  fs::create_directories(output, ec);
  // Must precede the first zip_fopen_index, which uses the default password for encrypted entries.
  if (password) zip_set_default_password(archive, password->c_str());
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      engine::Log::Error("[ZipUtility.UnzipFile]: " + ZipError(archive));
      return Finish(cb, false);
    }
    const std::string name = st.name;
    if (name.empty()) continue;
    ZipUtility::Entry entry{name, name.back() == '/', (st.valid & ZIP_STAT_SIZE) ? st.size : 0};
    // Asked before the target is checked, so a callback may accept an entry that is then skipped
    // without OnPostUnzip.
    if (cb && !cb->OnPreUnzip(entry)) continue;
    auto target = ZipUtility::TargetInside(output, name);
    if (!target) {
      engine::Log::Error("[ZipUtility.UnzipFile]: entry outside the output folder skipped: " + name);
      continue;
    }
    if (entry.isDirectory) {
      fs::create_directories(*target, ec);
      continue;
    }
    // An archive may list "maps/a.txt" with no entry for "maps/", so the parent is created here.
    fs::create_directories(target->parent_path(), ec);
    zip_file_t* zf = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    if (zf == nullptr) {
      engine::Log::Error("[ZipUtility.UnzipFile]: " + ZipError(archive));
      return Finish(cb, false);
    }
    std::ofstream out(*target, std::ios::binary | std::ios::trunc);
    char chunk[1024];
    zip_int64_t n = 0;
    // If the file did not open, the loop is skipped and n stays 0, which marks a write problem; a
    // negative n marks a read problem. A 2500-byte entry arrives as 1024, 1024 and 452 bytes, then
    // 0 ends the loop.
    bool ok = static_cast<bool>(out);
    while (ok && (n = zip_fread(zf, chunk, sizeof chunk)) > 0) ok = static_cast<bool>(out.write(chunk, n));
    if (n < 0) ok = false;
    // Taken before zip_fclose, which frees the handle that owns the message.
    const std::string why = n < 0 ? zip_file_strerror(zf) : "cannot write " + target->string();
    zip_fclose(zf);
    if (!ok) {
      engine::Log::Error("[ZipUtility.UnzipFile]: " + why);
      return Finish(cb, false);
    }
    if (cb) cb->OnPostUnzip(entry);
  }
  return Finish(cb, true);
}

}  // namespace

std::optional<fs::path> ZipUtility::TargetInside(const fs::path& folder, const std::string& entryName) {
  // A backslash separates folders on Windows but is an ordinary character elsewhere, so such names
  // are refused on every platform.
  if (entryName.find('\\') != std::string::npos) return std::nullopt;
  auto target = engine::FileIO::ResolveInside(folder, entryName);
  std::error_code ec;
  if (!target || *target == fs::weakly_canonical(folder, ec)) return std::nullopt;  // not the folder itself
  return target;
}

bool ZipUtility::Zip(const std::vector<fs::path>& paths, const fs::path& output,
                     const std::optional<std::string>& password, ZipCallback* callback) {
  auto finish = [&](bool r) {
    if (callback) callback->OnFinished(r);
    return r;
  };
  if (paths.empty() || output.empty()) return finish(false);
  int err = 0;
  zip_t* archive = zip_open(output.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (archive == nullptr) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    engine::Log::Error(std::string("[ZipUtility.ZipFile]: ") + zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return finish(false);
  }
  Writer w{archive, &password, callback};
  std::error_code ec;
  for (const fs::path& p : paths) {
    // Stays false for a path that is neither a folder nor a regular file, which ends the call like
    // a failed add.
    bool ok = false;
    if (fs::is_directory(p, ec))
      ok = AddFolder(w, p, "");
    else if (fs::is_regular_file(p, ec))
      ok = AddFile(w, p, "");
    if (!ok) {
      zip_discard(archive);
      return finish(false);
    }
  }
  // Compression and writing happen here, after the OnPostZip calls. A failed close does not free
  // the archive, so it must still be discarded, after its message is read.
  if (zip_close(archive) != 0) {
    engine::Log::Error("[ZipUtility.ZipFile]: " + ZipError(archive));
    zip_discard(archive);
    return finish(false);
  }
  return finish(true);
}

bool ZipUtility::UnzipFile(const fs::path& zipFile, const fs::path& outputFolder,
                           const std::optional<std::string>& password, UnzipCallback* callback) {
  if (zipFile.empty() || outputFolder.empty()) return Finish(callback, false);
  int err = 0;
  zip_t* archive = zip_open(zipFile.string().c_str(), ZIP_RDONLY, &err);
  if (archive == nullptr) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    engine::Log::Error(std::string("[ZipUtility.UnzipFile]: ") + zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return Finish(callback, false);
  }
  bool ok = Unpack(archive, outputFolder, password, callback);
  // Nothing was changed in a read-only archive, so discarding simply releases it.
  zip_discard(archive);
  return ok;
}

bool ZipUtility::UnzipFile(const crypto::Bytes& zipBytes, const fs::path& outputFolder,
                           const std::optional<std::string>& password, UnzipCallback* callback) {
  if (zipBytes.empty() || outputFolder.empty()) return Finish(callback, false);
  zip_error_t ze;
  zip_error_init(&ze);
  // The 0 keeps ownership with the caller: the bytes are not copied and must outlive the archive.
  zip_source_t* src = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &ze);
  zip_t* archive = src ? zip_open_from_source(src, ZIP_RDONLY, &ze) : nullptr;
  if (archive == nullptr) {
    engine::Log::Error(std::string("[ZipUtility.UnzipFile]: ") + zip_error_strerror(&ze));
    zip_error_fini(&ze);
    // An open that succeeds takes over the source; after a failed one it must be freed here.
    if (src) zip_source_free(src);
    return Finish(callback, false);
  }
  zip_error_fini(&ze);
  bool ok = Unpack(archive, outputFolder, password, callback);
  zip_discard(archive);
  return ok;
}
