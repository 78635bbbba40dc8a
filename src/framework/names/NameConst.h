// The names under which the window mediators register with the mediator
// facade; each text equals its own name.
#pragma once

#include <array>
#include <string_view>

// Each name stands twice, as a constant and as an entry of All. A new one needs both, and the
// array size raised from 75 to 76. Raising the size but forgetting the entry still compiles and
// leaves an empty string_view at the end, while one entry too many fails to compile. The static
// constexpr members are implicitly inline, so the header can be included widely without duplicate
// definitions.
struct NameConst {
  // First here and so All[0]. A name inserted between others must take the same place in both
  // lists, and it shifts the index of those after it.
  static constexpr std::string_view MainModuleMediator = "MainModuleMediator";
  static constexpr std::string_view BattleModuleMediator = "BattleModuleMediator";
  static constexpr std::string_view BagModuleMediator = "BagModuleMediator";
  static constexpr std::string_view LoadingModuleMediator = "LoadingModuleMediator";
  static constexpr std::string_view GameOverModuleMediator = "GameOverModuleMediator";
  // Has no "Module" part, unlike its neighbours. Both forms are mixed throughout, so use the
  // constant and do not build a name from a pattern.
  static constexpr std::string_view SettingMediator = "SettingMediator";
  static constexpr std::string_view ChangeAccountMediator = "ChangeAccountMediator";
  static constexpr std::string_view CharModuleMediator = "CharModuleMediator";
  static constexpr std::string_view MaskModuleMediator = "MaskModuleMediator";
  static constexpr std::string_view SkillUpModuleMediator = "SkillUpModuleMediator";
  static constexpr std::string_view ChooseSkillModuleMediator = "ChooseSkillModuleMediator";
  static constexpr std::string_view GameTurnTableMediator = "GameTurnTableMediator";
  static constexpr std::string_view GameThreeMediator = "GameThreeMediator";
  static constexpr std::string_view EventAngelMediator = "EventAngelMediator";
  static constexpr std::string_view EventBlackShopMediator = "EventBlackShopMediator";
  // Differs from EventFirstGoldMediator further down in one word only.
  static constexpr std::string_view EventFirstShopMediator = "EventFirstShopMediator";
  static constexpr std::string_view EventDemonMediator = "EventDemonMediator";
  static constexpr std::string_view EquipWearModuleMediator = "EquipWearModuleMediator";
  // The digit is part of the text.
  static constexpr std::string_view EventChest1Mediator = "EventChest1Mediator";
  static constexpr std::string_view BattleLoadMediator = "BattleLoadMediator";
  static constexpr std::string_view UnlockStageMediator = "UnlockStageMediator";
  // PopWindowOneMediator starts with the same "PopWindow", so compare whole names and not
  // prefixes.
  static constexpr std::string_view PopWindowMediator = "PopWindowMediator";
  static constexpr std::string_view BoxChooseMediator = "BoxChooseMediator";
  static constexpr std::string_view ActiveMediator = "ActiveMediator";
  static constexpr std::string_view PauseModuleMediator = "PauseModuleMediator";
  static constexpr std::string_view RateModuleMediator = "RateModuleMediator";
  static constexpr std::string_view CurrencyModuleMediator = "CurrencyModuleMediator";
  static constexpr std::string_view CurrencyEquipMediator = "CurrencyEquipMediator";
  static constexpr std::string_view CurrencyBattleKeyMediator = "CurrencyBattleKeyMediator";
  static constexpr std::string_view EquipInfoModuleMediator = "EquipInfoModuleMediator";
  // Easily confused with GoldBuyActiveMediator and with BuyGoldSureMediator, where the words are
  // in the other order; the three are separate keys.
  static constexpr std::string_view GoldBuyMediator = "GoldBuyMediator";
  static constexpr std::string_view KeyBuyMediator = "KeyBuyMediator";
  static constexpr std::string_view EquipCombineMediator = "EquipCombineMediator";
  // CardLevelUpMediator ends in this whole text, so a search by suffix would find both.
  static constexpr std::string_view LevelUpMediator = "LevelUpMediator";
  static constexpr std::string_view RewardShowMediator = "RewardShowMediator";
  static constexpr std::string_view EventRewardTurnMediator = "EventRewardTurnMediator";
  static constexpr std::string_view LoginMediator = "LoginMediator";
  static constexpr std::string_view CardModuleMediator = "CardModuleMediator";
  static constexpr std::string_view EquipCombineUpMediator = "EquipCombineUpMediator";
  static constexpr std::string_view AdHarvestMediator = "AdHarvestMediator";
  static constexpr std::string_view BoxOpenModuleMediator = "BoxOpenModuleMediator";
  static constexpr std::string_view GuideModuleMediator = "GuideModuleMediator";
  static constexpr std::string_view CardLevelUpMediator = "CardLevelUpMediator";
  static constexpr std::string_view ChallengeMediator = "ChallengeMediator";
  // BoxOpenModuleMediator, BoxOpenOneMediator and BoxOpenSingleMediator are three different texts;
  // swapping one for another still compiles.
  static constexpr std::string_view BoxOpenOneMediator = "BoxOpenOneMediator";
  static constexpr std::string_view AchieveMediator = "AchieveMediator";
  static constexpr std::string_view MailMediator = "MailMediator";
  static constexpr std::string_view MailInfoMediator = "MailInfoMediator";
  // Also the tail of EventBlackShopMediator and EventFirstShopMediator, so only a full comparison
  // tells them apart.
  static constexpr std::string_view ShopMediator = "ShopMediator";
  static constexpr std::string_view ShopSingleMediator = "ShopSingleMediator";
  static constexpr std::string_view SettingDebugMediator = "SettingDebugMediator";
  static constexpr std::string_view LanguageMediator = "LanguageMediator";
  // The spelling "Producter" is part of the key: a text written as "ProducerMediator" would not
  // compare equal.
  static constexpr std::string_view ProducterMediator = "ProducterMediator";
  static constexpr std::string_view CheckBattleInMediator = "CheckBattleInMediator";
  static constexpr std::string_view RewardSimpleMediator = "RewardSimpleMediator";
  static constexpr std::string_view StageListMediator = "StageListMediator";
  // LevelBoxMediator, StageBoxMediator and LayerBoxMediator differ only in their first word.
  static constexpr std::string_view LevelBoxMediator = "LevelBoxMediator";
  static constexpr std::string_view StageBoxMediator = "StageBoxMediator";
  static constexpr std::string_view NetDoingMediator = "NetDoingMediator";
  static constexpr std::string_view BattleRebornMediator = "BattleRebornMediator";
  // Note the capital C inside the word. Comparison of string_view is case-sensitive, so
  // "PurchaseOKMediator" is a different key.
  static constexpr std::string_view PurChaseOKMediator = "PurChaseOKMediator";
  static constexpr std::string_view GoldBuyActiveMediator = "GoldBuyActiveMediator";
  static constexpr std::string_view EventFirstGoldMediator = "EventFirstGoldMediator";
  static constexpr std::string_view LayerBoxMediator = "LayerBoxMediator";
  static constexpr std::string_view VideoMediator = "VideoMediator";
  static constexpr std::string_view EquipBuyInfoMediator = "EquipBuyInfoMediator";
  static constexpr std::string_view ForceUpdateMediator = "ForceUpdateMediator";
  static constexpr std::string_view PopWindowOneMediator = "PopWindowOneMediator";
  static constexpr std::string_view TestNoticeMediator = "TestNoticeMediator";
  static constexpr std::string_view BuyGoldSureMediator = "BuyGoldSureMediator";
  static constexpr std::string_view BattleAchieveMediator = "BattleAchieveMediator";
  // Shares "TurnTableMediator" with GameTurnTableMediator but is a key of its own.
  static constexpr std::string_view EventAdTurnTableMediator = "EventAdTurnTableMediator";
  static constexpr std::string_view BoxOpenSingleMediator = "BoxOpenSingleMediator";
  static constexpr std::string_view ServerAssertMediator = "ServerAssertMediator";
  // Last of the 75 and so All[74]; a name added after it goes at the end of All. The views point
  // at string literals, which live as long as the program, so a copied view stays valid.
  static constexpr std::string_view AdInsideMediator = "AdInsideMediator";

