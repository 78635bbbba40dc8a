/*
 * Loads a user's run snapshot, clears it when it holds no run of the current user, and spaces out
 * its writes. OnRefresh and ForceRefresh merely set a due time in pendingAt_; WriteNow does the
 * writing, reached through Pump once that time has come or through WritePending at once. A write
 * therefore carries the state at the moment of writing, not of the request. Without an owner
 * WriteNow does nothing, which is why Get sets the owner first.
 */
#include "save/snapshot/BattleInBase.h"

#include "platform/core/Log.h"
#include "save/snapshot/SnapshotLink.h"
#include "tables/QueryTables.h"
#include "tables/Skill_slotinModel.h"
#include "tables/generated/Skill_RandomModel.h"

LocalSaveParts::BattleInBase::BattleInBase() : preDateTime_(Now()) {}

double LocalSaveParts::BattleInBase::Now() const { return ProgressLink::Get().wallClock(); }

std::string LocalSaveParts::BattleInBase::GetFileName(uint64_t id) { return std::to_string(id) + "-battle.txt"; }

std::unique_ptr<LocalSaveParts::BattleInBase> LocalSaveParts::BattleInBase::Get(LocalSaveParts& parts) {
  auto snapshot = std::make_unique<BattleInBase>();
  snapshot->SetOwner(&parts);
  const std::string text = parts.readSnapshotFile ? parts.readSnapshotFile(parts.BattleInFileName()) : "";
  if (!text.empty()) {
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so ends in the warning below.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object())
      snapshot->FromJson(j);
    else
      engine::Log::Warning("BattleInBase: the snapshot file is not a record; a new one is used");
  }
  // The check also compares user ids, so a running battle of another user is cleared too.
  if (!snapshot->GetHaveBattle()) snapshot->DeInit();
  return snapshot;
}

void LocalSaveParts::BattleInBase::LevelInit() {
  // A stored list with fewer than two entries is replaced whole; a longer one keeps its values.
  if (!firstshopbuy || firstshopbuy->size() < 2) firstshopbuy = std::vector<bool>{false, false};
  if (!potions) potions = std::vector<int32_t>{};
}

bool LocalSaveParts::BattleInBase::GetHaveBattle() const {
  return serveruserid == ProgressLink::Get().serverUserId() && bHaveBattle;
}

void LocalSaveParts::BattleInBase::SetHaveBattle(bool value, bool refresh) {
  bHaveBattle = value;
  if (refresh) Refresh();
}

void LocalSaveParts::BattleInBase::CheckDifferentID() {
  if (serveruserid != ProgressLink::Get().serverUserId()) DeInit();
}

void LocalSaveParts::BattleInBase::DeInit() {
  bGoldTurn = false;
  bHaveBattle = false;
  Refresh();
  reborn_skill_count = 0;
  reborn_ui_count = 0;
  diamond = 0;
  reborn_hp_percent = 1;
  hp = 0;
  shield = 0;
  shieldCount = 0;
  battleInTime = 0;
  heroLevel = 1;
  heroExp = 0;
  RoomID = 0;
  ResourcesID = 1;
  levelupskills.reset();
  // Resumable needs a non-empty TmxID, so a cleared snapshot is not offered for resuming.
  TmxID = std::string();
  equips.clear();
  learnskills.clear();
  skillids.clear();
  goodids.clear();
  dic_Task.clear();
  var_entityList.clear();
  skilldataList.clear();
  curHeroIndex = 0;
  Weapondamage = 0;
  skillscount = 0;
  Rifleman = 0;
  Freeze = 0;
  integral = 0;
  Noinjury = 0;
  survivorExpDict.clear();
  LevelInit();
  // Set outright, because LevelInit leaves lists that are already filled as they are.
  firstshopbuy = std::vector<bool>{false, false};
  potions = std::vector<int32_t>{};
  OnDeInit();
  // Replaces a write that may be waiting for the window's end, so the cleared state is due in 0.1
  // s.
  ForceRefresh();
}

void LocalSaveParts::BattleInBase::OnRefresh() {
  const double now = Now();
  if (now - preDateTime_ < kWriteSpacing) {
    // Inside the window the request is kept, not dropped: one write at the
    // window's end carries everything changed until then.
    const double windowEnd = preDateTime_ + kWriteSpacing;
    // With the last window opened at 100 s, a request at 103 s is due at 110 s, and another at 105
    // s changes nothing. A write already due earlier keeps its time.
    if (!pendingAt_ || *pendingAt_ > windowEnd) {
      pendingAt_ = windowEnd;
      pendingTrailing_ = true;
    }
    return;
  }
  // The window opens at the request, not at the write, so further requests before Pump runs
  // already fall inside it.
  preDateTime_ = now;
  pendingAt_ = now + kWriteDelay;
  pendingTrailing_ = false;
}

