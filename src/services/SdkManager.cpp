/*
 * Connects the game's lower layers to the services and writes analytics events as log lines.
 * Install fills hook tables that the save, network and battle code call, so those layers reach the
 * functions here without depending on them, and then installs the local service backends. The
 * send_event functions turn enums into names, format one line and pass it through Analytics to
 * Log. Script callbacks are tested at each call and may be absent. First set-up, last purchase
 * report and login count live in the encrypted preferences, and the times come from the
 * replaceable clock UtcNowTicks.
 */
#include "services/SdkManager.h"

#include "framework/ads/GGManager.h"
#include "save/net/NetSaveLink.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AdsManage.h"
#include "services/ads/AdsRequestHelper.h"
#include "services/analytics/AnalyticsBackends.h"
#include "services/analytics/AnalyticsFacades.h"
#include "services/analytics/AnalyticsServiceManage.h"
#include "services/analytics/FirebaseManage.h"
#include "services/analytics/SingularManage.h"
#include "services/cloud/IAMazonS3Manager.h"
#include "services/signin/AppleIdManage.h"
#include "services/signin/FBManage.h"
#include "services/signin/SignInBackends.h"
#include "services/store/PurchaseListener.h"
#include "services/store/StoreBackend.h"
#include "services/windows/RateUrlManager.h"

#include <chrono>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "battle/links/ServiceLink.h"
#include "framework/links/SdkManager.h"
#include "framework/links/SdkManagerLink.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/DateTime.h"
#include "framework/util/Utils.h"
#include "platform/core/ClassCensus.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "save/PlayerPrefsMgr.h"
#include "save/ProgressLink.h"
#include "save/net/NetSaveLink.h"
#include "services/ApplicationEvent.h"
#include "services/device/DeviceInfo.h"
#include "services/device/PlatformHelper.h"

