/*
 * Creates the saved parts, moves most of them to and from the main record, and runs the equipment,
 * card, stage and timed-box operations on them. The constructor gives the parts it creates this
 * object as owner. One list, MainFields, ties each main-file part to its key and serves both
 * saving and loading, so the two cannot disagree. Init steps fill in what a loaded or new record
 * still lacks. Money, notices and the running chapter lie outside this class and are reached
 * through services.
 */
#include "save/LocalSaveParts.h"

#include "save/SaveJson.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/files/FileUtils.h"
#include "framework/startup/GameDebugger.h"
#include "framework/util/Utils.h"
#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "save/boxes/TimeBoxData.h"
#include "save/cards/CardData.h"
#include "save/equip/BoxDropEquip.h"
#include "save/equip/EquipData.h"
#include "save/progress/HarvestData.h"
#include "save/protocol/ProtocolRecords.h"
#include "save/snapshot/BattleInBase.h"
#include "save/stages/Stage.h"
#include "tables/Config_configModel.h"
#include "tables/QueryTables.h"
#include "tables/generated/Drop_harvestModel.h"

using Zek::Util::Utils;

namespace {

// Plain whole-file store for the snapshot: an atomic replace, so an
// interrupted write leaves one whole file.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
  return engine::FileIO::WriteAtomic(path, text);
}

// When ReadText gives nothing the answer is empty text, so a caller cannot tell a failed read from
// an empty file.
std::string ReadWhole(const std::filesystem::path& path) {
  return engine::FileIO::ReadText(path).value_or(std::string());
}

}  // namespace

// A slot outside 0 to EquipCount - 1 gives position 0 instead of reading past the table.
int32_t LocalSaveParts::EquipPosition(int32_t slot) {
  return slot >= 0 && slot < EquipCount ? EquipPositions[static_cast<size_t>(slot)] : 0;
}

// The equipment box and the run snapshot are not created in this list, which is why AdoptParts
// tests those two for null.
LocalSaveParts::LocalSaveParts()
    : mEquip(std::make_unique<EquipData>()),
      mCardData(std::make_unique<CardData>()),
      mBoxDropCard(std::make_unique<DropCard>()),
      mFakeCardCost(std::make_unique<FakeCardCost>()),
      mStage(std::make_unique<Stage>()),
      mChallengeData(std::make_unique<ChallengeData>()),
      mFakeStageDrop(std::make_unique<FakeStageDrop>()),
      mTimeBox(std::make_unique<TimeBoxData>()),
      mShop(std::make_unique<ShopLocal>()),
      mHarvest(std::make_unique<HarvestData>()),
      SaveExtra(std::make_unique<LocalSaveExtra>()),
      mGuideData(std::make_unique<GuideData>()) {
  AdoptParts();
  // The callback captures this object and looks up services when it runs, so the link may be
  // filled in after construction.
  mMysticShopData.onRefresh = [this] { services.markMain(); };
  // Both snapshot callbacks read snapshotFolder at each call, so a later change of folder takes
  // effect at once. Without a folder, reading gives empty text and writing answers false without
  // touching the disk.
  readSnapshotFile = [this](const std::string& name) {
    return snapshotFolder.empty() ? std::string() : ReadWhole(std::filesystem::path(snapshotFolder) / name);
  };
  writeSnapshotFile = [this](const std::string& name, const std::string& text) {
    return !snapshotFolder.empty() && WriteWhole(std::filesystem::path(snapshotFolder) / name, text);
  };
}

LocalSaveParts::~LocalSaveParts() = default;

// A part put in place of an old one has no link back until SetOwner runs on it. InitEquips and
// InitBoxDrop therefore set the owner themselves on the objects they create.
void LocalSaveParts::AdoptParts() {
  mEquip->SetOwner(this);
  mCardData->SetOwner(this);
  mBoxDropCard->SetOwner(this);
  mFakeCardCost->SetOwner(this);
  if (mBoxDropEquip) mBoxDropEquip->SetOwner(this);
  mStage->SetOwner(this);
  mChallengeData->SetOwner(this);
  mFakeStageDrop->SetOwner(this);
  if (mBattleIn) mBattleIn->SetOwner(this);
  mTimeBox->SetOwner(this);
  mShop->owner = this;
  mHarvest->SetOwner(this);
  SaveExtra->SetOwner(this);
  mGuideData->SetOwner(this);
}

// ---- Main-file parts ---------------------------------------------------

