/*
 * Opens the temporary file when the first bytes arrive, appends to it, and on success flushes,
 * closes and renames it over the target. A failure sets failed_, after which ReceiveData refuses
 * data and Complete only cleans up. file_ and temp_ are reset as soon as the stream or the
 * temporary file is gone, so Discard can run repeatedly, also from the destructor.
 */
#include "platform/net/DownloadHandlerFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

DownloadHandlerFile::DownloadHandlerFile(std::filesystem::path target) : target_(std::move(target)) {}

DownloadHandlerFile::~DownloadHandlerFile() { Discard(); }

bool DownloadHandlerFile::Open() {
  std::error_code ec;
  std::filesystem::path folder = target_.parent_path();
  // A bare name such as "a.bin" has no parent path, so no folder is made and ec stays clear.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) {
    error_ = "cannot create folder '" + folder.string() + "': " + ec.message();
    return false;
  }
  // A unique name beside the target, so that the final rename stays on one
  // file system and two downloads never share a temporary file.
  std::string name = ".";
  name += target_.filename().string();
  name += ".part-XXXXXX";
  std::string pattern = (folder / name).string();
  // mkstemp replaces the six X's in place, so pattern then holds the real name that temp_ keeps.
  int fd = mkstemp(pattern.data());
  if (fd < 0) {
    error_ = "cannot create a temporary file beside '" + target_.string() + "': " + std::strerror(errno);
    return false;
  }
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    error_ = std::string("cannot open the temporary file: ") + std::strerror(errno);
    // fdopen did not take over the descriptor, and temp_ is still empty, so Discard would clean up
    // neither.
    close(fd);
    std::filesystem::remove(pattern, ec);
    return false;
  }
  temp_ = pattern;
  return true;
}

bool DownloadHandlerFile::ReceiveData(const char* data, std::size_t size) {
  if (failed_) return false;
  if (file_ == nullptr && !Open()) {
    failed_ = true;
    return false;
  }
  if (std::fwrite(data, 1, size, file_) != size) {
    error_ = "cannot write '" + temp_.string() + "': " + std::strerror(errno);
    failed_ = true;
    return false;
  }
  return true;
}

void DownloadHandlerFile::Complete(bool success) {
  if (!success || failed_) {
    Discard();
    return;
  }
  // An empty body still makes an (empty) file.
  if (file_ == nullptr && !Open()) {
    failed_ = true;
    return;
  }
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  bool flushed = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  bool closed = std::fclose(file_) == 0;
  // fclose ends the stream even when it fails, so Discard must not close it again.
  file_ = nullptr;
  if (!flushed || !closed) {
    error_ = "cannot finish '" + temp_.string() + "': " + std::strerror(errno);
    failed_ = true;
    Discard();
    return;
  }
  std::error_code ec;
  std::filesystem::rename(temp_, target_, ec);
  if (ec) {
    error_ = "cannot replace '" + target_.string() + "': " + ec.message();
    failed_ = true;
    Discard();
    return;
  }
  temp_.clear();
  replaced_ = true;
}

void DownloadHandlerFile::Discard() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temp_.empty()) {
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
    temp_.clear();
  }
}

}  // namespace engine