namespace {

using Zek::Util::DateTime;
using Zek::Util::Utils;
using Scripts = Zek::link::SdkManager;

// Switch for ReportLog and dotLogStrMsg; a missing key reads as 0, which keeps both silent.
constexpr std::string_view kShowLogMsg = "show_log_msg";
// The value 1 sends dotLogStrMsg to the script callback; any other value sends it to the log.
constexpr std::string_view kLogStrMsg = "log_str_msg";
constexpr std::string_view kFirstSetupTime = "set_first_setup_time";
// Start of the span that GetBeforePurchaseHour measures; each call moves it to the present.
constexpr std::string_view kBeforePurchaseTime = "before_purchase_time";
constexpr std::string_view kLoginCount = "gamecenter_login_count";
constexpr int64_t kTicksPerHour = DateTime::kTicksPerSecond * 3600;

// Counts in ticks of 100 nanoseconds, ten to a microsecond. One second after the Unix epoch is
// 1,000,000 microseconds, so 10,000,000 ticks are added to kUnixEpochTicks.
int64_t SystemUtcTicks() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::kUnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

const engine::ResetRegistry::Entry kSdkManagerReset("services.SdkManager", &SdkManager::Reset);

// The outside services' adapters, the ad request framework and the cloud
// fetcher, for the class census: each counts as made once its single
// instance exists (the components once attached, AdsManage once made).
const std::vector<std::pair<std::type_index, const char*>>& ServiceAdapters() {
  // Built on the first call, so the census gets a complete table whatever the order in which
  // static objects are initialised.
  static const std::vector<std::pair<std::type_index, const char*>> adapters = {
      {typeid(AdsManage), "AdsManage"},
      {typeid(AdsRequestHelper), "AdsRequestHelper"},
      {typeid(AnalyticsServiceManage), "AnalyticsServiceManage"},
      {typeid(AppleIdManage), "AppleIdManage"},
      {typeid(FBManage), "FBManage"},
      {typeid(FirebaseManage), "FirebaseManage"},
      {typeid(IAMazonS3Manager), "IAMazonS3Manager"},
      {typeid(PurchaseListener), "PurchaseListener"},
      {typeid(SingularManage), "SingularManage"},
  };
  return adapters;
}
// The constant exists to run the announcement during static initialisation; its value is not read,
// hence maybe_unused.
[[maybe_unused]] const bool kServiceAdapterClassCensus = [] {
  engine::ClassCensus::Announce(
      "ServiceAdapters",
      [] {
        std::vector<engine::ClassCensus::Entry> entries;
        // The full list of adapters, whether or not an instance has been made.
        for (const auto& [type, name] : ServiceAdapters()) entries.push_back({"service_adapter", name});
        return entries;
      },
      [](const std::type_info& made) -> engine::ClassCensus::Entry {
        // Maps the type of a made object back to its entry, with the same kind and name as in the
        // list above so that the two can be matched.
        for (const auto& [type, name] : ServiceAdapters())
          if (type == std::type_index(made)) return {"service_adapter", name};
        // A type outside the table gives an empty entry.
        return {};
      });
  return true;
}();

// The Name overloads supply the text that goes into the event lines, so changing a string changes
// the logged data. Those with a switch return an empty text for a value outside the enum, which
// can occur where a plain integer has been cast.
std::string_view Name(SdkManager::ADSource v) {
  switch (v) {
    case SdkManager::ADSource::eKey:
      return "eKey";
    case SdkManager::ADSource::eTurntable:
      return "eTurntable";
    case SdkManager::ADSource::eDiamondNormal:
      return "eDiamondNormal";
  }
  return {};
}
// A two-way choice: anything but EPAUSE reads as EMAIN_GAMEOVER, including an unknown number cast
// by the battle hook.
std::string_view Name(SdkManager::BattleEndType v) {
  return v == SdkManager::BattleEndType::EPAUSE ? "EPAUSE" : "EMAIN_GAMEOVER";
}
std::string_view Name(SdkManager::EquipSource v) {
  switch (v) {
    case SdkManager::EquipSource::EEquip_page:
      return "EEquip_page";
    case SdkManager::EquipSource::EMain_battle:
      return "EMain_battle";
    case SdkManager::EquipSource::EBlack_shop:
      return "EBlack_shop";
    case SdkManager::EquipSource::EDiamond_box_normal:
      return "EDiamond_box_normal";
    case SdkManager::EquipSource::EDiamond_box_large:
      return "EDiamond_box_large";
    case SdkManager::EquipSource::EEquip_Combine:
      return "EEquip_Combine";
  }
  return {};
}
std::string_view Name(SdkManager::CoinExchangeSource v) {
  switch (v) {
    case SdkManager::CoinExchangeSource::EKEY:
      return "EKEY";
    case SdkManager::CoinExchangeSource::EEQUIP_UPGRADE:
      return "EEQUIP_UPGRADE";
    case SdkManager::CoinExchangeSource::ETALENT:
      return "ETALENT";
    case SdkManager::CoinExchangeSource::EBLACK_SHOP:
      return "EBLACK_SHOP";
    case SdkManager::CoinExchangeSource::EFIRST_SHOP:
      return "EFIRST_SHOP";
  }
  return {};
}
std::string_view Name(SdkManager::KeyBuySource v) {
  // As with BattleEndType there is no empty result: every value but ECURRENCY reads as
  // EMAIN_BATTLE.
  return v == SdkManager::KeyBuySource::ECURRENCY ? "ECURRENCY" : "EMAIN_BATTLE";
}
std::string_view Name(SdkManager::ShopOpenSource v) {
  switch (v) {
    case SdkManager::ShopOpenSource::ESHOP_PAGE:
      return "ESHOP_PAGE";
    case SdkManager::ShopOpenSource::EREBORN:
      return "EREBORN";
    case SdkManager::ShopOpenSource::EBLACK_SHOP:
      return "EBLACK_SHOP";
    case SdkManager::ShopOpenSource::EEQUIP_UPGRADE:
      return "EEQUIP_UPGRADE";
    case SdkManager::ShopOpenSource::ETALENT:
      return "ETALENT";
    case SdkManager::ShopOpenSource::EFIRST_SHOP:
      return "EFIRST_SHOP";
    case SdkManager::ShopOpenSource::EACTIVE:
      return "EACTIVE";
  }
  return {};
}
// The battle hooks cast a plain integer to this enum, so a number without a case ends as an empty
// source in the event line.
std::string_view Name(SdkManager::BattleSource v) {
  using S = SdkManager::BattleSource;
  switch (v) {
    case S::eWorld:
      return "eWorld";
    case S::eActivity:
      return "eActivity";
    case S::eChallenge:
      return "eChallenge";
    case S::eMatch:
      return "eMatch";
    case S::eChallenge1:
      return "eChallenge1";
    case S::eChallenge2:
      return "eChallenge2";
    case S::eChallenge3:
      return "eChallenge3";
    case S::eSurvivor:
      return "eSurvivor";
    case S::eMaterialDungeon:
      return "eMaterialDungeon";
    case S::eGoldDungeon:
      return "eGoldDungeon";
    case S::eCrystalDungeon:
      return "eCrystalDungeon";
    case S::eParkour:
      return "eParkour";
  }
  return {};
}

// Fills the numbered places of the format with the arguments in order, {0} being the first. The
// prefix goes in front here and Log puts its own tag before that, so callers pass the bare event
// text.
template <class... A>
void Analytics(std::string_view format, const A&... args) {
  SdkManager::Log(std::string(SdkManager::kAnalyticsPrefix) + Utils::FormatString(format, args...));
}

}  // namespace

