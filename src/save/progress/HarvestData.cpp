/*
 * Keeps three parts of the saved progress: the idle harvest, the per-chapter and guide counters,
 * and the guide steps with their mask of opened systems. For the harvest, refresh_rewards turns
 * the whole minutes since the last count into gold and items, GetList shows them, and Get_to_pack
 * pays the gold and starts over. The drop checks and guide steps read sibling parts through Owner,
 * which may be null. OnRefresh in each part marks the main save, so setters end in Refresh.
 */
#include "save/progress/HarvestData.h"

#include <cmath>
#include <set>

#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "save/boxes/TimeBoxData.h"
#include "save/equip/EquipData.h"
#include "save/stages/Stage.h"
#include "tables/Config_configModel.h"
#include "tables/QueryTables.h"
#include "tables/generated/Drop_harvestModel.h"

using Zek::Util::Utils;

void LocalSaveParts::HarvestData::OnRefresh() { ProgressLink::Get().markMain(); }

void LocalSaveParts::HarvestData::Init() {
  // Starting from an empty table keeps a repeated Init from adding the same ids twice.
  mEquipExpWeight = {};
  mEquipExpWeight.Add(30101, 10);
  mEquipExpWeight.Add(30102, 10);
  mEquipExpWeight.Add(30103, 17);
  mEquipExpWeight.Add(30104, 17);
  const int64_t days = TableTool::QueryTables::Get().Config_config()->GetValue<int32_t>(140);
  mMaxTime = days * 86400;
}

// The default beforeexcutetime of -1 fails here, so a harvest that was never started gives no
// minutes and no reward.
bool LocalSaveParts::HarvestData::is_available() const {
  return startservertime >= 1 && beforeexcutetime >= 1 && Utils::ServerTimeBase() > 0;
}

int64_t LocalSaveParts::HarvestData::get_harvest_time() const { return Utils::GetTimeStamp() - startservertime; }

// Whole minutes are compared, so the reward opens at 3600 seconds: 3599 / 60 is 59 and still
// fails.
bool LocalSaveParts::HarvestData::get_can_reward() const { return is_available() && get_harvest_time() / 60 > 59; }

// Asking consumes the minutes, so a second call straight away returns 0. Only whole minutes move
// the clock: after 150 seconds it returns 2, advances by 120 and leaves 30 for the next call.
int64_t LocalSaveParts::HarvestData::get_current_refresh_minutes() {
  if (!is_available()) return 0;
  const int64_t now = Utils::GetTimeStamp();
  // Time past the longest harvest does not count. With a start of 1000 and a limit of 86400, a now
  // of 90000 is cut to 87400.
  const int64_t end = now - startservertime > mMaxTime ? startservertime + mMaxTime : now;
  const int64_t minutes = (end - beforeexcutetime) / 60;
  beforeexcutetime += minutes * 60;
  return minutes;
}

bool LocalSaveParts::HarvestData::refresh_rewards() {
  if (Utils::ServerTimeBase() == 0) return false;
  // The level is checked before the minutes are taken, because taking them moves the clock and
  // they would be lost to a player without a level.
  const int32_t level = Owner() ? Owner()->Card_GetHarvestLevel() : 0;
  if (level == 0) return false;
  const int64_t m = get_current_refresh_minutes();
  if (m <= 0) return false;
  const auto* row = TableTool::QueryTables::Get().Drop_harvest()->GetBeanById(level);
  if (!row) {
    Zek::link::SdkManager::Bugly_Report(
        "LocalSave_Harvest", "refresh_rewards Drop_harvest ID:" + std::to_string(level) + " is not in excel.");
    return false;
  }
  // Rounded up once for the whole batch, not per minute: a product of 1.2 gives 2. The sum is
  // capped as a double, since casting a value beyond int32 is undefined.
  const double add = std::ceil(static_cast<double>(row->GoldDrop) * static_cast<double>(m));
  gold = static_cast<int32_t>(std::min<double>(double{INT32_MAX}, gold + add));
  // Remembers the bag's answer for each id during this call, so many minutes do not repeat the
  // question. Without a bag the answer is false.
  std::map<int32_t, bool> canUse;
  EquipData* bag = Owner() ? Owner()->mEquip.get() : nullptr;
  for (int64_t i = 0; i < m; ++i) {
    // One roll per minute; a roll at or above EquipExp yields no item. A drawn id that may not
    // drop is not redrawn, so that minute stays empty too.
    if (Zek::link::GameLogic::Random(0, 10000) >= row->EquipExp) continue;
    const int32_t id = mEquipExpWeight.GetRandom();
    if (id == Zek::Util::WeightRandom::kNoId) break;  // nothing can be drawn
    auto it = canUse.find(id);
    if (it == canUse.end()) it = canUse.emplace(id, bag && bag->Get_EquipExp_CanDrop(id)).first;
    if (it->second) {
      DropData d;
      d.type = TableTool::PropType::eEquip;
      d.id = id;
      d.count = 1;
      AddItem(d);
    }
  }
  return true;
}

