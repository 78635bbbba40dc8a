// The hero link's defaults: scripts through the scripts' entry, the stored
// hero id from the encrypted preferences, the registry by its scene object, and nothing or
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
#include "platform/core/StandIn.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"
#include "save/snapshot/BattleInBase.h"
#include "tables/generated/LocalModels.h"

namespace {

HeroLink::Hooks Defaults() {
  HeroLink::Hooks h;
  h.ScriptMessage =
      engine::StandIn("entities/HeroLink.h:ScriptMessage", [](std::string_view json) { LuaClient::loadLuaFunc(json); });
  h.ScriptMessageBool = engine::StandIn("entities/HeroLink.h:ScriptMessageBool",
                                        [](std::string_view json, bool v) { LuaClient::loadLuaFunc(json, v); });
  h.ScriptMessageInt = engine::StandIn("entities/HeroLink.h:ScriptMessageInt",
                                       [](std::string_view json, int32_t v) { LuaClient::loadLuaFunc(json, v); });
  h.SendNotification =
      engine::StandIn("entities/HeroLink.h:SendNotification", [](const std::string&, const std::any&) {});
  h.AdLog = engine::StandIn("entities/HeroLink.h:AdLog", [](std::string_view) {});
  h.ShowLoading = engine::StandIn(
      "entities/HeroLink.h:ShowLoading",
      [](int32_t, const std::function<void()>&, const std::function<void()>&, const std::function<void()>&) {});
  h.ShowGuideUI = engine::StandIn("entities/HeroLink.h:ShowGuideUI", [] {});
  h.Registry = engine::StandIn("entities/HeroLink.h:Registry", []() -> EntityManager* {
    engine::GameObject* o = engine::GameObject::Find("EntityManager");
    return o != nullptr ? o->GetComponent<EntityManager>() : nullptr;
  });
  h.MakeAutoPilot = engine::StandIn("entities/HeroLink.h:MakeAutoPilot",
                                    [](EntityHero&) { return std::unique_ptr<HeroAutoPilot>(); });
  h.RunStartStep = engine::StandIn("entities/HeroLink.h:RunStartStep",
                                   [](EntityHero& hero, std::string_view step) { hero.RunStartStepDefault(step); });
  h.WornWeapon = engine::StandIn("entities/HeroLink.h:WornWeapon", [] { return 0; });
  h.PetEnergyByChapter = engine::StandIn("entities/HeroLink.h:PetEnergyByChapter", [](bool) { return 100; });
  h.Integral = engine::StandIn("entities/HeroLink.h:Integral", [] { return 0.0f; });
  h.SetExtBabyAutoAttack = engine::StandIn("entities/HeroLink.h:SetExtBabyAutoAttack", [](bool) {});
  h.CurHeroId = engine::StandIn("entities/HeroLink.h:CurHeroId", [] {
    const std::string text = PlayerPrefsEncrypt::GetString("heroId", "111010");
    int32_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    return ec == std::errc() && end == text.data() + text.size() ? id : 111010;
  });
  h.IsGoldDungeon = engine::StandIn("entities/HeroLink.h:IsGoldDungeon", [] { return false; });
  h.PlayerStage = engine::StandIn("entities/HeroLink.h:PlayerStage", [] {
    LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
    return save != nullptr && save->mStage != nullptr ? save->Stage_GetStage() : 1;
  });
  h.AddStageTry = engine::StandIn("entities/HeroLink.h:AddStageTry", [](int32_t stage) {
    LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
    if (save == nullptr || save->mBattleIn == nullptr) return 0;
    const int32_t tries = ++save->mBattleIn->stageTryCountList[stage];
    save->mBattleIn->Refresh();
    return tries;
  });
  h.InitSkillWeightPlus = engine::StandIn("entities/HeroLink.h:InitSkillWeightPlus", [](int32_t tries, bool survivor) {
    LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
    if (save == nullptr || save->mBattleIn == nullptr) return;
    save->mBattleIn->skillWeightPlusList.clear();
    if (tries > 0) save->mBattleIn->InitSkillWeightPlusList(tries, survivor);
  });
  h.SkillWeightPlus = engine::StandIn("entities/HeroLink.h:SkillWeightPlus", [](int32_t skillId) {
    LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
    return save != nullptr && save->mBattleIn != nullptr ? save->GetSkillWeightPlusById(skillId) : 0;
  });
  h.SkillRanInfo = engine::StandIn("entities/HeroLink.h:SkillRanInfo", [](int32_t stage) {
    // Chapter rows are numbered from 100 on.
    auto* model = TableTool::LocalModelManager::Instance().Stage_Level_stagechapter();
    const auto* row = model != nullptr ? model->GetBeanById(100 + stage) : nullptr;
    return row != nullptr ? row->SkillRanInfo : std::vector<std::string>{};
  });
  h.EquipSkillInBattle = engine::StandIn("entities/HeroLink.h:EquipSkillInBattle", [](EntityHero&) {});
  h.BagItems = engine::StandIn("entities/HeroLink.h:BagItems", [] {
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
  });
  h.EquipSkills = engine::StandIn("entities/HeroLink.h:EquipSkills", [] {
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
  });
  h.WearCards =
      engine::StandIn("entities/HeroLink.h:WearCards", [] { return std::vector<std::pair<int32_t, int32_t>>{}; });
  h.EditorTest = engine::StandIn("entities/HeroLink.h:EditorTest", [] { return std::pair<std::string, int32_t>{}; });
  h.SetDoubleClick = engine::StandIn("entities/HeroLink.h:SetDoubleClick", [](std::function<void()>) {});
  h.MakeSuperSkill =
      engine::StandIn("entities/HeroLink.h:MakeSuperSkill", [](int32_t) { return std::unique_ptr<HeroSuperSkill>(); });
  h.SetHeroDetailData = engine::StandIn("entities/HeroLink.h:SetHeroDetailData", [](const std::string&) {});
  h.MyEquipID = engine::StandIn("entities/HeroLink.h:MyEquipID", [] { return 0; });
  h.SetMyEquipID = engine::StandIn("entities/HeroLink.h:SetMyEquipID", [](int32_t) {});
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
