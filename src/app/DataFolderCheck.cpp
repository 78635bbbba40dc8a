#include "app/DataFolderCheck.h"

#include <fcntl.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {
namespace {

constexpr const char* kProbeName = ".roomfall-probe";
// Kernel file systems that show files but take no new ones (they answer
// "No such file or directory" to a create, which hides the cause).
constexpr long kProcMagic = 0x9fa0;
constexpr long kSysfsMagic = 0x62656572;

// Why `folder` refuses new files, as plainly as the system can tell it.
std::string Cause(const std::filesystem::path& folder, int error) {
  struct statvfs vfs {};
  if (::statvfs(folder.c_str(), &vfs) == 0 && (vfs.f_flag & ST_RDONLY) != 0) return "its file system is read-only";
  struct statfs fs {};
  if (::statfs(folder.c_str(), &fs) == 0) {
    const long type = static_cast<long>(fs.f_type);
    if (type == kProcMagic || type == kSysfsMagic) return "it is on a kernel file system that holds no files";
  }
  return std::strerror(error);
}

std::string Quote(const std::filesystem::path& folder) { return "data folder '" + folder.string() + "'"; }

}  // namespace

std::string DataFolderCheck::Problem(const std::filesystem::path& folder) {
  std::error_code ec;
  const auto status = std::filesystem::status(folder, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
    return Quote(folder) + " cannot be used: it is a file, not a folder";
  }
  if (!std::filesystem::exists(status)) {
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      // The nearest folder that exists is where the creation was refused.
      std::filesystem::path parent = folder.parent_path();
      std::error_code pec;
      while (!parent.empty() && !std::filesystem::exists(parent, pec) && parent != parent.parent_path()) {
        parent = parent.parent_path();
      }
      std::string cause = ec.message();
      if (!parent.empty() && std::filesystem::is_directory(parent, pec)) {
        cause = Cause(parent, ec.value());
      } else if (!parent.empty() && std::filesystem::exists(parent, pec)) {
        cause = "'" + parent.string() + "' is a file, not a folder";
      }
      return Quote(folder) + " cannot be created: " + cause;
    }
  }
  const std::filesystem::path probe = folder / kProbeName;
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Quote(folder) + " cannot be written: " + Cause(folder, errno);
  const bool wrote = ::write(fd, "ok\n", 3) == 3;
  const int writeError = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!wrote) return Quote(folder) + " cannot be written: " + std::strerror(writeError);
  return {};
}

}  // namespace app
