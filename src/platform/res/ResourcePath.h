// Turns a resource path ("Game/Bullet/Bullet1001") into a file under the
// content root. Paths come from tables, templates and scripts, so every one
// is checked: "..", absolute paths, backslashes, NUL and empty segments are
// refused, and the resolved file (symbolic links followed) must still lie
// inside the root. Matching falls back to a case-insensitive search per
// folder, since resource paths are written in varying case. A file found
// missing is remembered as missing (per root, path and extension) until
// ForgetMisses, so a path asked for again and again costs no second search.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ResourcePath {
 public:
  // Checks the path's form only. On refusal sets `error` to the reason.
  static bool IsWellFormed(std::string_view path, std::string* error);

  // The existing regular file for root/path + extension (extension includes
  // its dot, or is empty), or nothing. `error` is set only when the path is
  // refused, not when the file is simply missing. A miss is remembered: the
  // same question answers nothing at once until ForgetMisses.
  static std::optional<std::filesystem::path> Find(const std::filesystem::path& root, std::string_view path,
                                                   std::string_view extension, std::string* error);
  // The same, and a found file read whole into `bytes`; `read` tells
  // whether that worked.
  static std::optional<std::filesystem::path> Find(const std::filesystem::path& root, std::string_view path,
                                                   std::string_view extension, std::string* error,
                                                   std::vector<std::uint8_t>& bytes, bool& read);
  // The same, telling the found file as text in `origin` (no path object is
  // built for it): true when a file was found.
  static bool FindText(const std::filesystem::path& root, std::string_view path, std::string_view extension,
                       std::string* error, std::vector<std::uint8_t>& bytes, bool& read, std::string& origin);

  // The quick answer for root/relative, where `relative` has no ".." and is
  // not absolute, taken in exact case by the kernel in one step (Linux):
  // Found when it is a regular file reached below `root` through no symbolic
  // link (then read into `bytes` when given), NoRoot when the root does not
  // exist, Missing when the file does not, and Unsure for anything else (a
  // link on the way, an error, no kernel support): the full check decides.
  enum class Probe { Found, NoRoot, Missing, Unsure };

  // Forgets every remembered miss: the content changed (a new root, a
  // reload), so missing files are looked for again.
  static void ForgetMisses();
  // How many misses are remembered.
  static std::size_t MissCount();
  static Probe Quick(const std::filesystem::path& root, const std::string& relative,
                     std::vector<std::uint8_t>* bytes = nullptr);

 private:
  static std::optional<std::filesystem::path> Find(const std::filesystem::path& root, std::string_view path,
                                                   std::string_view extension, std::string* error,
                                                   std::vector<std::uint8_t>* bytes, bool* read, std::string* origin);
};

}  // namespace engine
