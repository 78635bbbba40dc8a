// The user part's operations of LocalSave: wallet, keys, level and
// experience, counters, identity and the currency drop texts.
#include <limits>

#include "framework/data/GameConfig.h"
#include "framework/events/SaveNotifications.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/Utils.h"
#include "save/LocalSave.h"
#include "save/cards/CardData.h"
#include "save/parts/SaveData.h"
#include "tables/Config_configModel.h"
#include "tables/QueryTables.h"
#include "tables/queries/CurveQueries.h"
#include "tables/queries/DropText.h"

namespace {

// Also stands for diamond and key changes, so one listener can redraw the whole wallet; experience
// has a note of its own below.
constexpr const char* kCurrencyNote = "PUB_UI_UPDATE_CURRENCY";
constexpr const char* kExpNote = "MainUI_UpdateExp";
// The name under which the key time is kept in the encrypted preferences, apart from the user
// part. Under another name InitKeyTime would find 0 and start the time again from now.
constexpr const char* kKeyTimeKey = "Currency_Key_Time";

}  // namespace

// Points userInfo into mSaveData, so mSaveData must exist by now, and this must run again if it is
// ever replaced. Many methods here use userInfo without a null check and rely on this call having
// come first.
void LocalSave::InitUserInfo() {
  userInfo = &mSaveData->userInfo;
  // The starting amounts are given once: SetUserInfoInit sets isInit, and later loads keep the
  // stored values.
  if (!userInfo->isInit) {
    userInfo->Key = GameConfig::GetMaxKeyStartCount();
    userInfo->Gold = 100;
    userInfo->Diamond = 100;
    userInfo->KeyTrustCount = GameConfig::GetKeyTrustCount();
    SetUserInfoInit();
  }
  // The Show_ values are what the screens display and may lag behind the real ones. Copying them
  // after the starting amounts are set makes both agree at every load.
  userInfo->Show_Gold = userInfo->Gold;
  userInfo->Show_Diamond = userInfo->Diamond;
  userInfo->Show_Exp = userInfo->Exp;
}

// Adding 0 gold changes no balance, but it saves, sends the currency note and raises the gold
// event, so listeners get the starting total.
void LocalSave::SetUserInfoInit() {
  userInfo->isInit = true;
  Modify_Gold(0, true);
  // The timed-box counts are given by the box part once it is taken.
  SaveUserInfo(false);
}

void LocalSave::InitKeyTime() {
  mCurrencyKeyTime = PlayerPrefsEncrypt::GetLong(kKeyTimeKey, 0);
  // 0 means that no time has been stored yet. The current time is then written back at once, so
  // that the next start reads this same value instead of a later one.
  if (mCurrencyKeyTime == 0) {
    mCurrencyKeyTime = Zek::Util::Utils::GetTimeStamp();
    PlayerPrefsEncrypt::SetLong(kKeyTimeKey, mCurrencyKeyTime);
  }
}

void LocalSave::SaveUserInfo(bool withUI) {
  userInfo->Refresh();
  if (withUI) SaveNotifications::Send(kCurrencyNote);
}

// With withUI false the shown amount stays behind until Modify_ShowGold catches up. From 100,
// Modify_Gold(50, false) gives Gold 150 and Show_Gold 100; Modify_ShowGold(50) then brings both to
// 150. A negative amount is not checked against the balance; Use_Gold makes that check.
void LocalSave::Modify_Gold(int64_t amount, bool withUI) {
  userInfo->Gold += amount;
  if (withUI) userInfo->Show_Gold = userInfo->Gold;
  // The card guide of the battle holder starts from the battle flow once it
  // exists; the draw cost is row 1 of Skill_slotoutcost.
  SaveUserInfo(withUI);
  // Raised with or without UI, after the save, with the new total and the change.
  GoldUpdateEvent().Invoke(userInfo->Gold, amount);
}