// The one clock for the times kept here and for ApplicationEvent::CheckNotice. It can be replaced
// to run at a chosen time; Reset puts the system clock back.
std::function<int64_t()> SdkManager::UtcNowTicks = SystemUtcTicks;

// Must run before the other layers use their hooks. Most entries are thin lambdas that convert
// argument types and fill in values the caller does not have; calling it again assigns the same
// hooks anew.
void SdkManager::Install() {
  Zek::link::SdkManagerLink::Hooks& base = Zek::link::SdkManagerLink::Get();
  base.Bugly_Report = [](std::string_view name, std::string_view message, std::string_view stack) {
    Bugly_Report(name, message, stack);
  };
  base.ReportBug = [](std::string_view name, std::string_view message, bool force) { ReportBug(name, message, force); };
  // The callback is looked up when an error arrives, not now, so scripts may set it after Install.
  base.ErrorCallback = [](std::string_view name, std::string_view message) {
    if (Scripts::sdkCShapeErrorCB) Scripts::sdkCShapeErrorCB(std::string(name), std::string(message));
  };
  // The request heads' version field and the sender's analytics steps.
  Zek::Net::NetSaveLink::Hooks& net = Zek::Net::NetSaveLink::Get();
  net.GetAppVersionCode = [] { return PlatformHelper::GetAppVersionCode(); };
  net.SendEventHttp = [](const std::string& step) { send_event_http(step); };
  // The save reports the game as ad-free while the ad switch is 0.
  ProgressLink::Get().adFree = [] { return GGManager::wudian == 0; };
  ServiceLink::Hooks& battle = ServiceLink::Get();
  battle.dotLogStrMsg = [](int code, const std::string& text) { dotLogStrMsg(code, text); };
  battle.dotLogJsonMsg = [](int code, const std::string& text, bool force) { dotLogJsonMsg(code, text, force); };
  battle.EnterBattleCallBack = [](int code) { EnterBattleCallBack(code); };
  battle.send_deadlayer = [](int32_t layer) { send_deadlayer(layer); };
  // The battle side passes plain integers, which are cast back here. Its numbers must therefore
  // agree with the enum's values; nothing checks them.
  battle.send_event_game_start = [](int32_t source, int32_t stage) {
    send_event_game_start(static_cast<BattleSource>(source), stage);
  };
  battle.send_event_game_end = [](int32_t survive, int32_t source, int32_t end, int32_t coins, int32_t equipment,
                                  int32_t stage, int32_t room, int32_t newbest) {
    // The three closing zeros fill parameters that send_event_game_end does not report.
    send_event_game_end(survive, static_cast<BattleSource>(source), static_cast<BattleEndType>(end), coins, equipment,
                        stage, room, newbest, 0, 0, 0);
  };
  // The protocol sender's failure steps.
  Zek::Net::NetSaveLink::Get().SendEventHttp = [](const std::string& step) { send_event_http(step); };
  // Pages open in the web view, which on this system is the system's browser.
  battle.ShowWebView = [](const std::string& url) { EssentialKit::ShowWebView(url); };
  battle.OpenBrowser = [](const std::string& url) { EssentialKit::ShowWebView(url); };
  // The crash reports' metadata goes to the crash-reporting service.
  battle.SetCrashReportMeta = [](const std::string& key, const std::string& value) {
    FirebaseUtils::SetCrashlyticsUserId(key, value);
  };
  // A store review is the game's own store page (a setting), in the browser.
  battle.RequestStoreReview = [] { RateUrlManager::OpenAppUrl(); };
  // The empty third argument stands for the stack trace, which ReportLog ignores.
  battle.ReportLog = [](const std::string& name, const std::string& message) { ReportLog(name, message, ""); };
  battle.GetFringeHeight = [] { return PlatformHelper::GetFringeHeight(); };
  battle.StartApplicationEvents = [] { ApplicationEvent::EnsureCreated(); };
  battle.send_event_mysteries = [](const std::string& step) {
    // The parameter is a reference to an array of exactly eight, so even an event without
    // equipment has to bring one, here filled with zeros.
    const int32_t none[8] = {};
    send_event_mysteries(step, 0, 0, 0, none, 0, 0, "", "");
  };
  // The desktop's local services: the analytics log, the local profile
  // sign-in and the cloud bucket's address from the environment.
  AnalyticsBackends::Install();
  SignInBackends::Install();
  IAMazonS3Manager::ConfigureFromEnvironment();
  StoreBackend::Install();
  AdMediation::Install();
  AdsManage::Reset();
}

