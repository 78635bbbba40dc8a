// The hero link's defaults: scripts through the scripts' entry, preferences
// from the encrypted store, the registry by its scene object, and nothing or
// a neutral answer for every other hook.
#include "entities/HeroLink.h"

#include "entities/EntityManager.h"
#include "entities/EntityParts.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/GameObject.h"

namespace {

HeroLink::Hooks Defaults() {
  HeroLink::Hooks h;
  h.ScriptMessage = [](std::string_view json) { LuaClient::loadLuaFunc(json); };
  h.ScriptMessageBool = [](std::string_view json, bool v) { LuaClient::loadLuaFunc(json, v); };
  h.ScriptMessageInt = [](std::string_view json, int32_t v) { LuaClient::loadLuaFunc(json, v); };
  h.SendNotification = [](const std::string&, const std::any&) {};
  h.AdLog = [](std::string_view) {};
  h.ShowLoading = [](int32_t, const std::function<void()>&, const std::function<void()>&,
                     const std::function<void()>&) {};
  h.ShowGuideUI = [] {};
  h.Registry = []() -> EntityManager* {
    engine::GameObject* o = engine::GameObject::Find("EntityManager");
    return o != nullptr ? o->GetComponent<EntityManager>() : nullptr;
  };
  h.MakeMoveControl = [](EntityHero&) { return std::unique_ptr<EntityMoveControl>(); };
  h.MakeAttackControl = [](EntityHero&) { return std::unique_ptr<EntityAttackControl>(); };
  h.MoveEnd = [](EntityHero&) {};
  h.AttackReset = [](EntityHero&) {};
  h.AnimatorReborn = [](EntityHero&) {};
  h.ToggleAttackForbidden = [](EntityHero&) {};
  h.AttackUpdate = [](EntityHero&) {};
  h.MoveUpdate = [](EntityHero&) {};
  h.MakeAutoPilot = [](EntityHero&) { return std::unique_ptr<HeroAutoPilot>(); };
  h.RunStartStep = [](EntityHero&, std::string_view) {};
  h.WornWeapon = [] { return 0; };
  h.PetEnergyByChapter = [](bool) { return 100; };
  h.Integral = [] { return 0.0f; };
  h.SetExtBabyAutoAttack = [](bool) {};
  h.PrefInt = [](std::string_view key, int32_t def) { return PlayerPrefsEncrypt::GetInt(key, def); };
  h.CanReborn = [] { return false; };
  h.UseReborn = [] {};
  h.CurrentStage = [] { return 0; };
  h.IsMaterialDungeon = [] { return false; };
  h.IsCrystalDungeon = [] { return false; };
  h.FromMainChapters = [] { return false; };
  h.NextHero = [] { return false; };
  h.HeroIndex = [] { return 0; };
  h.SwitchPlayer = [](EntityHero&) {};
  h.SetWin = [](bool) {};
  h.Task = [](EntityHero&) {};
  h.SnapshotUpdateHP = [](int64_t) {};
  h.SnapshotRebornHpPercent = [] { return 1.0f; };
  h.SnapshotSetHaveBattle = [](bool, bool) {};
  h.SnapshotUpdateExp = [](float) {};
  h.SnapshotUpdateLevel = [](int32_t) {};
  h.SnapshotExp = [] { return 0.0f; };
  h.SnapshotLevel = [] { return 1; };
  h.SnapshotLearnedSkills = [] { return std::vector<int32_t>{}; };
  h.SnapshotSetFinished = [] {};
  h.SnapshotSendData = [](int32_t) {};
  h.SnapshotDeInit = [] {};
  h.HasRoomSequencer = [] { return false; };
  h.PlayerHitted = [](int64_t) {};
  h.PlayerDead = [] {};
  h.CurrentRoomId = [] { return 0; };
  h.MaxLayer = [] { return 0; };
  h.CanOpenDoor = [] { return false; };
  h.RoomUpdateBattleIn = [] {};
  h.IsBattleLoad = [] { return false; };
  h.SetRoomState = [](int32_t) {};
  h.EnterDoor = [] {};
  h.SetCameraPosition = [](engine::Vector3) {};
  h.SetCameraFollowSpeed = [](float) {};
  h.ResetCameraSpeed = [] {};
  h.PoolParent = []() -> engine::GameObject* { return nullptr; };
  h.JoyEnable = [](bool) {};
  h.PlayWalk = [] {};
  h.StopWalk = [] {};
  h.PlayMonsterSkill = [](int32_t, engine::Vector3) {};
  h.PlayGetGoods = [](int32_t, engine::Vector3) {};
  h.SendDeadLayer = [](int32_t) {};
  h.AddEquip = [](const std::any&) {};
  return h;
}

}  // namespace

HeroLink::Hooks& HeroLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void HeroLink::Reset() { Get() = Defaults(); }
