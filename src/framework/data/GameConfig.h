// GameConfig: the static front end through which gameplay reads its tuning
// numbers, each named accessor one row of the configuration table by id
// (converted to the asked type, halves to even). Two key values are cached
// for the application's life once they are 1 or more.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/data/MapGoodData.h"

class GameConfig {
 public:
  using MapGoodData = ::MapGoodData;
  // The current room's map values, created on first use.
  static MapGoodData& MapGood();

  template <class T>
  static T GetValue(int32_t id);

  static int32_t BattleAdUnlockTalentLevel();
  // True when a draw from 0 to 99 is below row 20 (chance in percent).
  static bool GetFirstDeadRecover();
  static float GetArrowEject();
  static float GetReboundHit();
  static float GetReboundSpeed();
  static int32_t GetDemonMin();
  static int32_t GetDemonPerHit();
  static int32_t Get100AttackValue();
  static int32_t Get100HPValue();
  static float GetCoin1Wave();
  static int32_t GetFirstShopStartStage();
  static int32_t GetRebornCount();
  // Prices of the next revive; `used` = row 91 minus the revives left.
  static int32_t GetRebornDiamondAt(int32_t used);
  static int32_t GetRebornCoinAt(int32_t used);
  static int32_t GetEquipGuide_alllayer();
  static float GetEquipDropMaxRate();
  static int32_t GetHarvestMaxDay();
  static int16_t GetKeyTrustCount();
  static int32_t GetMaxKeyCount();
  static int32_t GetMaxKeyStartCount();
  static int32_t GetKeyRecoverTime();
  static int32_t GetModeLevelKey();
  static int32_t GetAdKeyCount();
  static int32_t GetBoxDropGold();
  static int32_t GetBoxChooseGold(int32_t boxType);
  static int64_t GetBoxChooseTime(int32_t boxType);
  static int32_t GetTimeBoxTime(int32_t boxType);
  static float GetEquipUpgradeSellRatio();
  static float GetEquipOneRatio();
  static int32_t GetKeyBuyDiamond();
  static int32_t GetTrapHitBase();
  static int32_t GetEquipUnlockTalentLevel();
  static int32_t GetEquipExpUnlockTalentLevel();

  // Off unless the plain preference "RatePrompt" is 1.
  static bool GetCanOpenRateUI();
  // ((room - 1) / 10) mod 4 + 1.
  static int32_t GetMapStyleID(int32_t roomId);
  // Named overrides: none exist, so every configured row holds.
  template <class T>
  static bool TryGet_Game(std::string_view name, T& value) {
    (void)name;
    value = T{};
    return false;
  }
  static void Init() {}
  static void Init_Game() {}

  // Forgets the cached key values (a new table set in tests).
  static void ResetCache();

 private:
  static inline int32_t maxkeycount = -1;
  static inline int32_t adkeycount = -1;
};
