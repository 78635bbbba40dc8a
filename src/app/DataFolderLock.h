// The claim of one running game on its data folder: an advisory lock on a
// file in the folder, held for the life of the object, so that a second game
// started on the same folder stops instead of writing the same saves.
#pragma once

#include <filesystem>
#include <string>

namespace app {

class DataFolderLock {
 public:
  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the lock on `folder` (which must exist). Answers one line naming
  // why it cannot be taken (the folder is in use, or the lock file cannot be
  // made), or nothing once it is held.
  std::string Acquire(const std::filesystem::path& folder);
  bool held() const { return fd_ >= 0; }

  static constexpr const char* kFileName = ".roomfall-lock";

 private:
  int fd_ = -1;
};

}  // namespace app
