/*
 * Gives gameplay its tuning numbers by looking up rows of the Config_config table through
 * GetValue. Some key accessors also ask TryGet_Game for a named value that would take the place of
 * the row. GetMaxKeyCount and GetAdKeyCount keep their results in static members, so they see a
 * changed table only after ResetCache, while the other table accessors read it on each call.
 */
#include "framework/data/GameConfig.h"

#include "framework/links/GameLogic.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tables/generated/Config_configModel.h"
#include "tables/generated/LocalModelManager.h"

template <class T>
T GameConfig::GetValue(int32_t id) {
  return TableTool::LocalModelManager::Instance().Config_config()->GetValue<T>(id);
}

// The template body is visible only in this source, so a type used elsewhere needs an
// instantiation here or the program will not link.
template int16_t GameConfig::GetValue<int16_t>(int32_t);
template int32_t GameConfig::GetValue<int32_t>(int32_t);
template int64_t GameConfig::GetValue<int64_t>(int32_t);
template float GameConfig::GetValue<float>(int32_t);

int32_t GameConfig::BattleAdUnlockTalentLevel() { return GetValue<int32_t>(3003); }
// A row of 0 or less never recovers and one of 100 or more always does.
bool GameConfig::GetFirstDeadRecover() { return Zek::link::GameLogic::Random(0, 100) < GetValue<int32_t>(20); }
float GameConfig::GetArrowEject() { return GetValue<float>(30); }
float GameConfig::GetReboundHit() { return GetValue<float>(40); }
float GameConfig::GetReboundSpeed() { return GetValue<float>(41); }
int32_t GameConfig::GetDemonMin() { return GetValue<int32_t>(60); }
int32_t GameConfig::GetDemonPerHit() { return GetValue<int32_t>(61); }
int32_t GameConfig::Get100AttackValue() { return GetValue<int32_t>(70); }
int32_t GameConfig::Get100HPValue() { return GetValue<int32_t>(71); }
float GameConfig::GetCoin1Wave() { return GetValue<float>(80); }
int32_t GameConfig::GetFirstShopStartStage() { return GetValue<int32_t>(90); }
int32_t GameConfig::GetRebornCount() { return GetValue<int32_t>(91); }
// The first revive reads row 92, the third row 94. Coin prices start at row 101, so `used` must
// stay within 0 to 8 here.
int32_t GameConfig::GetRebornDiamondAt(int32_t used) { return GetValue<int32_t>(92 + used); }
int32_t GameConfig::GetRebornCoinAt(int32_t used) { return GetValue<int32_t>(101 + used); }
int32_t GameConfig::GetEquipGuide_alllayer() { return GetValue<int32_t>(120); }
float GameConfig::GetEquipDropMaxRate() { return GetValue<float>(130); }
int32_t GameConfig::GetHarvestMaxDay() { return GetValue<int32_t>(140); }
int16_t GameConfig::GetKeyTrustCount() { return GetValue<int16_t>(150); }

int32_t GameConfig::GetMaxKeyCount() {
  // A value below 1 does not count as cached, so a row of 0 is read again at each call.
  if (maxkeycount >= 1) return maxkeycount;
  maxkeycount = GetValue<int32_t>(1001);
  int32_t named = 0;
  // TryGet_Game zeroes `named` when it finds nothing, so the number may be used only when it
  // answers true.
  if (TryGet_Game("key_max", named)) maxkeycount = named;
  return maxkeycount;
}

int32_t GameConfig::GetMaxKeyStartCount() {
  int32_t named = 0;
  if (TryGet_Game("key_max_start", named)) return named;
  // Row 1001 is read directly, not through the cached maximum, and doubled: 20 gives 40. A named
  // value would be returned undoubled.
  return 2 * GetValue<int32_t>(1001);
}

int32_t GameConfig::GetKeyRecoverTime() {
  int32_t named = 0;
  if (TryGet_Game("key_recover_second", named)) return named;
  return GetValue<int32_t>(1002);
}

int32_t GameConfig::GetModeLevelKey() { return GetValue<int32_t>(1003); }

int32_t GameConfig::GetAdKeyCount() {
  if (adkeycount >= 1) return adkeycount;
  adkeycount = GetValue<int32_t>(1004);
  int32_t named = 0;
  if (TryGet_Game("ad_key_max", named)) adkeycount = named;
  return adkeycount;
}

int32_t GameConfig::GetBoxDropGold() { return GetValue<int32_t>(1011); }
// boxType is itself the row id of the gold; the matching time lies ten rows further on.
int32_t GameConfig::GetBoxChooseGold(int32_t boxType) { return GetValue<int32_t>(boxType); }
int64_t GameConfig::GetBoxChooseTime(int32_t boxType) { return GetValue<int64_t>(boxType + 10); }
int32_t GameConfig::GetTimeBoxTime(int32_t boxType) { return GetValue<int32_t>(boxType + 10); }
float GameConfig::GetEquipUpgradeSellRatio() { return GetValue<float>(1041); }
float GameConfig::GetEquipOneRatio() { return GetValue<float>(1042); }
int32_t GameConfig::GetKeyBuyDiamond() { return GetValue<int32_t>(1043); }
int32_t GameConfig::GetTrapHitBase() { return GetValue<int32_t>(2001); }
int32_t GameConfig::GetEquipUnlockTalentLevel() { return GetValue<int32_t>(3001); }
int32_t GameConfig::GetEquipExpUnlockTalentLevel() { return GetValue<int32_t>(3002); }

bool GameConfig::GetCanOpenRateUI() { return engine::PlayerPrefs::GetInt("RatePrompt", 0) == 1; }

// Each style covers ten rooms: 1 to 10 give 1, 31 to 40 give 4, and 41 starts again at 1. Room 25
// is 24 / 10 = 2, then 2 + 1 = 3. Room 0 also gives 1, as the division truncates toward zero.
int32_t GameConfig::GetMapStyleID(int32_t roomId) { return ((roomId - 1) / 10) % 4 + 1; }

void GameConfig::ResetCache() {
  maxkeycount = -1;
  adkeycount = -1;
}

MapGoodData& GameConfig::MapGood() {
  // One object shared by all callers; ResetCache leaves it alone.
  static MapGoodData data;
  return data;
}