// Drops the script callbacks, so errors, logs and battle entries meant for them are discarded
// until new ones are set. The hooks placed by Install stay.
void SdkManager::Reset() {
  Scripts::sdkCShapeErrorCB = nullptr;
  Scripts::logJsonActionCB = nullptr;
  Scripts::logStrActionCB = nullptr;
  Scripts::enterBattleCB = nullptr;
  UtcNowTicks = SystemUtcTicks;
}

// ---- Errors and logs --------------------------------------------------------

void SdkManager::Bugly_Report(std::string_view name, std::string_view message, std::string_view stackTrace) {
  // Name "A" and message "b" give "ErrName:A Msg:b"; with an empty trace the StackTrace label is
  // left out as well.
  std::string line;
  line.reserve(name.size() + message.size() + stackTrace.size() + 24);
  line.append("ErrName:").append(name).append(" Msg:").append(message);
  if (!stackTrace.empty()) line.append(" StackTrace:").append(stackTrace);
  engine::Log::Error(line);
}

// Without forceLog, or without a script callback, the report is dropped; nothing goes to the log
// in its place.
void SdkManager::ReportBug(std::string_view name, std::string_view message, bool forceLog) {
  if (forceLog && Scripts::sdkCShapeErrorCB) Scripts::sdkCShapeErrorCB(std::string(name), std::string(message));
}

