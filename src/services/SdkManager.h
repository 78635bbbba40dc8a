// SdkManager: the one place every subsystem reports to. Error reports and
// breadcrumbs become engine log lines or go to the callbacks the scripts
// registered; every analytics entry point only writes its text. It keeps the
// few preferences the reporting needs (log switches, first set-up time, last
// purchase time, platform sign-in count). Nothing leaves the device.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "battle/BattleModuleData.h"
#include "ui/window/WindowID.h"

class SdkManager {
 public:
  enum class ADSource : int32_t { eKey = 0, eTurntable = 1, eDiamondNormal = 2 };
  enum class BattleEndType : int32_t { EMAIN_GAMEOVER = 0, EPAUSE = 1 };
  enum class EquipSource : int32_t {
    EEquip_page = 0,
    EMain_battle = 1,
    EBlack_shop = 2,
    EDiamond_box_normal = 3,
    EDiamond_box_large = 4,
    EEquip_Combine = 5,
  };
  enum class CoinExchangeSource : int32_t {
    EKEY = 0,
    EEQUIP_UPGRADE = 1,
    ETALENT = 2,
    EBLACK_SHOP = 3,
    EFIRST_SHOP = 4
  };
  enum class KeyBuySource : int32_t { EMAIN_BATTLE = 0, ECURRENCY = 1 };
  enum class ShopOpenSource : int32_t {
    ESHOP_PAGE = 0,
    EREBORN = 1,
    EBLACK_SHOP = 2,
    EEQUIP_UPGRADE = 3,
    ETALENT = 4,
    EFIRST_SHOP = 5,
    EACTIVE = 6,
  };
  using BattleSource = BattleModuleData::BattleSource;

  struct LoginData {
    bool bSuccess = false;
    std::string userid;
    std::string username;
  };
  struct GAEventType {
    static constexpr std::string_view DEAD_LAYER = "dead_layer";
  };

  static constexpr std::string_view app_start = "app_start";
  static constexpr std::string_view app_end = "app_end";
  // The tag of Log's debug lines and the prefix of every analytics text
  // (the local analytics service only writes them).
  static constexpr std::string_view kLogTag = "SdkManager: ";
  static constexpr std::string_view kAnalyticsPrefix = "[local analytics] ";

  // Fills the base's reporting link and the battle's service link. One step
  // of the game's install list.
  static void Install();
  // The scripts' callbacks go; the clock is the system's again.
  static void Reset();

  // ---- Errors and logs ----------------------------------------------------
  static void Bugly_Report(std::string_view name, std::string_view message, std::string_view stackTrace);
  // Assertion form: reports (name, message) when `excute` is false. Only a
  // real bool picks it (a text in first place would convert to true).
  template <class B>
  requires std::same_as<B, bool>
  static void Bugly_Report(B excute, std::string_view name, std::string_view message) {
    if (!excute) Bugly_Report(name, message, {});
  }
  static void ReportBug(std::string_view name, std::string_view message, bool forceLog);
  static void ReportLog(std::string_view name, std::string_view message, std::string_view stackTrace);
  static void dotLogStrMsg(int32_t code, std::string_view message);
  static void dotLogJsonMsg(int32_t code, std::string_view message, bool forceLog);
  static void EnterBattleCallBack(int32_t code);
  static void Log(std::string_view value);
  static void InitSdks();

  // ---- Analytics (each writes its text only) --------------------------------
  static void send_event(std::string_view eventId);
  static void send_app_end();
  static void send_event_page_show(WindowID windowid, std::string_view step);
  static void send_event_revival(std::string_view result, int32_t stage, int32_t layer, int32_t gems);
  static void send_event_game_start(BattleSource source, int32_t chapter);
  static void send_event_game_end(int32_t survive_times, BattleSource source, BattleEndType end_type, int32_t coins,
                                  int32_t equipment, int32_t end_stage, int32_t end_layer, int32_t newbest, int32_t exp,
                                  int32_t levelupcount, int32_t level);
  static void send_event_equipment(std::string_view step, int32_t equipment, int32_t count, int32_t target_level,
                                   EquipSource source, int32_t coins);
  static void send_event_talent(std::string_view step, int32_t talent, int32_t target_level, int32_t coins);
  // equipments: equipment1 .. equipment8.
  static void send_event_mysteries(std::string_view step, int32_t shoptype, int32_t index, int32_t equipment,
                                   const int32_t (&equipments)[8], int32_t coins, int32_t gems, std::string_view result,
                                   std::string_view reason);
  static void send_event_shop(std::string_view purchase, int32_t coins, int32_t gems, int32_t equipment,
                              int32_t continue_count);
  static void send_event_exchange(CoinExchangeSource source, int32_t coins, int32_t gems);
  static void send_event_strength(std::string_view step, KeyBuySource source, std::string_view result,
                                  std::string_view reason, int32_t gems);
  static void send_event_iap(std::string_view step, ShopOpenSource source, std::string_view product,
                             std::string_view result, std::string_view reason);
  static void send_event_ad(ADSource source, std::string_view step, int32_t coins, int32_t gems,
                            std::string_view result, std::string_view reason);
  static void send_event_equip_combine(std::string_view step, int32_t equipment, std::string_view result,
                                       std::string_view reason);
  static void send_event_harvest(std::string_view step, std::string_view result, std::string_view reason, int32_t coins,
                                 int32_t gems);
  static void send_event_http(std::string_view step);
  static void send_deadlayer(int32_t layer);

  // ---- Bookkeeping and sign-in --------------------------------------------
  static void set_first_setup_time();
  // UTC ticks (100 ns since 0001-01-01); 0 when never stored.
  static int64_t get_first_setup_time();
  // Whole hours since the last shop report (or the first set-up); restarts
  // the interval.
  static int64_t GetBeforePurchaseHour();
  static int32_t GameCenter_get_login_count();
  static void GameCenter_add_login_count();
  static void GameCenter_clear_login_count();
  static void login_check();
  static void login_check_start();
  using LoginCallback = std::function<void(const LoginData&)>;
  static void Login(LoginCallback) {}
  static void TryLogin(LoginCallback) {}
  static void Google_Login(LoginCallback) {}
  static void Google_TryLogin(LoginCallback) {}
  static void GameCenter_Login(LoginCallback) {}
  static void GameCenter_TryLogin(LoginCallback) {}
  static void OnLogin(std::string_view) {}
  static void ShuShu_Login(std::string_view) {}

  // The current UTC time in ticks. The system clock; tests set their own.
  static std::function<int64_t()> UtcNowTicks;
};