void LocalSave::Modify_Diamond(int64_t amount, bool withUI) {
  userInfo->Diamond += amount;
  if (withUI) userInfo->Show_Diamond = userInfo->Diamond;
  SaveUserInfo(withUI);
}

void LocalSave::Modify_Resource(int64_t amount, bool withUI) {
  userInfo->Resource += amount;
  SaveUserInfo(withUI);
}

// All or nothing: too little gold returns false and changes nothing, while an amount equal to the
// balance is accepted and leaves 0.
bool LocalSave::Use_Gold(int64_t amount) {
  if (userInfo->Gold < amount) return false;
  userInfo->Gold -= amount;
  SaveUserInfo(true);
  return true;
}

// The setters below also refresh the part, so a change is never lost when
// the application ends before another change of the main file.
void LocalSave::Set_Gold(int64_t gold, bool withUI) {
  userInfo->Gold = gold;
  if (withUI) userInfo->Show_Gold = gold;
  userInfo->Refresh();
  if (withUI) SaveNotifications::Send(kCurrencyNote);
}

// Going through Modify_Gold with 0 also raises the gold event, with the new total and a change of
// 0; Set_Gold does not raise it.
void LocalSave::UserInfo_SetGold(int64_t gold) {
  userInfo->Gold = gold;
  userInfo->Show_Gold = gold;
  Modify_Gold(0, true);
  SaveNotifications::Send(kCurrencyNote);
}

void LocalSave::UserInfo_SetDiamond(int64_t diamonds) {
  userInfo->Diamond = diamonds;
  userInfo->Show_Diamond = diamonds;
  userInfo->Refresh();
  SaveNotifications::Send(kCurrencyNote);
}

// Sets the count as given, without the limit to the maximum and without the key time update that
// Modify_Key makes.
void LocalSave::UserInfo_SetKey(int32_t keys) {
  userInfo->Key = keys;
  userInfo->Refresh();
  SaveNotifications::Send(kCurrencyNote);
}

// Moves only the displayed amount, for gold already added to the balance with withUI false. It
// does not save, since InitUserInfo rebuilds the shown amounts from the real ones.
void LocalSave::Modify_ShowGold(int64_t amount) {
  userInfo->Show_Gold += amount;
  SaveNotifications::Send(kCurrencyNote);
}

void LocalSave::Modify_ShowDiamond(int64_t amount) {
  userInfo->Show_Diamond += amount;
  SaveNotifications::Send(kCurrencyNote);
}

// Replaces the balances, level and extra counts in one go. Real and shown amounts end equal, so
// nothing is left for the Modify_Show calls to catch up.
void LocalSave::UserInfo_Set(int64_t gold, int64_t diamonds, int64_t exp, int32_t keys, int32_t level,
                             int32_t normalExtra, int32_t largeExtra) {
  userInfo->Gold = userInfo->Show_Gold = gold;
  userInfo->Diamond = userInfo->Show_Diamond = diamonds;
  userInfo->Exp = userInfo->Show_Exp = exp;
  userInfo->Key = keys;
  userInfo->Level = level;
  userInfo->DiamondNormalExtraCount = normalExtra;
  userInfo->DiamondLargeExtraCount = largeExtra;
  // Having at least one key refills the trust count; with 0 keys the old trust count stays.
  if (userInfo->Key > 0) TrustCount_Refresh();
  userInfo->Refresh();
  SaveNotifications::Send(kCurrencyNote);
}

int64_t LocalSave::GetGold() const { return userInfo->Gold; }
int64_t LocalSave::GetDiamond() const { return userInfo->Diamond; }
int64_t LocalSave::GetShowDiamond() const { return userInfo->Show_Diamond; }
int64_t LocalSave::GetResource() const { return userInfo->Resource; }
int32_t LocalSave::GetKey() const { return userInfo->Key; }
bool LocalSave::GetUserInfoInit() const { return userInfo->isInit; }

