// LocalSave: the single in-memory model of everything the player keeps
// between launches, split into parts (LocalSaveBase). The equipment, card,
// stage, snapshot, box and progress parts and their operations come from
// LocalSaveParts; most parts are stored in the main record SaveData
// ("localsave.txt"), the equipment bag and the run snapshot in files of
// their own.
// Creating the model loads the main file and starts the background writer;
// every change ends with Refresh on the changed part, which marks its file
// for the writer. Main thread only, except DoThreadSave.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/MathTypes.h"
#include "save/LocalSaveParts.h"
#include "save/SaveWriter.h"

class LocalSaveBase;
class SaveFrameSystem;
class SnapshotWriteSystem;

class LocalSave : public LocalSaveParts {
 public:
  using EThreadWriteType = SaveWriteType;

  // ---- Parts of the record and the user (save/parts/); the others are
  // LocalSaveParts' ---------------------------------------------------------
  class SaveData;
  class UserInfo;
  class EditorInfo;
  class AchieveDataOne;
  class AchieveData;
  struct ActiveOne;
  class ActiveData;
  class PurchaseData;

  // The stage discount offer received at run time (never stored).
  struct StageDiscountInfo {
    std::string product_id;
  };
  struct StageDiscountCurrent {
    std::string product_id;
    std::vector<std::string> reward_info;  // "type,id,count"
  };
  struct StageDiscountBody {
    std::optional<StageDiscountInfo> purchased_info;
    std::optional<StageDiscountCurrent> current_purchase;
    // An offer's number: the last three characters of its product id; 0
    // when there is none or they are not a number.
    static int32_t Number(const std::string& productId);
    bool IsValid() const;
    // The rewards as drop entries; wrong or zero rewards are skipped.
    DropList GetList() const;
    bool Is_Ad_Free() const;
    std::string ToString() const;
  };

  // The record family of battle requests kept aside; no save part holds one.
  enum class NetCacheType : int32_t { eBattleBegin = 0, eBattleEnd = 1 };
  struct NetCacheBase {
    NetCacheType type = NetCacheType::eBattleBegin;
    virtual ~NetCacheBase() = default;
  };
  struct NetCacheBattleBegin : NetCacheBase {};
  struct NetCacheBattleEnd : NetCacheBase {};
  struct NetCache {
    std::vector<std::shared_ptr<NetCacheBase>> list;
    void SendAllCache() {
      for (const auto& one : list) SendOne(*one);
    }
    void SendOne(const NetCacheBase&) {}
  };

  enum class LoginType : int32_t { eInvalid = 0, eWeiXin = 1, eGP = 2, eGameCenter = 3 };

  // Raised by the card operations.
  static engine::Event<>& CardUpdateEvent();
  // Raised by Modify_Gold with the new gold total and the change.
  static engine::Event<int64_t, int64_t>& GoldUpdateEvent();

  // ---- Life cycle -----------------------------------------------------------
  // The single instance; the first call loads "localsave.txt" and starts the
  // writer (main thread).
  static LocalSave& Instance();
  static bool HasInstance();
  // Writes what is dirty, ends the writer and drops the instance, so the next
  // Instance() loads from the files again. Runs at application quit and at
  // process exit. Answers whether everything dirty was written; `keptCopies`
  // (when given) whether every file not written still has an earlier copy.
  static bool Shutdown(bool* keptCopies = nullptr);
  // How long the idle writer waits between looks (2 s unless changed; a
  // change applies to writers started afterwards).
  static void SetWriterIdle(std::chrono::milliseconds idle);
  // Fills the parts' link (ProgressLink), the snapshot's script callback
  // and the request sender's link (NetSaveBinding) with this model's
  // answers: the writer's marks, the wallet, the server identity, the
  // request queue, drop rolls, notifications, the clock and the bag steps of
  // replies. Each reaches the model of the moment, so one install serves
  // every instance (the game's install list; the save's tests).
  static void Install();

