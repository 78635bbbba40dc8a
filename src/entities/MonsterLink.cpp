#include "entities/MonsterLink.h"

#include "entities/EntityParts.h"
#include "platform/core/ResetRegistry.h"

namespace {

SurvivorDropCounters& Counters() {
  static SurvivorDropCounters counters;
  return counters;
}

MonsterLink::Hooks Defaults() {
  MonsterLink::Hooks h;
  h.MakeMoveControl = [](EntityBase&) { return std::unique_ptr<EntityMoveControl>(); };
  h.MakeAttackControl = [](EntityBase&) { return std::unique_ptr<EntityAttackControl>(); };
  h.Registry = []() -> EntityManager* { return nullptr; };
  h.BattleNode = []() -> engine::Transform* { return nullptr; };
  h.BulletNode = []() -> engine::Transform* { return nullptr; };
  h.UIRootNode = []() -> engine::Transform* { return nullptr; };
  h.PoolNode = []() -> engine::Transform* { return nullptr; };
  h.SubscribeRoomChange = [](std::function<void()>) { return int32_t{0}; };
  h.UnsubscribeRoomChange = [](int32_t) {};
  h.PlayEffectAt = [](int32_t, engine::Vector3) {};
  h.CreateBullet = [](EntityBase&, int32_t, engine::Transform*, float) {};
  h.EntityPath = [](int32_t) { return std::string(); };
  h.RoomRunning = [] { return true; };
  h.DoorOpen = [] { return false; };
  h.HasRoomSequencer = [] { return false; };
  h.CheckOpenDoor = [] {};
  h.dotLogStrMsg = [](int32_t, const std::string&) {};
  h.CurrentRoomID = [] { return 0; };
  h.RunKind = [] { return MonsterRunKind::Main; };
  h.HasModeData = [] { return true; };
  h.ChallengeDropExp = [] { return true; };
  h.MonsterTmxAttributes = [] { return std::vector<std::string>{}; };
  h.CurrentWave = [] { return std::optional<MonsterWave>(); };
  h.WaveAttributes = [] { return std::optional<std::vector<std::string>>(); };
  h.IsFinalWave = [] { return false; };
  h.GoldOutputRate = [] { return std::optional<float>(); };
  h.SurvivorCounters = []() -> SurvivorDropCounters& { return Counters(); };
  h.DropBombs = [] { return std::vector<int32_t>{}; };
  h.DropAgentias = [] { return std::vector<int32_t>{}; };
  h.GetGoldList = [](int32_t) { return std::vector<BattleDropData>{}; };
  h.GetExpList = [](int32_t) { return std::vector<BattleDropData>{}; };
  h.CreateGoods = [](const std::vector<BattleDropData>&, engine::Vector3, float) {};
  h.MakeDrop = [](MonsterDrop::Kind) { return std::make_unique<MonsterDrop>(); };
  h.AddKillBoss = [](int32_t) {};
  h.AddKillMonsters = [](int32_t) {};
  h.AddEnemyCount = [](int32_t) {};
  h.GetMaxHP = [](int32_t) { return int64_t{0}; };
  h.SendHitBody = [](EntityBase*, EntityBase*, int64_t, int32_t) {};
  h.SendHitSkill = [](EntityBase*, EntityBase*, int64_t) {};
  h.bossDiffHpFx = [] { return 0.0f; };
  h.monsterDiffHpAdd = [] { return 0.0f; };
  h.DDAMonsterHP = [] { return 0.0f; };
  h.DDAMonsterATK = [] { return 0.0f; };
  h.DDABossHP = [] { return 0.0f; };
  h.DDABossATK = [] { return 0.0f; };
  h.PrefString = [](std::string_view) { return std::string(); };
  h.PrefInt = [](std::string_view) { return 0; };
  h.AddBossMaxHP = [](int64_t, EntityBase&) {};
  h.InitStrenghMesh = [](engine::GameObject&, EntityBase&) {};
  h.PlayDeathFling = [](EntityBase&) { return -1.0f; };
  h.EnsureSquash = [](EntityBase&) {};
  h.ResetDeathFling = [](EntityBase&) {};
  return h;
}

const engine::ResetRegistry::Entry kReset("MonsterLink", &MonsterLink::Reset);

}  // namespace

MonsterLink::Hooks& MonsterLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void MonsterLink::Reset() {
  Counters() = SurvivorDropCounters{};
  Get() = Defaults();
}
