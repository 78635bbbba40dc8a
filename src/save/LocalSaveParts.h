// The parts of the player's save that hold equipment, cards, stages and
// challenges, the run snapshot, timed boxes, shop and purchase records and
// the progress records, with the save-model operations over them. The save
// model owns one instance (it derives from it), so every type and operation
// here is reached as LocalSave::EquipOne, LocalSave::Stage_GetStage and so
// on. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "save/ProgressLink.h"
#include "tables/Drop_DropModel.h"
#include "tables/Shop_MysticShopModel.h"

namespace GameProtocol {
class CEquipmentItem;
}
namespace savejson {
struct Reader;
}

class LocalSaveParts {
 public:
  class EquipOne;
  class EquipData;
  class BoxDropEquip;
  class CardOne;
  class CardData;
  class DropCard;
  class FakeCardCost;
  class Stage;
  class ChallengeData;
  class FakeStageDrop;
  class BattleInBase;
  class TimeBoxData;
  class ShopLocal;
  class HarvestData;
  class LocalSaveExtra;
  class GuideData;
  using DropData = TableTool::Drop_DropModel::DropData;
  using DropList = std::vector<DropData>;

  static constexpr int32_t EquipCount = 6;
  // Wear slot index -> equipment Position.
  static constexpr std::array<int32_t, EquipCount> EquipPositions = {1, 2, 5, 5, 6, 6};
  static int32_t EquipPosition(int32_t slot);

  LocalSaveParts();
  virtual ~LocalSaveParts();
  LocalSaveParts(const LocalSaveParts&) = delete;
  LocalSaveParts& operator=(const LocalSaveParts&) = delete;

  // The instance whose parts the part objects reach (the save model): the
  // latest one alive; destroying it hands back to the one before it. Null
  // when none exists.
  static LocalSaveParts* Current();

  // The parts' link to the rest of the game (the same for every instance).
  ProgressLink::Hooks& services = ProgressLink::Get();

  // ---- Main-file parts as JSON (keys of the main save record) -------------
  // Writes mCardData, mChallengeData, mTimeBoxData, mStage, mMysticShopData,
  // mExtra, mFakeStage, mFakeCardCost, mShopLocal, mDropCard, mHarvest,
  // mGuideData into `record` (the save model puts them in its key order).
  void MainPartsToJson(nlohmann::ordered_json& record) const;
  // Reads whichever of those keys the record has; absent or null keys keep
  // their defaults, and so do values of the wrong kind (the reader collects
  // them for the record's report).
  void MainPartsFromJson(savejson::Reader& reader);
  // The same from a record alone, with its own report.
  void MainPartsFromJson(const nlohmann::json& record);
  // Gives every main-file part its constructed defaults again, in place, so
  // references to the parts stay valid (a reload of the main file).
  void ResetMainParts();

  // ---- Start-up (called by the save model's InitData) -------------------
  void InitBoxDrop();
  void InitCard();
  void InitChallenge();
  void InitTimeBoxTime();
  void InitStage();
  // Reads "localequip.txt" through `text` (the decoded file text, empty
  // when missing or unreadable) and runs the bag's start-up steps.
  void InitEquips(const std::string& text);

  // ---- Parts -------------------------------------------------------------
  std::unique_ptr<EquipData> mEquip;
  std::unique_ptr<CardData> mCardData;
  std::unique_ptr<DropCard> mBoxDropCard;
  std::unique_ptr<FakeCardCost> mFakeCardCost;
  std::unique_ptr<BoxDropEquip> mBoxDropEquip;
  std::unique_ptr<Stage> mStage;
  std::unique_ptr<ChallengeData> mChallengeData;
  std::unique_ptr<FakeStageDrop> mFakeStageDrop;
  std::unique_ptr<BattleInBase> mBattleIn;
  std::unique_ptr<TimeBoxData> mTimeBox;
  std::unique_ptr<ShopLocal> mShop;
  std::unique_ptr<HarvestData> mHarvest;
  std::unique_ptr<LocalSaveExtra> SaveExtra;
  std::unique_ptr<GuideData> mGuideData;
  TableTool::Shop_MysticShopModel::MysticShopData mMysticShopData;

