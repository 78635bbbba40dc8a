/*
 * Turns records into encrypted file text and back, and decides which copy of a record file to use.
 * A read runs from ReadXmlFile through ReadRecordFile to DecodeText and DeserializeObject, first
 * for the file, then for its ".bak"; a file that yields no record is moved aside before the copy
 * is tried. Writes go through a temporary SaveFileWriter, which also makes the ".bak" that later
 * reads fall back on. No state is kept here between calls: password and folders are asked for at
 * each use.
 */
#include "save/SaveFiles.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "framework/crypto/NetEncrypt.h"
#include "framework/files/FileUtils.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/SaveSettings.h"
#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "save/SaveFileWriter.h"

namespace fs = std::filesystem;

void SaveFiles::SetDataFolder(const fs::path& folder) { FileUtils::SetDataFolder(folder); }

fs::path SaveFiles::DataFolder() { return FileUtils::GetDataFolder(); }

fs::path SaveFiles::SaveFolder() { return FileUtils::GetPath(); }

fs::path SaveFiles::FullPath(std::string_view name) { return FileUtils::GetFullPath(name); }

std::string SaveFiles::SerializeObject(const nlohmann::ordered_json& record) {
  return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> SaveFiles::DeserializeObject(std::string_view text) {
  // Empty text is the one failure that returns without a report.
  if (text.empty()) return std::nullopt;
  // The text is a player's decrypted save: the report holds its length and
  // where parsing stopped, never the text. Every error of the reader is
  // caught, a number too large for a double (out_of_range) among them.
  nlohmann::json value;
  try {
    value = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // parse_error derives from the general exception, so its handler has to come first or the byte
    // position would be lost.
    Zek::link::SdkManager::Bugly_Report("FileUtils.DeserializeObject",
                                        "the text is not JSON (" + std::to_string(text.size()) +
                                            " bytes, error at byte " + std::to_string(e.byte) + ")");
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    Zek::link::SdkManager::Bugly_Report("FileUtils.DeserializeObject",
                                        "the text is not readable JSON (" + std::to_string(text.size()) +
                                            " bytes, error " + std::to_string(e.id) + ")");
    return std::nullopt;
  }
  // Valid JSON such as [1] or 7 is refused here, because records are read by field name.
  if (!value.is_object()) {
    Zek::link::SdkManager::Bugly_Report("FileUtils.DeserializeObject",
                                        "the text is not a JSON object (" + std::to_string(text.size()) + " bytes)");
    return std::nullopt;
  }
  return value;
}

std::string SaveFiles::EncodeText(std::string_view json) {
  // Empty only when the password setting cannot key the cipher (too short).
  return NetEncrypt::Encrypt_UTF8(json, SaveSettings::SavePassword()).value_or(std::string());
}

std::string SaveFiles::DecodeText(std::string_view fileText) {
  bool decrypted = false;
  return DecodeText(fileText, decrypted);
}

std::string SaveFiles::DecodeText(std::string_view fileText, bool& decrypted) {
  // Text that does not decrypt comes back unchanged, be it plain JSON or damaged cipher text; the
  // parse in ReadRecordFile then tells the two apart.
  auto plain = NetEncrypt::DesDecrypt(fileText, SaveSettings::SavePassword());
  decrypted = plain.has_value();
  return plain ? std::move(*plain) : std::string(fileText);
}

namespace {

// The record of one file, or nothing with `why` saying what is wrong.
std::optional<nlohmann::json> ReadRecordFile(const fs::path& path, const SaveFiles::Usable& usable, bool& decrypted,
                                             std::string& why) {
  // Cleared first, since a failed read returns before DecodeText can set it.
  decrypted = false;
  auto text = engine::FileIO::ReadText(path, &why);
  if (!text) return std::nullopt;
  auto record = SaveFiles::DeserializeObject(SaveFiles::DecodeText(*text, decrypted));
  if (!record) {
    why = "it holds no record";
    return std::nullopt;
  }
  if (usable && !usable(*record)) {
    why = "its record lacks the part it cannot do without";
    return std::nullopt;
  }
  return record;
}

}  // namespace

SaveFiles::ReadResult SaveFiles::ReadXmlFile(const fs::path& path, const Usable& usable) {
  ReadResult result;
  fs::path backup = path;
  backup += ".bak";
  std::error_code ec;
  bool decrypted = false;
  std::string why;
  // An error while looking (no permission, say) also makes exists answer false, but with ec set.
  // Such a file counts as present and takes the unusable path below, not the first-launch one.
  if (!fs::exists(path, ec) && !ec) {
    // First launch; or a read kept the file aside and no write followed:
    // the copy the last write kept is the newest good record.
    if (!fs::exists(backup, ec)) return result;
    // A copy that yields no record leaves the outcome at Missing, as on a first launch.
    if (auto record = ReadRecordFile(backup, usable, decrypted, why)) {
      Zek::link::SdkManager::Bugly_Report(
          "SaveFiles", path.string() + " is missing; its previous copy " + backup.filename().string() + " is loaded");
      result.outcome = ReadOutcome::Record;
      result.fromBackup = true;
      result.record = std::move(*record);
    }
    return result;
  }
  if (auto record = ReadRecordFile(path, usable, decrypted, why)) {
    result.outcome = ReadOutcome::Record;
    result.record = std::move(*record);
    // GetXml needs this copy before it fills the record, to replace fields of the wrong kind. The
    // separate flag matters: `decrypted` must still describe the file itself when it is tested
    // below.
    if (fs::exists(backup, ec)) {
      std::string backupWhy;
      bool backupDecrypted = false;
      result.previous = ReadRecordFile(backup, usable, backupDecrypted, backupWhy);
    }
    if (!decrypted) {
      // Read as it is, but not taken for a copy the writer made: it goes
      // aside, so the next write leaves "<name>.bak" as it was.
      result.keptAsideAs = KeepAside(path);
      Zek::link::SdkManager::Bugly_Report("SaveFiles", path.string() +
                                                           " is not encrypted; its record is read as it is and the "
                                                           "previous copy stays");
    }
    return result;
  }
  // The file exists but yields no record: keep it before a new one replaces
  // it, then fall back to the copy the last write kept.
  result.keptAsideAs = KeepAside(path);
  // Kept apart from `why`, so that the report below still gives the cause for the file itself.
  std::string backupWhy;
  if (fs::exists(backup, ec)) {
    if (auto record = ReadRecordFile(backup, usable, decrypted, backupWhy)) {
      Zek::link::SdkManager::Bugly_Report(
          "SaveFiles",
          path.string() + " is unusable (" + why + "); its previous copy " + backup.filename().string() + " is loaded");
      result.outcome = ReadOutcome::Record;
      result.fromBackup = true;
      result.record = std::move(*record);
      return result;
    }
  }
  engine::Log::Warning("SaveFiles: " + path.string() + " is unusable (" + why + "); a new record is used");
  // The outcome is KeptAside even when the rename failed; only an empty keptAsideAs shows that.
  result.outcome = ReadOutcome::KeptAside;
  return result;
}

std::string SaveFiles::GetXmlFileString(std::string_view name) {
  const fs::path path = FullPath(name);
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  std::string why;
  std::string text = engine::FileIO::ReadText(path, &why).value_or(std::string());
  if (!why.empty()) {
    Zek::link::SdkManager::Bugly_Report("FileUtils.GetXmlFileString",
                                        "path : ..... get info failed." + path.string() + ": " + why);
  }
  // Unlike DecodeText, this accepts no plain text, and unlike ReadXmlFile it neither moves the
  // file aside nor tries the ".bak".
  auto plain = NetEncrypt::DesDecrypt(text, SaveSettings::SavePassword());
  if (!plain) {
    Zek::link::SdkManager::Bugly_Report("FileUtils.GetXmlFileString",
                                        "GetXmlFileString failed!!!!!!!!!!!!!!!!!!!!!! path:" + path.string());
    return {};
  }
  return std::move(*plain);
}

bool SaveFiles::WriteFileAtomic(const fs::path& path, std::string_view bytes, std::string* error) {
  // The bytes go out as they are, so a record must already be encoded. Each call starts a new
  // writer; a caller with a stream of writes keeps its own SaveFileWriter to reuse the key and
  // buffers.
  return SaveFileWriter().WriteBytes(path, bytes, error);
}

bool SaveFiles::CreateWriteXML(const fs::path& path, std::string_view json, std::string* error) {
  return SaveFileWriter().Write(path, json, error);
}

void SaveFiles::MendDamaged(const fs::path& path, const ReadResult& result, int32_t refused, int32_t repaired,
                            const nlohmann::ordered_json& mended) {
  // Read from its copy, the file was kept aside already (or is missing).
  fs::path aside = result.keptAsideAs;
  if (!result.fromBackup && aside.empty()) aside = KeepAside(path);
  std::string error;
  // If the damaged file could not be moved away, nothing is written: the writer would keep that
  // file as the new ".bak", replacing the copy the repaired values came from. Once it is moved,
  // the writer finds no old file to keep and leaves ".bak" alone.
  const bool written = (result.fromBackup || !aside.empty()) && CreateWriteXML(path, SerializeObject(mended), &error);
  // With refused 1 and repaired 2 the line says "held 3 values"; with 1 and 0, "held 1 value". For
  // a record read from the ".bak" repaired is 0, as there is no further copy to take from.
  std::string line = path.filename().string() + " held " + std::to_string(refused + repaired) +
                     (refused + repaired == 1 ? " value" : " values") + " of the wrong kind (" +
                     std::to_string(repaired) + " taken from its previous copy, " + std::to_string(refused) +
                     " left at their defaults)";
  if (!aside.empty()) line += "; the file is kept as " + aside.filename().string();
  line += written ? "; the mended record is written in its place" : "; the mended record is not written yet";
  if (!error.empty()) line += " (" + error + ")";
  Zek::link::SdkManager::Bugly_Report("SaveFiles", line);
}

fs::path SaveFiles::KeepAside(const fs::path& path) {
  std::string why;
  fs::path target = engine::FileIO::KeepAside(path, &why);
  // Both results are reported here, so callers need only test the returned path for empty.
  if (!target.empty()) {
    Zek::link::SdkManager::Bugly_Report("SaveFiles.KeepAside",
                                        "unreadable save " + path.string() + " kept as " + target.string());
  } else {
    Zek::link::SdkManager::Bugly_Report("SaveFiles.KeepAside", "cannot keep " + path.string() + " aside: " + why);
  }
  return target;
}
