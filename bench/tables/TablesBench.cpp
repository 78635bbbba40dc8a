// Start-up cost of the design tables and the cost of a keyed lookup.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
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
