// The key-value preference store: small settings, flags and counters kept
// between runs. Values are ints, floats or texts under text keys; a key holds
// one kind at a time and a getter of another kind answers its default.
// The store lives in memory and is written to its file by Save, atomically
// (temporary file in the same folder, flushed to disk, then renamed), and read
// back when bound to its file with SetFile. Safe to call from any thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the store to its file when anything changed since the last load or
  // save. Returns false, after an error line with the cause, when the file
  // could not be written (the old file is then left as it was); also false,
  // without a line, when no file is bound.
  static bool Save();

  // Binds the store to a file (for the game: <data folder>/prefs.json) and
  // loads it, dropping what the store held. An empty path makes the store
  // memory-only and empty.
  static void SetFile(const std::filesystem::path& file);
  static std::filesystem::path File();

  // Re-reads the bound file, dropping unsaved changes. A missing file gives an
  // empty store. A file that cannot be read or parsed is reported once with
  // its cause, renamed aside to "<file>.bad" (or "<file>.bad.N" when that is
  // taken) so nothing is lost, and the store starts empty. A temporary file
  // left by an interrupted save is never read. Returns false when the file
  // was unreadable.
  static bool Load();
};

}  // namespace engine
