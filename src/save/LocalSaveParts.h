// The parts of the player's save that hold equipment, cards, stages and
// challenges, the run snapshot, timed boxes, shop and purchase records and
// the progress records, with the save-model operations over them. The save
// model owns one instance (it derives from it), so every type and operation
// here is reached as LocalSave::EquipOne, LocalSave::Stage_GetStage and so
// on. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/MathTypes.h"
#include "save/ProgressLink.h"
#include "tables/Drop_DropModel.h"
#include "tables/Shop_MysticShopModel.h"

namespace GameProtocol {
class CEquipmentItem;
class CRespItemPacket;
}  // namespace GameProtocol
namespace savejson {
struct Reader;
}

class LocalSaveParts {
 public:
  class EquipOne;
  class EquipAttributeSet;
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
  struct SkillDataOne;
  class TimeBoxData;
  class ShopLocal;
  class HarvestData;
  class LocalSaveExtra;
  class GuideData;
  using DropData = TableTool::Drop_DropModel::DropData;
  using DropList = std::vector<DropData>;

  // Quality -> colour (alpha 1).
  static const std::array<engine::Color, 10> QualityColors;
  static constexpr int32_t EquipCount = 6;
  // Wear slot index -> equipment Position.
  static constexpr std::array<int32_t, EquipCount> EquipPositions = {1, 2, 5, 5, 6, 6};
  static int32_t EquipPosition(int32_t slot);

  LocalSaveParts();
  virtual ~LocalSaveParts();
  LocalSaveParts(const LocalSaveParts&) = delete;
  LocalSaveParts& operator=(const LocalSaveParts&) = delete;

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

  // ---- Equipment (LocalSaveParts_Equip.cpp for the most) ------------------
  EquipData* GetEquips() const { return mEquip.get(); }
  // The server's full item list (the bag follows it).
  void Equip_Set(const std::vector<GameProtocol::CEquipmentItem>& items);
  // A reply's equipment records appended (null does nothing).
  void SetEquips(const GameProtocol::CRespItemPacket* reply);
  // A new record not in the bag; a missing row is reported.
  EquipOne GetNewEquipByID(int32_t equipId, int32_t count) const;
  EquipOne* GetEquipByUniqueID(const std::string& uniqueId);
  EquipOne* GetPropByID(int32_t equipId);
  // The bag's item, or one for display only (level 1, count 0, not added).
  EquipOne GetPropShowByID(int32_t equipId) const;
  std::vector<const EquipOne*> GetHaveEquips(bool havewear) const;
  // Items of a prop type (-1 any): wearable ones when unworn or havewear,
  // others only with a count above 0.
  std::vector<const EquipOne*> GetProps(int32_t type, bool havewear) const;
  bool Equip_GetHaveEquips() const;
  void Equip_Remove(const std::string& uniqueId);
  // Removes the item of one dictionary map (JSON text).
  void DelOneEquip(const std::string& dict);
  void EquipWear(const EquipOne& item, int32_t slot);
  void EquipUnwear(const std::string& uniqueId);
  // One level up of the bag's item of the record's unique id; costs are
  // the caller's.
  void EquipLevelUp(const EquipOne& item);
  // Replaces the bag entry of the record's unique id; position and id are
  // not used.
  void UpdateEquip(int32_t position, const std::string& uniqueId, const EquipOne& item);
  bool Equip_GetIsEmpty(const EquipOne& item) const;
  int32_t Equip_GetPositionCount(int32_t position) const;
  bool Equip_is_same_wear(const EquipOne&) const { return false; }
  void Equip_GetUniqueidByEquipID(int32_t) const {}
  int32_t Equip_GetWeapon() const;
  int32_t Equip_GetCloth() const;
  int32_t Equip_GetPet(int32_t index) const;
  // Every worn item, in slot order, adds its attributes to the set.
  void Equip_Attribute2(EquipAttributeSet& set) const;
  std::vector<int32_t> Equip_GetSkills() const;
  std::vector<std::string> Equip_GetWeaponSkillsUp() const;
  std::vector<const EquipOne*> Equip_get_equip_babies() const;
  int32_t Equip_GetNewCount() const;
  int32_t Equip_GetCanWearCount() const;
  int32_t Equip_GetCanUpCount() const;
  int32_t Equip_can_combine_count() const;
  bool Equip_can_combine(const EquipOne& item) const;
  bool Equip_can_drop_equipexp(int32_t materialId) const;
  bool Equip_GetRefresh() const;
  void Equip_SetRefresh();
  // Adds a callback run after loading, wear changes and level-ups; answers
  // the handle that removes it.
  int32_t Equip_AddUpdateAction(std::function<void()> action);
  void Equip_RemoveUpdateAction(int32_t handle);
  // Whether the equipment guide forces an equipment drop, given the guide's
  // step and whether the run has already found equipment (the battle knows
  // both).
  bool GetEquipGuide_mustdrop(int32_t guideStep, bool runFoundEquip) const;
  static std::string GetGenerateUUID();
  // The whole bag in dictionary form as a JSON list; "{}" when empty.
  std::string GetLocalAllEquips() const;
  static nlohmann::ordered_json EquipToDict(const EquipOne& item);
  // Adds or updates one item and wears it when its WearIndex is 0 or more.
  void UpdateOneEquip(const EquipOne& item);
  void UpdateOneEquip(const std::string& dict);
  static void EquipAchieve_GetNewEquip(int32_t position, int32_t quality);
  static std::string EquipAchieve_GetNewEquipString(int32_t position, int32_t quality);
  static int32_t EquipAchieve_GetNewEquipLocal(int32_t position, int32_t quality);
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