// Spending does not check for a result below zero, so the caller must know there are enough keys.
// Adding stops at the maximum unless over is true: with a maximum of 20, 18 keys plus 5 gives 20,
// or 23 with over.
void LocalSave::Modify_Key(int64_t amount, bool over) {
  const int64_t max = GameConfig::GetMaxKeyCount();
  const int64_t key = userInfo->Key;
  if (amount < 0) {
    // The key time restarts only when the count drops from full to below full. With a maximum of
    // 20, going from 20 to 15 sets it to now; going on from 15 to 10 leaves it, so time already
    // running is kept.
    if (key >= max && key + amount < max) {
      const int64_t now = Zek::Util::Utils::GetTimeStamp();
      // A stored time that is already ahead of the clock is not moved back.
      if (mCurrencyKeyTime < now) UserInfo_SetKeyTime(now);
    }
    userInfo->Key = static_cast<int32_t>(key + amount);
  } else {
    userInfo->Key = static_cast<int32_t>((key + amount <= max || over) ? key + amount : max);
  }
  SaveUserInfo(true);
}

// True above the maximum as well, which Modify_Key with over and UserInfo_SetKey can both reach.
bool LocalSave::IsKeyMax() const { return userInfo->Key >= GameConfig::GetMaxKeyCount(); }

// Moves the key time only forward; an equal or older time is ignored. UserInfo_SetKeyTime takes
// any time.
void LocalSave::SetKeyTime(int64_t time) {
  if (time > mCurrencyKeyTime) UserInfo_SetKeyTime(time);
}

// Memory and preferences change together, so InitKeyTime reads the same time at the next start.
void LocalSave::UserInfo_SetKeyTime(int64_t time) {
  mCurrencyKeyTime = time;
  PlayerPrefsEncrypt::SetLong(kKeyTimeKey, time);
}

// Takes the whole count or nothing; a false result leaves the trust count as it was.
bool LocalSave::TrustCount_Use(int16_t count) {
  if (userInfo->KeyTrustCount < count) return false;
  userInfo->KeyTrustCount = static_cast<int16_t>(userInfo->KeyTrustCount - count);
  userInfo->Refresh();
  return true;
}

void LocalSave::TrustCount_Refresh() {
  userInfo->KeyTrustCount = GameConfig::GetKeyTrustCount();
  userInfo->Refresh();
}

// False both without a user part and with none left, so a caller may grant the key on true alone.
bool LocalSave::UserInfo_UseAdKeyCount() {
  if (userInfo == nullptr || userInfo->AdKeyCount <= 0) return false;
  --userInfo->AdKeyCount;
  userInfo->Refresh();
  return true;
}

void LocalSave::UserInfo_SetAdKeyCount(int32_t count) {
  if (userInfo == nullptr) return;
  userInfo->AdKeyCount = count;
  userInfo->Refresh();
}

int64_t LocalSave::GetExpByLevel(int32_t level) const { return TableTool::CurveQueries::GetExp(level); }

bool LocalSave::GetCanLevelUp() const { return userInfo->Exp >= GetExpByLevel(userInfo->Level); }

// Rises one level at a time and carries the surplus over. If the level costs 100 and Exp is 250,
// 150 remain, and another call is needed if that also covers the next level.
void LocalSave::LevelUp() {
  if (!GetCanLevelUp()) return;
  // The cost is looked up by the current level, so it must be taken off before Level goes up.
  userInfo->Exp -= GetExpByLevel(userInfo->Level);
  userInfo->Show_Exp = userInfo->Exp;
  ++userInfo->Level;
  userInfo->Refresh();
  SaveNotifications::Send(kExpNote);
}

void LocalSave::Modify_Exp(int64_t amount, bool withUI) {
  userInfo->Exp += amount;
  if (withUI) {
    userInfo->Show_Exp = userInfo->Exp;
    SaveNotifications::Send(kExpNote);
  }
  // The currency note is left out because experience has its own note, sent above when withUI is
  // set.
  SaveUserInfo(false);
}

