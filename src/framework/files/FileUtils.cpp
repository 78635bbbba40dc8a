/*
 * Turns names and paths given by callers into files below one data folder. File writes, reads and
 * deletions pass their path through ResolveInData first and give up when it returns nothing. The
 * data and save folder texts are worked out on first use and cached until ResetFolders. Encrypted
 * files are found again by encrypting the same path segments anew, so writer and reader must share
 * EncryptKey.
 */
#include "framework/files/FileUtils.h"

#include <cstdlib>
#include <iterator>

#include "framework/crypto/NetEncrypt.h"
#include "framework/links/SdkManager.h"
#include "platform/core/FileIO.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

// The stand-in for the engine's persistent data path when no folder was
// handed in: the desktop's per-user data folder.
std::string PersistentDataPath() {
  // A variable set to the empty text counts as unset. With neither variable usable, the folder is
  // relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/roomfall";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/roomfall";
  return "roomfall-data";
}

// The file with the text and line end in place of its content or after it,
// written whole to a new file that then replaces the old one: a write cut
// short leaves the old content as it was. A file that is there but cannot
// be read is not appended to (its content would be lost).
bool AppendOrReplace(const fs::path& file, std::string_view text, std::string_view lineEnd, bool replace) {
  std::string content;
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is missing counts as present and
  // goes through the read check instead of being replaced as a new file.
  if (!replace && fs::exists(fs::symlink_status(file, ec))) {
    std::string why;
    std::optional<std::string> old = engine::FileIO::ReadText(file, &why);
    if (!old) {
      engine::Log::Error("FileUtils: cannot append to " + file.string() + ": " + why);
      return false;
    }
    content = std::move(*old);
  }
  // Appending "b" to a file holding "a\n" rewrites it as "a\nb\n", so the cost of an append grows
  // with the file. With replace, content is still empty here.
  content.append(text).append(lineEnd);
  std::string error;
  if (engine::FileIO::WriteAtomic(file, content, &error)) return true;
  engine::Log::Error("FileUtils: " + error);
  return false;
}

// Joins as plain text: "/d" and "/e" give "/d//e", where the path operator of std::filesystem
// would drop the left side for an absolute right side.
std::string Join(std::string_view a, std::string_view b) {
  std::string s(a);
  s.append("/").append(b);
  return s;
}

}  // namespace

void FileUtils::SetDataFolder(const fs::path& folder) {
  configuredFolder_ = folder.string();
  ResetFolders();
}

// Both caches go together, because _localpath is built from the data folder.
void FileUtils::ResetFolders() {
  _FilesDir.reset();
  _localpath.clear();
}

std::string FileUtils::GetDataFolder() {
  if (_FilesDir) return *_FilesDir;
  std::string folder;
  std::error_code ec;
  if (configuredFolder_) {
    // Created before canonicalising, so that links in the whole path can be resolved. If that
    // fails, the configured text is used as it stands.
    fs::create_directories(*configuredFolder_, ec);
    fs::path canonical = fs::weakly_canonical(*configuredFolder_, ec);
    folder = ec ? *configuredFolder_ : canonical.string();
  } else {
    folder = PersistentDataPath();
    engine::Log::Info("GetDataFolder: no data folder set, using the persistent data path");
  }
  engine::Log::Info("GetDataFolder _FilesDir: " + folder);
  _FilesDir = folder;
  return folder;
}

const std::string& FileUtils::GetPath() {
  if (_localpath.empty()) _localpath = GetDataFolder() + "/Save";
  return _localpath;
}

std::string FileUtils::GetFullPath(std::string_view name) {
  std::error_code ec;
  // Repeated on each call, so a save folder deleted meanwhile comes back. The name is only joined
  // here; checking it is left to ResolveInData.
  fs::create_directories(GetPath(), ec);
  return Join(GetPath(), name);
}

