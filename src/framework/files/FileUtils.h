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

#include <nlohmann/json.hpp>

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
  static const std::string& GetPath();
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

  // ---- Save files (defined with the save, save/FileUtilsSave.cpp): the save codec over these paths ----
  // Every save file is written encrypted and decrypted when read.
  static bool isEncrypt() { return true; }
  static std::string SerializeObject(const nlohmann::ordered_json& record);
  // The JSON object of a text; nothing for an empty text, bad JSON or no
  // object (logged with the name "FileUtils.DeserializeObject").
  static std::optional<nlohmann::json> DeserializeObject(std::string_view text);
  // Serialises, encrypts and replaces the file at the path whole; false when
  // the path is refused or the write fails (the old file stays).
  static bool CreateWriteXML(std::string_view path, const nlohmann::ordered_json& record);
  // CreateWriteXML of the save-folder file of that name, at once, on the
  // calling thread.
  static bool WriteXmlThread(std::string_view name, const nlohmann::ordered_json& record);
  // The stored object of a file, or nothing (missing, refused, or not
  // readable: such a file is kept aside).
  static std::optional<nlohmann::json> ReadXmlRecord(std::string_view path);
  // A record of the type read from the file at the path; a missing or
  // damaged file gives the record as its constructor makes it.
  template <class Record>
  static Record ReadXmlFile(std::string_view path) {
    Record record{};
    if (auto stored = ReadXmlRecord(path)) record.FromJson(*stored);
    return record;
  }
  template <class Record>
  static Record GetXml(std::string_view name) {
    return ReadXmlFile<Record>(GetFullPath(name));
  }
  // The decrypted text of a save-folder file; empty when missing or when it
  // does not decrypt.
  static std::string GetXmlFileString(std::string_view name);

  // Ask the save writer for the main file, the equipment bag or the run
  // snapshot (the writer takes the save model's current record). False, with
  // an error line, when no save model exists to take the request.
  template <class Record>
  static bool WriteXml(std::string_view name, const Record&) {
    return AskWriter(kWriteLocal, "WriteXml", name);
  }
  template <class Record>
  static bool WriteEquip(std::string_view name, const Record&) {
    return AskWriter(kWriteEquip, "WriteEquip", name);
  }
  template <class Snapshot>
  static bool WriteBattleIn(const Snapshot&) {
    return AskWriter(kWriteBattle, "WriteBattleIn", BattleInFileName());
  }
  // The run snapshot of the current server user, written at once, and read.
  template <class Snapshot>
  static bool WriteBattleInThread(const Snapshot& snapshot) {
    nlohmann::ordered_json record;
    snapshot.ToJson(record);
    return WriteXmlThread(BattleInFileName(), record);
  }
  template <class Snapshot>
  static Snapshot GetBattleIn() {
    return GetXml<Snapshot>(BattleInFileName());
  }
  // "{0}-battle.txt" with the current server user id (0 without a save).
  static std::string BattleInFileName();

 private:
  // The save writer's kinds of file, as its flags number them.
  static constexpr int kWriteBattle = 0;
  static constexpr int kWriteEquip = 1;
  static constexpr int kWriteLocal = 3;
  static bool AskWriter(int type, std::string_view operation, std::string_view name);

  static inline std::string _localpath;
  static inline std::optional<std::string> _FilesDir;  // NOLINT(bugprone-reserved-identifier): the layer's own name
  static inline std::optional<std::string> configuredFolder_;
};
