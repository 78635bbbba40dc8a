/*
 * Keeps one process-wide map of preferences behind a mutex; getters and setters work on it in
 * memory, and SetFile, Load and Save move it from or to the bound file. The public calls take the
 * lock themselves, while LoadLocked expects it held, as std::mutex cannot be locked twice by one
 * thread. Edits set dirty, and a load or a successful save clears it. Log lines are gathered in
 * Reports under the lock and sent after it is released.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/FileIO.h"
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
  // A function-local static is built on first use, under the language's thread-safe
  // initialisation, so calls from other static initialisers find it ready.
  static Store store;
  return store;
}

std::string ErrnoText() { return std::strerror(errno); }

// Loads the bound file into the store; the caller holds the lock and sends
// the reports after releasing it.
bool LoadLocked(Store& s, Reports& reports) {
  // Cleared before the early returns, so an empty path or a missing file also ends with an empty,
  // unmodified store.
  s.entries.clear();
  s.dirty = false;
  s.keepOldFile = false;
  if (s.file.empty()) return true;

  std::error_code ec;
  if (!fs::exists(s.file, ec)) return true;

  std::string cause;
  std::optional<PrefsFile::Entries> read;
  const std::optional<std::string> text = FileIO::ReadText(s.file);
  if (!text) {
    // errno is read straight after the failed read, before a later call can change it.
    cause = "cannot read: " + ErrnoText();
  } else {
    std::string warning;
    read = PrefsFile::Parse(*text, &cause, &warning);
    if (read && !warning.empty()) reports.Warning("PlayerPrefs: " + s.file.string() + ": " + warning);
  }
  if (read) {
    s.entries = std::move(*read);
    return true;
  }

  // Failed reads and failed parses both end up here. Moving the file away frees its name for the
  // next Save; if that fails, keepOldFile makes Save refuse until another load resets it.
  std::string asideWhy;
  const fs::path bad = FileIO::KeepAside(s.file, &asideWhy);
  if (bad.empty()) {
    s.keepOldFile = true;
    reports.Error("PlayerPrefs: cannot read " + s.file.string() + " (" + cause + "); it could not be moved aside (" +
                  asideWhy + ") and will not be overwritten; starting with empty preferences");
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
  // get_if matches the exact kind and converts nothing: a key stored as int 3 gives GetFloat its
  // default, not 3.0. The value is copied out while the lock is held.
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
    // Replaces the kind along with the value, so SetInt on a key that held a text leaves just the
    // int. Storing an equal value still marks the store dirty.
    it->second = std::move(value);
  }
  s.dirty = true;
}

}  // namespace

// Separate from GetAs because the default is a view, copied into a string just when it is
// returned.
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
  // Deleting an absent key leaves dirty alone, so it does not cause a write.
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
    // Held through the write, so the file shows one consistent state and other threads' calls wait
    // for the disk. The two early returns skip Send, but nothing has been reported by then.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file.empty()) return false;
    if (!s.dirty) return true;
    std::string cause;
    if (s.keepOldFile) {
      reports.Error("PlayerPrefs: not saved: " + s.file.string() +
                    " is an unreadable file that could not be moved aside");
    } else if (!FileIO::WriteAtomic(s.file, PrefsFile::Serialize(s.entries), &cause)) {
      reports.Error("PlayerPrefs: not saved: " + cause);
    } else {
      // Cleared on success alone: after a failure the changes stay pending and the next Save tries
      // again.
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
    // The path must be set before LoadLocked, which reads it from the store. Unsaved changes for
    // the previous file are dropped, so call Save before switching.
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
