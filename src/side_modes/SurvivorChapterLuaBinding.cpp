// The scripts' survivor operations of the map builder, the class
// "MapCreator": the wave loop's starts, batches, settlements and queries, the
// arena's map goods, the wall-band points and the run's spawn settings, all
// acting on the running survivor chapter: outside one a call or a write is
// a script error and a field reads nil. And GameLogic's two wave flags.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "battle/GameLogic.h"
#include "framework/startup/ScriptBindings.h"
#include "maps/MapCreator.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaObjects.h"
#include "platform/script/LuaVectorValue.h"
#include "side_modes/SurvivorChapter.h"

namespace {

using SurvivorMapCreator = MapCreator;

// The same names are bound one by one in the block further down, so a script operation that is
// added, renamed or removed has to change in both places. The line starting with two dashes sits
// inside the raw string and is handed over as part of the text.
const bool kSurvivorMapFace = ScriptBindings::Face("MapCreator", R"(
  -- The survivor wave loop.
  CreateWaveMonsters CreateBatchMonsters WaveSettle WaveSettleDebug DoNext DeinitSurvivor TotalWave
  NextWaveIsBoss CurrentWaveIsBoss GetRemainWaveTime GetMonsterCountDict ClearAllMonsters
  CreateSurvivorMapGoods ClearSurvivorMapGoods GetRandomPointsAtEdge CreateSurvivorExpObj
  maxBatchSpawnCount minAwardMonsterTime maxAwardMonsterTime
)");
const bool kWaveFlagsFace = ScriptBindings::Face("GameLogic", "IsWaveClearMonster IsRemoveOutSideMonsterClose");

// Looks the chapter up afresh on each call, because runs begin and end while these bindings stay
// registered. The reference lasts only as long as the run, so use it within the call and never
// store it.
SurvivorChapter& SurvivorChapterLuaBindingRunning() {
  SurvivorChapter* run = SurvivorChapter::Current();
  if (run == nullptr) throw std::runtime_error("no survivor run");
  return *run;
}
// The loop is a member of the chapter, so this reference dies with the run too. Throws when no run
// is current, before the loop is touched.
WaveLoop& Loop() { return SurvivorChapterLuaBindingRunning().Loop(); }
// A field of the running chapter, nil outside one.
template <typename V>
std::optional<V> Read(V (*get)(SurvivorChapter&)) {
  // Asks for the chapter directly instead of through the throwing helper, since a field read
  // outside a run must give an empty optional, not an error. The getter is a plain function
  // pointer, so the lambdas passed in cannot capture anything.
  SurvivorChapter* run = SurvivorChapter::Current();
  if (run == nullptr) return std::nullopt;
  return get(*run);
}
// The value a script writes into such a field: nil does not do.
template <typename V>
V Need(const std::optional<V>& value) {
  // Only an absent value is refused. Zero and negative numbers pass through as given: a script
  // writing 0 to maxBatchSpawnCount stores 0.
  if (!value) throw std::invalid_argument("number expected, got nil");
  return *value;
}

// These four wrap static flags of GameLogic as plain functions, the form the property objects
// below take. They need no running chapter, so scripts can read and set the flags at any time.
bool WaveClear() { return GameLogic::IsWaveClearMonster; }
void SetWaveClear(bool on) { GameLogic::IsWaveClearMonster = on; }
bool RemoveOutsideClose() { return GameLogic::IsRemoveOutSideMonsterClose; }
void SetRemoveOutsideClose(bool on) { GameLogic::IsRemoveOutSideMonsterClose = on; }

// The MapCreator a script calls on is only the receiver: no handler reads it, and the work goes to
// the current chapter whichever builder was used. WaveSettleDebug runs the same settlement as
// WaveSettle, and CreateSurvivorExpObj accepts the call and does nothing.
const bool kSurvivorMapBindings = ScriptBindings::Add("SurvivorChapter", [] {
  engine::LuaBinding::Class<SurvivorMapCreator>("MapCreator")
      // The first-wave flag may be left out; it is not read.
      .Overloads(
          "CreateWaveMonsters", +[](SurvivorMapCreator&) { Loop().CreateWaveMonsters(); },
          +[](SurvivorMapCreator&, bool /*first*/) { Loop().CreateWaveMonsters(); })
      .Function(
          "CreateBatchMonsters", +[](SurvivorMapCreator&) { Loop().CreateBatchMonsters(); })
      .Function(
          "WaveSettle", +[](SurvivorMapCreator&) { Loop().WaveSettle(); })
      .Function(
          "WaveSettleDebug", +[](SurvivorMapCreator&) { Loop().WaveSettle(); })
      .Function(
          "DoNext", +[](SurvivorMapCreator&) { Loop().DoNext(); })
      .Function(
          "DeinitSurvivor", +[](SurvivorMapCreator&) { Loop().DeinitSurvivor(); })
      .Property<std::optional<int32_t>>(
          "TotalWave",
          +[](SurvivorMapCreator&) { return Read<int32_t>(+[](SurvivorChapter& r) { return r.Loop().TotalWave(); }); },
          +[](SurvivorMapCreator&, std::optional<int32_t> waves) { Loop().SetTotalWave(Need(waves)); })
      .Function(
          "NextWaveIsBoss", +[](SurvivorMapCreator&) { return Loop().NextWaveIsBoss(); })
      .Function(
          "CurrentWaveIsBoss", +[](SurvivorMapCreator&) { return Loop().CurrentWaveIsBoss(); })
      .Function(
          "GetRemainWaveTime", +[](SurvivorMapCreator&) { return Loop().GetRemainWaveTime(); })
      .Function(
          "GetMonsterCountDict",
          +[](SurvivorMapCreator&) { return SurvivorChapterLuaBindingRunning().GetMonsterCountDict(); })
      .Function(
          "ClearAllMonsters", +[](SurvivorMapCreator&) { SurvivorChapterLuaBindingRunning().ClearAllMonsters(); })
      .Function(
          "CreateSurvivorMapGoods",
          +[](SurvivorMapCreator&) {
            // The flag lives on the loop, so each new chapter starts with its own. It is set
            // before the goods are made, so a repeated or nested call returns early instead of
            // building a second set. The ClearSurvivorMapGoods binding leaves the flag alone, so
            // clearing by script does not by itself let this build again.
            WaveLoop& loop = Loop();
            if (loop.initMapGoods) return;
            loop.initMapGoods = true;
            // Clearing first keeps goods this run has already made from standing alongside the new
            // ones.
            SurvivorChapterLuaBindingRunning().ClearSurvivorMapGoods();
            SurvivorChapterLuaBindingRunning().CreateMapGoods();
          })
      .Function(
          "ClearSurvivorMapGoods",
          +[](SurvivorMapCreator&) { SurvivorChapterLuaBindingRunning().ClearSurvivorMapGoods(); })
      .Function(
          "GetRandomPointsAtEdge",
          +[](SurvivorMapCreator&, int32_t count, float offsetCorner, float edge) {
            return SurvivorChapterLuaBindingRunning().GetRandomPointsAtEdge(count, offsetCorner, edge);
          })
      .Function(
          "CreateSurvivorExpObj", +[](SurvivorMapCreator&) {})
      .Property<std::optional<int32_t>>(
          "maxBatchSpawnCount",
          +[](SurvivorMapCreator&) { return Read<int32_t>(+[](SurvivorChapter& r) { return r.maxBatchSpawnCount; }); },
          +[](SurvivorMapCreator&, std::optional<int32_t> v) {
            // The right side of an assignment is evaluated first, so nil throws before the chapter
            // is looked up and the old value stays. The two time fields below behave alike;
            // TotalWave, being a call, looks for the run first.
            SurvivorChapterLuaBindingRunning().maxBatchSpawnCount = Need(v);
          })
      .Property<std::optional<float>>(
          "minAwardMonsterTime",
          +[](SurvivorMapCreator&) { return Read<float>(+[](SurvivorChapter& r) { return r.minAwardMonsterTime; }); },
          +[](SurvivorMapCreator&, std::optional<float> v) {
            SurvivorChapterLuaBindingRunning().minAwardMonsterTime = Need(v);
          })
      .Property<std::optional<float>>(
          "maxAwardMonsterTime",
          +[](SurvivorMapCreator&) { return Read<float>(+[](SurvivorChapter& r) { return r.maxAwardMonsterTime; }); },
          +[](SurvivorMapCreator&, std::optional<float> v) {
            SurvivorChapterLuaBindingRunning().maxAwardMonsterTime = Need(v);
          });
  // The flags go onto a class entry that must already exist under this name. Without it only the
  // two flags are left out, as the MapCreator bindings above are already in place.
  engine::LuaClassInfo* logic = engine::LuaObjects::FindNamed("GameLogic");
  if (logic == nullptr) return;
  using engine::detail::StaticPropertyOf;
  logic->staticFields["IsWaveClearMonster"] = std::make_unique<StaticPropertyOf<bool>>(&WaveClear, &SetWaveClear);
  logic->staticFields["IsRemoveOutSideMonsterClose"] =
      std::make_unique<StaticPropertyOf<bool>>(&RemoveOutsideClose, &SetRemoveOutsideClose);
});

}  // namespace