// The mystic shop's chance as stored: its stage and rate.
template <>
struct savejson::FieldsOf<TableTool::Shop_MysticShopModel::MysticShopData> {
  // Self is const when writing and mutable when reading, so this one list describes both
  // directions.
  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("stage", s.stage);
    v("rate", s.rate);
  }
};

namespace {

// The main-file parts under their keys of the main record.
template <class Self, class Visit>
void MainFields(Self& s, Visit& v) {
  // The key texts are the stored format: renaming one cuts the part off from data already saved
  // under the old key. The equipment bag and the run snapshot are left out because they do not
  // belong to the main record.
  v("mCardData", *s.mCardData);
  v("mChallengeData", *s.mChallengeData);
  v("mTimeBoxData", *s.mTimeBox);
  v("mStage", *s.mStage);
  v("mMysticShopData", s.mMysticShopData);
  v("mExtra", *s.SaveExtra);
  v("mFakeStage", *s.mFakeStageDrop);
  v("mFakeCardCost", *s.mFakeCardCost);
  v("mShopLocal", *s.mShop);
  v("mDropCard", *s.mBoxDropCard);
  v("mHarvest", *s.mHarvest);
  v("mGuideData", *s.mGuideData);
}

}  // namespace

void LocalSaveParts::MainPartsToJson(nlohmann::ordered_json& r) const {
  savejson::Writer writer{r};
  MainFields(*this, writer);
}

void LocalSaveParts::MainPartsFromJson(savejson::Reader& reader) { MainFields(*this, reader); }

void LocalSaveParts::MainPartsFromJson(const nlohmann::json& record) {
  savejson::ReadPart("SaveData", record, [this](savejson::Reader& reader) { MainPartsFromJson(reader); });
}

// Assigns default values into the existing objects instead of creating new ones, so pointers to
// the parts stay valid.
void LocalSaveParts::ResetMainParts() {
  *mCardData = CardData();
  *mChallengeData = ChallengeData();
  *mTimeBox = TimeBoxData();
  *mStage = Stage();
  // Only the two stored fields are reset. Assigning a whole new object would also replace
  // onRefresh, set in the constructor, and later changes would no longer mark the main file.
  mMysticShopData.stage = TableTool::Shop_MysticShopModel::MysticShopData().stage;
  mMysticShopData.rate = TableTool::Shop_MysticShopModel::MysticShopData().rate;
  *SaveExtra = LocalSaveExtra();
  *mFakeStageDrop = FakeStageDrop();
  *mFakeCardCost = FakeCardCost();
  *mShop = ShopLocal();
  *mBoxDropCard = DropCard();
  *mHarvest = HarvestData();
  *mGuideData = GuideData();
}

// ---- Start-up ----------------------------------------------------------

void LocalSaveParts::InitBoxDrop() {
  // Does nothing when the box exists, so GetDropEquipRandom can call this before each draw.
  if (!mBoxDropEquip) {
    mBoxDropEquip = std::make_unique<BoxDropEquip>();
    mBoxDropEquip->SetOwner(this);
  }
}
void LocalSaveParts::InitCard() { mCardData->Init(); }
void LocalSaveParts::InitChallenge() {
  // The flag lets the first call alone mark the part as changed.
  if (!mChallengeData->isinit) {
    mChallengeData->isinit = true;
    mChallengeData->Refresh();
  }
}
void LocalSaveParts::InitTimeBoxTime() { mTimeBox->Init(); }
void LocalSaveParts::InitStage() {
  // Chapters count from 1, so 0 means no chapter was set yet. FirstIn is false for this first
  // chapter, while Stage_CheckUnlockNext sets it to true for chapters opened later.
  if (mStage->CurrentStage == 0) {
    mStage->CurrentStage = 1;
    mStage->FirstIn = false;
    mStage->Refresh();
  }
}

// Replaces the whole bag, so pointers to the old bag or its items are invalid afterwards. Empty
// text gives an empty bag, which still goes through the two closing steps.
void LocalSaveParts::InitEquips(const std::string& text) {
  mEquip = std::make_unique<EquipData>();
  mEquip->SetOwner(this);
  if (!text.empty()) {
    // With exceptions turned off, broken text yields a discarded value. That is not an object, so
    // the bag stays empty instead of the load throwing.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object()) mEquip->FromJson(j);
  }
  mEquip->init_equipone_uniqueid();
  mEquip->Init();
}

// ---- Equipment ---------------------------------------------------------

std::vector<int32_t> LocalSaveParts::Equip_GetCanWears(int32_t position) const {
  std::vector<int32_t> slots;
  for (int32_t s = 0; s < EquipCount; ++s)
    if (EquipPosition(s) == position) slots.push_back(s);
  return slots;
}

