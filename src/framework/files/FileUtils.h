// The file layer under the local save: the application's data folder, the
// save folder "Save" under it, full paths of save files, file and folder
// creation and removal, the one-line error file, and files whose names and
// contents are encrypted with the save password. Every path an operation
// takes resolves inside the data folder: a relative path is taken from the
// data folder, an absolute one must already lie inside it, and anything else
// (a ".." that climbs out, a path elsewhere) is refused with an error line.
// Main thread first; afterwards the cached folder texts are only read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/crypto/Bytes.h"

class FileUtils {
 public:
  // The save password: a setting (the ROOMFALL_SAVE_PASSWORD build value by
  // default, 31 characters), the one key of the save files and of encrypted
  // file names and contents. SaveSettings reads and sets this same value.
  static inline std::string EncryptKey = ROOMFALL_SAVE_PASSWORD_DEFAULT;

  // Names that the saved parts mark themselves with.
  static inline const std::string File_Equip = "localequip.txt";
  static inline const std::string File_Card = "File_Card";
  static inline const std::string File_Active = "File_Active";
  static inline const std::string File_Currency = "File_Currency";
  static inline const std::string File_Challenge = "File_Challenge";
  static inline const std::string File_TimeBox = "File_TimeBox";
  static inline const std::string File_Stage = "File_Stage";
  static inline const std::string File_Achieve = "File_Achieve1";
  static inline const std::string File_MysticShop = "File_MysticShop";
  static inline const std::string File_Extra = "File_Extra";
  static inline const std::string File_BoxDrop = "File_BoxDrop";
  static inline const std::string File_CardDrop = "File_CardDrop";
  static inline const std::string File_FakerStageDrop = "File_FakerStageDrop";
  static inline const std::string File_FakerEquipDrop = "File_FakerEquipDrop";
  static inline const std::string File_FakerCardDrop = "File_FakerCardDrop";
  static inline const std::string File_Shop = "File_Shop";
  static inline const std::string File_Mail = "mail.txt";
  static inline const std::string File_Harvest = "File_Harvest";
  static inline const std::string File_LocalSave = "localsave.txt";

  // The application's private files folder: the app's --data-dir hands it
  // in here before first use. Clears the cached folders.
  static void SetDataFolder(const std::filesystem::path& folder);
  // Forgets the cached folders (tests).
  static void ResetFolders();

  static std::string GetDataFolder();
  static std::string LocalPath() { return GetPath(); }
  static std::string GetPath();
  static std::string GetFullPath(std::string_view name);

  // The path resolved inside the data folder, or nothing (with an error line
  // naming the path) when it leads outside.
  static std::optional<std::filesystem::path> ResolveInData(std::string_view path);

  static void CreateDirectory(std::string_view path);
  // Writes the text and a line end; replace drops the old content, else the
  // text is appended. False when the path is refused or the write fails.
  static bool CreateWriteFile(std::string_view path, std::string_view text, bool replace);
  static bool CreateFile(std::string_view folder, std::string_view name, std::string_view text);
  static bool ClearFile(std::string_view name);
  static bool Write(std::string_view name, std::string_view text);
  static bool WriteError(std::string_view text) { return Write("ErrorLog.txt", text); }
  static bool DeleteFile(std::string_view folder, std::string_view name);
  // False for a missing folder when throwError is set (the file-not-found
  // case), and for a refused path.
  static bool DeleteDirectory(std::string_view path, bool recursive, bool throwError);

  // The AES text cipher under the save password; the empty text on failure.
  static std::string Encrypt(std::string_view text);
  static std::string DesDecrypt(std::string_view text);
  static std::string GetEncrpytPath(std::string_view path);
  static std::string GetEncryptFullPath(std::string_view path);

  // Bytes under an encrypted path and name, content encrypted.
  static bool CreateFileOverride(std::string_view name, const crypto::Bytes& bytes);
  static bool CreateFileOverride(std::string_view folder, std::string_view name, std::string_view text);
  static std::optional<crypto::Bytes> GetFileBytes(std::string_view folder, std::string_view name);
  static std::string GetConfig(std::string_view name);

  static std::string UTF8ByteArrayToString(const crypto::Bytes& bytes) { return crypto::ToText(bytes); }
  static crypto::Bytes StringToUTF8ByteArray(std::string_view text) { return crypto::ToBytes(text); }

 private:
  static inline std::string _localpath;
  static inline std::optional<std::string> _FilesDir;  // NOLINT(bugprone-reserved-identifier): the layer's own name
  static inline std::optional<std::string> configuredFolder_;
};
