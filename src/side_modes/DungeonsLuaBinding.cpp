// The scripts' classes of the dungeon runs: the run holder's accessors
// ReleaseManager:CrystalDungeon(), :GoldDungeon() and :MaterialDungeon(),
// each the running dungeon of that kind (nil outside one, and nil again
// once the run has ended), and the operations and settings of the material
// dungeon that its result screen and the scripts use.
#include "battle/ReleaseManager.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaVectorValue.h"
#include "side_modes/CrystalDungeon.h"
#include "side_modes/GoldDungeon.h"
#include "side_modes/MaterialDungeon.h"

namespace {

// The running dungeon of kind Run, handed to the scripts as a handle that
// answers only while that run goes on.
template <class Run>
struct RunningDungeon {
  Run* run = nullptr;
};

template <class Run>
RunningDungeon<Run> Running(ReleaseManager&) {
  return {dynamic_cast<Run*>(SurvivorChapter::Current())};
}

}  // namespace

namespace engine {

template <class Run>
struct LuaValue<RunningDungeon<Run>> {
  static void Push(lua_State* L, const RunningDungeon<Run>& d) {
    if (d.run == nullptr) {
      lua_pushnil(L);
      return;
    }
    LuaBinding::PushHandle<Run>(
        L, [run = d.run]() -> Run* { return dynamic_cast<Run*>(SurvivorChapter::Current()) == run ? run : nullptr; });
  }
  static bool Read(lua_State*, int, RunningDungeon<Run>&, std::string& problem) {
    problem = "the dungeon is read-only";
    return false;
  }
};

}  // namespace engine

namespace {

const bool kReleaseDungeonsFace = ScriptBindings::Face("ReleaseManager", "CrystalDungeon GoldDungeon MaterialDungeon");
const bool kMaterialFace = ScriptBindings::Face("MaterialDungeon", R"(
  CreateBatchMonsters DoNext IsFinalWave GetRandomPointsInOppositeCorners GetRandomPointsAtEdge
  GetEliteMonsterKillCount GetBossKillCount
  -- settings
  minAwardMonsterTime maxAwardMonsterTime currentBatch totalWave randomMosnterTime maxBatchSpawnCount
)");

const bool kDungeonBindings = ScriptBindings::Add("Dungeons", [] {
  using engine::LuaBinding;
  using M = MaterialDungeon;
  // The crystal and gold dungeons show the scripts no operation of their own.
  LuaBinding::Class<CrystalDungeon>("CrystalDungeon");
  LuaBinding::Class<GoldDungeon>("GoldDungeon");
  LuaBinding::Class<M>("MaterialDungeon")
      .Function(
          "CreateBatchMonsters", +[](M& m) { m.Loop().CreateBatchMonsters(); })
      .Function(
          "DoNext", +[](M& m) { m.Loop().DoNext(); })
      .Function(
          "IsFinalWave", +[](M& m) { return m.Loop().IsFinalWave(); })
      .Method("GetRandomPointsInOppositeCorners", &M::GetRandomPointsInOppositeCorners)
      .Method("GetRandomPointsAtEdge", &M::GetRandomPointsAtEdge)
      .Method("GetEliteMonsterKillCount", &M::GetEliteMonsterKillCount)
      .Method("GetBossKillCount", &M::GetBossKillCount)
      .Property<float>(
          "minAwardMonsterTime", +[](M& m) { return m.minAwardMonsterTime; },
          +[](M& m, float v) { m.minAwardMonsterTime = v; })
      .Property<float>(
          "maxAwardMonsterTime", +[](M& m) { return m.maxAwardMonsterTime; },
          +[](M& m, float v) { m.maxAwardMonsterTime = v; })
      .Property<int32_t>(
          "currentBatch", +[](M& m) { return m.Loop().currentBatch; },
          +[](M& m, int32_t v) { m.Loop().currentBatch = v; })
      // The loop keeps its own count once it has read it, so both change.
      .Property<int32_t>(
          "totalWave", +[](M& m) { return m.totalWave; },
          +[](M& m, int32_t v) {
            m.totalWave = v;
            m.Loop().SetTotalWave(v);
          })
      .Property<int32_t>(
          "randomMosnterTime", +[](M& m) { return m.Loop().randomMosnterTime; },
          +[](M& m, int32_t v) { m.Loop().randomMosnterTime = v; })
      .Property<int32_t>(
          "maxBatchSpawnCount", +[](M& m) { return m.maxBatchSpawnCount; },
          +[](M& m, int32_t v) { m.maxBatchSpawnCount = v; });
  LuaBinding::Class<ReleaseManager>("ReleaseManager")
      .Function("CrystalDungeon", &Running<CrystalDungeon>)
      .Function("GoldDungeon", &Running<GoldDungeon>)
      .Function("MaterialDungeon", &Running<MaterialDungeon>);
});

}  // namespace