// A position with a single slot answers true even when that slot is taken, so the caller must be
// ready for an occupied slot. A position with several slots needs a free one; if all are taken,
// the answer is false and slot stays -1.
bool LocalSaveParts::Equip_GetCanWearIndex(const EquipOne& item, int32_t& slot) const {
  slot = -1;
  const int32_t position = item.Position();
  const auto slots = Equip_GetCanWears(position);
  if (slots.size() == 1) {
    slot = slots.front();
    return true;
  }
  const auto& wears = mEquip->wears;
  // Bounded by both sizes, because the worn list may be shorter than EquipCount.
  for (int32_t s = 0; s < static_cast<int32_t>(wears.size()) && s < EquipCount; ++s) {
    if (EquipPosition(s) == position && !wears[static_cast<size_t>(s)]) {
      slot = s;
      return true;
    }
  }
  return false;
}

// Keeps two items of one family out of the slots that share a position. The family is the id
// without its last two digits: 10101 and 10104 both give 101 and clash, while 10201 gives 102 and
// fits. The target slot itself is not compared, and a worn id that is not in the bag is ignored.
bool LocalSaveParts::Equip_GetCanWear(const EquipOne& item, int32_t slot) const {
  const auto& wears = mEquip->wears;
  for (int32_t s : Equip_GetCanWears(item.Position())) {
    if (s == slot || s >= static_cast<int32_t>(wears.size()) || !wears[static_cast<size_t>(s)]) continue;
    const EquipOne* other = mEquip->GetEquipByUniqueID(*wears[static_cast<size_t>(s)]);
    if (other && other->EquipID / 100 == item.EquipID / 100) return false;
  }
  return true;
}

void LocalSaveParts::Equip_Add(const std::vector<GameProtocol::CEquipmentItem>* items) {
  if (!items) return;
  for (const auto& server : *items) {
    EquipOne item;
    item.UniqueID = server.m_nUniqueID;
    item.RowID = server.m_nRowID;
    item.EquipID = static_cast<int32_t>(server.m_nEquipID);
    item.Count = static_cast<int32_t>(server.m_nFragment);
    item.Level = static_cast<int32_t>(server.m_nLevel);
    mEquip->AddEquipInternal(item);
  }
}

void LocalSaveParts::AddProp(const GameProtocol::CEquipmentItem& server) {
  EquipOne item;
  item.UniqueID = server.m_nUniqueID;
  item.EquipID = static_cast<int32_t>(server.m_nEquipID);
  item.Level = static_cast<int32_t>(server.m_nLevel);
  item.Count = static_cast<int32_t>(server.m_nFragment);
  engine::Log::Info("AddProp " + std::to_string(item.EquipID) + " quality " + std::to_string(item.Quality()));
  mEquip->AddEquipInternal(item);
}

// Builds an item locally, so it needs a fresh unique id and starts at level 1. The entry's type is
// not checked here; its id is taken as an equipment id.
void LocalSaveParts::AddProp(const DropData& entry) {
  EquipOne item;
  item.UniqueID = Utils::GenerateUUID();
  item.EquipID = entry.id;
  item.Level = 1;
  item.Count = entry.count;
  mEquip->AddEquipInternal(item);
}

// Equipment is added only when its kind overlies; other equipment entries are skipped without a
// message. Currencies go through services, and unknown currency ids or entry types have no effect.
void LocalSaveParts::AddProps(const DropList& list) {
  for (const DropData& entry : list) {
    if (entry.type == TableTool::PropType::eEquip) {
      EquipOne item;
      // The id must be set before Overlying is asked, since a blank item has nothing else to
      // identify its kind.
      item.EquipID = entry.id;
      if (!item.Overlying()) continue;
      item.UniqueID = Utils::GenerateUUID();
      item.Level = 1;
      item.Count = entry.count;
      mEquip->AddEquipInternal(item);
    } else if (entry.type == TableTool::PropType::eCurrency) {
      switch (entry.id) {
        case 1:
          services.modifyGold(entry.count);
          break;
        case 2:
          services.modifyDiamond(entry.count);
          break;
        case 3:
          services.modifyKey(entry.count);
          break;
        case 4:
          services.modifyRevive(entry.count);
          break;
        default:
          break;
      }
    }
  }
}

