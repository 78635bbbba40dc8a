#include "platform/core/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

template <class Container>
std::optional<Container> ReadWhole(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Container content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return content;
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> FileIO::ReadText(const fs::path& path) { return ReadWhole<std::string>(path); }

std::optional<std::vector<uint8_t>> FileIO::ReadBytes(const fs::path& path) {
  return ReadWhole<std::vector<uint8_t>>(path);
}

bool FileIO::WriteAtomic(const fs::path& path, std::string_view bytes, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temp = path;
  temp += ".tmp";
  auto fail = [&](const char* step, const fs::path& what) {
    const int saved = errno;
    if (error != nullptr) *error = std::string(step) + " " + what.string() + ": " + std::strerror(saved);
    return false;
  };
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create", temp);
  const bool written = WriteAll(fd, bytes);
  if (!written || ::fsync(fd) != 0) {
    fail(written ? "cannot flush" : "cannot write", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    fail("cannot close", temp);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    fail("cannot rename over", path);
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::optional<fs::path> FileIO::ResolveInside(const fs::path& root, const fs::path& relative) {
  if (root.empty() || relative.empty()) return std::nullopt;
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(root, ec);
  if (ec) return std::nullopt;
  const fs::path full = fs::weakly_canonical(base / relative, ec);
  if (ec) return std::nullopt;
  auto b = base.begin();
  auto f = full.begin();
  for (; b != base.end(); ++b, ++f) {
    // weakly_canonical keeps a trailing separator as an empty last part.
    if (b->empty() && std::next(b) == base.end()) break;
    if (f == full.end() || *b != *f) return std::nullopt;
  }
  return full;
}

}  // namespace engine
