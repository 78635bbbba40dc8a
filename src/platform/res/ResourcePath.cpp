#include "platform/res/ResourcePath.h"

#include "platform/core/FileIO.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The entry of `folder` named `name`, exactly or else ignoring case (the
// first match in name order, so the answer does not depend on the folder's
// listing order).
std::optional<fs::path> Child(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::path exact = folder / name;
  if (fs::exists(exact, ec)) return exact;
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (EqualsNoCase(entry, name)) matches.push_back(std::move(entry));
  }
  if (matches.empty()) return std::nullopt;
  std::sort(matches.begin(), matches.end());
  return folder / matches.front();
}

}  // namespace

bool ResourcePath::IsWellFormed(std::string_view path, std::string* error) {
  auto refuse = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  if (path.empty()) return refuse("empty path");
  if (path.find('\0') != std::string_view::npos) return refuse("path contains a NUL character");
  if (path.find('\\') != std::string_view::npos) return refuse("path contains a backslash");
  if (path.front() == '/') return refuse("absolute path");
  if (path.size() >= 2 && path[1] == ':') return refuse("absolute path");
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment.empty()) return refuse("path has an empty segment");
    if (segment == "..") return refuse("path leaves its folder (\"..\")");
    if (segment == ".") return refuse("path has a \".\" segment");
    start = end + 1;
  }
  return true;
}

namespace {

// The root resolved once (links followed) per root path; a root that does
// not resolve yet is asked again next time.
std::optional<fs::path> CanonicalRoot(const fs::path& root) {
  static std::mutex mutex;
  static std::vector<std::pair<fs::path, fs::path>> known;
  std::lock_guard<std::mutex> lock(mutex);
  // The same spelling first: a path comparison splits both into parts.
  for (const auto& [given, canonical] : known) {
    if (given.native() == root.native()) return canonical;
  }
  for (const auto& [given, canonical] : known) {
    if (given == root) return canonical;
  }
  std::error_code ec;
  fs::path canonical = fs::canonical(root, ec);
  if (ec) return std::nullopt;
  known.emplace_back(root, canonical);
  return canonical;
}

}  // namespace

#if defined(__linux__) && defined(SYS_openat2)
namespace {

// Root folders kept open, so a lookup is one call below an open folder. A
// folder deleted and made again leaves its old handle finding nothing: a
// miss in a deleted folder, or any unsure answer, is asked again of a fresh
// handle.
class RootHandles {
 public:
  ~RootHandles() {
    for (const Entry& e : entries_) ::close(e.fd);
  }
  std::mutex& mutex() { return mutex_; }
  // An open handle of `root`, or -1 (with errno set) when it cannot be opened.
  int Get(const std::string& root, bool fresh) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].root != root) continue;
      if (!fresh) return entries_[i].fd;
      ::close(entries_[i].fd);
      entries_.erase(entries_.begin() + static_cast<long>(i));
      break;
    }
    int fd = ::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (entries_.size() >= kKept) {
      ::close(entries_.front().fd);
      entries_.erase(entries_.begin());
    }
    entries_.push_back({root, fd});
    return fd;
  }

 private:
  static constexpr size_t kKept = 8;
  struct Entry {
    std::string root;
    int fd;
  };
  std::mutex mutex_;
  std::vector<Entry> entries_;
};

RootHandles& Roots() {
  static RootHandles* roots = new RootHandles();  // kept to the end of the run
  return *roots;
}