  // Every name, in declaration order.
  static constexpr std::array<std::string_view, 75> All = {
      MainModuleMediator,
      BattleModuleMediator,
      BagModuleMediator,
      LoadingModuleMediator,
      GameOverModuleMediator,
      SettingMediator,
      ChangeAccountMediator,
      CharModuleMediator,
      MaskModuleMediator,
      SkillUpModuleMediator,
      ChooseSkillModuleMediator,
      GameTurnTableMediator,
      GameThreeMediator,
      EventAngelMediator,
      EventBlackShopMediator,
      EventFirstShopMediator,
      EventDemonMediator,
      EquipWearModuleMediator,
      EventChest1Mediator,
      BattleLoadMediator,
      UnlockStageMediator,
      PopWindowMediator,
      BoxChooseMediator,
      ActiveMediator,
      PauseModuleMediator,
      RateModuleMediator,
      CurrencyModuleMediator,
      CurrencyEquipMediator,
      CurrencyBattleKeyMediator,
      EquipInfoModuleMediator,
      GoldBuyMediator,
      KeyBuyMediator,
      EquipCombineMediator,
      LevelUpMediator,
      RewardShowMediator,
      EventRewardTurnMediator,
      LoginMediator,
      CardModuleMediator,
      EquipCombineUpMediator,
      AdHarvestMediator,
      BoxOpenModuleMediator,
      GuideModuleMediator,
      CardLevelUpMediator,
      ChallengeMediator,
      BoxOpenOneMediator,
      AchieveMediator,
      MailMediator,
      MailInfoMediator,
      ShopMediator,
      ShopSingleMediator,
      SettingDebugMediator,
      LanguageMediator,
      ProducterMediator,
      CheckBattleInMediator,
      RewardSimpleMediator,
      StageListMediator,
      LevelBoxMediator,
      StageBoxMediator,
      NetDoingMediator,
      BattleRebornMediator,
      PurChaseOKMediator,
      GoldBuyActiveMediator,
      EventFirstGoldMediator,
      LayerBoxMediator,
      VideoMediator,
      EquipBuyInfoMediator,
      ForceUpdateMediator,
      PopWindowOneMediator,
      TestNoticeMediator,
      BuyGoldSureMediator,
      BattleAchieveMediator,
      EventAdTurnTableMediator,
      BoxOpenSingleMediator,
      ServerAssertMediator,
      AdInsideMediator,
  };
};
