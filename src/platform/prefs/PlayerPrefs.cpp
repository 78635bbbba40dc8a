#include "platform/prefs/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Store {
  std::mutex mutex;
  PrefsFile::Entries entries;
  fs::path file;
  bool dirty = false;
  // Set when an unreadable file could not be moved aside: saving would then
  // overwrite the only copy of it.
  bool keepOldFile = false;
};

// Lines reported by the store go out once its lock is released: a log
// listener may use the store in turn.
class Reports {
 public:
  void Warning(std::string text) { lines_.emplace_back(LogKind::Warning, std::move(text)); }
  void Error(std::string text) { lines_.emplace_back(LogKind::Error, std::move(text)); }
  void Send() {
    for (auto& [kind, text] : lines_) Log::Write(kind, text);
    lines_.clear();
  }

 private:
  std::vector<std::pair<LogKind, std::string>> lines_;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::string ErrnoText() { return std::strerror(errno); }

// Writes all of `text` to `path` through a temporary file in the same folder:
// the old file is replaced only once the new one is completely on disk.
bool WriteAtomically(const fs::path& path, const std::string& text, std::string* cause) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temp = path;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *cause = "cannot create " + temp.string() + ": " + ErrnoText();
    return false;
  }
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      *cause = "cannot write " + temp.string() + ": " + ErrnoText();
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    *cause = "cannot flush " + temp.string() + ": " + ErrnoText();
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  ::close(fd);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    *cause = "cannot rename " + temp.string() + " to " + path.string() + ": " + ErrnoText();
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

fs::path FreeBadName(const fs::path& file) {
  fs::path bad = file;
  bad += ".bad";
  std::error_code ec;
  for (int n = 1; fs::exists(bad, ec); ++n) {
    bad = file;
    bad += ".bad." + std::to_string(n);
  }
  return bad;
}

// Loads the bound file into the store; the caller holds the lock and sends
// the reports after releasing it.
bool LoadLocked(Store& s, Reports& reports) {
  s.entries.clear();
  s.dirty = false;
  s.keepOldFile = false;
  if (s.file.empty()) return true;

  std::error_code ec;
  if (!fs::exists(s.file, ec)) return true;

  std::string cause;
  std::optional<PrefsFile::Entries> read;
  std::ifstream in(s.file, std::ios::binary);
  if (!in) {
    cause = "cannot open: " + ErrnoText();
  } else {
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
      cause = "read error";
    } else {
      std::string warning;
      read = PrefsFile::Parse(text.str(), &cause, &warning);
      if (read && !warning.empty()) reports.Warning("PlayerPrefs: " + s.file.string() + ": " + warning);
    }
  }
  if (read) {
    s.entries = std::move(*read);
    return true;
  }

  in.close();
  fs::path bad = FreeBadName(s.file);
  fs::rename(s.file, bad, ec);
  if (ec) {
    s.keepOldFile = true;
    reports.Error("PlayerPrefs: cannot read " + s.file.string() + " (" + cause + "); it could not be moved aside (" +
                  ec.message() + ") and will not be overwritten; starting with empty preferences");
  } else {
    reports.Error("PlayerPrefs: cannot read " + s.file.string() + " (" + cause + "); kept as " + bad.string() +
                  ", starting with empty preferences");
  }
  return false;
}

template <typename T>
T GetAs(std::string_view key, T defaultValue) {
  Store& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.entries.find(key);
  if (it == s.entries.end()) return defaultValue;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return defaultValue;
}

void SetValue(std::string_view key, PrefsFile::Value value) {
  Store& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.entries.find(key);
  if (it == s.entries.end()) {
    s.entries.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  s.dirty = true;
}

}  // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  Store& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.entries.find(key);
  if (it != s.entries.end()) {
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  }
  return std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { SetValue(key, std::string(value)); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return GetAs<int>(key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, int value) { SetValue(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return GetAs<float>(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { SetValue(key, value); }

bool PlayerPrefs::HasKey(std::string_view key) {
  Store& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.entries.find(key) != s.entries.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.entries.find(key);
  if (it == s.entries.end()) return;
  s.entries.erase(it);
  s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Store& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.entries.empty()) return;
  s.entries.clear();
  s.dirty = true;
}

bool PlayerPrefs::Save() {
  Store& s = TheStore();
  Reports reports;
  bool saved = false;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file.empty()) return false;
    if (!s.dirty) return true;
    std::string cause;
    if (s.keepOldFile) {
      reports.Error("PlayerPrefs: not saved: " + s.file.string() +
                    " is an unreadable file that could not be moved aside");
    } else if (!WriteAtomically(s.file, PrefsFile::Serialize(s.entries), &cause)) {
      reports.Error("PlayerPrefs: not saved: " + cause);
    } else {
      s.dirty = false;
      saved = true;
    }
  }
  reports.Send();
  return saved;
}

void PlayerPrefs::SetFile(const fs::path& file) {
  Store& s = TheStore();
  Reports reports;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.file = file;
    LoadLocked(s, reports);
  }
  reports.Send();
}

fs::path PlayerPrefs::File() {
  Store& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.file;
}

bool PlayerPrefs::Load() {
  Store& s = TheStore();
  Reports reports;
  bool loaded = false;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    loaded = LoadLocked(s, reports);
  }
  reports.Send();
  return loaded;
}

}  // namespace engine