void LocalSave::Modify_ShowExp(int64_t amount) {
  userInfo->Show_Exp += amount;
  SaveNotifications::Send(kExpNote);
}

void LocalSave::SetLevel(int32_t level) {
  userInfo->Level = level;
  SaveUserInfo(false);
}

// Show_Exp is left as it was, and no note is sent.
void LocalSave::SetExp(int64_t exp) {
  userInfo->Exp = exp;
  SaveUserInfo(false);
}

int32_t LocalSave::GetLevel() const { return userInfo->Level; }
int64_t LocalSave::GetExp() const { return userInfo->Exp; }
int64_t LocalSave::GetShowExp() const { return userInfo->Show_Exp; }

// Keeps the highest score: an equal or lower one changes nothing and sends no note.
void LocalSave::UserInfo_SetBestScore(int32_t score) {
  if (score <= userInfo->Score) return;
  userInfo->Score = score;
  SaveNotifications::Send("MainUI_LayerUpdate");
}

int32_t LocalSave::GetScore() const { return userInfo->Score; }

void LocalSave::Modify_RebornCount(int32_t amount) {
  userInfo->reborncount += amount;
  userInfo->Refresh();
}

void LocalSave::UserInfo_SetRebornCount(int32_t count) {
  userInfo->reborncount = count;
  userInfo->Refresh();
}

int32_t LocalSave::GetRebornCount() const { return userInfo->reborncount; }

void LocalSave::BattleAd_Set(int32_t count) {
  if (userInfo == nullptr) return;
  userInfo->BattleAdCount = count;
  userInfo->Refresh();
}

// Gives 0 without a user part, which makes BattleAd_CanShow false as well.
int32_t LocalSave::BattleAd_Get() const { return userInfo != nullptr ? userInfo->BattleAdCount : 0; }

void LocalSave::BattleAd_Use() {
  if (userInfo != nullptr) {
    // A use with none left changes nothing: the count never goes below zero.
    if (userInfo->BattleAdCount <= 0) {
      Zek::link::SdkManager::Bugly_Report("LocalSave_UserInfo", "BattleAd_Use : no ad reward left.");
      return;
    }
    --userInfo->BattleAdCount;
    userInfo->Refresh();
  }
  // The run record is told by the battle flow once it exists.
}

bool LocalSave::BattleAd_CanShow() const {
  // The ad count is tested first, so mFakeCardCost and the config table are read only when at
  // least one ad reward is left.
  return BattleAd_Get() >= 1 &&
         mFakeCardCost->count >= TableTool::QueryTables::Get().Config_config()->GetValue<int32_t>(3003);
}

void LocalSave::SetDiamondBoxGuide() {
  userInfo->guide_diamondbox = true;
  userInfo->Refresh();
}

bool LocalSave::GetDiamondBoxGuide() const { return userInfo->guide_diamondbox; }

std::string LocalSave::GetUserID() const {
  if (userInfo == nullptr) return {};
  // A temporary id, while one is set, stands in front of the stored id; GetUserName does the same
  // for the name.
  return userInfo->UserID_Temp.empty() ? userInfo->UserID : userInfo->UserID_Temp;
}

void LocalSave::SetUserID(LoginType loginType, const std::string& id, const std::string& name) {
  userInfo->loginType = loginType;
  userInfo->UserID = id;
  userInfo->UserName = name;
  SaveUserInfo(false);
}

void LocalSave::SetUserName(const std::string& name) {
  userInfo->UserName = name;
  SaveUserInfo(false);
}

std::string LocalSave::GetUserName() const {
  if (userInfo == nullptr) return {};
  return userInfo->UserName_Temp.empty() ? userInfo->UserName : userInfo->UserName_Temp;
}

