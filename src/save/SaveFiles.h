// The save files: the save folder under the data folder, the file codec
// (JSON text, AES under the save password, Base64), reading with fallbacks
// and replacing a file atomically. A file that exists but yields no record
// is kept aside under "<name>.bad" (".bad.N" when taken) before anything can
// overwrite it, so a damaged or foreign save is never destroyed; the copy the
// last write replaced ("<name>.bak") is read in its place. A file read in a
// form the writer never makes (plain text, a record without its essential
// part) is kept aside the same way, so that the next write leaves that copy
// as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "save/SaveJson.h"

class SaveFiles {
 public:
  // The data folder (the app's --data-dir); saves go in "<data>/Save/".
  // FileUtils holds both folders; these forward to it. Set on the main
  // thread before the save is first used.
  static void SetDataFolder(const std::filesystem::path& folder);
  static std::filesystem::path DataFolder();
  static std::filesystem::path SaveFolder();
  // The full path of a save-folder file; creates the folder when missing
  // (a failure shows up as a failed write later).
  static std::filesystem::path FullPath(std::string_view name);

  // ---- Codec -------------------------------------------------------------
  // The JSON writer with default options: no whitespace, fields in the
  // order given. Invalid UTF-8 in a text is replaced, never fatal.
  static std::string SerializeObject(const nlohmann::ordered_json& record);
  // The JSON object of a text, or nothing (empty text, bad JSON, a number no
  // double holds, not an object); never throws. The failure is logged with
  // the name "FileUtils.DeserializeObject".
  static std::optional<nlohmann::json> DeserializeObject(std::string_view text);
  // File text of a record's JSON text: Base64 of AES-128-CBC (PKCS#7).
  static std::string EncodeText(std::string_view json);
  // The plain text of a file's text: the decrypted text, or the text itself
  // when it does not decrypt (an unencrypted file is accepted as it is).
  static std::string DecodeText(std::string_view fileText);
  // The same, answering through `decrypted` whether the text decrypted.
  static std::string DecodeText(std::string_view fileText, bool& decrypted);
  static bool isEncrypt() { return true; }

  // ---- Reading -----------------------------------------------------------
  enum class ReadOutcome { Missing, Record, KeptAside };
  struct ReadResult {
    ReadOutcome outcome = ReadOutcome::Missing;
    nlohmann::json record;              // the object when outcome is Record
    std::filesystem::path keptAsideAs;  // when the file was unusable
    bool fromBackup = false;            // the record is the "<name>.bak" copy
    // The record of "<name>.bak" when the file itself was read and that
    // copy reads too: its values stand in for fields of the wrong kind.
    std::optional<nlohmann::json> previous;
  };
  // Answers whether a parsed record holds what its type cannot do without;
  // a record it refuses counts as an unusable file.
  using Usable = std::function<bool(const nlohmann::json&)>;
  // Reads one record file. Never fails: a missing file is Missing unless its
  // "<name>.bak" copy is there (a read that kept the file aside was not
  // followed by a write), which is then read; a file that cannot be read (a
  // folder in its place, an I/O error), decrypted, parsed or that `usable`
  // refuses is renamed aside and reported, and its "<name>.bak" copy is read
  // instead (Record, fromBackup); KeptAside when that is unusable too. A
  // plain (unencrypted) record is read as it is, reported and kept aside, so
  // the copy in "<name>.bak" stays.
  static ReadResult ReadXmlFile(const std::filesystem::path& path, const Usable& usable = nullptr);
  // Fills `record` (already holding its constructed defaults) from the file
  // of that name; keys absent from the file keep their defaults. A record
  // type with a static Usable(json) refuses files without its essentials.
  // A field of the wrong kind takes its value from "<name>.bak" where that
  // copy holds it of the right kind, else keeps its default; a file with
  // such fields is replaced by the record as read (MendDamaged).
  template <class Record>
  static ReadOutcome GetXml(std::string_view name, Record& record) {
    Usable usable;
    if constexpr (requires(const nlohmann::json& j) { Record::Usable(j); }) usable = &Record::Usable;
    const std::filesystem::path path = FullPath(name);
    ReadResult result = ReadXmlFile(path, usable);
    if (result.outcome != ReadOutcome::Record) return result.outcome;
    savejson::PreviousCopy copy(result.previous ? &*result.previous : nullptr);
    record.FromJson(result.record);
    if (copy.Damaged()) {
      nlohmann::ordered_json mended = nlohmann::ordered_json::object();
      record.ToJson(mended);
      MendDamaged(path, result, copy.Refused(), copy.Repaired(), mended);
    }
    return result.outcome;
  }
  // A file read with fields of the wrong kind (`refused` kept their default,
  // `repaired` took the previous copy's value): the file goes aside (unless
  // it went already) so that "<name>.bak" stays as it is, the record as read
  // is written in its place at once, and one line says so.
  static void MendDamaged(const std::filesystem::path& path, const ReadResult& result, int32_t refused,
                          int32_t repaired, const nlohmann::ordered_json& mended);
  // The decrypted text of a save-folder file, for callers that parse it
  // themselves; empty when missing or when it does not decrypt.
  static std::string GetXmlFileString(std::string_view name);

  // ---- Writing -----------------------------------------------------------
  // Replaces the file's whole content: writes a temporary file of its own
  // name next to it, flushes it to disk, keeps the old file as "<path>.bak",
  // renames the new one over it and flushes the folder, so that an
  // interrupted write leaves either the old or the new file whole. On failure
  // answers false with the cause; the old file is left as it was.
  static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error);
  // Encodes a record's JSON text and writes it atomically (CreateWriteXML).
  static bool CreateWriteXML(const std::filesystem::path& path, std::string_view json, std::string* error);

  // Renames an unreadable file aside and answers the new path (empty when
  // even that failed, after a report).
  static std::filesystem::path KeepAside(const std::filesystem::path& path);
};