void LocalSaveParts::BattleInBase::ForceRefresh() {
  pendingAt_ = Now() + kWriteDelay;
  pendingTrailing_ = false;
}

bool LocalSaveParts::BattleInBase::Pump() {
  if (!pendingAt_) return false;
  const double now = Now();
  if (now < *pendingAt_) return false;
  // A trailing write opens the next window; a forced one leaves it alone.
  if (pendingTrailing_) preDateTime_ = now;
  // Cleared before writing, so a request raised during the write stays scheduled.
  pendingAt_.reset();
  pendingTrailing_ = false;
  WriteNow();
  return true;
}

bool LocalSaveParts::BattleInBase::WritePending() {
  if (!pendingAt_) return false;
  pendingAt_.reset();
  pendingTrailing_ = false;
  WriteNow();
  return true;
}

void LocalSaveParts::BattleInBase::WriteNow() {
  if (!Owner()) return;
  LocalSaveParts& parts = *Owner();
  offeredOnDisk_ = Resumable();
  // When this callback is set it takes the place of the direct write: no JSON is built here, and a
  // true answer counts as a write.
  if (parts.markSnapshotDue) {
    if (parts.markSnapshotDue())
      ++writes_;
    else
      engine::Log::Error("BattleInBase: the snapshot could not be written");
    return;
  }
  if (!parts.writeSnapshotFile) return;
  nlohmann::ordered_json record;
  ToJson(record);
  // Invalid UTF-8 in a text is replaced instead of making dump throw.
  const std::string text = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (parts.writeSnapshotFile(parts.BattleInFileName(), text))
    ++writes_;
  else
    engine::Log::Error("BattleInBase: the snapshot could not be written");
}

void LocalSaveParts::BattleInBase::AddEquip(EquipOne item) {
  item.dropRoomId = RoomID;
  item.owner = Owner();
  // Stackable items merge by EquipID: 3 held plus 2 new give one entry with Count 5, which keeps
  // its own dropRoomId. A stackable item not yet held goes to the front, any other item to the
  // back.
  if (item.Overlying()) {
    bool stacked = false;
    for (auto& e : equips)
      if (e.EquipID == item.EquipID) {
        e.Count += item.Count;
        stacked = true;
        break;
      }
    if (!stacked) equips.insert(equips.begin(), std::move(item));
  } else {
    equips.push_back(std::move(item));
  }
  Refresh();
}

void LocalSaveParts::BattleInBase::AddPotion(int32_t id) {
  if (!potions) potions = std::vector<int32_t>{};
  potions->push_back(id);
}

void LocalSaveParts::BattleInBase::AddRebornSkill() {
  ++reborn_skill_count;
  Refresh();
}

void LocalSaveParts::BattleInBase::AddRebornUI() {
  ++reborn_ui_count;
  Refresh();
}

void LocalSaveParts::BattleInBase::SetRebornHpPercent(float percent) {
  reborn_hp_percent = percent;
  Refresh();
}

void LocalSaveParts::BattleInBase::Task() {
  dic_Task = SnapshotLink::Get().taskDictionary();
  Refresh();
}

// Unlike Task, this requests no write; the copied values go out with the next one.
void LocalSaveParts::BattleInBase::ChangeTask() {
  SnapshotLink::TaskCounters counters = SnapshotLink::Get().taskCounters();
  Noinjury = counters.Noinjury;
  Freeze = counters.Freeze;
  Weapondamage = counters.Weapondamage;
  var_entityList = std::move(counters.entityList);
}

void LocalSaveParts::BattleInBase::InitSkillWeightPlusList(int32_t tryCount, bool survivor) {
  skillWeightPlusList.clear();
  auto& tables = TableTool::QueryTables::Get();
  const auto& rows = tables.Skill_Random()->GetAllBeans();
  if (rows.empty()) return;
  const TableTool::Skill_Random* chosen = rows.back().get();
  // Takes the first row whose Num reaches tryCount, so rows are expected in rising order. With Num
  // 1, 3 and 5, a tryCount of 2 picks 3, and 9 stays with the last row.
  for (const auto& row : rows)
    if (row->Num >= tryCount) {
      chosen = row.get();
      break;
    }
  for (const auto& skill : tables.Skill_slotin()->GetAllBeans()) {
    if (survivor) {
      if (skill->Special == chosen->Skill_type) skillWeightPlusList[skill->SkillID] = chosen->Survivor;
    } else if (chosen->Skill_id.find(std::to_string(skill->SkillID)) != std::string::npos) {
      skillWeightPlusList[skill->SkillID] = chosen->Norm;
    }
  }
}

std::string LocalSaveParts::BattleInBase::ToString() const {
  if (!GetHaveBattle()) return "BattleInData don't in battle.";
  return "heroLevel:" + std::to_string(heroLevel) + " heroExp:" + std::to_string(heroExp) + " hp:" + std::to_string(hp);
}