void LocalSaveParts::HarvestData::AddGold(int32_t add) {
  gold += add;
  Refresh();
}

LocalSaveParts::DropList LocalSaveParts::HarvestData::GetList() const {
  DropList list;
  if (gold > 0) {
    DropData d;
    d.type = TableTool::PropType::eCurrency;
    d.id = 1;
    d.count = gold;
    list.push_back(d);
  }
  for (const auto& [id, entry] : mItems)
    if (entry.count > 0) list.push_back(entry);
  return list;
}

// Only gold is paid here, and before Clear zeroes it. Clear empties the items as well, so a caller
// who wants them must read GetList first.
void LocalSaveParts::HarvestData::Get_to_pack() {
  if (gold > 0) {
    ProgressLink::Get().modifyGold(gold);
    ProgressLink::Get().playGoldFly(gold);
  }
  Clear();
  ProgressLink::Get().notify("MainUI_HarvestUpdate");
}

void LocalSaveParts::HarvestData::Unlock() {
  Clear();
  // Clear resets only the start clock; setting both to one instant keeps earlier time from being
  // counted.
  beforeexcutetime = startservertime = Utils::GetTimeStamp();
  ProgressLink::Get().notify("MainUI_HarvestUpdate");
}

// Entries merge by id: a repeated id only adds its count, and the first entry's other fields stay.
void LocalSaveParts::HarvestData::AddItem(const DropData& entry) {
  auto it = mItems.find(entry.id);
  if (it == mItems.end())
    mItems[entry.id] = entry;
  else
    it->second.count += entry.count;
  Refresh();
}

void LocalSaveParts::HarvestData::Clear() {
  gold = 0;
  startservertime = Utils::GetTimeStamp();
  mItems.clear();
  Refresh();
}

void LocalSaveParts::HarvestData::init_last_time(int64_t time) {
  startservertime = time;
  // Only a clock that was never set is filled in, so minutes already counted are not counted
  // again.
  if (beforeexcutetime < 0) beforeexcutetime = time;
  Refresh();
}

// ---- Extras ----------------------------------------------------------------

void LocalSaveParts::LocalSaveExtra::OnRefresh() { ProgressLink::Get().markMain(); }

void LocalSaveParts::LocalSaveExtra::Init() {
  if (Owner() && Owner()->mStage->MaxLevel > 0) {
    guidebattleProcess = 2;
    Refresh();
  }
}

// The counts belong to one chapter, so another chapter drops them all. emplace leaves an existing
// layer's count alone and adds a missing one as 0.
void LocalSaveParts::LocalSaveExtra::InitData(int32_t chapter, int32_t layer) {
  if (chapter != stage) {
    chapterTryCount = 0;
    list.clear();
    stage = chapter;
  }
  list.emplace(layer, 0);
}

void LocalSaveParts::LocalSaveExtra::AddLayerCount(int32_t chapter, int32_t layer) {
  InitData(chapter, layer);
  ++list[layer];
  Refresh();
}

// Not a plain read: asking about another chapter resets the stored counts through InitData.
int32_t LocalSaveParts::LocalSaveExtra::GetLayerCount(int32_t chapter, int32_t layer) {
  InitData(chapter, layer);
  return list[layer];
}

int32_t LocalSaveParts::LocalSaveExtra::GetLayerOneTryCount() const {
  auto it = list.find(1);
  return it == list.end() ? 0 : it->second;
}

void LocalSaveParts::LocalSaveExtra::AddEquipAllLayer() {
  ++guideequipalllayer;
  Refresh();
}

namespace {
// Configuration values through the registry the parts read (the game's
// own unless a tool or test installed another).
int32_t Config(int32_t id) { return TableTool::QueryTables::Get().Config_config()->GetValue<int32_t>(id); }
// These are configuration ids, not limits; the level or layer count is compared with the value
// found under them.
constexpr int32_t kEquipUnlockTalentLevel = 3001;     // GameConfig::GetEquipUnlockTalentLevel
constexpr int32_t kEquipExpUnlockTalentLevel = 3002;  // GameConfig::GetEquipExpUnlockTalentLevel
constexpr int32_t kEquipGuideAllLayer = 120;          // GameConfig::GetEquipGuide_alllayer
}  // namespace

// One condition is enough. Without an owner only the guide layer count decides.
bool LocalSaveParts::LocalSaveExtra::Get_Equip_Drop() const {
  const LocalSaveParts* parts = Owner();
  if (parts) {
    if (parts->Card_GetLevel() >= Config(kEquipUnlockTalentLevel)) return true;
    if (parts->mEquip && parts->mEquip->GetHaveEquips(true).size() > 1) return true;
    if (parts->Stage_GetStage() > 1) return true;
  }
  return guideequipalllayer >= Config(kEquipGuideAllLayer);
}