// Tests the same switch as dotLogStrMsg, but goes to the log whatever kLogStrMsg says. The unnamed
// stack trace is not written.
void SdkManager::ReportLog(std::string_view name, std::string_view message, std::string_view) {
  if (PlayerPrefsEncrypt::GetInt(kShowLogMsg, 0) == 0) return;
  engine::Log::Info(std::string("Name:").append(name).append(" Msg:").append(message));
}

// The switch is read from the preferences on each call, so a change takes effect at once.
// Shortening takes 77 characters off a message longer than 100, so at least 101 - 77 = 24 remain
// and the cut cannot run past the end.
void SdkManager::dotLogStrMsg(int32_t code, std::string_view message) {
  // 1. Breadcrumbs are off unless switched on.
  if (PlayerPrefsEncrypt::GetInt(kShowLogMsg, 0) == 0) return;
  // 2. Where they go.
  const int32_t toScripts = PlayerPrefsEncrypt::GetInt(kLogStrMsg, 0);
  // 3. A long message that starts with a phone's container path loses it.
  if (message.size() > 100 && (message.find("/var/mobile/Containers") != std::string_view::npos ||
                               message.find("/private/var/containers") != std::string_view::npos))
    message.remove_prefix(77);
  // 4. To the scripts' breadcrumb callback, or the log.
  if (toScripts == 1) {
    // When the scripts are chosen but have set no callback the message is lost; it does not fall
    // back to the log.
    if (Scripts::logStrActionCB) Scripts::logStrActionCB(code, std::string(message));
    return;
  }
  // The plus sign is part of the text: code 5 is written as "code:+5".
  engine::Log::Info("dotLogStrMsg code:+" + std::to_string(code) + " message:" + std::string(message));
}

// Independent of the show_log_msg switch: forceLog and the callback alone decide whether the
// message goes out.
void SdkManager::dotLogJsonMsg(int32_t code, std::string_view message, bool forceLog) {
  if (forceLog && Scripts::logJsonActionCB) Scripts::logJsonActionCB(code, std::string(message));
}

void SdkManager::EnterBattleCallBack(int32_t code) {
  if (Scripts::enterBattleCB) Scripts::enterBattleCB(code);
}

void SdkManager::Log(std::string_view value) { engine::Log::Info(std::string(kLogTag).append(value)); }

// Starts no service, it just leaves a line in the log; the backends are set up by Install.
void SdkManager::InitSdks() { engine::Log::Info("SdkManager InitSdks"); }

// ---- Analytics --------------------------------------------------------------

void SdkManager::send_event(std::string_view eventId) { Analytics("send_event: eventId:{0}", eventId); }

// The duration is a fixed 0 here; the play time goes out with send_event_game_end.
void SdkManager::send_app_end() { Analytics("send_app_end: duration:{0}", 0); }

// The window is logged by its number, not by a name, so renumbering WindowID would change the
// meaning of the logged data.
void SdkManager::send_event_page_show(WindowID windowid, std::string_view step) {
  Analytics("send_event_page_show: page_name:{0} step:{1}", static_cast<int32_t>(windowid), step);
}

void SdkManager::send_event_revival(std::string_view result, int32_t stage, int32_t layer, int32_t gems) {
  Analytics("send_event_revival: result:{0} stage:{1} layer:{2} gems:{3}", result, stage, layer, gems);
}

void SdkManager::send_event_game_start(BattleSource source, int32_t chapter) {
  Analytics("send_event_game_start: source:{0} chapter:{1}", Name(source), chapter);
}

// The unnamed parameters, the room among them, are accepted so that callers can pass them but do
// not appear in the event.
void SdkManager::send_event_game_end(int32_t survive_times, BattleSource source, BattleEndType end_type, int32_t coins,
                                     int32_t equipment, int32_t end_stage, int32_t, int32_t newbest, int32_t, int32_t,
                                     int32_t) {
  // The duration is the play-time counter of the run.
  const int32_t duration = PlayerPrefsMgr::Instance().gametime.value;
  // Unlike its neighbours this text starts with "game_end" and not with the function's name, and a
  // comma follows {4}; whatever reads the log has to expect that form.
  Analytics(
      "game_end survive_times:{0} source:{1} end_type:{2} coin:{3} equipment_number:{4}, last_level:{5} "
      "newbest:{6} duration:{7}",
      survive_times, Name(source), Name(end_type), coins, equipment, end_stage, newbest, duration);
}