  // ---- Cards (LocalSaveParts_Records.cpp for the most) ---------------------
  static constexpr int32_t HarvestCardID = 108;
  // The server's card list: every card back to level 0, then each record's
  // equipment id names a card that takes its level.
  void Card_Set(const std::vector<GameProtocol::CEquipmentItem>& items);
  CardOne* AddCard(int32_t cardId);
  const std::vector<CardOne>& GetCards() const;
  std::vector<CardOne*> GetCardsList();
  int32_t GetCardsCount() const;
  std::vector<CardOne*> GetWearCards();
  bool GetNoCard() const;
  CardOne* GetCardByID(int32_t cardId);
  bool Card_Have(int32_t cardId);
  // True for an id not in the collection.
  bool GetCardMaxLevel(int32_t cardId);
  bool Card_GetAllMax() const;
  int32_t Card_GetRandomGold() const;
  int32_t Card_GetNeedLevel() const;
  int32_t Card_GetRandomCount() const;
  std::optional<DropData> Card_GetRandomOnly();
  CardOne* Card_ReceiveCard(const DropData& entry);
  void DropCard_Init(int32_t draws);
  std::optional<DropData> GetDropCardRandom();
  void GetCardSucceed();
  static int32_t Card_GetHarvestID() { return HarvestCardID; }
  bool Card_GetHarvestAvailable() const { return Card_GetHarvestLevel() > 0; }
  // A drawn card from the plan, counted and levelled; null when the plan
  // cannot yield a card below its limit.
  CardOne* Card_GetRandom();
  int32_t Card_GetHarvestLevel() const;
  int32_t Card_GetHarvestGold() const;
  int32_t Card_GetLevel() const;

  // ---- Stages and challenges ----------------------------------------------
  // Without a stage part the readers log one line and give their defaults
  // (chapter 1, not first, source 1, difficulty 1, next box 1).
  int32_t Stage_GetStage() const;
  void Stage_SetStage(int32_t chapter);
  bool Stage_GetFirstIn() const;
  void Stage_SetFirstIn();
  int32_t Stage_GetCurrentSource() const;
  void Stage_SetCurrentSource(int32_t source);
  int32_t Stage_GetCurrentDungeonDifficulty() const;
  void Stage_SetCurrentDungeonDifficulty(int32_t difficulty);
  int32_t Stage_GetNextID() const;
  void Stage_InitNextID(int32_t id);
  void Stage_GetNextEnd();
  int32_t Challenge_GetID() const;
  int32_t Challenge_GetPassCount() const;
  bool Challenge_IsFirstIn() const;
  void Challenge_SetFirstIn();
  void ChallengeSucceed();
  // Rolls a drop table and hands the list to a chest-opening proxy.
  void ExcuteModeChest(int32_t dropId);
  void Stage_CheckUnlockNext(int32_t roomId);
  void UpdateStageLevel(int32_t layer);

