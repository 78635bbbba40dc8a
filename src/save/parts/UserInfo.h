// The user part of the main save: account identity, wallet, keys, level and
// experience, the amounts the currency bar shows, and the ad and box counters.
// Stored under "userInfo"; the fields marked "not stored" live only in memory.
#pragma once

#include <cstdint>
#include <string>

#include "save/parts/MainFilePart.h"

class LocalSave::UserInfo final : public MainFilePart<LocalSave::UserInfo> {
 public:
  static constexpr const char* kSaveName = "UserInfo";
  std::string UserID;
  std::string UserID_Temp;  // not stored
  std::string UserName;
  std::string UserName_Temp;
  uint64_t ServerUserID = 0;
  LocalSave::LoginType loginType = LocalSave::LoginType::eInvalid;
  int64_t NetID = 0;
  int64_t Gold = 0;
  int64_t Diamond = 0;
  int64_t Resource = 0;
  int32_t Key = 0;
  int32_t reborncount = 0;
  int32_t StageDiscountID = 0;
  int32_t Level = 1;
  int64_t Exp = 0;
  int32_t Score = 0;
  bool isInit = false;
  int64_t Show_Gold = 100;
  int64_t Show_Diamond = 100;
  int64_t Show_Exp = 0;
  int16_t KeyTrustCount = 0;
  int32_t AdKeyCount = 0;
  int32_t DiamondNormalExtraCount = 0;
  int32_t DiamondLargeExtraCount = 0;
  bool guide_diamondbox = false;
  int32_t BattleAdCount = 0;  // not stored
  bool bLogined = false;      // not stored
  bool bLoginedSDK = false;   // not stored

  // The currency totals are never below 0: a stored negative one is of the
  // wrong kind.
  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("UserID", s.UserID);
    v("UserName", s.UserName);
    v("UserName_Temp", s.UserName_Temp);
    v("ServerUserID", s.ServerUserID);
    v("loginType", s.loginType);
    v("NetID", s.NetID);
    v("Gold", savejson::NonNegative(s.Gold));
    v("Diamond", savejson::NonNegative(s.Diamond));
    v("Resource", savejson::NonNegative(s.Resource));
    v("Key", savejson::NonNegative(s.Key));
    v("reborncount", s.reborncount);
    v("StageDiscountID", s.StageDiscountID);
    v("Level", s.Level);
    v("Exp", s.Exp);
    v("Score", s.Score);
    v("isInit", s.isInit);
    v("Show_Gold", s.Show_Gold);
    v("Show_Diamond", s.Show_Diamond);
    v("Show_Exp", s.Show_Exp);
    v("KeyTrustCount", s.KeyTrustCount);
    v("AdKeyCount", s.AdKeyCount);
    v("DiamondNormalExtraCount", s.DiamondNormalExtraCount);
    v("DiamondLargeExtraCount", s.DiamondLargeExtraCount);
    v("guide_diamondbox", s.guide_diamondbox);
  }
};
