// The hero link's defaults: nothing or a neutral answer for every hook.
#include "entities/HeroLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {

// Gives every hook a callable, because calling an empty std::function throws
// std::bad_function_call. A hook added to the struct needs its line here too, or a hero running
// without a battle would hit that exception. The string passed along names the header and the
// hook.
HeroLink::Hooks Defaults() {
  HeroLink::Hooks h;
  h.CanReborn = engine::StandIn("entities/HeroLink.h:CanReborn", [] { return false; });
  h.UseReborn = engine::StandIn("entities/HeroLink.h:UseReborn", [] {});
  h.CurrentStage = engine::StandIn("entities/HeroLink.h:CurrentStage", [] { return 0; });
  h.IsMaterialDungeon = engine::StandIn("entities/HeroLink.h:IsMaterialDungeon", [] { return false; });
  h.IsCrystalDungeon = engine::StandIn("entities/HeroLink.h:IsCrystalDungeon", [] { return false; });
  h.FromMainChapters = engine::StandIn("entities/HeroLink.h:FromMainChapters", [] { return false; });
  h.NextHero = engine::StandIn("entities/HeroLink.h:NextHero", [] { return false; });
  h.HeroIndex = engine::StandIn("entities/HeroLink.h:HeroIndex", [] { return 0; });
  h.SwitchPlayer = engine::StandIn("entities/HeroLink.h:SwitchPlayer", [](EntityHero&) {});
  h.SetWin = engine::StandIn("entities/HeroLink.h:SetWin", [](bool) {});
  h.Task = engine::StandIn("entities/HeroLink.h:Task", [](EntityHero&) {});
  h.SnapshotUpdateHP = engine::StandIn("entities/HeroLink.h:SnapshotUpdateHP", [](int64_t) {});
  // A neutral factor: 1.0 stands for the full share, where 0 would leave nothing.
  h.SnapshotRebornHpPercent = engine::StandIn("entities/HeroLink.h:SnapshotRebornHpPercent", [] { return 1.0f; });
  h.SnapshotSetHaveBattle = engine::StandIn("entities/HeroLink.h:SnapshotSetHaveBattle", [](bool, bool) {});
  h.SnapshotUpdateExp = engine::StandIn("entities/HeroLink.h:SnapshotUpdateExp", [](float) {});
  h.SnapshotUpdateLevel = engine::StandIn("entities/HeroLink.h:SnapshotUpdateLevel", [](int32_t) {});
  // Experience 0 and level 1 belong together as the state of a run that has no progress; the
  // learned skills below are likewise an empty list.
  h.SnapshotExp = engine::StandIn("entities/HeroLink.h:SnapshotExp", [] { return 0.0f; });
  h.SnapshotLevel = engine::StandIn("entities/HeroLink.h:SnapshotLevel", [] { return 1; });
  h.SnapshotLearnedSkills =
      engine::StandIn("entities/HeroLink.h:SnapshotLearnedSkills", [] { return std::vector<int32_t>{}; });
  h.SnapshotSetFinished = engine::StandIn("entities/HeroLink.h:SnapshotSetFinished", [] {});
  h.SnapshotSendData = engine::StandIn("entities/HeroLink.h:SnapshotSendData", [](int32_t) {});
  h.SnapshotDeInit = engine::StandIn("entities/HeroLink.h:SnapshotDeInit", [] {});
  h.HasRoomSequencer = engine::StandIn("entities/HeroLink.h:HasRoomSequencer", [] { return false; });
  h.PlayerHitted = engine::StandIn("entities/HeroLink.h:PlayerHitted", [](int64_t) {});
  h.PlayerDead = engine::StandIn("entities/HeroLink.h:PlayerDead", [] {});
  h.CurrentRoomId = engine::StandIn("entities/HeroLink.h:CurrentRoomId", [] { return 0; });
  h.MaxLayer = engine::StandIn("entities/HeroLink.h:MaxLayer", [] { return 0; });
  // False here and for IsBattleLoad below, so neither hook reports an open way onward until the
  // battle fills them.
  h.CanOpenDoor = engine::StandIn("entities/HeroLink.h:CanOpenDoor", [] { return false; });
  h.RoomUpdateBattleIn = engine::StandIn("entities/HeroLink.h:RoomUpdateBattleIn", [] {});
  h.IsBattleLoad = engine::StandIn("entities/HeroLink.h:IsBattleLoad", [] { return false; });
  h.SetRoomState = engine::StandIn("entities/HeroLink.h:SetRoomState", [](int32_t) {});
  h.EnterDoor = engine::StandIn("entities/HeroLink.h:EnterDoor", [] {});
  h.JoyEnable = engine::StandIn("entities/HeroLink.h:JoyEnable", [](bool) {});
  h.PlayMonsterSkill = engine::StandIn("entities/HeroLink.h:PlayMonsterSkill", [](int32_t, engine::Vector3) {});
  h.PlayGetGoods = engine::StandIn("entities/HeroLink.h:PlayGetGoods", [](int32_t, engine::Vector3) {});
  h.SendDeadLayer = engine::StandIn("entities/HeroLink.h:SendDeadLayer", [](int32_t) {});
  h.AddEquip = engine::StandIn("entities/HeroLink.h:AddEquip", [](const std::any&) {});
  return h;
}

}  // namespace

HeroLink::Hooks& HeroLink::Get() {
  // Built on the first call, so code running during static initialisation can use the hooks
  // whatever the order of the source files. The reference is mutable and shared: a hook assigned
  // through it changes for every caller.
  static Hooks hooks = Defaults();
  return hooks;
}

// Assigns into the same object, so references from Get() stay valid but see the defaults again.
// Hooks set earlier are dropped together with whatever they captured, and a std::function copied
// out beforehand keeps its old target.
void HeroLink::Reset() { Get() = Defaults(); }

namespace {
// Hands Reset to the registry during static initialisation, so this object has to exist even
// though no code refers to it.
const engine::ResetRegistry::Entry kReset("entities.HeroLink", &HeroLink::Reset);
}  // namespace
