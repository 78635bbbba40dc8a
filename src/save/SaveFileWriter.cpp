#include "save/SaveFileWriter.h"

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "framework/crypto/PassWordHelper.h"
#include "framework/prefs/SaveSettings.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

bool SaveFileWriter::KeyReady() {
  const std::string& password = SaveSettings::SavePassword();
  if (!keyTried_ || password != keyFrom_) {
    keyTried_ = true;
    keyFrom_.assign(password);
    auto key = PassWordHelper::FormatByte(password);
    keyMade_ = key.has_value();
    if (keyMade_) key_ = std::move(*key);
  }
  return keyMade_;
}

bool SaveFileWriter::Write(const fs::path& path, std::string_view json, std::string* error) {
  // The password is both the key and the IV of the file cipher.
  const bool encoded = KeyReady() && PassWordHelper::AesStrInto(json, key_, key_, cipher_, text_);
  line_.assign("path:").append(path.native());
  engine::Log::Info(line_);
  if (!encoded || text_.empty()) {
    // Writing nothing would destroy the old record: keep it and report.
    if (error != nullptr) *error = "the save password setting cannot key the save cipher";
    return false;
  }
  return WriteBytes(path, text_, error);
}

bool SaveFileWriter::WriteBytes(const fs::path& path, std::string_view bytes, std::string* error) {
  // The kept copy's names take their room at a path's first write, though
  // only a later one (with a file to keep) uses them, so that the first
  // replacement in the middle of play asks the heap for nothing.
  const std::size_t room = path.native().size() + kBackupSuffixRoom;
  backup_.reserve(room);
  staging_.reserve(room);
  return engine::FileIO::WriteAtomic(
      path, bytes, error, [&] { KeepPrevious(path); }, names_);
}

// A hard link to the old file (a copy where links are not supported) swapped
// in by rename, so "<path>.bak" is always whole. A failure leaves the
// previous .bak and is reported; the write goes on.
void SaveFileWriter::KeepPrevious(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  backup_.assign(path.native()).append(".bak");
  std::error_code ec;
  int linked = -1;
  do {
    engine::FileIO::UniqueSibling(backup_, staging_);
    linked = ::link(path.c_str(), staging_.c_str());
  } while (linked != 0 && errno == EEXIST);
  if (linked != 0) fs::copy_file(path, fs::path(staging_), fs::copy_options::none, ec);
  if (ec || ::rename(staging_.c_str(), backup_.c_str()) != 0) {
    ::unlink(staging_.c_str());
    engine::Log::Warning("SaveFiles: the previous copy of " + path.string() + " could not be kept");
    return;
  }
  // When "<path>.bak" already was a link to the file (a kill between the two
  // renames of an earlier write leaves them so), the rename between two
  // links of one file does nothing and the staging name stays: it goes now.
  // After a real rename the name is gone and this does nothing.
  ::unlink(staging_.c_str());
}