void SdkManager::send_event_equipment(std::string_view step, int32_t equipment, int32_t count, int32_t target_level,
                                      EquipSource source, int32_t coins) {
  Analytics("send_event_equipment: step:{0} equipment:{1} count:{2} target_level:{3} source:{4} coins:{5}", step,
            equipment, count, target_level, Name(source), coins);
}

void SdkManager::send_event_talent(std::string_view step, int32_t talent, int32_t target_level, int32_t coins) {
  Analytics("send_event_talent: step:{0} talentid:{1} target_level:{2} coins:{3}", step, talent, target_level, coins);
}

// Reports a single item or a whole set of eight through the same fields. The shop type stands
// second in the text but is passed last, as {14}, so a new argument must not shift the numbering.
void SdkManager::send_event_mysteries(std::string_view step, int32_t shoptype, int32_t index, int32_t equipment,
                                      const int32_t (&equipments)[8], int32_t coins, int32_t gems,
                                      std::string_view result, std::string_view reason) {
  // A copy, because one slot may be overwritten below and the caller's array is const.
  int32_t slots[8];
  for (int i = 0; i < 8; ++i) slots[i] = equipments[i];
  // An equipment id takes the slot its index names; out of range it is dropped.
  if (equipment >= 1) {
    if (index >= 0 && index <= 7) slots[index] = equipment;
    // Cleared even when the index did not fit, so the item is not reported in the plain equipment
    // field. Equipment 500 with index 2 prints equipment:0 and equipment3:500. An id below 1 skips
    // this block and is printed as it came.
    equipment = 0;
  }
  Analytics(
      "send_event_mysteries: step:{0} shoptype:{14} equipment:{1} equipment1:{2} equipment2:{3} equipment3:{4} "
      "equipment4:{5} equipment5:{6} equipment6:{7} equipment7:{8} equipment8:{9} coins:{10} gems:{11} result:{12} "
      "reason:{13}",
      step, equipment, slots[0], slots[1], slots[2], slots[3], slots[4], slots[5], slots[6], slots[7], coins, gems,
      result, reason, shoptype);
}

// The last, unnamed parameter is not reported.
void SdkManager::send_event_shop(std::string_view purchase, int32_t coins, int32_t gems, int32_t equipment, int32_t) {
  // This call also restarts the span, so it must happen once per event; a second call would report
  // about 0 hours.
  const int64_t hour = GetBeforePurchaseHour();
  Analytics("send_event_shop: purchase:{0} hour:{1} coins:{2} gems:{3} equipment:{4}", purchase, hour, coins, gems,
            equipment);
}

void SdkManager::send_event_exchange(CoinExchangeSource source, int32_t coins, int32_t gems) {
  Analytics("send_event_exchange: source:{0} coins:{1} gems:{2}", Name(source), coins, gems);
}

void SdkManager::send_event_strength(std::string_view step, KeyBuySource source, std::string_view result,
                                     std::string_view reason, int32_t gems) {
  Analytics("send_event_strength: step:{0} source:{1} result:{2} reason:{3} gems:{4}", step, Name(source), result,
            reason, gems);
}

void SdkManager::send_event_iap(std::string_view step, ShopOpenSource source, std::string_view product,
                                std::string_view result, std::string_view reason) {
  Analytics("send_event_iap: step:{0} source:{1} product:{2} result:{3} reason:{4}", step, Name(source), product,
            result, reason);
}