std::optional<fs::path> FileUtils::ResolveInData(std::string_view path) {
  auto refuse = [&]() -> std::optional<fs::path> {
    engine::Log::Error("FileUtils: refused path outside the data folder: " + std::string(path));
    return std::nullopt;
  };
  // System calls end a path at the first NUL, so the file opened would differ from the path
  // checked.
  if (path.empty() || path.find('\0') != std::string_view::npos) return refuse();
  std::error_code ec;
  // The fallback data path is cached without being canonicalised, and lexically_relative compares
  // text only, so both sides need the same resolved form.
  const fs::path root = fs::weakly_canonical(GetDataFolder(), ec);
  if (ec) return refuse();
  fs::path relative(path);
  if (relative.is_absolute()) {
    // An absolute path counts where it really leads, below the data folder.
    const fs::path full = fs::weakly_canonical(relative, ec);
    if (ec) return refuse();
    // With root /d, /d/Save/a.txt becomes Save/a.txt, while /e/a.txt becomes ../e/a.txt, which
    // climbs out and is left for ResolveInside to refuse.
    relative = full.lexically_relative(root);
  }
  std::optional<fs::path> full = engine::FileIO::ResolveInside(root, relative);
  return full ? full : refuse();
}

void FileUtils::CreateDirectory(std::string_view path) {
  if (auto p = ResolveInData(path)) {
    std::error_code ec;
    fs::create_directories(*p, ec);
  }
}

bool FileUtils::CreateWriteFile(std::string_view path, std::string_view text, bool replace) {
  auto p = ResolveInData(path);
  return p && AppendOrReplace(*p, text, "\n", replace);
}

// Appends when the file exists: "a" and then "b" leave "a\r\nb\r\n".
bool FileUtils::CreateFile(std::string_view folder, std::string_view name, std::string_view text) {
  auto p = ResolveInData(Join(folder, name));
  return p && AppendOrReplace(*p, text, "\r\n", false);
}

// Puts an empty file in place of the old one; the file is not deleted.
bool FileUtils::ClearFile(std::string_view name) {
  auto p = ResolveInData(Join(GetDataFolder(), name));
  return p && engine::FileIO::WriteAtomic(*p, {});
}

bool FileUtils::Write(std::string_view name, std::string_view text) {
  // The old content is replaced whole or not at all.
  auto p = ResolveInData(Join(GetDataFolder(), name));
  return p && engine::FileIO::WriteAtomic(*p, std::string(text) + "\r\n");
}

bool FileUtils::DeleteFile(std::string_view folder, std::string_view name) {
  auto p = ResolveInData(Join(folder, name));
  if (!p) return false;
  std::error_code ec;
  // The result tells of errors, not of a removal: a directory at this path is left in place and
  // still gives true.
  if (fs::is_regular_file(*p, ec)) fs::remove(*p, ec);
  return !ec;
}

bool FileUtils::DeleteDirectory(std::string_view path, bool recursive, bool throwError) {
  auto p = ResolveInData(path);
  if (!p) return false;
  std::error_code ec;
  // A plain file at the path counts as a missing folder too.
  if (!fs::is_directory(*p, ec)) {
    if (throwError) {
      engine::Log::Error("FileUtils.DeleteDirectory: folder not found: " + p->string());
      return false;
    }
    return true;
  }
  // The data folder itself is never removed.
  if (*p == fs::weakly_canonical(GetDataFolder(), ec)) {
    engine::Log::Error("FileUtils.DeleteDirectory: refused to delete the data folder");
    return false;
  }
  // Without recursive, a folder that still has entries is not removed and the result is false.
  if (recursive)
    fs::remove_all(*p, ec);
  else
    fs::remove(*p, ec);
  return !ec;
}

std::string FileUtils::Encrypt(std::string_view text) {
  return NetEncrypt::Encrypt_UTF8(text, EncryptKey).value_or(std::string());
}

// A failure and an empty plaintext look the same here; GetFileBytes calls NetEncrypt directly to
// tell them apart.
std::string FileUtils::DesDecrypt(std::string_view text) {
  return NetEncrypt::DesDecrypt(text, EncryptKey).value_or(std::string());
}

