/*
 * Holds one table of callbacks through which monsters reach the battle and the rooms, with a
 * default in every slot. Get() hands out that table by reference, so an installer replaces a hook
 * by assigning to its member, and a caller picks up whatever is installed at the moment of the
 * call. Reset() puts a newly built default table in its place. The survivor counters live outside
 * the table and are reached through a hook that returns a reference, so Reset() clears them
 * separately.
 */
#include "entities/MonsterLink.h"

#include "entities/EntityParts.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {

// The one counter object behind the default SurvivorCounters hook. It is made on the first call
// and keeps its address, so a reference obtained earlier stays good after Reset(), which only
// overwrites the values.
SurvivorDropCounters& Counters() {
  static SurvivorDropCounters counters;
  return counters;
}

// Builds a new table on each call: once for the first Get() and again for each Reset(). A hook
// added to the struct needs its line here too, since an empty std::function throws when called.
MonsterLink::Hooks Defaults() {
  MonsterLink::Hooks h;
  h.MakeMoveControl = engine::StandIn("entities/MonsterLink.h:MakeMoveControl",
                                      [](EntityBase&) { return std::unique_ptr<EntityMoveControl>(); });
  h.MakeAttackControl = engine::StandIn("entities/MonsterLink.h:MakeAttackControl",
                                        [](EntityBase&) { return std::unique_ptr<EntityAttackControl>(); });
  // The return type is spelled out because a lambda returning a bare nullptr would deduce
  // std::nullptr_t instead of the pointer type.
  h.Registry = engine::StandIn("entities/MonsterLink.h:Registry", []() -> EntityManager* { return nullptr; });
  h.BattleNode = engine::StandIn("entities/MonsterLink.h:BattleNode", []() -> engine::Transform* { return nullptr; });
  h.BulletNode = engine::StandIn("entities/MonsterLink.h:BulletNode", []() -> engine::Transform* { return nullptr; });
  h.UIRootNode = engine::StandIn("entities/MonsterLink.h:UIRootNode", []() -> engine::Transform* { return nullptr; });
  h.PoolNode = engine::StandIn("entities/MonsterLink.h:PoolNode", []() -> engine::Transform* { return nullptr; });
  h.SubscribeRoomChange =
      engine::StandIn("entities/MonsterLink.h:SubscribeRoomChange", [](std::function<void()>) { return int32_t{0}; });
  h.UnsubscribeRoomChange = engine::StandIn("entities/MonsterLink.h:UnsubscribeRoomChange", [](int32_t) {});
  h.PlayEffectAt = engine::StandIn("entities/MonsterLink.h:PlayEffectAt", [](int32_t, engine::Vector3) {});
  h.CreateBullet =
      engine::StandIn("entities/MonsterLink.h:CreateBullet", [](EntityBase&, int32_t, engine::Transform*, float) {});
  h.EntityPath = engine::StandIn("entities/MonsterLink.h:EntityPath", [](int32_t) { return std::string(); });
  h.RoomRunning = engine::StandIn("entities/MonsterLink.h:RoomRunning", [] { return true; });
  h.DoorOpen = engine::StandIn("entities/MonsterLink.h:DoorOpen", [] { return false; });
  h.HasRoomSequencer = engine::StandIn("entities/MonsterLink.h:HasRoomSequencer", [] { return false; });
  h.CheckOpenDoor = engine::StandIn("entities/MonsterLink.h:CheckOpenDoor", [] {});
  h.dotLogStrMsg = engine::StandIn("entities/MonsterLink.h:dotLogStrMsg", [](int32_t, const std::string&) {});
  h.CurrentRoomID = engine::StandIn("entities/MonsterLink.h:CurrentRoomID", [] { return 0; });
  h.RunKind = engine::StandIn("entities/MonsterLink.h:RunKind", [] { return MonsterRunKind::Main; });
  h.HasModeData = engine::StandIn("entities/MonsterLink.h:HasModeData", [] { return true; });
  h.ChallengeDropExp = engine::StandIn("entities/MonsterLink.h:ChallengeDropExp", [] { return true; });
  h.MonsterTmxAttributes =
      engine::StandIn("entities/MonsterLink.h:MonsterTmxAttributes", [] { return std::vector<std::string>{}; });
  h.CurrentWave = engine::StandIn("entities/MonsterLink.h:CurrentWave", [] { return std::optional<MonsterWave>(); });
  // Two kinds of nothing are kept apart: an empty optional means there is no wave or room to ask,
  // while a present but empty list means one that has no attributes.
  h.WaveAttributes = engine::StandIn("entities/MonsterLink.h:WaveAttributes",
                                     [] { return std::optional<std::vector<std::string>>(); });
  h.IsFinalWave = engine::StandIn("entities/MonsterLink.h:IsFinalWave", [] { return false; });
  h.GoldOutputRate = engine::StandIn("entities/MonsterLink.h:GoldOutputRate", [] { return std::optional<float>(); });
  // Without the explicit reference return type the lambda would return a copy, and counts added
  // through the hook would never reach Counters().
  h.SurvivorCounters =
      engine::StandIn("entities/MonsterLink.h:SurvivorCounters", []() -> SurvivorDropCounters& { return Counters(); });
  h.DropBombs = engine::StandIn("entities/MonsterLink.h:DropBombs", [] { return std::vector<int32_t>{}; });
  h.DropAgentias = engine::StandIn("entities/MonsterLink.h:DropAgentias", [] { return std::vector<int32_t>{}; });
  h.GetGoldList =
      engine::StandIn("entities/MonsterLink.h:GetGoldList", [](int32_t) { return std::vector<BattleDropData>{}; });
  h.GetExpList =
      engine::StandIn("entities/MonsterLink.h:GetExpList", [](int32_t) { return std::vector<BattleDropData>{}; });
  h.CreateGoods = engine::StandIn("entities/MonsterLink.h:CreateGoods",
                                  [](const std::vector<BattleDropData>&, engine::Vector3, float) {});
  // The plain base object serves for each kind; its methods return empty lists, so a caller gets a
  // usable strategy rather than null.
  h.MakeDrop = engine::StandIn("entities/MonsterLink.h:MakeDrop",
                               [](MonsterDrop::Kind) { return std::make_unique<MonsterDrop>(); });
  h.AddKillBoss = engine::StandIn("entities/MonsterLink.h:AddKillBoss", [](int32_t) {});
  h.AddKillMonsters = engine::StandIn("entities/MonsterLink.h:AddKillMonsters", [](int32_t) {});
  h.AddEnemyCount = engine::StandIn("entities/MonsterLink.h:AddEnemyCount", [](int32_t) {});
  h.GetMaxHP = engine::StandIn("entities/MonsterLink.h:GetMaxHP", [](int32_t) { return int64_t{0}; });
  h.SendHitBody =
      engine::StandIn("entities/MonsterLink.h:SendHitBody", [](EntityBase*, EntityBase*, int64_t, int32_t) {});
  h.SendHitSkill = engine::StandIn("entities/MonsterLink.h:SendHitSkill", [](EntityBase*, EntityBase*, int64_t) {});
  h.AddBossMaxHP = engine::StandIn("entities/MonsterLink.h:AddBossMaxHP", [](int64_t, EntityBase&) {});
  h.InitStrenghMesh =
      engine::StandIn("entities/MonsterLink.h:InitStrenghMesh", [](engine::GameObject&, EntityBase&) {});
  // Negative rather than 0, because 0 would read as a fling with no waiting time.
  h.PlayDeathFling = engine::StandIn("entities/MonsterLink.h:PlayDeathFling", [](EntityBase&) { return -1.0f; });
  h.EnsureSquash = engine::StandIn("entities/MonsterLink.h:EnsureSquash", [](EntityBase&) {});
  h.ResetDeathFling = engine::StandIn("entities/MonsterLink.h:ResetDeathFling", [](EntityBase&) {});
  return h;
}

// Constructed during static initialisation, this hands Reset to the registry under the class's
// name, with no call needed from elsewhere.
const engine::ResetRegistry::Entry kReset("MonsterLink", &MonsterLink::Reset);

}  // namespace

// The defaults are built on the first call only. The reference is mutable and stays valid for the
// whole run, but a copy of a hook taken from it does not follow later installs.
MonsterLink::Hooks& MonsterLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

// Drops all installed hooks at once, so whoever installed them must do so again. It must not run
// from inside a hook, because the assignment destroys the callable that is still executing.
void MonsterLink::Reset() {
  // Cleared by hand, since rebuilding the table only makes a new hook to the same counters.
  Counters() = SurvivorDropCounters{};
  Get() = Defaults();
}
