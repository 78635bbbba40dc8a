// Writes a response body to a file. The bytes go to a temporary file in the
// target's folder, which replaces the target only when the transfer ended with
// a whole 2xx body; on any failure the temporary file is removed and an older
// file at the target stays as it was.
#pragma once

#include <cstdio>
#include <filesystem>

#include "platform/net/DownloadHandler.h"

namespace engine {

class DownloadHandlerFile : public DownloadHandler {
 public:
  // The caller decides which paths are acceptable; the target's folder is
  // created when missing.
  explicit DownloadHandlerFile(std::filesystem::path target);
  ~DownloadHandlerFile() override;
  DownloadHandlerFile(const DownloadHandlerFile&) = delete;
  DownloadHandlerFile& operator=(const DownloadHandlerFile&) = delete;

  bool ReceiveData(const char* data, std::size_t size) override;
  void Complete(bool success) override;

  const std::filesystem::path& target() const { return target_; }
  // True once the target was replaced by a finished download.
  bool replaced() const { return replaced_; }

 private:
  bool Open();
  void Discard();

  std::filesystem::path target_;
  std::filesystem::path temp_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  bool replaced_ = false;
};

}  // namespace engine
