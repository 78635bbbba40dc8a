// Zip archives of files and folders (deflate, level 6, optional password
// with the traditional PKWARE encryption that every unzip tool opens) and
// their unpacking, with optional callbacks around each entry. Entry
// names use '/' between folders; a folder entry ends with '/'. Unpacking
// never writes outside the output folder: an entry whose target would lie
// outside it is skipped and reported.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/crypto/Bytes.h"

class ZipUtility {
 public:
  struct Entry {
    std::string name;
    bool isDirectory = false;
    std::uint64_t size = 0;
  };

  class ZipCallback {
   public:
    virtual ~ZipCallback() = default;
    // False leaves the entry (and a folder's content) out.
    virtual bool OnPreZip(const Entry&) { return true; }
    virtual void OnPostZip(const Entry&) {}
    virtual void OnFinished(bool) {}
  };

  class UnzipCallback {
   public:
    virtual ~UnzipCallback() = default;
    virtual bool OnPreUnzip(const Entry&) { return true; }
    virtual void OnPostUnzip(const Entry&) {}
    virtual void OnFinished(bool) {}
  };

  // Files and folders added in order under their own names. A path that
  // does not exist stops the archive: OnFinished(false), false.
  static bool Zip(const std::vector<std::filesystem::path>& paths, const std::filesystem::path& output,
                  const std::optional<std::string>& password = std::nullopt, ZipCallback* callback = nullptr);

  static bool UnzipFile(const std::filesystem::path& zipFile, const std::filesystem::path& outputFolder,
                        const std::optional<std::string>& password = std::nullopt, UnzipCallback* callback = nullptr);
  static bool UnzipFile(const crypto::Bytes& zipBytes, const std::filesystem::path& outputFolder,
                        const std::optional<std::string>& password = std::nullopt, UnzipCallback* callback = nullptr);

  // The target of an entry inside the folder, or nothing when the name is
  // absolute, or its normalised form (symbolic links of existing folders
  // followed) leaves the folder.
  static std::optional<std::filesystem::path> TargetInside(const std::filesystem::path& folder,
                                                           const std::string& entryName);
};