bool LocalSaveParts::LocalSaveExtra::Get_EquipExp_Drop() const {
  return Get_Equip_Drop() && Owner() && Owner()->Card_GetLevel() >= Config(kEquipExpUnlockTalentLevel);
}

void LocalSaveParts::LocalSaveExtra::SetGuideBattleProcess(int32_t value) {
  guidebattleProcess = value;
  Refresh();
}

void LocalSaveParts::LocalSaveExtra::SetEquipDropRate(int64_t value) {
  EquipDropRate = value;
  Refresh();
}

// Raises the counter but never lowers it: with 12 stored, 10 changes nothing.
void LocalSaveParts::LocalSaveExtra::InitTransID(uint32_t id) {
  if (mTransID < id) {
    mTransID = id;
    Refresh();
  }
}

// Counts up before returning, so a stored 7 hands out 8.
uint32_t LocalSaveParts::LocalSaveExtra::GetTransID() {
  ++mTransID;
  Refresh();
  return mTransID;
}

void LocalSaveParts::GuideData::OnRefresh() { ProgressLink::Get().markMain(); }

bool LocalSaveParts::GuideData::is_system_open(int32_t bit) const {
  std::string binary;
  // The unsigned copy shifts in zeros, so the loop also ends when bit 63 is set. The text is only
  // for the log: a mask of 2 prints 10.
  for (uint64_t m = static_cast<uint64_t>(mGameSystemMask); m != 0; m >>= 1)
    binary.insert(binary.begin(), (m & 1u) ? '1' : '0');
  engine::Log::Info("is_system_open " + (binary.empty() ? std::string("0") : binary));
  // The range is tested first, as shifting a 64-bit value by 64 or more is undefined.
  return bit >= 0 && bit <= 63 && ((static_cast<uint64_t>(mGameSystemMask) >> bit) & 1u) != 0;
}

void LocalSaveParts::GuideData::SetIndex(int32_t step) {
  if (step != mDiamondBox + 1) return;
  mDiamondBox = step;
  remove();
  Refresh();
}

bool LocalSaveParts::GuideData::CheckDiamondBox(const engine::Rect& rect, int32_t step) {
  if (step != mDiamondBox || (step != 0 && step != 1)) return false;
  if (!Owner() || Owner()->GetDiamondBoxFreeCount(TimeBoxData::BoxChoose_DiamondNormal) < 1) return false;
  create_mask(rect);
  return true;
}

void LocalSaveParts::GuideData::create_mask(const engine::Rect& rect) {
  // Takes down the earlier mask first, so this part has one at a time.
  remove();
  ProgressLink::Get().showGuideMask(rect.x, rect.y, rect.width, rect.height);
  mCtrl = true;
}

void LocalSaveParts::GuideData::remove() {
  // mCtrl makes repeated calls harmless and leaves alone a mask this part did not show.
  if (!mCtrl) return;
  ProgressLink::Get().removeGuideMask();
  mCtrl = false;
}

void LocalSaveParts::GuideData::system_open(int32_t bit) {
  if (bit < 0 || bit > 63) return;
  mGameSystemMask = static_cast<int64_t>(static_cast<uint64_t>(mGameSystemMask) | (uint64_t{1} << bit));
  Refresh();
}

void LocalSaveParts::GuideData::SetGameSystemMask(int64_t mask) {
  mGameSystemMask = mask;
  Refresh();
}

// The bit itself is the once-only guard: it is set before the clocks and the message, so later
// calls return at once. A mask of 0 becomes 2.
void LocalSaveParts::GuideData::check_diamondbox_first_open() {
  if (is_system_open(GAME_SYSTEM_DIAMONDBOX)) return;
  engine::Log::Info("check_diamondbox_first_open: the diamond box system opens");
  mGameSystemMask =
      static_cast<int64_t>(static_cast<uint64_t>(mGameSystemMask) | (uint64_t{1} << GAME_SYSTEM_DIAMONDBOX));
  Refresh();
  if (Owner()) {
    Owner()->SetTimeBoxTime(TimeBoxData::BoxChoose_DiamondNormal, Utils::GetTimeStamp());
    Owner()->SetTimeBoxTime(TimeBoxData::BoxChoose_DiamondLarge, Utils::GetTimeStamp());
  }
  send_system_open(GAME_SYSTEM_DIAMONDBOX, [](bool) {});
}

void LocalSaveParts::GuideData::send_system_open(int32_t bit, std::function<void(bool)> callback) {
  // The callback is moved into the handler because the answer may come after this call has
  // returned.
  ProgressLink::Get().sendSystemOpen(bit, [callback = std::move(callback)] {
    if (callback) callback(true);
  });
}
