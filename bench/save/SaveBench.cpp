// One whole main-save write (JSON, AES, Base64, temporary file, flush,
// rename), one read (file, Base64, AES, JSON into a fresh record) and the
// background writer's steady snapshot write with its heap allocations.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/core/Log.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/SaveWriter.h"
#include "save/parts/SaveData.h"
#include "support/AllocationCounter.h"

namespace {

std::filesystem::path BenchFolder() {
  auto folder = std::filesystem::temp_directory_path() / ("roomfall-save-bench-" + std::to_string(::getpid()));
  SaveFiles::SetDataFolder(folder);
  engine::Log::SetConsole(false);
  return folder;
}

LocalSave::SaveData SampleRecord() {
  LocalSave::SaveData data;
  data.userInfo.UserID = "player-0123456789";
  data.userInfo.UserName = "A player name";
  data.userInfo.Gold = 123456789;
  data.userInfo.Diamond = 4321;
  data.userInfo.Level = 37;
  return data;
}

void BM_WriteWholeSave(benchmark::State& state) {
  const auto folder = BenchFolder();
  const auto path = SaveFiles::FullPath("localsave.txt");
  LocalSave::SaveData data = SampleRecord();
  size_t bytes = 0;
  for (auto _ : state) {
    ++data.userInfo.Gold;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    data.ToJson(json);
    const std::string text = SaveFiles::SerializeObject(json);
    std::string error;
    if (!SaveFiles::CreateWriteXML(path, text, &error)) state.SkipWithError(error.c_str());
    bytes = text.size();
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteWholeSave)->Unit(benchmark::kMicrosecond);

void BM_ReadWholeSave(benchmark::State& state) {
  const auto folder = BenchFolder();
  const auto path = SaveFiles::FullPath("localsave.txt");
  LocalSave::SaveData source = SampleRecord();
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  source.ToJson(json);
  std::string error;
  SaveFiles::CreateWriteXML(path, SaveFiles::SerializeObject(json), &error);
  for (auto _ : state) {
    LocalSave::SaveData data;
    if (SaveFiles::GetXml("localsave.txt", data) != SaveFiles::ReadOutcome::Record) state.SkipWithError("unreadable");
    benchmark::DoNotOptimize(data.userInfo.Gold);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadWholeSave)->Unit(benchmark::kMicrosecond);

// The background writer taking the same record again and again, as the timed
// run snapshot does: each iteration marks it dirty and waits until it is
// written. Reports the heap allocations of all threads per write once the
// writer's kept storage has grown to the record. A shorter file of another
// kind is written once before, as the game saves its other files between run
// snapshots: its storage must not end up under the run snapshot.
void BM_WriterSteadySnapshot(benchmark::State& state) {
  const auto folder = BenchFolder();
  LocalSave::SaveData data = SampleRecord();
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  data.ToJson(json);
  const std::string text = SaveFiles::SerializeObject(json);
  const auto path = SaveFiles::FullPath("localbattle.txt");
  SaveWriter writer;
  writer.SetSource(SaveWriteType::eBattle, [&](SaveWriter::Snapshot& into) {
    into.path = path;
    into.json.assign(text);
    return true;
  });
  const auto otherPath = SaveFiles::FullPath("localequip.txt");
  writer.SetSource(SaveWriteType::eEquip, [&](SaveWriter::Snapshot& into) {
    into.path = otherPath;
    into.json.assign("{}");
    return true;
  });
  writer.Start(std::chrono::milliseconds(2000));
  auto writeOnce = [&](SaveWriteType type) {
    writer.DoThreadSave(type);
    return writer.Flush(std::chrono::milliseconds(5000));
  };
  for (int i = 0; i < 3; ++i) writeOnce(SaveWriteType::eBattle);
  writeOnce(SaveWriteType::eEquip);
  long long writes = 0;
  const long long before = benchsupport::AllocationCount();
  for (auto _ : state) {
    if (!writeOnce(SaveWriteType::eBattle)) state.SkipWithError("the snapshot was not written");
    ++writes;
  }
  const long long made = benchsupport::AllocationCount() - before;
  writer.Stop();
  if (writes > 0) state.counters["allocs_per_write"] = static_cast<double>(made) / static_cast<double>(writes);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriterSteadySnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
