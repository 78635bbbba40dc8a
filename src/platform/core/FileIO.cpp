/*
 * Reads whole files, replaces files through a temporary sibling, moves unusable ones aside and
 * checks that a joined path stays under a root. WriteAtomic ties most of it together: it takes a
 * name from UniqueSibling, creates it exclusively, writes, flushes and closes it, then renames it
 * over the target, so the data is on disk before the name points at it. SweepTemporaries
 * recognises leftovers by that same name form, so UniqueSibling and IsTemporaryName must change
 * together. The write fault is process-wide state behind one mutex. System errors travel through
 * errno, which must be copied before another call can change it.
 */
#include "platform/core/FileIO.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <mutex>
#include <system_error>

#include "platform/core/ResetRegistry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A rename that never replaces what is at `to` (errno EEXIST then).
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two codes mean that the flag or the call is unsupported, so another way is tried. Any
  // other error is the real answer and stays in errno for KeepAside.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a link cannot replace either.
  if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0;
  // EPERM from link means a file system without hard links. The check below then reports a taken
  // name as EEXIST, the code on which KeepAside moves to its next candidate.
  if (errno != EPERM) return false;
  std::error_code ec;
  if (fs::exists(to, ec)) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

template <class Container>
std::optional<Container> ReadWhole(const fs::path& path, std::string* why) {
  auto fail = [&](std::string cause) -> std::optional<Container> {
    if (why != nullptr) *why = std::move(cause);
    return std::nullopt;
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file");
  }
  // Read straight into the content at the size the file has, growing it
  // while the file still gives more (a file that grows, or one that tells
  // no size).
  Container content(info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0, 0);
  size_t used = 0;
  for (;;) {
    // A full buffer does not prove the end of the file; a read returning 0 does. For a 100-byte
    // file the first read fills all 100, the buffer grows to 65636, the next read gives 0 and the
    // final resize cuts it back to 100.
    if (used == content.size()) content.resize(content.size() + 65536);
    const ssize_t n = ::read(fd, content.data() + used, content.size() - used);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // close may overwrite errno, so the cause of the failed read is kept first.
      const int saved = errno;
      ::close(fd);
      return fail(std::strerror(saved));
    }
    used += static_cast<size_t>(n);
  }
  content.resize(used);
  ::close(fd);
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
    // write may take fewer bytes than asked: if 4 of 10 are accepted, the next round starts at
    // offset 4 with 6 left.
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Being function-local, the mutex and the fault below are built on first use, whatever the order
// in which other static objects are initialised.
std::mutex& FaultMutex() {
  static std::mutex m;
  return m;
}

FileIO::WriteFault& Fault() {
  static FileIO::WriteFault fault;
  return fault;
}

// The fault runs with the mutex held, so it must not call SetWriteFault or start an atomic write
// itself: the mutex is not recursive. Zero means no fault.
int AskFault(const fs::path& target) {
  std::lock_guard<std::mutex> lock(FaultMutex());
  return Fault() ? Fault()(target) : 0;
}

const ResetRegistry::Entry kResetFault("FileIO", [] { FileIO::SetWriteFault(nullptr); });

}  // namespace

void FileIO::SetWriteFault(WriteFault fault) {
  std::lock_guard<std::mutex> lock(FaultMutex());
  Fault() = std::move(fault);
}

fs::path FileIO::UniqueSibling(const fs::path& path) {
  std::string name;
  UniqueSibling(path.native(), name);
  return fs::path(std::move(name));
}

void FileIO::UniqueSibling(std::string_view path, std::string& into) {
  // Shared by all threads; the atomic increment gives each attempt its own number, and a number
  // whose name was taken is not used again.
  static std::atomic<unsigned long long> serial{0};
  // Numbers written in place: a kept name of the same length needs no new
  // memory.
  char digits[24];
  auto append = [&](unsigned long long value) {
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    into.append(digits, static_cast<std::size_t>(end - digits));
  };
  for (;;) {
    // Each round rebuilds the whole name, dropping the suffix that was taken. For "a.dat" in
    // process 812 the first serial gives "a.dat.tmp.812.1".
    into.assign(path);
    into.append(".tmp.");
    append(static_cast<unsigned long long>(::getpid()));
    into.push_back('.');
    append(++serial);
    // Free when nothing is there, not even a dangling link (or it cannot be
    // looked at, which creating it exclusively then finds out).
    struct stat info {};
    if (::lstat(into.c_str(), &info) != 0) return;
  }
}

bool FileIO::IsTemporaryName(const std::string& name) {
  // "<name>.tmp.<process>.<serial>", both numbers in decimal.
  const auto serialDot = name.rfind('.');
  // With a dot at position 0, serialDot - 1 would wrap round and the second search would cover the
  // whole name.
  if (serialDot == std::string::npos || serialDot == 0) return false;
  const auto processDot = name.rfind('.', serialDot - 1);
  // At least four characters must precede this dot, or processDot - 4 below would wrap. In
  // "a.tmp.12.3" the dots are at 8 and 5, and the four characters from 1 are ".tmp". The last test
  // refuses ".tmp.12.3", which has no name in front.
  if (processDot == std::string::npos || processDot < 4) return false;
  auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view view(name);
  return digits(view.substr(serialDot + 1)) && digits(view.substr(processDot + 1, serialDot - processDot - 1)) &&
         view.substr(processDot - 4, 4) == ".tmp" && processDot > 4;
}