ResourcePath::Probe OpenBelow(int base, const std::string& relative, std::vector<std::uint8_t>* bytes,
                              std::atomic<bool>& unsupported) {
  using Probe = ResourcePath::Probe;
  open_how how{};
  // Non-blocking so that a pipe in the way cannot hold the open.
  how.flags = (bytes ? O_RDONLY | O_NONBLOCK : O_PATH) | O_CLOEXEC;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  int fd = static_cast<int>(::syscall(SYS_openat2, base, relative.c_str(), &how, sizeof how));
  if (fd < 0) {
    if (errno == ENOSYS || errno == EPERM || errno == EINVAL) unsupported.store(true);
    return errno == ENOENT || errno == ENOTDIR ? Probe::Missing : Probe::Unsure;
  }
  struct stat st {};
  Probe answer = Probe::Found;
  if (::fstat(fd, &st) != 0) {
    answer = Probe::Unsure;
  } else if (!S_ISREG(st.st_mode)) {
    answer = Probe::Missing;
  } else if (bytes) {
    // One byte more than the size is asked for, so the usual file takes one
    // read; a file that grew meanwhile is read on to its end.
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    std::size_t have = 0;
    bytes->resize(size + 1);
    for (;;) {
      ssize_t n = ::read(fd, bytes->data() + have, bytes->size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        answer = Probe::Unsure;
        break;
      }
      if (n == 0) break;
      have += static_cast<std::size_t>(n);
      if (have == size) break;  // all of it, as its size said
      if (have == bytes->size()) bytes->resize(have * 2);
    }
    bytes->resize(have);
  }
  ::close(fd);
  return answer;
}

}  // namespace
#endif

ResourcePath::Probe ResourcePath::Quick(const fs::path& root, const std::string& relative,
                                        std::vector<std::uint8_t>* bytes) {
#if defined(__linux__) && defined(SYS_openat2)
  static std::atomic<bool> unsupported{false};
  if (unsupported.load(std::memory_order_relaxed) || relative.empty()) return Probe::Unsure;
  RootHandles& roots = Roots();
  std::lock_guard<std::mutex> lock(roots.mutex());
  for (bool fresh : {false, true}) {
    int base = roots.Get(root.native(), fresh);
    if (base < 0) return errno == ENOENT || errno == ENOTDIR ? Probe::NoRoot : Probe::Unsure;
    Probe answer = OpenBelow(base, relative, bytes, unsupported);
    if (answer == Probe::Found || fresh) return answer;
    // Only a folder deleted since it was opened (no links left) is asked again.
    struct stat st {};
    if (answer == Probe::Missing && ::fstat(base, &st) == 0 && st.st_nlink > 0) return answer;
  }
  return Probe::Unsure;
#else
  (void)root, (void)relative, (void)bytes;
  return Probe::Unsure;
#endif
}

namespace {

// The full search: each segment matched exactly or else ignoring case, then
// the file resolved with its links and checked to lie inside the root.
std::optional<fs::path> FindSlowly(const fs::path& root, std::string_view path, std::string_view extension,
                                   std::string* error) {
  std::error_code ec;
  fs::path canonicalRoot = fs::canonical(root, ec);
  if (ec) return std::nullopt;  // no content root: nothing can be found

  fs::path at = canonicalRoot;
  size_t start = 0;
  while (true) {
    size_t end = path.find('/', start);
    bool last = end == std::string_view::npos;
    std::string segment(path.substr(start, last ? std::string_view::npos : end - start));
    if (last) segment += extension;
    auto next = Child(at, segment);
    if (!next) return std::nullopt;
    at = std::move(*next);
    if (last) break;
    start = end + 1;
  }
  if (!fs::exists(at, ec)) return std::nullopt;  // a link that leads nowhere
  std::optional<fs::path> real = FileIO::ResolveInside(canonicalRoot, at.lexically_relative(canonicalRoot));
  if (!real) {
    if (error) *error = "path leads outside the content root";
    return std::nullopt;
  }
  if (!fs::is_regular_file(*real, ec)) return std::nullopt;
  return real;
}

// The files found missing, keyed by root, path and extension. Lookups use
// no container order, only membership; the key is built in a kept buffer,
// so asking again allocates nothing.
class Misses {
 public:
  // Whether root/path+extension is remembered as missing.
  bool Known(const fs::path& root, std::string_view path, std::string_view extension) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (misses_.empty()) return false;
    return misses_.find(Compose(root, path, extension)) != misses_.end();
  }
  void Remember(const fs::path& root, std::string_view path, std::string_view extension) {
    std::lock_guard<std::mutex> lock(mutex_);
    misses_.emplace(Compose(root, path, extension));
  }
  void Forget() {
    std::lock_guard<std::mutex> lock(mutex_);
    misses_.clear();
  }
  std::size_t Count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return misses_.size();
  }

 private:
  const std::string& Compose(const fs::path& root, std::string_view path, std::string_view extension) {
    key_.assign(root.native());
    key_ += '\0';  // no path holds a NUL, so root and path cannot run together
    key_.append(path);
    key_.append(extension);
    return key_;
  }
  std::mutex mutex_;
  std::string key_;
  std::unordered_set<std::string> misses_;
};

