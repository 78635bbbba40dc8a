// FileUtils' save-file operations, defined here above the save they use: the save codec (JSON, AES under the save
// password, Base64) over paths that stay inside the data folder, and the
// requests that hand a file to the save model's background writer.
#include <string>

#include "framework/files/FileUtils.h"
#include "platform/core/Log.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/snapshot/BattleInBase.h"

std::string FileUtils::SerializeObject(const nlohmann::ordered_json& record) {
  return SaveFiles::SerializeObject(record);
}

std::optional<nlohmann::json> FileUtils::DeserializeObject(std::string_view text) {
  return SaveFiles::DeserializeObject(text);
}

bool FileUtils::CreateWriteXML(std::string_view path, const nlohmann::ordered_json& record) {
  const std::optional<std::filesystem::path> resolved = ResolveInData(path);
  if (!resolved) return false;
  std::string error;
  if (SaveFiles::CreateWriteXML(*resolved, SerializeObject(record), &error)) return true;
  engine::Log::Error("FileUtils.CreateWriteXML: " + resolved->string() + " was not written: " + error);
  return false;
}

// Goes straight to CreateWriteXML and not through the save model's writer, so the answer reports
// the write itself.
bool FileUtils::WriteXmlThread(std::string_view name, const nlohmann::ordered_json& record) {
  return CreateWriteXML(GetFullPath(name), record);
}

std::optional<nlohmann::json> FileUtils::ReadXmlRecord(std::string_view path) {
  const std::optional<std::filesystem::path> resolved = ResolveInData(path);
  if (!resolved) return std::nullopt;
  SaveFiles::ReadResult result = SaveFiles::ReadXmlFile(*resolved);
  // Every outcome but a record gives nothing, so a caller cannot tell the reasons apart.
  if (result.outcome != SaveFiles::ReadOutcome::Record) return std::nullopt;
  return std::move(result.record);
}

std::string FileUtils::GetXmlFileString(std::string_view name) {
  // The resolved path serves only as a gate; the reader is given the plain name.
  if (!ResolveInData(GetFullPath(name))) return {};
  return SaveFiles::GetXmlFileString(name);
}

std::string FileUtils::BattleInFileName() {
  // HasInstance is asked first because Instance would create the save model and start its writer.
  // Without a model the file name is built for user 0.
  const uint64_t id = LocalSave::HasInstance() ? LocalSave::Instance().GetServerUserID() : 0;
  return LocalSaveParts::BattleInBase::GetFileName(id);
}

// True means the request was handed to the writer, not that the file is on disk.
bool FileUtils::AskWriter(int type, std::string_view operation, std::string_view name) {
  if (!LocalSave::HasInstance()) {
    engine::Log::Error("FileUtils." + std::string(operation) + ": no save model to write " + std::string(name));
    return false;
  }
  LocalSave& save = LocalSave::Instance();
  // The writer's battle source yields nothing while no snapshot is loaded, so the request is
  // refused here with an error instead of being lost silently.
  if (type == kWriteBattle && !save.BattleIn()) {
    engine::Log::Error("FileUtils." + std::string(operation) + ": no run snapshot is loaded to write " +
                       std::string(name));
    return false;
  }
  // The number is cast unchecked, so callers must pass values that match EThreadWriteType.
  save.DoThreadSave(static_cast<LocalSave::EThreadWriteType>(type));
  return true;
}