  // ---- Equipment ---------------------------------------------------------
  bool Equip_GetCanWearIndex(const EquipOne& item, int32_t& slot) const;
  bool Equip_GetCanWear(const EquipOne& item, int32_t slot) const;
  std::vector<int32_t> Equip_GetCanWears(int32_t position) const;
  // Server item records added to the bag (null adds nothing).
  void Equip_Add(const std::vector<GameProtocol::CEquipmentItem>* items);
  // One server item added without its row id.
  void AddProp(const GameProtocol::CEquipmentItem& item);
  // One drop entry added as a new item of level 1.
  void AddProp(const DropData& entry);
  // A drop list applied in order: stackable equipment to the bag, gold,
  // diamonds, keys and revives to the user part; everything else skipped.
  void AddProps(const DropList& list);
  // The scripts' item map ("uniqueId", "equipId", "equipLevel", "location",
  // "isNew") as a record; the row id follows from the unique id.
  static EquipOne DictToEquip(const nlohmann::json& map);
  // Replaces the bag by the scripts' JSON list of item maps, wearing those
  // with a location; an empty or unreadable list leaves the bag unchanged.
  void UpdateAllEquips(const std::string& json);
  // The next silver-box equipment drop; nothing when its plan yields none.
  std::optional<DropData> GetDropEquipRandom();

  // ---- Cards -------------------------------------------------------------
  // A drawn card from the plan, counted and levelled; null when the plan
  // cannot yield a card below its limit.
  CardOne* Card_GetRandom();
  int32_t Card_GetHarvestLevel() const;
  int32_t Card_GetHarvestGold() const;
  int32_t Card_GetLevel() const;

  // ---- Stages ------------------------------------------------------------
  int32_t Stage_GetStage() const;
  void Stage_CheckUnlockNext(int32_t roomId);
  void UpdateStageLevel(int32_t layer);

  // ---- Run snapshot ------------------------------------------------------
  // The snapshot file's name for the current server user.
  std::string BattleInFileName() const;
  // Loads the snapshot when the mode is 1001 and none is loaded.
  void BattleIn_InitInternal();
  void BattleIn_CheckInit();
  bool BattleIn_GetIn();
  void BattleIn_InGame();
  void BattleIn_DeInit();
  void BattleIn_UpdateRoomID(int32_t roomid, bool refresh);
  void BattleIn_UpdateTmxID(const std::string& tmxid, bool refresh);
  void BattleIn_UpdateHP(int64_t hp);
  void BattleIn_UpdateLevel(int32_t level, bool refresh);
  void BattleIn_UpdateSkill(int32_t skillid);
  int32_t BattleIn_GetRoomID() const;
  int64_t BattleIn_GetHP() const;
  int32_t BattleIn_GetLevel() const;
  std::string BattleIn_GetTmxID() const;
  int32_t GetSkillWeightPlusById(int32_t skillId) const;
  // Writes a write that is due (the snapshot's delayed write). Called every
  // frame by the snapshot's engine system, and by tests.
  void PumpSnapshot();
  bool BattleIn_In = false;
  int32_t BattleIn_Mode = 1001;

  // ---- Timed boxes -------------------------------------------------------
  void Modify_TimeBoxCount(int32_t type, int32_t change, bool over = false);
  void SetTimeBoxTime(int32_t type, int64_t time);
  int64_t GetTimeBoxTime(int32_t type) const;
  int32_t GetTimeBoxCount(int32_t type) const;
  bool IsBoxOpenFree(int32_t type);
  // Credits the free openings regenerated since the box's clock with period
  // `periodSeconds`; answers the seconds left to the next one (0 when full).
  int64_t RegenerateTimeBox(int32_t type, int64_t periodSeconds);

  // Snapshot file store: reads and writes whole texts by file name. The save
  // model plugs in its codec; by default plain files in `snapshotFolder`.
  std::function<std::string(const std::string&)> readSnapshotFile;
  std::function<bool(const std::string&, const std::string&)> writeSnapshotFile;
  std::string snapshotFolder;

 private:
  static inline LocalSaveParts* s_current = nullptr;
  LocalSaveParts* previous_ = nullptr;
};