  LocalSave();
  ~LocalSave() override;
  LocalSave(const LocalSave&) = delete;
  LocalSave& operator=(const LocalSave&) = delete;

  // The start-up steps, once, after the design tables can be read.
  void InitData();
  // Reloads the main file and restarts the writer (not used at start-up).
  void Init();

  // ---- Writer ---------------------------------------------------------------
  void CreateThread();
  // Marks one file dirty. Any thread.
  void DoThreadSave(EThreadWriteType type);
  // Hands every dirty record to the writer (main thread, once per frame).
  void CaptureDirty();
  // Makes the snapshot's scheduled write, captures and waits until the
  // writer has written everything.
  bool FlushNow(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));
  SaveWriter& Writer() { return *writer_; }

  // ---- Named script callbacks ------------------------------------------------
  using NamedCallback = std::function<void(int32_t, const std::string&)>;
  void AddCallback(const std::string& name, NamedCallback callback);
  void RunCBByName(const std::string& name, int32_t code, const std::string& data);
  void SendDot(int32_t status, const std::string& json);

  // ---- Start-up steps (the others are LocalSaveParts') -----------------------
  void InitActive();
  void InitUserInfo();
  void InitEditorInfo();
  void InitKeyTime();
  // Reads "localequip.txt" (an unreadable file is kept aside) into the bag.
  void InitEquips();
  void InitAchieve();
  void InitHarvest() {}

  // ---- Cached part accessors --------------------------------------------------
  PurchaseData& mPurchase();

  SaveData& Data() { return *mSaveData; }

  // ---- User info, currencies, level and keys (LocalSave_UserInfo.cpp) ----------
  void SetUserInfoInit();
  void Modify_Gold(int64_t amount, bool withUI);
  void Modify_Diamond(int64_t amount, bool withUI);
  void Modify_Resource(int64_t amount, bool withUI);
  bool Use_Gold(int64_t amount);
  void Set_Gold(int64_t gold, bool withUI);
  void UserInfo_SetGold(int64_t gold);
  void UserInfo_SetDiamond(int64_t diamonds);
  void UserInfo_SetKey(int32_t keys);
  void Modify_ShowGold(int64_t amount);
  void Modify_ShowDiamond(int64_t amount);
  void UserInfo_Set(int64_t gold, int64_t diamonds, int64_t exp, int32_t keys, int32_t level, int32_t normalExtra,
                    int32_t largeExtra);
  void SaveUserInfo(bool withUI);
  int64_t GetGold() const;
  int64_t GetDiamond() const;
  int64_t GetShowDiamond() const;
  int64_t GetResource() const;
  int32_t GetKey() const;
  UserInfo* GetUserInfo() { return userInfo; }
  bool GetUserInfoInit() const;

  void Modify_Key(int64_t amount, bool over);
  bool IsKeyMax() const;
  int64_t GetKeyTime() const { return mCurrencyKeyTime; }
  void SetKeyTime(int64_t time);
  void UserInfo_SetKeyTime(int64_t time);
  bool TrustCount_Use(int16_t count);
  void TrustCount_Refresh();
  int32_t UserInfo_GetAdKeyCount() const { return 1; }
  bool UserInfo_UseAdKeyCount();
  void UserInfo_SetAdKeyCount(int32_t count);

  int64_t GetExpByLevel(int32_t level) const;
  bool GetCanLevelUp() const;
  void LevelUp();
  void Modify_Exp(int64_t amount, bool withUI);
  void Modify_ShowExp(int64_t amount);
  void SetLevel(int32_t level);
  void SetExp(int64_t exp);
  int32_t GetLevel() const;
  int64_t GetExp() const;
  int64_t GetShowExp() const;

  void UserInfo_SetBestScore(int32_t score);
  int32_t GetScore() const;
  void Modify_RebornCount(int32_t amount);
  void UserInfo_SetRebornCount(int32_t count);
  int32_t GetRebornCount() const;
  void BattleAd_Set(int32_t count);
  int32_t BattleAd_Get() const;
  void BattleAd_Use();
  // A battle ad may show: one is left and the player has drawn at least as
  // many cards as configuration value 3003 asks.
  bool BattleAd_CanShow() const;
  void SetDiamondBoxGuide();
  bool GetDiamondBoxGuide() const;

  std::string GetUserID() const;
  void SetUserID(LoginType loginType, const std::string& id, const std::string& name);
  void SetUserName(const std::string& name);
  std::string GetUserName() const;
  void SetUserTemp(const std::string& id, const std::string& name);
  void SetUserName_Temp(const std::string& name);
  void RefreshUserIDFromTemp();
  LoginType GetLoginType() const;
  bool GetUserLoginSDK() const;
  void SetUserLoginSDK(bool flag);
  uint64_t GetServerUserID() const;
  void SetServerUserID(uint64_t id);
  std::string GetServerUserIDSub() const;
  int64_t GetNetID();
  // The next request number: NetID + 1 (nothing without the user part).
  void UpdateNetID();

  // ---- Achievements, activities, editor selection, purchases, discount -------
  // (LocalSave_Progress.cpp.)
  AchieveDataOne& Achieve_Get(int32_t id);
  void Achieve_AddProgress(int32_t id, int32_t count);
  bool Achieve_IsFinish(int32_t id);
  bool Achieve_Isgot(int32_t id);
  // In a main challenge run, the run's achievement checks its condition.
  void Achieve_ExcuteCurrentStage();
  int32_t Achieve_get_finish_count(int32_t chapter);
  int32_t Achieve_get_finish_notgot_count(int32_t chapter);
  // Summed over every chapter.
  int32_t Achieve_get_finish_notgot_count();
  std::vector<ActiveOne>& GetActives();
  // An index outside the list is logged and gives 0.
  int32_t GetActiveCount(int32_t index);
  void UseActiveCount(ActiveOne& entry);
  void addSelectMap(const std::string& layoutId);
  // The first queued layout id, removed; nothing when none is queued.
  std::optional<std::string> popSelectMap();
  void StageDiscount_Init(const std::string& json);
  std::string StageDiscount_GetProductID() const;
  int32_t StageDiscount_GetCurrentID() const;
  int32_t StageDiscount_GetLastID() const;
  bool StageDiscount_IsValid() const;
  std::optional<DropList> StageDiscount_GetList() const;
  // Asks the server for the offer; the callback gets the reply's info text.
  void StageDiscount_Send(std::function<void(const std::string&)> callback);
  std::optional<StageDiscountBody> mStageDiscount;

  void Modify_drop(const std::vector<std::string>& texts);
  void Modify_drop(const std::string& text);

  // ---- Members ----------------------------------------------------------------
  UserInfo* userInfo = nullptr;
  EditorInfo* editorInfo = nullptr;
  ActiveData* mActiveData = nullptr;
  AchieveData* mAchieveData = nullptr;
  std::function<void()> OnMaxLevelUpdate;
  int64_t mCurrencyKeyTime = 0;

 private:
  void BindWriterSources();
  // The run snapshot's file, made again only when the player or the data
  // folder changes.
  const std::filesystem::path& BattleInPath();
  // The snapshot file's reader and writer, through the save files' codec.
  void BindSnapshotFiles();
  void ReloadMainFile();

  PurchaseData* _purchase = nullptr;

  std::unique_ptr<SaveData> mSaveData;
  std::map<std::string, NamedCallback> mCallBackDict;
  std::unique_ptr<SaveWriter> writer_;
  std::filesystem::path battlePath_;
  uint64_t battlePathUser_ = 0;
  std::string battlePathFolder_;
  std::unique_ptr<SaveFrameSystem> frameSystem_;
  std::unique_ptr<SnapshotWriteSystem> snapshotSystem_;
};
