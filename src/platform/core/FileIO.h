// FileIO: the engine's whole-file reads, atomic replacing writes and the
// confinement of a relative path to a root folder. Everything that stores or
// reads files (preferences, save files, the request queue, tables, archives,
// scripts) goes through these, so a write that stops half-way never leaves a
// damaged file and no outside path leaves its folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileIO {
 public:
  // The whole content of a regular file; nothing when it is missing, not a
  // regular file or cannot be read, and then `why` (when given) says which.
  static std::optional<std::string> ReadText(const std::filesystem::path& path, std::string* why = nullptr);
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path, std::string* why = nullptr);

  // Writes `bytes` to a temporary file of a name no other write uses, in
  // the same folder (creating the folder), flushes it to disk, runs
  // `beforeReplace` (when given), renames the temporary file over `path`
  // and flushes the folder, so the old file is replaced only once the new
  // one is whole. On failure the temporary file is removed, `path` is
  // untouched and `error` (when given) says why.
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                          const std::function<void()>& beforeReplace = nullptr);
  // The names one atomic write works with, kept by a caller that writes
  // again and again, so that a steady write asks for no new memory.
  struct WriteNames {
    std::string temp;    // the temporary file
    std::string folder;  // the folder whose entry list is flushed
  };
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                          const std::function<void()>& beforeReplace, WriteNames& names);

  // A name next to `path` that no file has at the time of asking and that
  // this process never handed out before: "<name>.tmp.<process>.<serial>".
  // Whoever creates it must still do so exclusively (O_EXCL, link) and ask
  // again when it was taken meanwhile.
  static std::filesystem::path UniqueSibling(const std::filesystem::path& path);
  // The same name written over `into`, whose storage is kept.
  static void UniqueSibling(std::string_view path, std::string& into);
  // Whether a file name has the form UniqueSibling gives.
  static bool IsTemporaryName(const std::string& name);
  // Removes the temporary files that writes stopped half-way (a killed
  // process) left under `folder` and its subfolders, without following
  // links; answers how many went. Only for a folder no other process writes
  // meanwhile (its owner holds its lock).
  static int SweepTemporaries(const std::filesystem::path& folder);

  // Renames a file that cannot be used out of the way of the next write:
  // to "<path>.bad", or "<path>.bad.<n>" with the first free n, so that a
  // copy kept aside earlier is never replaced. Answers the new path, or an
  // empty one with `error` (when given) saying why the file stayed.
  static std::filesystem::path KeepAside(const std::filesystem::path& path, std::string* error = nullptr);

  // Tests: asked with the target before each atomic write creates its
  // temporary file; a non-zero errno it answers makes that creation fail
  // with it, as a full or refusing disk would. Empty by default; an engine
  // reset clears it.
  using WriteFault = std::function<int(const std::filesystem::path& target)>;
  static void SetWriteFault(WriteFault fault);

  // `relative` joined to `root`, or nothing when it would leave the root: an
  // empty root or path, an absolute path or a root name, ".." parts that
  // climb out, or a symbolic link that leads out. The answer is the
  // canonical full path (the root itself when `relative` names it).
  static std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                            const std::filesystem::path& relative);
};

}  // namespace engine