  // ---- Run snapshot ------------------------------------------------------
  // (LocalSaveParts_Snapshot.cpp.) Every recording operation does nothing
  // while no snapshot is loaded; every reader then gives its default.
  static constexpr const char* BattleInString = "BattleInString";
  static constexpr const char* BattleInModeString = "BattleInModeString";
  // The snapshot file's name for the current server user.
  std::string BattleInFileName() const;
  // The loaded snapshot, null until loaded.
  BattleInBase* BattleIn() const { return mBattleIn.get(); }
  // Loads the snapshot when the mode is 1001 and none is loaded.
  void BattleIn_InitInternal();
  void BattleIn_CheckInit();
  bool BattleIn_GetIn();
  // The player chose to continue: the resumed run starts.
  void BattleIn_Check();
  // Rebuilds the hero just created from the snapshot (through SnapshotLink).
  void BattleIn_Restore();
  // A run starts (the room sequencer): `mainChapterRun` says whether it is
  // a run of the main chapters (mode eLevel from the world, no challenge),
  // the only kind a resume rebuilds; any other run leaves no run to resume.
  void BattleIn_Init(bool mainChapterRun);
  void BattleIn_InGame(bool mainChapterRun);
  void BattleIn_UpdateIn() { BattleIn_In = false; }
  void BattleIn_DeInit();
  // Copies the battle's tasks, saves and hands the record with the status
  // to the scripts' "BattleIn" callback.
  void BattleIn_SendData(int32_t status);
  void BattleIn_SetHaveBattle(bool value, bool refresh);

  void BattleIn_UpdateRoomID(int32_t roomid, bool refresh);
  void BattleIn_UpdateTmxID(const std::string& tmxid, bool refresh);
  void BattleIn_UpdateResourcesID(int32_t id, bool refresh);
  void BattleIn_UpdateGold(float gold, bool refresh);
  void BattleIn_UpdateCrystal(float crystal, bool refresh);
  void BattleIn_UpdateDiamond(int64_t diamond, bool refresh);
  void BattleIn_UpdateExp(float exp, bool refresh);
  void BattleIn_UpdateLevel(int32_t level, bool refresh);
  void BattleIn_UpdateAttackNum(int64_t attack);
  void BattleIn_UpdateHP(int64_t hp);
  void BattleIn_UpdateShield(int64_t shield, int32_t count);
  void BattleIn_UpdateStarNum(int32_t star);
  void BattleIn_UpdateTalentStars(int32_t star);
  // The snapshot's `stage` takes the run record's current chapter.
  void BattleIn_UpdateStage(bool refresh);
  void BattleIn_UpdateSource(int32_t source, bool refresh);
  void BattleIn_UpdateSurvivorWave(int32_t wave, bool refresh);
  void BattleIn_UpdateHeroSurvivorGold(float gold, bool refresh);
  void BattleIn_UpdateHasFinishLevel(bool isFinish, bool refresh);
  void BattleIn_UpdateGoldTurn();
  void BattleIn_UpdateSkill(int32_t skillid);
  void BattleIn_UpdateGood(int32_t goodid);
  void BattleIn_UpdateLearnSkill(int32_t skillid);
  void BattleIn_UpdateRemoveSkill(int32_t skillid);
  void BattleIn_UpdateLevelUpSkills(int32_t type, const std::optional<std::vector<int32_t>>& skills);
  // The offer from a JSON list of integers; a text that is not one stores
  // no offer.
  void BattleIn_UpdateLevelUpSkillsStr(int32_t type, const std::string& text);
  void BattleIn_UpdateFirstShop(const std::vector<bool>& flags);
  void BattleIn_UpdatePotions(int32_t id);
  void BattleIn_AddEquip(const EquipOne& item);
  void BattleIn_RefreshEquips(const std::vector<EquipOne>& items);
  void BattleIn_UpdateBattleInTime(float seconds);
  void BattleIn_ChangeIntegral(float value);
  void BattleIn_Task();
  void BattleIn_AddRebornSkill();
  void BattleIn_AddRebornUI();
  void BattleIn_SetRebornHpPercent(float percent);
  void AddRifleman();
  void UpdateStageTryCount(int32_t stage, int32_t count);
  void ClearSkillWeightPlusList();
  void InitSkillWeightPlusList(int32_t tryCount, bool survivor);
  void UpdateSurvivorDict(const std::map<int32_t, int32_t>& map);
  void SetSkillDataOne(const SkillDataOne& record);

