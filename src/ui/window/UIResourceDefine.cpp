/*
 * Holds the fixed table that ties each listed window id to its mediator's class name, layer,
 * pop-up flag and state, and answers lookups on it. Find goes by id, while GetWindowLayerType and
 * GetWindowPop go by class name, which is what WindowMediator has at hand when it picks a parent
 * node and decides on a frame. The table is built once and does not change afterwards, and each
 * lookup walks it from the top. The lookups by name fall back to a default, so a name without a
 * row raises no error here.
 */
#include "ui/window/UIResourceDefine.h"

// The function-local static is filled on the first call, so code that runs during static
// initialization can call this without depending on the order in which source files are
// initialized. The vector is const, so references to it and pointers to its rows stay valid until
// static objects are destroyed at exit.
const std::vector<std::pair<WindowID, UIResourceDefine::WindowData>>& UIResourceDefine::windowClass() {
  // A row reads id, class name, layer, isPop, State. WindowID_ShopSingle has eFront3, true, 2: its
  // panel sits in a pop-up frame under GameNode::m_Front3() and may open in the hub and in a run.
  // The layer does not imply the frame: WindowID_BoxOpenOne is also on eFront3 but has false, so
  // its panel hangs directly on that node. The class name must equal the mediator's name and
  // cannot be derived from the id: WindowID_Producer goes with "ProducterMediator".
  static const std::vector<std::pair<WindowID, WindowData>> rows = {
      {WindowID::WindowID_Main, {"MainModuleMediator", WindowMediator::LayerType::eRoot, false, 0}},
      {WindowID::WindowID_Battle, {"BattleModuleMediator", WindowMediator::LayerType::eInGame, false, 1}},
      {WindowID::WindowID_BoxChoose, {"BoxChooseMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_GameOver, {"GameOverModuleMediator", WindowMediator::LayerType::eInGame, false, 1}},
      {WindowID::WindowID_Loading, {"LoadingModuleMediator", WindowMediator::LayerType::eFrontMask, false, 0}},
      {WindowID::WindowID_Setting, {"SettingMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_ChangeAccount, {"ChangeAccountMediator", WindowMediator::LayerType::eFrontMask, true, 2}},
      {WindowID::WindowID_Char, {"CharModuleMediator", WindowMediator::LayerType::eRoot, false, 0}},
      {WindowID::WindowID_Mask, {"MaskModuleMediator", WindowMediator::LayerType::eFrontMask, false, 2}},
      {WindowID::WindowID_Guide, {"GuideModuleMediator", WindowMediator::LayerType::eFront2, false, 0}},
      {WindowID::WindowID_ChooseSkill, {"ChooseSkillModuleMediator", WindowMediator::LayerType::eInGame, false, 1}},
      {WindowID::WindowID_GameTurnTable, {"GameTurnTableMediator", WindowMediator::LayerType::eInGame, false, 1}},
      {WindowID::WindowID_GameThree, {"GameThreeMediator", WindowMediator::LayerType::eInGame, false, 1}},
      {WindowID::WindowID_EventAngel, {"EventAngelMediator", WindowMediator::LayerType::eInGame, false, 1}},
      {WindowID::WindowID_EventBlackShop, {"EventBlackShopMediator", WindowMediator::LayerType::eInGame, true, 4}},
      {WindowID::WindowID_EventFirstShop, {"EventFirstShopMediator", WindowMediator::LayerType::eInGame, true, 1}},
      {WindowID::WindowID_EventDemon, {"EventDemonMediator", WindowMediator::LayerType::eInGame, false, 1}},
      {WindowID::WindowID_EquipWear, {"EquipWearModuleMediator", WindowMediator::LayerType::eRoot, false, 0}},
      {WindowID::WindowID_EventChect1, {"EventChest1Mediator", WindowMediator::LayerType::eInGame, false, 1}},
      {WindowID::WindowID_BattleLoad, {"BattleLoadMediator", WindowMediator::LayerType::eFrontMask, false, 2}},
      {WindowID::WindowID_UnlockStage, {"UnlockStageMediator", WindowMediator::LayerType::eFront2, false, 0}},
      {WindowID::WindowID_PopWindow, {"PopWindowMediator", WindowMediator::LayerType::eFrontEvent, true, 2}},
      {WindowID::WindowID_Active, {"ActiveMediator", WindowMediator::LayerType::eRoot, false, 0}},
      {WindowID::WindowID_Pause, {"PauseModuleMediator", WindowMediator::LayerType::eInGame, true, 1}},
      {WindowID::WindowID_Rate, {"RateModuleMediator", WindowMediator::LayerType::eInGame, true, 1}},
      {WindowID::WindowID_Currency, {"CurrencyModuleMediator", WindowMediator::LayerType::eFront2, false, 3}},
      {WindowID::WindowID_EquipInfo, {"EquipInfoModuleMediator", WindowMediator::LayerType::eFrontEvent, true, 2}},
      {WindowID::WindowID_CurrencyEquip, {"CurrencyEquipMediator", WindowMediator::LayerType::eFront, false, 2}},
      {WindowID::WindowID_GoldBuy, {"GoldBuyMediator", WindowMediator::LayerType::eFrontEvent, true, 2}},
      {WindowID::WindowID_KeyBuy, {"KeyBuyMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_EquipCombine, {"EquipCombineMediator", WindowMediator::LayerType::eFront, false, 0}},
      {WindowID::WindowID_CurrencyBattleKey, {"CurrencyBattleKeyMediator", WindowMediator::LayerType::eRoot, false, 2}},
      {WindowID::WindowID_LevelUp, {"LevelUpMediator", WindowMediator::LayerType::eFrontEvent, true, 2}},
      {WindowID::WindowID_RewardShow, {"RewardShowMediator", WindowMediator::LayerType::eFront2, false, 0}},
      {WindowID::WindowID_EventRewardTurn, {"EventRewardTurnMediator", WindowMediator::LayerType::eInGame, true, 1}},
      {WindowID::WindowID_Login, {"LoginMediator", WindowMediator::LayerType::eFrontNet, false, 0}},
      {WindowID::WindowID_Card, {"CardModuleMediator", WindowMediator::LayerType::eRoot, false, 0}},
      {WindowID::WindowID_EquipCombineUp, {"EquipCombineUpMediator", WindowMediator::LayerType::eFront2, false, 0}},
      {WindowID::WindowID_AdHarvest, {"AdHarvestMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_BoxOpen, {"BoxOpenModuleMediator", WindowMediator::LayerType::eFront2, false, 0}},
      {WindowID::WindowID_CardLevelUp, {"CardLevelUpMediator", WindowMediator::LayerType::eFront2, false, 0}},
      {WindowID::WindowID_Challenge, {"ChallengeMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_BoxOpenOne, {"BoxOpenOneMediator", WindowMediator::LayerType::eFront3, false, 0}},
      {WindowID::WindowID_Achieve, {"AchieveMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_Mail, {"MailMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_MailInfo, {"MailInfoMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_Shop, {"ShopMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_ShopSingle, {"ShopSingleMediator", WindowMediator::LayerType::eFront3, true, 2}},
      {WindowID::WindowID_SettingDebug, {"SettingDebugMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_Language, {"LanguageMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_Producer, {"ProducterMediator", WindowMediator::LayerType::eFront2, true, 0}},
      {WindowID::WindowID_CheckBattleIn, {"CheckBattleInMediator", WindowMediator::LayerType::eFront2, false, 0}},
      {WindowID::WindowID_RewardSimple, {"RewardSimpleMediator", WindowMediator::LayerType::eFront3, true, 2}},
      {WindowID::WindowID_StageList, {"StageListMediator", WindowMediator::LayerType::eFront2, true, 0}},
      {WindowID::WindowID_LevelBox, {"LevelBoxMediator", WindowMediator::LayerType::eFront2, false, 0}},
      {WindowID::WindowID_StageBox, {"StageBoxMediator", WindowMediator::LayerType::eFront2, false, 0}},
      {WindowID::WindowID_NetDoing, {"NetDoingMediator", WindowMediator::LayerType::eFrontNet, false, 2}},
      {WindowID::WindowID_BattleReborn, {"BattleRebornMediator", WindowMediator::LayerType::eInGame, true, 1}},
      {WindowID::WindowID_PurchaseOK, {"PurChaseOKMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_GoldBuyActive, {"GoldBuyActiveMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_EventFirstGold, {"EventFirstGoldMediator", WindowMediator::LayerType::eInGame, false, 1}},
      {WindowID::WindowID_LayerBox, {"LayerBoxMediator", WindowMediator::LayerType::eFront, false, 0}},
      {WindowID::WindowID_VideoPlay, {"VideoMediator", WindowMediator::LayerType::eFrontMask, false, 0}},
      {WindowID::WindowID_EquipBuyInfo, {"EquipBuyInfoMediator", WindowMediator::LayerType::eInGame, true, 1}},
      {WindowID::WindowID_ForceUpdate, {"ForceUpdateMediator", WindowMediator::LayerType::eFrontMask, true, 2}},
      {WindowID::WindowID_PopWindowOne, {"PopWindowOneMediator", WindowMediator::LayerType::eFront3, true, 2}},
      {WindowID::WindowID_TestNotice, {"TestNoticeMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_BuyGoldSure, {"BuyGoldSureMediator", WindowMediator::LayerType::eFrontEvent, true, 0}},
      {WindowID::WindowID_EventAdTurnTable, {"EventAdTurnTableMediator", WindowMediator::LayerType::eInGame, true, 1}},
      // The stage's challenges, opened in a run by the scripts.
      {WindowID::WindowID_BattleAchieve, {"BattleAchieveMediator", WindowMediator::LayerType::eInGame, true, 1}},
      {WindowID::WindowID_BoxOpenSingle, {"BoxOpenSingleMediator", WindowMediator::LayerType::eFront2, false, 0}},
      {WindowID::WindowID_ServerAssert, {"ServerAssertMediator", WindowMediator::LayerType::eFrontMask, true, 2}},
      {WindowID::WindowID_AdInside, {"AdInsideMediator", WindowMediator::LayerType::eFrontMask, false, 3}},
  };
  return rows;
}

// The result points into the shared table, so the caller may keep it but must not delete it. For
// WindowID_Pause it gives the row with "PauseModuleMediator", eInGame, true and 1.
const UIResourceDefine::WindowData* UIResourceDefine::Find(WindowID id) {
  // The first match wins: a second row for the same id would never be reached here, though the two
  // lookups by class name could still find it.
  for (const auto& row : windowClass())
    if (row.first == id) return &row.second;
  // An id without a row has no default, unlike a class name, so the result must be checked before
  // it is used.
  return nullptr;
}

// WindowMediator::GetParent switches on this result to choose the layer node. For
// "LoadingModuleMediator" the walk stops at the fifth row and gives eFrontMask, so that panel goes
// under GameNode::m_FrontMask().
WindowMediator::LayerType UIResourceDefine::GetWindowLayerType(const std::string& className) {
  // The comparison is exact and case-sensitive: "PurChaseOKMediator" finds its row,
  // "PurchaseOKMediator" does not.
  for (const auto& row : windowClass())
    if (row.second.ClassName == className) return row.second.LayerType;
  // Listed windows use eRoot too, so the caller cannot tell a missing row from a real answer; a
  // panel with an unlisted name ends up under GameNode::m_UIMain().
  return WindowMediator::LayerType::eRoot;
}

// CreatePanel asks this once per panel it makes. Showing a cached panel again does not consult the
// table; OnRegister then goes by whether a frame is on record for the name.
bool UIResourceDefine::GetWindowPop(const std::string& className) {
  // The walk is the same as in GetWindowLayerType, so both answers come from one row:
  // "SettingMediator" gives eFrontEvent and true, "GuideModuleMediator" gives eFront2 and false.
  for (const auto& row : windowClass())
    if (row.second.ClassName == className) return row.second.isPop;
  // False means no frame, so with the eRoot default an unlisted name gets a plain panel directly
  // under the main node.
  return false;
}
