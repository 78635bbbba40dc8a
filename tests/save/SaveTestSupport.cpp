/*
 * Builds and removes the state that one save test runs in. SetUp resets the engine first, then
 * installs the save model and the table loader, and last points the save at an empty folder of its
 * own; TearDown shuts the save model down before it deletes that folder. The compiled tables sit
 * in statics of InstallTables and outlast the tests, while the loader that serves them is set
 * again on each call.
 */
#include "SaveTestSupport.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <map>

#include "framework/data/GameConfig.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

namespace savetest {

namespace {

// Keys: 1001 maximum keys, 1002 seconds per key, 150 key trust count.
constexpr const char* kConfigCsv =
    "ID,Notes,Value\n"
    "20,first death recovery,30\n"
    "150,key trust count,20\n"
    "1001,key maximum,5\n"
    "1002,seconds per key,600\n"
    "1003,keys per mode level,5\n"
    "3003,battle ad talent level,2\n";

// Experience needed to leave each level.
constexpr const char* kLevelCsv =
    "ID,Exp,Rewards\n"
    "1,100,\n"
    "2,100,\n"
    "3,100,\n"
    "4,200,\n"
    "5,400,\n";

}  // namespace

void InstallTables() {
  static std::map<std::string, TableTool::TableSource::Bytes> files;
  static bool compiled = false;
  if (!compiled) {
    compiled = true;
    const std::pair<const char*, const char*> sources[] = {{"Config_config", kConfigCsv},
                                                           {"Character_Level", kLevelCsv}};
    for (const auto& [name, csv] : sources) {
      const TableTool::TableSpec* tableSpec = TableTool::TableSchema::FindByFile(name);
      ASSERT_NE(tableSpec, nullptr) << name;
      std::vector<uint8_t> bytes;
      roomfall::tables::CompileError error;
      ASSERT_TRUE(roomfall::tables::TableCompiler::CompileCsv(*tableSpec, csv, name, bytes, error)) << error.Text();
      files[std::string("Config/Binary/ExcelData/") + name] = bytes;
    }
    GameConfig::ResetCache();
  }
  // The lambda captures nothing: files is static, so it is still there when a table is asked for
  // after this function has returned. A path outside the map gives nullopt, not an empty table.
  TableTool::TableSource::Get().Load = [](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Missing parent folders are made and an existing file is replaced. The stream is a temporary,
// closed at the end of its statement, so a reader may open the file right after the call.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void SaveTest::SetUp() {
  static std::atomic<int> counter{0};
  engine::Engine::Instance().Reset();
  // The parts reach the save model as the game's install list has it.
  LocalSave::Install();
  InstallTables();
  // The process id keeps test programs running side by side apart, the counter the tests within
  // one program: the third test gets a name ending in -2. A folder left by an earlier process with
  // the same id is removed first.
  dataDir_ = std::filesystem::temp_directory_path() /
             ("roomfall-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dataDir_);
  std::filesystem::create_directories(dataDir_);
  SaveFiles::SetDataFolder(dataDir_);
  engine::PlayerPrefs::SetFile({});
  // A long idle wait: the tests decide when the writer writes (FlushNow).
  LocalSave::SetWriterIdle(std::chrono::milliseconds(60000));
}

void SaveTest::TearDown() {
  LocalSave::Shutdown();
  // With an error code, a failed removal does not throw out of TearDown.
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace savetest