Misses& KnownMisses() {
  static Misses* misses = new Misses();  // kept to the end of the run
  return *misses;
}

}  // namespace

void ResourcePath::ForgetMisses() { KnownMisses().Forget(); }

std::size_t ResourcePath::MissCount() { return KnownMisses().Count(); }

std::optional<fs::path> ResourcePath::Find(const fs::path& root, std::string_view path, std::string_view extension,
                                           std::string* error) {
  return Find(root, path, extension, error, nullptr, nullptr, nullptr);
}

std::optional<fs::path> ResourcePath::Find(const fs::path& root, std::string_view path, std::string_view extension,
                                           std::string* error, std::vector<std::uint8_t>& bytes, bool& read) {
  return Find(root, path, extension, error, &bytes, &read, nullptr);
}

bool ResourcePath::FindText(const fs::path& root, std::string_view path, std::string_view extension, std::string* error,
                            std::vector<std::uint8_t>& bytes, bool& read, std::string& origin) {
  origin.clear();
  return Find(root, path, extension, error, &bytes, &read, &origin).has_value();
}

// With `origin`, a file found at once is told there as text and answered
// with an empty path; any other found file is told there too.
std::optional<fs::path> ResourcePath::Find(const fs::path& root, std::string_view path, std::string_view extension,
                                           std::string* error, std::vector<std::uint8_t>* bytes, bool* read,
                                           std::string* origin) {
  if (read) *read = false;
  if (!IsWellFormed(path, error)) return std::nullopt;
  Misses& misses = KnownMisses();
  if (misses.Known(root, path, extension)) return std::nullopt;
  std::string relative(path);
  relative += extension;
  switch (Quick(root, relative, bytes)) {
    case Probe::Found:
      // No link on the way, so the resolved file is the resolved root's.
      if (auto canonicalRoot = CanonicalRoot(root)) {
        if (read) *read = true;
        if (origin == nullptr) return *canonicalRoot / relative;
        origin->assign(canonicalRoot->native());
        if (origin->empty() || origin->back() != '/') origin->push_back('/');
        origin->append(relative);
        return fs::path();
      }
      break;
    case Probe::NoRoot:
      // Not remembered: the root may still be made.
      return std::nullopt;
    case Probe::Missing:  // perhaps in another case
    case Probe::Unsure:
      break;
  }
  std::string refusal;
  auto file = FindSlowly(root, path, extension, &refusal);
  if (!refusal.empty()) {
    // A refusal is not a miss: it is reported on every ask.
    if (error) *error = std::move(refusal);
  } else if (!file && CanonicalRoot(root)) {
    // Not without a root: it may still be made.
    misses.Remember(root, path, extension);
  }
  if (file && bytes) {
    std::optional<std::vector<std::uint8_t>> whole = FileIO::ReadBytes(*file);
    *read = whole.has_value();
    if (whole) *bytes = std::move(*whole);
  }
  if (file && origin) *origin = file->string();
  return file;
}

}  // namespace engine