  int64_t BattleIn_GetHP() const;
  int32_t BattleIn_GetSource() const;
  float BattleIn_GetIntegral() const;
  int32_t BattleIn_GetRebornSkill() const;
  int32_t BattleIn_GetRebornUI() const;
  float BattleIn_GetRebornHpPercent() const;
  bool BattleIn_GetGoldTurn() const;
  float BattleIn_GetExp() const;
  int32_t BattleIn_GetLevel() const;
  float BattleIn_GetGold() const;
  float BattleIn_GetCrystal() const;
  int32_t BattleIn_GetDiamond() const;
  int32_t BattleIn_GetSurvivorWave() const;
  float BattleIn_GetHeroSurvivorGold() const;
  bool BattleIn_GetHasFinishLevel() const;
  int32_t BattleIn_GetRoomID() const;
  int32_t BattleIn_GetResourcesID() const;
  std::string BattleIn_GetTmxID() const;
  // Null without a snapshot and when the offer is empty.
  std::optional<std::vector<int32_t>> BattleIn_GetLevelUpSkills() const;
  int32_t BattleIn_GetLevelUpType() const;
  std::vector<bool> BattleIn_GetFirstShop() const;
  std::optional<std::vector<int32_t>> BattleIn_GetPotions() const;
  int32_t BattleIn_LearnSkill() const;
  int32_t GetStageTryCount(int32_t stage) const;
  int32_t GetSkillWeightPlusById(int32_t skillId) const;
  bool GetSkillDataOne(int32_t skillId, SkillDataOne& out) const;
  // The task counters; 0 (and empty) without a snapshot.
  int32_t GetNoinjury() const;
  int32_t GetRifleman() const;
  int32_t GetFreeze() const;
  int64_t GetWeapondamage() const;
  std::vector<std::vector<std::string>> GetEntityList() const;
  std::map<int32_t, int32_t> GetSurvivorDict() const;
  // Writes a write that is due (the snapshot's delayed write). Called every
  // frame by the snapshot's engine system, and by tests.
  void PumpSnapshot();
  // The game is ending: a scheduled snapshot write is made now.
  void WritePendingSnapshot();
  bool BattleIn_In = false;
  int32_t BattleIn_Mode = 1001;
  // A saved run that no resume rebuilds was reported (once per model).
  bool unresumableReported_ = false;

  // ---- Timed boxes -------------------------------------------------------
  void Modify_TimeBoxCount(int32_t type, int32_t change, bool over = false);
  void SetTimeBoxTime(int32_t type, int64_t time);
  int64_t GetTimeBoxTime(int32_t type) const;
  int32_t GetTimeBoxCount(int32_t type) const;
  bool IsBoxOpenFree(int32_t type);
  bool IsTimeBoxMax(int32_t type) const;
  void UsserInfo_SetTimeBoxCount(int32_t type, int32_t count);
  // A roll of the current chapter's timed-box drop.
  DropList GetDropTimeBoxRandom() const;
  void SetDiamondExtraCount(int32_t type, int32_t count);
  void Modify_DiamondExtraCount(int32_t type, int32_t change);
  int32_t GetDiamondExtraCount(int32_t type) const;
  int32_t GetDiamondBoxFreeCount(int32_t type) const;
  bool IsAdFree() const { return services.adFree(); }
  // Credits the free openings regenerated since the box's clock with period
  // `periodSeconds`; answers the seconds left to the next one (0 when full).
  int64_t RegenerateTimeBox(int32_t type, int64_t periodSeconds);

  // Snapshot file store: reads and writes whole texts by file name. The save
  // model plugs in its codec; by default plain files in `snapshotFolder`.
  std::function<std::string(const std::string&)> readSnapshotFile;
  std::function<bool(const std::string&, const std::string&)> writeSnapshotFile;
  // When set, a due snapshot write only marks the snapshot for a store that
  // takes the record itself when it writes (the save model's writer thread);
  // no text is made for writeSnapshotFile then.
  std::function<bool()> markSnapshotDue;
  std::string snapshotFolder;

 private:
  // Gives every part this model as its owner.
  void AdoptParts();
  int32_t nextUpdateAction_ = 0;
};