// Encrypts segment by segment and keeps the separators, so the encrypted form of "data/config" is
// also the start of that of "data/config/x". GetFileBytes relies on this when it checks the folder
// before the file.
std::string FileUtils::GetEncrpytPath(std::string_view path) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    std::size_t end = path.find('/', start);
    std::string_view seg = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Testing start as well keeps the separator when the first segment's cipher text came back
    // empty.
    if (!out.empty() || start > 0) out.push_back('/');
    out.append(Encrypt(seg));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

std::string FileUtils::GetEncryptFullPath(std::string_view path) { return Join(GetDataFolder(), GetEncrpytPath(path)); }

bool FileUtils::CreateFileOverride(std::string_view name, const crypto::Bytes& bytes) {
  auto p = ResolveInData(GetEncryptFullPath(name));
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(p->parent_path(), ec);
  // The cipher takes and gives text, so the bytes go in as Base64 and the Base64 of the result is
  // undone: the disk holds the raw cipher bytes.
  auto cipher = NetEncrypt::Encrypt_UTF8(crypto::Base64Encode(bytes), EncryptKey);
  auto raw = cipher ? crypto::Base64Decode(*cipher) : std::nullopt;
  if (!raw) return false;
  return engine::FileIO::WriteAtomic(*p, std::string_view(reinterpret_cast<const char*>(raw->data()), raw->size()));
}

// Unlike the overload for bytes, this one writes folder, name and text unencrypted, so
// GetFileBytes does not look for the file under these names.
bool FileUtils::CreateFileOverride(std::string_view folder, std::string_view name, std::string_view text) {
  auto dir = ResolveInData(Join(GetDataFolder(), folder));
  auto p = ResolveInData(Join(Join(GetDataFolder(), folder), name));
  // Both paths are checked before anything is created, so a refused name leaves no new folder
  // behind.
  if (!dir || !p) return false;
  std::error_code ec;
  fs::create_directories(*dir, ec);
  return engine::FileIO::WriteAtomic(*p, text);
}

std::optional<crypto::Bytes> FileUtils::GetFileBytes(std::string_view folder, std::string_view name) {
  const std::string dir = GetEncryptFullPath(folder);
  engine::Log::Info("encryptFullPath:" + dir);
  std::error_code ec;
  auto resolvedDir = ResolveInData(dir);
  if (!resolvedDir || !fs::is_directory(*resolvedDir, ec)) {
    engine::Log::Info("encryptFullPath isnot exist");
    return std::nullopt;
  }
  const std::string file = GetEncryptFullPath(Join(folder, name));
  engine::Log::Info("encryptFullPath2:" + file);
  auto resolved = ResolveInData(file);
  if (!resolved || !fs::is_regular_file(*resolved, ec)) return std::nullopt;
  const std::optional<crypto::Bytes> read = engine::FileIO::ReadBytes(*resolved);
  // A missing folder or file gives nothing without a report; a file that is there but cannot be
  // read goes to the crash-report hub.
  if (!read) {
    Zek::link::SdkManager::Bugly_Report("FileUtils.GetFileBytes", "FileUtils " + file + " get info failed.");
    return std::nullopt;
  }
  const crypto::Bytes& raw = *read;
  // Undoes the bytes overload of CreateFileOverride in reverse: encode the raw cipher bytes as
  // Base64, decrypt, then decode the inner Base64.
  auto plain = NetEncrypt::DesDecrypt(crypto::Base64Encode(raw), EncryptKey);
  if (!plain) return std::nullopt;
  return crypto::Base64Decode(*plain);
}

// Reads what CreateFileOverride stored as "data/config/" plus the name. A missing, unreadable or
// empty config gives the empty text.
std::string FileUtils::GetConfig(std::string_view name) {
  auto bytes = GetFileBytes("data/config", name);
  return bytes ? crypto::ToText(*bytes) : std::string();
}