// The stored id and name stay untouched until RefreshUserIDFromTemp takes these over.
void LocalSave::SetUserTemp(const std::string& id, const std::string& name) {
  userInfo->UserID_Temp = id;
  userInfo->UserName_Temp = name;
}

void LocalSave::SetUserName_Temp(const std::string& name) { userInfo->UserName_Temp = name; }

// Call this only after both temporary values are set, as an empty one would blank the stored
// value. Clearing them last lets the getters fall back to the stored pair.
void LocalSave::RefreshUserIDFromTemp() {
  userInfo->UserID = userInfo->UserID_Temp;
  userInfo->UserName = userInfo->UserName_Temp;
  userInfo->UserID_Temp.clear();
  userInfo->UserName_Temp.clear();
}

LocalSave::LoginType LocalSave::GetLoginType() const { return userInfo->loginType; }
bool LocalSave::GetUserLoginSDK() const { return userInfo->bLoginedSDK; }
void LocalSave::SetUserLoginSDK(bool flag) { userInfo->bLoginedSDK = flag; }
uint64_t LocalSave::GetServerUserID() const { return userInfo != nullptr ? userInfo->ServerUserID : 0; }

void LocalSave::SetServerUserID(uint64_t id) {
  userInfo->ServerUserID = id;
  // The analytics sign-in with GetServerUserIDSub comes with the platform
  // services.
  userInfo->Refresh();
}

// Keeps the low 40 bits of the id and puts "0" in front: 1099511627781, which is 2^40 + 5, gives
// "05". Without a user part the result is "00".
std::string LocalSave::GetServerUserIDSub() const {
  const uint64_t low = GetServerUserID() & ((uint64_t{1} << 40) - 1);
  return "0" + std::to_string(low);
}

// Every call uses up a number: with NetID at 7 it returns 7 and stores 8. It is no plain getter,
// so keep the result instead of asking twice. Without a user part it returns 0.
int64_t LocalSave::GetNetID() {
  if (userInfo == nullptr) return 0;
  const int64_t id = userInfo->NetID;
  UpdateNetID();
  return id;
}

void LocalSave::UpdateNetID() {
  if (userInfo == nullptr) return;
  ++userInfo->NetID;
  userInfo->Refresh();
}

// Each text is applied by itself, so a bad one is reported and skipped while the others still
// count.
void LocalSave::Modify_drop(const std::vector<std::string>& texts) {
  for (const auto& text : texts) Modify_drop(text);
}

// Text that is malformed or not a currency is reported and dropped before any amount is drawn, so
// it changes nothing.
void LocalSave::Modify_drop(const std::string& text) {
  const auto drop = TableTool::DropText::GetDropOne(text);
  if (!drop.wellFormed) {
    Zek::link::SdkManager::Bugly_Report("LocalSave_UserInfo", "Modify_drop : " + text + " is error.");
    return;
  }
  if (drop.type != TableTool::PropType::eCurrency) {
    Zek::link::SdkManager::Bugly_Report("LocalSave_UserInfo", "Modify_drop other : " + text + " is not a valid type.");
    return;
  }
  // Equal bounds are a fixed amount and need no random draw: 5 and 5 give 5.
  const int32_t count = drop.min == drop.max ? drop.min : Zek::link::GameLogic::Random(drop.min, drop.max + 1);
  // The ids 1 to 4 mean gold, diamonds, keys and revives only within the currency type, which is
  // why the type is checked first.
  switch (drop.id) {
    case 1:
      Modify_Gold(count, true);
      break;
    case 2:
      Modify_Diamond(count, true);
      break;
    case 3:
      Modify_Key(count, true);
      break;
    case 4:
      Modify_RebornCount(count);
      break;
    default:
      Zek::link::SdkManager::Bugly_Report("LocalSave_UserInfo",
                                          "Modify_drop currency : " + text + " is not a valid currency type.");
      break;
  }
}