int FileIO::SweepTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    // Separate from `ec`, so that one file that cannot be examined or removed does not end the
    // walk. An error in `ec` does end it, and the count so far is returned.
    std::error_code kind;
    // is_regular_file follows links, so a link to a regular file has to be excluded by the second
    // test.
    if (!entry.is_regular_file(kind) || entry.is_symlink(kind)) continue;
    if (!IsTemporaryName(entry.path().filename().string())) continue;
    if (fs::remove(entry.path(), kind)) ++removed;
  }
  return removed;
}

fs::path FileIO::KeepAside(const fs::path& path, std::string* error) {
  fs::path target = path;
  target += ".bad";
  int cause = 0;
  for (int n = 1; n < 100000; ++n) {
    if (RenameNoReplace(path, target)) return target;
    // Copied at once, because building the next name may change errno. A taken name leads to the
    // next candidate (".bad", then ".bad.1", ".bad.2"); other errors, such as a missing source,
    // end the search.
    cause = errno;
    if (cause != EEXIST && cause != ENOTEMPTY) break;
    target = path;
    target += ".bad." + std::to_string(n);
  }
  if (error != nullptr) *error = std::strerror(cause);
  return {};
}

std::optional<std::string> FileIO::ReadText(const fs::path& path, std::string* why) {
  return ReadWhole<std::string>(path, why);
}

std::optional<std::vector<uint8_t>> FileIO::ReadBytes(const fs::path& path, std::string* why) {
  return ReadWhole<std::vector<uint8_t>>(path, why);
}

bool FileIO::WriteAtomic(const fs::path& path, std::string_view bytes, std::string* error,
                         const std::function<void()>& beforeReplace) {
  WriteNames names;
  return WriteAtomic(path, bytes, error, beforeReplace, names);
}

bool FileIO::WriteAtomic(const fs::path& path, std::string_view bytes, std::string* error,
                         const std::function<void()>& beforeReplace, WriteNames& names) {
  // The folder: everything before the last separator ("/" for a file at
  // the root, "." for a bare name). It is made when it is not there yet.
  const std::string& native = path.native();
  const auto slash = native.rfind('/');
  if (slash == std::string::npos) {
    names.folder.assign(".");
  } else {
    // "saves/a.txt" gives "saves"; "/a.txt" has its slash at 0 and keeps that one character.
    names.folder.assign(native, 0, slash == 0 ? 1 : slash);
    struct stat info {};
    if (::stat(names.folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
      std::error_code ec;
      // A failure here is not reported on its own; it shows when the temporary file cannot be
      // created in the folder.
      fs::create_directories(path.parent_path(), ec);
    }
  }
  const std::string& temp = names.temp;
  auto fail = [&](const char* step, std::string_view what) {
    // Taken before the strings are built, since allocation may change errno. For the same reason
    // callers run fail before they close or unlink.
    const int saved = errno;
    if (error != nullptr) *error = std::string(step) + " " + std::string(what) + ": " + std::strerror(saved);
    return false;
  };
  int fd = -1;
  // O_EXCL makes open refuse a name that someone took after UniqueSibling looked, and the loop
  // then asks for a fresh one. The fault is asked again on each round.
  do {
    UniqueSibling(native, names.temp);
    if (const int refused = AskFault(path); refused != 0) {
      errno = refused;
      return fail("cannot create", temp);
    }
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EEXIST);
  if (fd < 0) return fail("cannot create", temp);
  const bool written = WriteAll(fd, bytes);
  if (!written || ::fsync(fd) != 0) {
    fail(written ? "cannot flush" : "cannot write", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  // close can still report a write error, so it is checked while the old file is in place.
  if (::close(fd) != 0) {
    fail("cannot close", temp);
    ::unlink(temp.c_str());
    return false;
  }
  if (beforeReplace) beforeReplace();
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    fail("cannot rename over", native);
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(names.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new content is already in place here, so the result stays true even when the folder cannot
  // be opened.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::optional<fs::path> FileIO::ResolveInside(const fs::path& root, const fs::path& relative) {
  if (root.empty() || relative.empty()) return std::nullopt;
  // Joining an absolute path with operator/ would discard the base altogether.
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(root, ec);
  if (ec) return std::nullopt;
  // Resolves ".." and links, yet accepts a last part that does not exist, so a file about to be
  // created can be checked too.
  const fs::path full = fs::weakly_canonical(base / relative, ec);
  if (ec) return std::nullopt;
  auto b = base.begin();
  auto f = full.begin();
  // Compares whole parts, not characters: with base "/data/save", the path "/data/save2/x" fails
  // at "save2" although the text begins the same.
  for (; b != base.end(); ++b, ++f) {
    // weakly_canonical keeps a trailing separator as an empty last part.
    if (b->empty() && std::next(b) == base.end()) break;
    if (f == full.end() || *b != *f) return std::nullopt;
  }
  return full;
}

}  // namespace engine