// The text says send_event_ad_key for every source, so ad events have to be told apart by the
// source field.
void SdkManager::send_event_ad(ADSource source, std::string_view step, int32_t coins, int32_t gems,
                               std::string_view result, std::string_view reason) {
  Analytics("send_event_ad_key: source:{0} step:{1} coins:{2} gems:{3} result:{4} reason:{5}", Name(source), step,
            coins, gems, result, reason);
}

void SdkManager::send_event_equip_combine(std::string_view step, int32_t equipment, std::string_view result,
                                          std::string_view reason) {
  Analytics("send_event_equip_combine: step:{0} equipment:{1} result:{2} reason:{3}", step, equipment, result, reason);
}

void SdkManager::send_event_harvest(std::string_view step, std::string_view result, std::string_view reason,
                                    int32_t coins, int32_t gems) {
  Analytics("send_event_harvest: step:{0} result:{1} reason:{2} coins:{3} gems:{4}", step, result, reason, coins, gems);
}

// The failure texts of the protocol sender are kept as a one-entry record
// and sent nowhere.
void SdkManager::send_event_http(std::string_view) {}

// Does nothing, yet must exist: Install binds the battle hook to it.
void SdkManager::send_deadlayer(int32_t) {}

// ---- Bookkeeping and sign-in ------------------------------------------------

void SdkManager::set_first_setup_time() {
  // Written once and then kept: later calls find the key and leave the first time alone, so this
  // can be called on every start.
  if (!PlayerPrefsEncrypt::HasKey(kFirstSetupTime)) PlayerPrefsEncrypt::SetLong(kFirstSetupTime, UtcNowTicks());
}

// Returns 0 while no set-up time is stored. ApplicationEvent::CheckNotice then sees far more than
// two days gone by and treats its waiting time as over.
int64_t SdkManager::get_first_setup_time() { return PlayerPrefsEncrypt::GetLong(kFirstSetupTime, 0); }

// Reading has a side effect: the stored start moves to now. With a set-up at 10:00, a first call
// at 12:45 returns 2, and a call at 13:15 returns 0, since it measures from 12:45.
int64_t SdkManager::GetBeforePurchaseHour() {
  // 1. The first report counts from the first set-up (tick 0 when unknown).
  if (!PlayerPrefsEncrypt::HasKey(kBeforePurchaseTime))
    PlayerPrefsEncrypt::SetLong(kBeforePurchaseTime, get_first_setup_time());
  // 2.-4. The span to now, whole hours; now becomes the new start.
  const int64_t now = UtcNowTicks();
  // Taken before the new start is stored; the other way round the span would come out as 0.
  const int64_t span = now - PlayerPrefsEncrypt::GetLong(kBeforePurchaseTime, 0);
  PlayerPrefsEncrypt::SetLong(kBeforePurchaseTime, now);
  // Whole-number division drops the started hour, and the rest is not carried over to the next
  // report. If the clock was set back by an hour or more, the result is negative.
  return span / kTicksPerHour;
}

// A missing key counts as 0, so a device that never signed in and one whose count was cleared look
// the same.
int32_t SdkManager::GameCenter_get_login_count() { return PlayerPrefsEncrypt::GetInt(kLoginCount, 0); }

// ApplicationEvent::on_gamecenter_change calls this just when the count is already other than 0,
// so that path cannot start the count.
void SdkManager::GameCenter_add_login_count() {
  PlayerPrefsEncrypt::SetInt(kLoginCount, GameCenter_get_login_count() + 1);
}

// Stores 0 instead of deleting the key; GameCenter_get_login_count returns the same for both.
void SdkManager::GameCenter_clear_login_count() { PlayerPrefsEncrypt::SetInt(kLoginCount, 0); }

// Performs no sign-in check; the log line is its whole effect, and the same holds for
// login_check_start.
void SdkManager::login_check() { engine::Log::Info("SdkManager_GameCenter.login_check do nothing..."); }

void SdkManager::login_check_start() { engine::Log::Info("SdkManager_GameCenter.login_check_start do nothing..."); }
