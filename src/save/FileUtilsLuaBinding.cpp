// The scripts' class "FileUtils": the data and save folders, full paths,
// plain and encrypted files, the one-line error file, the save-password
// text cipher, the decrypted text of a save file and the requests to the
// save writer. File contents cross as byte strings (nil for a file that is
// not there). Every path resolves inside the game's data folder: a path that
// leads elsewhere does nothing and answers false (or nil), with an error
// line naming it. The save password itself is not shown to the scripts.
#include <optional>
#include <stdexcept>
#include <string>

#include "framework/files/FileUtils.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaVectorValue.h"
#include "save/LocalSave.h"

namespace {

using F = FileUtils;

const bool kFileUtilsFace = ScriptBindings::Face("FileUtils", R"(
  -- the data and save folders and paths
  GetDataFolder LocalPath GetPath GetFullPath
  -- files and folders
  CreateDirectory CreateWriteFile CreateFile ClearFile Write WriteError DeleteFile DeleteDirectory
  -- the save password's cipher and encrypted files
  Encrypt DesDecrypt GetEncrpytPath GetEncryptFullPath CreateFileOverride GetFileBytes GetConfig
  UTF8ByteArrayToString StringToUTF8ByteArray
  -- the save files
  isEncrypt GetXmlFileString WriteXml WriteEquip WriteBattleIn
  -- the names the saved parts mark themselves with
  File_Equip File_Card File_Active File_Currency File_Challenge File_TimeBox File_Stage File_Achieve
  File_MysticShop File_Extra File_BoxDrop File_CardDrop File_FakerStageDrop File_FakerEquipDrop
  File_FakerCardDrop File_Shop File_Mail File_Harvest File_LocalSave
)");

crypto::Bytes FileUtilsScriptBytes(const std::string& text) { return crypto::Bytes(text.begin(), text.end()); }
std::string FileUtilsScriptText(const crypto::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string FileUtilsScriptPath() { return F::GetPath(); }
std::string FileUtilsScriptFullPath(std::string name) { return F::GetFullPath(name); }
void FileUtilsScriptCreateDirectory(std::string path) { F::CreateDirectory(path); }
bool FileUtilsScriptCreateWriteFile(std::string path, std::string text, bool replace) {
  return F::CreateWriteFile(path, text, replace);
}
bool FileUtilsScriptCreateFile(std::string folder, std::string name, std::string text) {
  return F::CreateFile(folder, name, text);
}
bool FileUtilsScriptClearFile(std::string name) { return F::ClearFile(name); }
bool FileUtilsScriptWrite(std::string name, std::string text) { return F::Write(name, text); }
bool FileUtilsScriptWriteError(std::string text) { return F::WriteError(text); }
bool FileUtilsScriptDeleteFile(std::string folder, std::string name) { return F::DeleteFile(folder, name); }
// A missing folder with throwError set is the script error "folder not
// found"; otherwise the answer says whether the folder went.
bool FileUtilsScriptDeleteDirectory(std::string path, bool recursive, bool throwError) {
  const bool ok = F::DeleteDirectory(path, recursive, throwError);
  if (!ok && throwError) {
    const auto resolved = F::ResolveInData(path);
    std::error_code ec;
    if (resolved && !std::filesystem::is_directory(*resolved, ec))
      throw std::runtime_error("folder not found: " + path);
  }
  return ok;
}
std::string FileUtilsScriptEncrypt(std::string text) { return F::Encrypt(text); }
std::string FileUtilsScriptDesDecrypt(std::string text) { return F::DesDecrypt(text); }
std::string FileUtilsScriptEncryptPath(std::string path) { return F::GetEncrpytPath(path); }
std::string FileUtilsScriptEncryptFullPath(std::string path) { return F::GetEncryptFullPath(path); }
bool FileUtilsScriptStoreBytes(std::string name, std::string bytes) {
  return F::CreateFileOverride(name, FileUtilsScriptBytes(bytes));
}
bool FileUtilsScriptStoreText(std::string folder, std::string name, std::string text) {
  return F::CreateFileOverride(folder, name, text);
}
std::optional<std::string> FileUtilsScriptFileBytes(std::string folder, std::string name) {
  const auto bytes = F::GetFileBytes(folder, name);
  if (!bytes) return std::nullopt;
  return FileUtilsScriptText(*bytes);
}
std::string FileUtilsScriptConfig(std::string name) { return F::GetConfig(name); }
// Bytes and texts are both strings to a script: the conversions hand the
// string through.
std::string FileUtilsScriptSame(std::string text) { return text; }
std::string FileUtilsScriptXmlText(std::string name) { return F::GetXmlFileString(name); }

// The writer takes the save model's own record: a script names the file
// only (the main file and the item bag) or nothing (the run snapshot).
struct FileUtilsScriptRecord {};
bool FileUtilsScriptWriteXml(std::string name) { return F::WriteXml(name, FileUtilsScriptRecord{}); }
bool FileUtilsScriptWriteEquip(std::string name) { return F::WriteEquip(name, FileUtilsScriptRecord{}); }
bool FileUtilsScriptWriteBattleIn() { return F::WriteBattleIn(FileUtilsScriptRecord{}); }

template <const std::string* Name>
std::string FileUtilsScriptName() {
  return *Name;
}

const bool kFileUtilsBindings = ScriptBindings::Add("FileUtils", [] {
  engine::LuaBinding::Class<F>("FileUtils")
      .Static("GetDataFolder", &F::GetDataFolder)
      .StaticProperty<std::string>("LocalPath", &FileUtilsScriptPath)
      .Static("GetPath", &FileUtilsScriptPath)
      .Static("GetFullPath", &FileUtilsScriptFullPath)
      .Static("CreateDirectory", &FileUtilsScriptCreateDirectory)
      .Static("CreateWriteFile", &FileUtilsScriptCreateWriteFile)
      .Static("CreateFile", &FileUtilsScriptCreateFile)
      .Static("ClearFile", &FileUtilsScriptClearFile)
      .Static("Write", &FileUtilsScriptWrite)
      .Static("WriteError", &FileUtilsScriptWriteError)
      .Static("DeleteFile", &FileUtilsScriptDeleteFile)
      .Static("DeleteDirectory", &FileUtilsScriptDeleteDirectory)
      .Static("Encrypt", &FileUtilsScriptEncrypt)
      .Static("DesDecrypt", &FileUtilsScriptDesDecrypt)
      .Static("GetEncrpytPath", &FileUtilsScriptEncryptPath)
      .Static("GetEncryptFullPath", &FileUtilsScriptEncryptFullPath)
      .StaticOverloads("CreateFileOverride", &FileUtilsScriptStoreBytes, &FileUtilsScriptStoreText)
      .Static("GetFileBytes", &FileUtilsScriptFileBytes)
      .Static("GetConfig", &FileUtilsScriptConfig)
      .Static("UTF8ByteArrayToString", &FileUtilsScriptSame)
      .Static("StringToUTF8ByteArray", &FileUtilsScriptSame)
      .Static("isEncrypt", &F::isEncrypt)
      .Static("GetXmlFileString", &FileUtilsScriptXmlText)
      .Static("WriteXml", &FileUtilsScriptWriteXml)
      .Static("WriteEquip", &FileUtilsScriptWriteEquip)
      .Static("WriteBattleIn", &FileUtilsScriptWriteBattleIn)
      .StaticProperty<std::string>("File_Equip", &FileUtilsScriptName<&F::File_Equip>)
      .StaticProperty<std::string>("File_Card", &FileUtilsScriptName<&F::File_Card>)
      .StaticProperty<std::string>("File_Active", &FileUtilsScriptName<&F::File_Active>)
      .StaticProperty<std::string>("File_Currency", &FileUtilsScriptName<&F::File_Currency>)
      .StaticProperty<std::string>("File_Challenge", &FileUtilsScriptName<&F::File_Challenge>)
      .StaticProperty<std::string>("File_TimeBox", &FileUtilsScriptName<&F::File_TimeBox>)
      .StaticProperty<std::string>("File_Stage", &FileUtilsScriptName<&F::File_Stage>)
      .StaticProperty<std::string>("File_Achieve", &FileUtilsScriptName<&F::File_Achieve>)
      .StaticProperty<std::string>("File_MysticShop", &FileUtilsScriptName<&F::File_MysticShop>)
      .StaticProperty<std::string>("File_Extra", &FileUtilsScriptName<&F::File_Extra>)
      .StaticProperty<std::string>("File_BoxDrop", &FileUtilsScriptName<&F::File_BoxDrop>)
      .StaticProperty<std::string>("File_CardDrop", &FileUtilsScriptName<&F::File_CardDrop>)
      .StaticProperty<std::string>("File_FakerStageDrop", &FileUtilsScriptName<&F::File_FakerStageDrop>)
      .StaticProperty<std::string>("File_FakerEquipDrop", &FileUtilsScriptName<&F::File_FakerEquipDrop>)
      .StaticProperty<std::string>("File_FakerCardDrop", &FileUtilsScriptName<&F::File_FakerCardDrop>)
      .StaticProperty<std::string>("File_Shop", &FileUtilsScriptName<&F::File_Shop>)
      .StaticProperty<std::string>("File_Mail", &FileUtilsScriptName<&F::File_Mail>)
      .StaticProperty<std::string>("File_Harvest", &FileUtilsScriptName<&F::File_Harvest>)
      .StaticProperty<std::string>("File_LocalSave", &FileUtilsScriptName<&F::File_LocalSave>);
});

}  // namespace
