// Start-up cost of the design tables and the cost of a keyed lookup.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/files/FileUtils.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "tables/TableSource.h"
#include "tables/generated/LocalModels.h"

namespace {

void UseContent() {
  engine::Log::SetConsole(false);
  TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
}

// Every start-up table read from the compiled content and indexed.
void BM_InitializeAll(benchmark::State& state) {
  UseContent();
  for (auto _ : state) {
    TableTool::LocalModelManager registry;
    registry.InitializeAll();
    benchmark::DoNotOptimize(registry.Config_config());
  }
}
BENCHMARK(BM_InitializeAll)->Unit(benchmark::kMillisecond);

// Every table of the catalogue read and every record built: a model builds
// its records on first use, so this is the whole cost the start-up load
// leaves to the first looks at the rows.
void BM_LoadEveryModel(benchmark::State& state) {
  UseContent();
  for (auto _ : state) {
    TableTool::LocalModelManager registry;
    benchmark::DoNotOptimize(registry.LoadEveryModel());
  }
}
BENCHMARK(BM_LoadEveryModel)->Unit(benchmark::kMillisecond);

// The start-up load against a plain read of the very files it reads (open,
// size, read whole), run in turn; "ratio" is the load over the read (the registry's
// teardown is timed apart, as "teardown_us"). Cold:
// every iteration starts a fresh registry, and through the resource front
// end (as the game loads its tables) with the resource cache and the
// remembered misses emptied too; the game's own route is the front end with
// its override folder there but empty.
enum class Route { Content, EmptyOverride, Resources, ResourcesEmptyOverride };

void LoadVsPlainRead(benchmark::State& state, Route route) {
  UseContent();
  const bool throughResources = route == Route::Resources || route == Route::ResourcesEmptyOverride;
  // A data folder of this process's own: benchmarks run at once must not
  // share (and delete) each other's override folder.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("roomfall_bench_tables_data_" + std::to_string(::getpid()));
  FileUtils::SetDataFolder(data);
  // An override folder that is there but holds no table: every table is
  // looked for twice in it first.
  const std::filesystem::path local = data / "update/local/";
  if (route == Route::EmptyOverride) {
    std::filesystem::create_directories(local);
    TableTool::TableSource::SetOverrideFolder(local.string());
  }
  if (route == Route::ResourcesEmptyOverride) {
    std::filesystem::remove_all(ResourceManager1::LocalServerLoadPath());
    std::filesystem::create_directories(ResourceManager1::LocalServerLoadPath());
  }
  engine::Resources::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  std::vector<std::string> files;
  TableTool::TableSource::Get().Load = [&files](const std::string& path) {
    files.push_back(TableTool::TableSource::ContentRoot() + "/" + path + ".bytes");
    return TableTool::TableSource::LoadFromFolders(path);
  };
  {
    TableTool::LocalModelManager registry;
    registry.InitializeAll();
  }
  if (throughResources) {
    TableTool::TableSource::Get().Load = &ResourceManager1::LoadDataFile;
  } else {
    TableTool::TableSource::Get().Load = &TableTool::TableSource::LoadFromFolders;
  }
  double load = 0, teardown = 0, read = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    if (throughResources) {
      ResourceManager1::Reset();
      engine::Resources::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
    }
    auto t = std::chrono::steady_clock::now();
    auto registry = std::make_unique<TableTool::LocalModelManager>();
    registry->InitializeAll();
    benchmark::DoNotOptimize(registry->Config_config());
    load += std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    // The game keeps its tables for the whole run: their teardown is timed
    // apart from the load.
    t = std::chrono::steady_clock::now();
    registry.reset();
    teardown += std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    t = std::chrono::steady_clock::now();
    for (const std::string& file : files) {
      std::ifstream in(file, std::ios::binary | std::ios::ate);
      std::vector<char> content(static_cast<size_t>(in.tellg()));
      in.seekg(0);
      in.read(content.data(), static_cast<std::streamsize>(content.size()));
      bytes += content.size();
      benchmark::DoNotOptimize(content.data());
    }
    read += std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
  }
  TableTool::TableSource::Get().Load = &TableTool::TableSource::LoadFromFolders;
  TableTool::TableSource::SetOverrideFolder("");
  std::filesystem::remove_all(data);
  benchmark::DoNotOptimize(bytes);
  const double n = static_cast<double>(state.iterations());
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["load_us"] = load / n * 1e6;
  state.counters["plain_read_us"] = read / n * 1e6;
  state.counters["teardown_us"] = teardown / n * 1e6;
  state.counters["ratio"] = load / read;
}
void BM_InitializeAllVsPlainRead(benchmark::State& state) { LoadVsPlainRead(state, Route::Content); }
BENCHMARK(BM_InitializeAllVsPlainRead)->Unit(benchmark::kMillisecond);
void BM_InitializeAllEmptyOverrideVsPlainRead(benchmark::State& state) { LoadVsPlainRead(state, Route::EmptyOverride); }
BENCHMARK(BM_InitializeAllEmptyOverrideVsPlainRead)->Unit(benchmark::kMillisecond);
void BM_InitializeAllThroughResourcesVsPlainRead(benchmark::State& state) { LoadVsPlainRead(state, Route::Resources); }
BENCHMARK(BM_InitializeAllThroughResourcesVsPlainRead)->Unit(benchmark::kMillisecond);
void BM_InitializeAllThroughResourcesEmptyOverrideVsPlainRead(benchmark::State& state) {
  LoadVsPlainRead(state, Route::ResourcesEmptyOverride);
}
BENCHMARK(BM_InitializeAllThroughResourcesEmptyOverrideVsPlainRead)->Unit(benchmark::kMillisecond);

// 1,000,000 lookups by integer key per iteration, cycling over the table's
// keys with one absent key in eight.
void BM_GetBeanById_Million(benchmark::State& state) {
  UseContent();
  TableTool::LocalModelManager registry;
  auto* config = registry.Config_config();
  std::vector<int32_t> keys = config->GetBeanKeyList();
  for (size_t i = 0, n = keys.size() / 7 + 1; i < n; ++i) keys.push_back(-1 - static_cast<int32_t>(i));
  for (auto _ : state) {
    int64_t found = 0;
    for (int i = 0; i < 1000000; ++i) {
      found += config->GetBeanById(keys[static_cast<size_t>(i) % keys.size()]) != nullptr;
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_GetBeanById_Million)->Unit(benchmark::kMillisecond);

// The same with text keys (the language table).
void BM_GetBeanById_Text_Million(benchmark::State& state) {
  UseContent();
  TableTool::LocalModelManager registry;
  auto* texts = registry.Language_lauguage();
  std::vector<std::string> keys = texts->GetBeanKeyList();
  keys.push_back("no_such_text");
  for (auto _ : state) {
    int64_t found = 0;
    for (int i = 0; i < 1000000; ++i) {
      found += texts->GetBeanById(keys[static_cast<size_t>(i) % keys.size()]) != nullptr;
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_GetBeanById_Text_Million)->Unit(benchmark::kMillisecond);

}  // namespace
