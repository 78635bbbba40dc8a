/*
 * Claims a data folder through a non-blocking exclusive flock on a file in it; the open descriptor
 * in fd_ is the claim, kept until destruction.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

DataFolderLock::~DataFolderLock() {
  // Closing the file lets the lock go; the file itself stays for the next run.
  if (fd_ >= 0) ::close(fd_);
}

std::string DataFolderLock::Acquire(const std::filesystem::path& folder) {
  if (fd_ >= 0) return {};
  const std::filesystem::path file = folder / kFileName;
  // Without O_CLOEXEC a program started by exec would inherit the descriptor and could keep the
  // lock after this game ends.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return "data folder '" + folder.string() + "' cannot be locked: " + std::strerror(errno);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Saved first, since close() may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return "data folder '" + folder.string() + "' is in use by another running game";
    return "data folder '" + folder.string() + "' cannot be locked: " + std::strerror(error);
  }
  // Set only once locked, so held() stays false after a failure.
  fd_ = fd;
  return {};
}

}  // namespace app
