// Instantiating 1,000 copies of a 20-object template (a root, four parts with
// fifteen children between them, components with fields spread over the tree),
// and reading that template from its file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"

namespace {

// Registers two component types, writes a 20-object template as JSON and times parsing it and
// instantiating it. The registration runs during static initialisation, before a benchmark can
// call Read. Read turns the generated text into an ObjectTemplate, which BM_Instantiate1000Copies
// reuses for its copies and BM_ReadTemplate makes anew in each iteration. The field names in the
// registration and in the JSON have to match.
struct BenchBullet : engine::Component {
  float speed = 0;
  int damage = 0;
  std::string effect;
  engine::Vector3 offset;
  std::vector<int> counts;
};
struct BenchMarker : engine::Component {
  std::string label;
};

// The constant exists for its initialiser, which performs the registration as a side effect before
// main.
const bool kTemplateBenchRegistered = [] {
  engine::ComponentTypes::Register<BenchBullet>("BenchBullet")
      .Field("speed", &BenchBullet::speed)
      .Field("damage", &BenchBullet::damage)
      .Field("effect", &BenchBullet::effect)
      .Field("offset", &BenchBullet::offset)
      .Field("counts", &BenchBullet::counts);
  engine::ComponentTypes::Register<BenchMarker>("BenchMarker").Field("label", &BenchMarker::label);
  return true;
}();

std::string TwentyObjectTemplate() {
  std::string parts;
  for (int p = 0; p < 4; ++p) {
    std::string children;
    // Three parts have four children and the last has three: 4 + 4 + 4 + 3 = 15, and with four
    // parts and the root 20 objects. BM_Instantiate1000Copies checks for that number.
    for (int c = 0; c < (p == 3 ? 3 : 4); ++c) {
      if (c) children += ",";
      // Only the first leaf of each part carries a component, so the tree holds four BenchMarker
      // entries beside the root's BenchBullet.
      children += R"({"name": "leaf)" + std::to_string(c) + R"(", "position": [0, 0.5, 0], "layer": 3)" +
                  (c == 0 ? R"(, "components": [{"type": "BenchMarker", "fields": {"label": "leaf"}}])" : "") + "}";
    }
    if (p) parts += ",";
    parts += R"({"name": "part)" + std::to_string(p) + R"(", "rotation": [0, 90, 0], "children": [)" + children + "]}";
  }
  return R"({"name": "Bullet", "layer": 8, "tag": "Bullet", "components": [{"type": "BenchBullet", "fields": )"
         R"({"speed": 12, "damage": 30, "effect": "Effect/Hit", "offset": [0, 1, 0], "counts": [1, 2, 3]}}], )"
         R"("children": [)" +
         parts + "]}";
}

std::shared_ptr<engine::ObjectTemplate> Read() {
  std::string text = TwentyObjectTemplate();
  std::string error;
  std::vector<std::string> issues;
  // The error text and the issues are dropped here; a caller learns of a failed parse from a null
  // result.
  return engine::ObjectTemplate::Parse("Bench/Bullet", std::vector<std::uint8_t>(text.begin(), text.end()), &error,
                                       &issues);
}

void BM_Instantiate1000Copies(benchmark::State& state) {
  engine::Log::SetConsole(false);
  auto tmpl = Read();
  if (!tmpl || tmpl->objectCount() != 20) {
    state.SkipWithError("template did not read as 20 objects");
    return;
  }
  std::vector<engine::Ref<engine::GameObject>> copies;
  // Reserved up front, and clear() keeps the capacity, so the timed loop does not pay for growing
  // the vector.
  copies.reserve(1000);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) copies.push_back(engine::Instantiate(*tmpl));
    benchmark::DoNotOptimize(copies.data());
    // Teardown is left out of the timing. The references are released before the engine is reset,
    // and each iteration then starts from an empty scene.
    state.PauseTiming();
    copies.clear();
    engine::Engine::Instance().Reset();
    state.ResumeTiming();
  }
  // Items are objects, 20,000 per iteration, whereas the counter below counts whole copies.
  state.SetItemsProcessed(state.iterations() * 1000 * 20);
  state.counters["copies/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Instantiate1000Copies)->Unit(benchmark::kMillisecond);

void BM_ReadTemplate(benchmark::State& state) {
  // Includes building the JSON text and copying it into bytes, as Read does both before it parses.
  for (auto _ : state) benchmark::DoNotOptimize(Read());
}
BENCHMARK(BM_ReadTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