namespace {

// A map value written as text ("12", "True") or as a JSON value.
std::optional<std::string> DictText(const nlohmann::json& map, const char* key) {
  auto it = map.find(key);
  if (it == map.end() || it->is_null()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  // Booleans take the capitalised spelling, so a JSON true and the text "True" look the same to
  // the caller.
  if (it->is_boolean()) return it->get<bool>() ? "True" : "False";
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  return std::nullopt;
}

// The whole text must be a number within int32_t: "12" gives 12, while "12a", empty text, "+5" and
// "3000000000" give nothing.
std::optional<int32_t> DictInt(const nlohmann::json& map, const char* key) {
  const auto text = DictText(map, key);
  if (!text) return std::nullopt;
  int32_t value = 0;
  const char* end = text->data() + text->size();
  auto [ptr, ec] = std::from_chars(text->data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

// Fields that are absent or unreadable keep the defaults of a new item, and a map that is not an
// object gives a plain default item.
LocalSaveParts::EquipOne LocalSaveParts::DictToEquip(const nlohmann::json& map) {
  EquipOne item;
  if (!map.is_object()) return item;
  const auto uid = DictText(map, "uniqueId");
  item.UniqueID = uid && !uid->empty() ? *uid : Utils::GenerateUUID();
  const std::string_view id = item.UniqueID;
  const std::string_view head = id.substr(0, std::min<size_t>(7, id.size()));
  const std::string_view tail = id.substr(id.size() > 6 ? id.size() - 6 : 0);
  // Joins the first seven and last six characters of the id into one number: "1234567890123" gives
  // 1234567 * 100000000 + 890123 = 123456700890123. In ids of under 13 characters the two pieces
  // overlap. The casts through uint32_t stop a negative value from spreading its sign over the
  // upper half, and the result fits in 64 bits.
  item.RowID = static_cast<uint64_t>(static_cast<uint32_t>(Utils::strToInt32(head))) * 100000000u +
               static_cast<uint64_t>(static_cast<uint32_t>(Utils::strToInt32(tail)));
  if (auto v = DictInt(map, "equipId")) item.EquipID = *v;
  if (auto v = DictInt(map, "equipLevel")) item.Level = *v;
  // The stored location counts from 1: location 2 becomes slot 1, and location 0 becomes -1, which
  // means not worn.
  if (auto v = DictInt(map, "location")) item.WearIndex = *v - 1;
  if (auto v = DictText(map, "isNew")) item.bNew = *v == "True" || *v == "true";
  return item;
}

// Replaces the bag and the worn slots with the given list. The text is parsed and checked before
// anything is cleared, so a bad list costs the player nothing.
void LocalSaveParts::UpdateAllEquips(const std::string& json) {
  const auto parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_array()) {
    engine::Log::Warning("UpdateAllEquips: the item list is not a list; the bag is unchanged");
    return;
  }
  // An empty list also leaves the bag as it is, not emptied.
  if (parsed.empty()) return;
  mEquip->list.clear();
  mEquip->wears.assign(EquipCount, std::nullopt);
  for (const auto& map : parsed) {
    EquipOne item = DictToEquip(map);
    // Read before WearIndex is cleared, because the item enters the bag as not worn and is put on
    // afterwards.
    const int32_t slot = item.WearIndex;
    item.WearIndex = -1;  // worn below, through the slots
    mEquip->AddEquipInternal(item);
    if (slot >= 0) mEquip->EquipWear(item, slot);
  }
}

std::optional<LocalSaveParts::DropData> LocalSaveParts::GetDropEquipRandom() {
  InitBoxDrop();
  return mBoxDropEquip->GetRandom();
}

// ---- Cards -------------------------------------------------------------

LocalSaveParts::CardOne* LocalSaveParts::Card_GetRandom() {
  const auto entry = Card_GetRandomOnly();
  if (!entry) return nullptr;
  mFakeCardCost->AddCount();
  return mCardData->AddOne(entry->id);
}

// The level of card 108, or 0 when the player does not have it. Card_GetHarvestGold uses this
// level as the row id, so level 3 reads row 3; a level without a row gives no gold.
int32_t LocalSaveParts::Card_GetHarvestLevel() const {
  const CardOne* card = mCardData->GetCardByID(108);
  return card ? card->level : 0;
}

int32_t LocalSaveParts::Card_GetHarvestGold() const {
  const auto* row = TableTool::QueryTables::Get().Drop_harvest()->GetBeanById(Card_GetHarvestLevel());
  return row ? row->GoldDrop : 0;
}

// This is the count kept in mFakeCardCost, not the level of any single card.
int32_t LocalSaveParts::Card_GetLevel() const { return mFakeCardCost->count; }

// ---- Stages ------------------------------------------------------------

int32_t LocalSaveParts::Stage_GetStage() const {
  // Falls back to chapter 1, the same start value that InitStage sets.
  if (!mStage) {
    FileUtils::WriteError("Stage_GetStage stage is null.");
    return 1;
  }
  return mStage->CurrentStage;
}

// Opens the next chapter when the run is in the highest open one and has reached the required
// room. With CurrentStage 3 and chapterArgsOpen(4) at 20, room 20 opens chapter 4 and room 19 does
// not; a run in chapter 2 opens nothing.
void LocalSaveParts::Stage_CheckUnlockNext(int32_t roomId) {
  const int32_t c = services.runChapter();
  // No run record, no chapter: nothing opens.
  if (c < 1) return;
  // The maximum is tested first, so chapterArgsOpen is not asked about a chapter past the last
  // one.
  if (c >= services.maxChapter() || c != mStage->CurrentStage || roomId < services.chapterArgsOpen(c + 1)) return;
  ++mStage->CurrentStage;
  mStage->FirstIn = true;
  mStage->Refresh();
  services.setRunChapter(mStage->CurrentStage);
}

void LocalSaveParts::UpdateStageLevel(int32_t layer) { mStage->UpdateMaxLevel(layer); }

// ---- Timed boxes -------------------------------------------------------

void LocalSaveParts::SetTimeBoxTime(int32_t type, int64_t time) {
  // Zero stands for the current time, so it cannot be stored as a time through this method.
  if (time == 0) time = Utils::GetTimeStamp();
  const char* name = TimeBoxData::TypeName(type);
  GameDebugger::Log(std::string("SetTimeBoxTime ") + (name ? std::string(name) : std::to_string(type)) + " -> " +
                    std::to_string(time));
  mTimeBox->SetTime(type, time);
}

int64_t LocalSaveParts::GetTimeBoxTime(int32_t type) const {
  auto* box = mTimeBox->Get(type);
  return box ? box->time : 0;
}

int32_t LocalSaveParts::GetTimeBoxCount(int32_t type) const {
  auto* box = mTimeBox->Get(type);
  return box ? box->count : 0;
}

void LocalSaveParts::Modify_TimeBoxCount(int32_t type, int32_t change, bool over) {
  auto* box = mTimeBox->Get(type);
  if (!box) return;
  // The time is not moved while a box is full, so it may lie far in the past. Taking from a full
  // box must restart it, or RegenerateTimeBox would give the box back at once. The test has to
  // come before UpdateCount, while the box still counts as full.
  if (change < 0 && box->IsMax()) SetTimeBoxTime(type, Utils::GetTimeStamp());
  box->UpdateCount(change, over);
  services.notify("MainUI_ShopRedCountUpdate");
  mTimeBox->Refresh();
}

// Not a plain query: a true answer also spends the free opening by setting the time to now. With
// an interval of 3600 and a stored time of 1000, the box is free from 4600 on. An unknown type or
// a maxcount of 0 is not free.
bool LocalSaveParts::IsBoxOpenFree(int32_t type) {
  auto* box = mTimeBox->Get(type);
  if (!box || box->maxcount == 0) return false;
  // The interval is read from the configuration row at the box type plus 10, so type 1 uses row
  // 11.
  const int64_t interval = TableTool::QueryTables::Get().Config_config()->GetValue<int64_t>(type + 10);
  const int64_t now = Utils::GetTimeStamp();
  if (now - interval < box->time) return false;
  box->time = now;
  mTimeBox->Refresh();
  return true;
}

// Adds one box per full period since the stored time and returns the seconds until the next. With
// start 1000, period 600 and now 2500, two boxes are added, the time moves to 2200 and 300 is
// returned. A full box, an unknown type or a period that is not positive gives 0.
int64_t LocalSaveParts::RegenerateTimeBox(int32_t type, int64_t periodSeconds) {
  auto* box = mTimeBox->Get(type);
  if (!box || box->IsMax() || periodSeconds <= 0) return 0;
  const int64_t now = Utils::GetTimeStamp();
  const int64_t start = box->time;
  const int64_t n = (now - start) / periodSeconds;
  if (n > 0) {
    // The limit keeps a very long absence from overflowing the int32_t count.
    Modify_TimeBoxCount(type, static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)), false);
    // Moves on by whole periods instead of to now, so the part of a period already waited is kept.
    SetTimeBoxTime(type, start + n * periodSeconds);
    return box->IsMax() ? 0 : periodSeconds + box->time - now;
  }
  // Also reached when the clock stands before the stored time; the wait is then longer than one
  // period: start 1000, period 600 and now 900 give 700.
  return periodSeconds + start - now;
}
