// The hero link's defaults: scripts through the scripts' entry, preferences
// from the encrypted store, the registry by its scene object, and nothing or
// the save's bag, stage and extra skill weights, the hero's own start-up
// installers, and nothing or a neutral answer for every other hook.
#include "entities/HeroLink.h"

#include <charconv>

#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/EntityParts.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"
#include "save/snapshot/BattleInBase.h"
#include "tables/generated/LocalModels.h"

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
  h.RunStartStep = [](EntityHero& hero, std::string_view step) { hero.RunStartStepDefault(step); };
  h.WornWeapon = [] { return 0; };
  h.PetEnergyByChapter = [](bool) { return 100; };
  h.Integral = [] { return 0.0f; };
  h.SetExtBabyAutoAttack = [](bool) {};
  h.PrefInt = [](std::string_view key, int32_t def) { return PlayerPrefsEncrypt::GetInt(key, def); };
  h.PrefString = [](std::string_view key, std::string_view def) { return PlayerPrefsEncrypt::GetString(key, def); };
  h.SetPrefInt = [](std::string_view key, int32_t v) { PlayerPrefsEncrypt::SetInt(key, v); };
  h.CurHeroId = [] {
    const std::string text = PlayerPrefsEncrypt::GetString("heroId", "111010");
    int32_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    return ec == std::errc() && end == text.data() + text.size() ? id : 111010;
  };
  h.IsGoldDungeon = [] { return false; };
  h.PlayerStage = [] {
    LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
    return save != nullptr && save->mStage != nullptr ? save->Stage_GetStage() : 1;
  };
  h.AddStageTry = [](int32_t stage) {
    LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
    if (save == nullptr || save->mBattleIn == nullptr) return 0;
    const int32_t tries = ++save->mBattleIn->stageTryCountList[stage];
    save->mBattleIn->Refresh();
    return tries;
  };
  h.InitSkillWeightPlus = [](int32_t tries, bool survivor) {
    LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
    if (save == nullptr || save->mBattleIn == nullptr) return;
    save->mBattleIn->skillWeightPlusList.clear();
    if (tries > 0) save->mBattleIn->InitSkillWeightPlusList(tries, survivor);
  };
  h.SkillWeightPlus = [](int32_t skillId) {
    LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
    return save != nullptr && save->mBattleIn != nullptr ? save->GetSkillWeightPlusById(skillId) : 0;
  };
  h.SkillRanInfo = [](int32_t stage) {
    // Chapter rows are numbered from 100 on.
    auto* model = TableTool::LocalModelManager::Instance().Stage_Level_stagechapter();
    const auto* row = model != nullptr ? model->GetBeanById(100 + stage) : nullptr;
    return row != nullptr ? row->SkillRanInfo : std::vector<std::string>{};
  };
  h.EquipSkillInBattle = [](EntityHero&) {};
  h.BagItems = [] {
    std::vector<HeroBagItem> items;
    LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
    if (save == nullptr || save->mEquip == nullptr) return items;
    const auto& equip = *save->mEquip;
    for (const auto& one : equip.list) {
      HeroBagItem item{one.UniqueID, one.EquipID, one.RowID, one.Level, 0};
      for (std::size_t slot = 0; slot < equip.wears.size(); ++slot)
        if (equip.wears[slot].has_value() && *equip.wears[slot] == one.UniqueID && !one.UniqueID.empty())
          item.Location = static_cast<int32_t>(slot) + 1;
      items.push_back(std::move(item));
    }
    return items;
  };
  h.EquipSkills = [] {
    std::vector<int32_t> skills;
    LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
    if (save == nullptr || save->mEquip == nullptr) return skills;
    for (const auto& wear : save->mEquip->wears) {
      if (!wear.has_value()) continue;
      const LocalSaveParts::EquipOne* one = save->mEquip->GetEquipByUniqueID(*wear);
      if (one == nullptr) continue;
      for (int32_t id : one->GetSkills()) skills.push_back(id);
    }
    return skills;
  };
  h.WearCards = [] { return std::vector<std::pair<int32_t, int32_t>>{}; };
  h.EditorTest = [] { return std::pair<std::string, int32_t>{}; };
  h.SetDoubleClick = [](std::function<void()>) {};
  h.MakeSuperSkill = [](int32_t) { return std::unique_ptr<HeroSuperSkill>(); };
  h.SetHeroDetailData = [](const std::string&) {};
  h.MyEquipID = [] { return 0; };
  h.SetMyEquipID = [](int32_t) {};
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

namespace {
const engine::ResetRegistry::Entry kReset("entities.HeroLink", &HeroLink::Reset);
}  // namespace
