// The save model's run snapshot operations: loading and clearing the
// snapshot, the continue prompt's checks, the restore of a resumed hero,
// and the recording and reading operations that the battle flow, the hero
// and the scripts call. Each does nothing (or gives its default) while no
// snapshot is loaded.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "save/LocalSaveParts.h"
#include "save/progress/HarvestData.h"
#include "save/snapshot/BattleInBase.h"
#include "save/snapshot/SnapshotLink.h"

// The name depends on the server user id, so it has to be asked for again after the user changes.
std::string LocalSaveParts::BattleInFileName() const { return BattleInBase::GetFileName(services.serverUserId()); }

namespace {
constexpr int32_t kMainChaptersMode = 1001;
constexpr int32_t kWorldSource = 0;
}  // namespace

// Loads at most once: later calls return while mBattleIn is set. When the stored mode is refused,
// mBattleIn stays null, so the recording operations do nothing and a later call tests the mode
// again.
void LocalSaveParts::BattleIn_InitInternal() {
  if (mBattleIn) return;
  BattleIn_Mode = SaveExtra->battleinmode;
  if (BattleIn_Mode != kMainChaptersMode) {
    // A run kept under a mode no resume rebuilds stays in its file, unread.
    if (!unresumableReported_)
      engine::Log::Warning("BattleIn: the saved run's mode " + std::to_string(BattleIn_Mode) +
                           " is no mode a resume rebuilds; it is not offered");
    // BattleIn_CheckInit shares this flag, so repeated checks put one warning in the log instead
    // of one per call.
    unresumableReported_ = true;
    return;
  }
  mBattleIn = BattleInBase::Get(*this);
  mBattleIn->LevelInit();
}

// Decides whether the continue prompt may appear. BattleIn_In is written only when a snapshot is
// loaded, and it is a copy of the snapshot's own state that BattleIn_GetIn later returns.
void LocalSaveParts::BattleIn_CheckInit() {
  BattleIn_InitInternal();
  if (!mBattleIn) return;
  BattleIn_In = mBattleIn->GetHaveBattle();
  // Only a run of the main chapters comes back (the resume rebuilds one from
  // the world): a run of another source (an older file's dungeon run) is not
  // offered, and the next run's snapshot takes its place.
  if (BattleIn_In && mBattleIn->battleSource != kWorldSource) {
    if (!unresumableReported_)
      engine::Log::Warning("BattleIn: the saved run came from source " + std::to_string(mBattleIn->battleSource) +
                           ", not the main chapters; it is not offered");
    unresumableReported_ = true;
    // Only the in-memory flag is dropped. The snapshot object stays loaded and its own have-battle
    // state is not changed here.
    BattleIn_In = false;
  }
}

// A query with a side effect: a loaded snapshot whose TmxID is absent or empty is discarded
// through DeInit and reported as no run. BattleIn_Check and BattleIn_Restore rely on this to keep
// such a snapshot from being resumed.
bool LocalSaveParts::BattleIn_GetIn() {
  if (mBattleIn && (!mBattleIn->TmxID || mBattleIn->TmxID->empty())) {
    mBattleIn->DeInit();
    BattleIn_In = false;
    return false;
  }
  return BattleIn_In;
}

void LocalSaveParts::BattleIn_Check() {
  if (mBattleIn && BattleIn_GetIn()) SnapshotLink::Get().startResumedRun(BattleIn_Mode);
}

// Replays the snapshot onto a new hero through SnapshotLink. Potions, skills, goods and equipment
// go first, then experience and level. Health comes last, because it is worked out against a
// maximum that the earlier steps may have changed.
void LocalSaveParts::BattleIn_Restore() {
  if (!mBattleIn || !BattleIn_GetIn()) return;
  auto& link = SnapshotLink::Get();
  BattleInBase& s = *mBattleIn;
  if (BattleIn_Mode == 1001 && s.potions)
    for (int32_t id : *s.potions) link.applyPotion(id);
  // Weapon skills are removed from the snapshot's own list, not from a copy, before the rest are
  // given to the hero. The loop runs backwards so that an erase does not shift entries still to be
  // visited. With three skills it visits 2, 1, 0, and with none it ends at once without the
  // unsigned index wrapping into the body.
  for (size_t i = s.skillids.size(); i-- > 0;)
    if (Zek::Util::Utils::CheckIsWeaponSkill(s.skillids[i]))
      s.skillids.erase(s.skillids.begin() + static_cast<long>(i));
  for (int32_t id : s.skillids) link.heroInitSkill(id);
  for (int32_t id : s.learnskills) link.heroLearnSkill(id);
  for (int32_t id : s.goodids) link.heroGetGoods(id);
  for (const auto& item : s.equips) link.runAddEquip(item);
  link.heroSetExpLevel(s.heroExp, s.heroLevel);
  // The stored shield only decides whether this call is made; neither its amount nor shieldCount
  // is passed on.
  if (s.shield >= 1) link.heroResetShieldCount();
  const int64_t maxHp = link.heroMaxHp();
  // The link takes a change, not a value: a stored 300 with a maximum of 500 sends -200. A stored
  // health below 1, or at or above the maximum, leaves the hero's health as it is.
  if (s.hp >= 1 && s.hp < maxHp) link.heroChangeHp(s.hp - maxHp);
}

// Loading must come first, since BattleIn_InGame does nothing without a snapshot.
void LocalSaveParts::BattleIn_Init(bool mainChapterRun) {
  BattleIn_InitInternal();
  BattleIn_InGame(mainChapterRun);
}

void LocalSaveParts::BattleIn_InGame(bool mainChapterRun) {
  if (!mBattleIn) return;
  if (mainChapterRun) {
    constexpr int32_t kMainChapters = 1001;
    // Runs while serveruserid still holds the snapshot's stored id; the assignment below then
    // replaces it with the current user's.
    mBattleIn->CheckDifferentID();
    mBattleIn->SetHaveBattle(true, true);
    mBattleIn->serveruserid = services.serverUserId();
    BattleIn_Mode = kMainChapters;
    // BattleIn_InitInternal reads this stored mode before it loads a snapshot. If it kept another
    // value, the next start would refuse the run recorded here.
    SaveExtra->battleinmode = kMainChapters;
    SaveExtra->Refresh();
  } else {
    // Any other kind of run marks the snapshot as holding no battle, so it is not offered for
    // resuming. The stored mode and user id are left alone.
    mBattleIn->SetHaveBattle(false, true);
  }
  mBattleIn->Refresh();
}

// Clears the prompt's flag even without a snapshot. The object itself is kept, so
// BattleIn_InitInternal will not load it again.
void LocalSaveParts::BattleIn_DeInit() {
  if (mBattleIn) mBattleIn->DeInit();
  BattleIn_In = false;
}

void LocalSaveParts::BattleIn_SendData(int32_t status) {
  if (!mBattleIn) return;
  // Task runs before the record is built, so whatever it changes in the snapshot is part of the
  // text sent to the script.
  mBattleIn->Task();
  nlohmann::ordered_json record;
  mBattleIn->ToJson(record);
  // The text is compact, on one line. Invalid UTF-8 in a string is written as the replacement
  // character; with the default handler, dump would throw instead.
  SnapshotLink::Get().runScriptCallback("BattleIn", status,
                                        record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void LocalSaveParts::BattleIn_SetHaveBattle(bool value, bool refresh) {
  if (mBattleIn) mBattleIn->SetHaveBattle(value, refresh);
}

// ---- Recording ---------------------------------------------------------------

namespace {

// Sets one field of the snapshot and saves when asked.
template <class Field, class Value>
void Record(LocalSaveParts::BattleInBase* s, Field LocalSaveParts::BattleInBase::*field, Value value, bool refresh) {
  // This check lets the one-line recorders below pass mBattleIn.get() without testing it
  // themselves.
  if (!s) return;
  // The cast brings the value to the field's own type, so a wider value is narrowed silently.
  s->*field = static_cast<Field>(value);
  if (refresh) s->Refresh();
}

}  // namespace

void LocalSaveParts::BattleIn_UpdateRoomID(int32_t v, bool r) { Record(mBattleIn.get(), &BattleInBase::RoomID, v, r); }
// TmxID is optional in the snapshot, hence the wrapping. Storing an empty string is not neutral:
// BattleIn_GetIn treats it as no run and discards the snapshot.
void LocalSaveParts::BattleIn_UpdateTmxID(const std::string& v, bool r) {
  Record(mBattleIn.get(), &BattleInBase::TmxID, std::optional<std::string>(v), r);
}
void LocalSaveParts::BattleIn_UpdateResourcesID(int32_t v, bool r) {
  Record(mBattleIn.get(), &BattleInBase::ResourcesID, v, r);
}
void LocalSaveParts::BattleIn_UpdateGold(float v, bool r) { Record(mBattleIn.get(), &BattleInBase::gold, v, r); }
void LocalSaveParts::BattleIn_UpdateCrystal(float v, bool r) { Record(mBattleIn.get(), &BattleInBase::crystal, v, r); }
void LocalSaveParts::BattleIn_UpdateDiamond(int64_t v, bool r) {
  Record(mBattleIn.get(), &BattleInBase::diamond, v, r);
}
void LocalSaveParts::BattleIn_UpdateExp(float v, bool r) { Record(mBattleIn.get(), &BattleInBase::heroExp, v, r); }
void LocalSaveParts::BattleIn_UpdateLevel(int32_t v, bool r) {
  Record(mBattleIn.get(), &BattleInBase::heroLevel, v, r);
}
// Saves on each call. For example, 4294967301, which is 2^32 + 5, is stored as 5.
void LocalSaveParts::BattleIn_UpdateAttackNum(int64_t attack) {
  // The 64-bit attack keeps its low 32 bits.
  Record(mBattleIn.get(), &BattleInBase::attackNum, static_cast<int32_t>(static_cast<uint32_t>(attack)), true);
}
void LocalSaveParts::BattleIn_UpdateHP(int64_t hp) {
  if (!mBattleIn) return;
  mBattleIn->hp = hp;
  // Made on the stack: the hero's every hit comes here.
  constexpr std::string_view kPrefix = "OnChangeHP hp:";
  // The prefix has 14 characters and the longest 64-bit number 20 with its sign, so the 24 spare
  // bytes are enough and the conversion cannot run out of room. No terminator is written, so the
  // text is passed on with its length.
  char line[kPrefix.size() + 24];
  std::memcpy(line, kPrefix.data(), kPrefix.size());
  char* end = std::to_chars(line + kPrefix.size(), line + sizeof line, hp).ptr;
  engine::Log::Info(std::string_view(line, static_cast<size_t>(end - line)));
  mBattleIn->Refresh();
}
// Amount and count are set together before a single Refresh, so a save cannot pair a new amount
// with an old count.
void LocalSaveParts::BattleIn_UpdateShield(int64_t shield, int32_t count) {
  if (!mBattleIn) return;
  mBattleIn->shield = shield;
  mBattleIn->shieldCount = count;
  mBattleIn->Refresh();
}
void LocalSaveParts::BattleIn_UpdateStarNum(int32_t v) { Record(mBattleIn.get(), &BattleInBase::starNum, v, true); }
void LocalSaveParts::BattleIn_UpdateTalentStars(int32_t v) {
  Record(mBattleIn.get(), &BattleInBase::talentStars, v, true);
}
void LocalSaveParts::BattleIn_UpdateStage(bool r) {
  // Without a run record the stored chapter stays.
  if (const int32_t chapter = services.runChapter(); chapter >= 1)
    Record(mBattleIn.get(), &BattleInBase::stage, chapter, r);
}
void LocalSaveParts::BattleIn_UpdateSource(int32_t v, bool r) {
  Record(mBattleIn.get(), &BattleInBase::battleSource, v, r);
}
void LocalSaveParts::BattleIn_UpdateSurvivorWave(int32_t v, bool r) {
  Record(mBattleIn.get(), &BattleInBase::survivorWave, v, r);
}
void LocalSaveParts::BattleIn_UpdateHeroSurvivorGold(float v, bool r) {
  Record(mBattleIn.get(), &BattleInBase::heroSurvivorGold, v, r);
}
void LocalSaveParts::BattleIn_UpdateHasFinishLevel(bool v, bool r) {
  Record(mBattleIn.get(), &BattleInBase::hasFinishLevel, v, r);
}
void LocalSaveParts::BattleIn_UpdateGoldTurn() { Record(mBattleIn.get(), &BattleInBase::bGoldTurn, true, true); }

// Appends without looking for duplicates. Order matters, since BattleIn_Restore hands the skills
// to the hero in the order recorded.
void LocalSaveParts::BattleIn_UpdateSkill(int32_t skillid) {
  if (!mBattleIn) return;
  mBattleIn->skillids.push_back(skillid);
  mBattleIn->Refresh();
}
void LocalSaveParts::BattleIn_UpdateGood(int32_t goodid) {
  if (!mBattleIn) return;
  mBattleIn->goodids.push_back(goodid);
  mBattleIn->Refresh();
}
void LocalSaveParts::BattleIn_UpdateLearnSkill(int32_t skillid) {
  if (!mBattleIn) return;
  mBattleIn->learnskills.push_back(skillid);
  mBattleIn->Refresh();
}
// Removes one occurrence, the first: taking 5 out of {5, 7, 5} leaves {7, 5}. Only learnskills is
// searched, so a skill recorded by BattleIn_UpdateSkill stays. The Refresh follows even when
// nothing was found.
void LocalSaveParts::BattleIn_UpdateRemoveSkill(int32_t skillid) {
  if (!mBattleIn) return;
  auto& list = mBattleIn->learnskills;
  auto it = std::find(list.begin(), list.end(), skillid);
  if (it != list.end()) list.erase(it);
  mBattleIn->Refresh();
}
// Type and skills belong to one offer and are replaced together. Passing no list removes the
// stored offer but still stores the type.
void LocalSaveParts::BattleIn_UpdateLevelUpSkills(int32_t type, const std::optional<std::vector<int32_t>>& skills) {
  if (!mBattleIn) return;
  mBattleIn->leveluptype = type;
  mBattleIn->levelupskills = skills;
  mBattleIn->Refresh();
}
void LocalSaveParts::BattleIn_UpdateLevelUpSkillsStr(int32_t type, const std::string& text) {
  if (!mBattleIn) return;
  std::optional<std::vector<int32_t>> skills;
  // With exceptions turned off, bad JSON yields a discarded value. It is not an array, so it takes
  // the same path as valid JSON of another kind.
  const auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_array()) {
    skills.emplace();
    for (const auto& v : parsed) {
      // One wrong element drops the whole list, so a partial offer is never stored: [11, 2.5] ends
      // as no offer, not as 11 alone. An empty array passes, but BattleIn_GetLevelUpSkills reports
      // it as no offer.
      if (!v.is_number_integer()) {
        skills.reset();
        break;
      }
      skills->push_back(v.get<int32_t>());
    }
  }
  if (!skills) engine::Log::Warning("BattleIn_UpdateLevelUpSkillsStr: not a list of integers; no offer stored");
  // Called even after a failed parse, so an earlier offer is cleared instead of staying beside the
  // new type.
  BattleIn_UpdateLevelUpSkills(type, skills);
}
void LocalSaveParts::BattleIn_UpdateFirstShop(const std::vector<bool>& flags) {
  Record(mBattleIn.get(), &BattleInBase::firstshopbuy, std::optional<std::vector<bool>>(flags), true);
}
void LocalSaveParts::BattleIn_UpdatePotions(int32_t id) {
  if (!mBattleIn) return;
  mBattleIn->AddPotion(id);
  mBattleIn->Refresh();
}
void LocalSaveParts::BattleIn_AddEquip(const EquipOne& item) {
  if (mBattleIn) mBattleIn->AddEquip(item);
}
void LocalSaveParts::BattleIn_RefreshEquips(const std::vector<EquipOne>& items) {
  if (mBattleIn) mBattleIn->RefreshEquips(items);
}
// Takes a time step, not a total: two calls with 0.5 add one second. It asks for no Refresh.
void LocalSaveParts::BattleIn_UpdateBattleInTime(float seconds) {
  if (mBattleIn) mBattleIn->battleInTime += seconds;
}
void LocalSaveParts::BattleIn_ChangeIntegral(float v) { Record(mBattleIn.get(), &BattleInBase::integral, v, false); }
void LocalSaveParts::BattleIn_Task() {
  if (mBattleIn) mBattleIn->ChangeTask();
}
void LocalSaveParts::BattleIn_AddRebornSkill() {
  if (mBattleIn) mBattleIn->AddRebornSkill();
}
void LocalSaveParts::BattleIn_AddRebornUI() {
  if (mBattleIn) mBattleIn->AddRebornUI();
}
void LocalSaveParts::BattleIn_SetRebornHpPercent(float percent) {
  if (mBattleIn) mBattleIn->SetRebornHpPercent(percent);
}
void LocalSaveParts::AddRifleman() {
  if (mBattleIn) ++mBattleIn->Rifleman;
}
// Sets the stage's count outright; a caller that wants one more try passes the old count plus one.
void LocalSaveParts::UpdateStageTryCount(int32_t stage, int32_t count) {
  if (!mBattleIn) return;
  mBattleIn->stageTryCountList[stage] = count;
  mBattleIn->Refresh();
}
void LocalSaveParts::ClearSkillWeightPlusList() {
  if (mBattleIn) mBattleIn->skillWeightPlusList.clear();
}
void LocalSaveParts::InitSkillWeightPlusList(int32_t tryCount, bool survivor) {
  if (mBattleIn) mBattleIn->InitSkillWeightPlusList(tryCount, survivor);
}
void LocalSaveParts::UpdateSurvivorDict(const std::map<int32_t, int32_t>& map) {
  if (mBattleIn) mBattleIn->survivorExpDict = map;
}
// The first record for a SkillId wins. A later one with the same id is ignored, even if its other
// fields differ, and no Refresh is asked for here.
void LocalSaveParts::SetSkillDataOne(const SkillDataOne& record) {
  if (!mBattleIn) return;
  auto& list = mBattleIn->skilldataList;
  if (std::none_of(list.begin(), list.end(), [&](const SkillDataOne& r) { return r.SkillId == record.SkillId; }))
    list.push_back(record);
}

// ---- Reading -----------------------------------------------------------------

int64_t LocalSaveParts::BattleIn_GetHP() const { return mBattleIn ? mBattleIn->hp : 0; }
int32_t LocalSaveParts::BattleIn_GetSource() const { return mBattleIn ? mBattleIn->battleSource : 0; }
float LocalSaveParts::BattleIn_GetIntegral() const { return mBattleIn ? mBattleIn->integral : 0; }
int32_t LocalSaveParts::BattleIn_GetRebornSkill() const { return mBattleIn ? mBattleIn->reborn_skill_count : 0; }
int32_t LocalSaveParts::BattleIn_GetRebornUI() const { return mBattleIn ? mBattleIn->reborn_ui_count : 0; }
// The default is 1, a neutral factor, where most numeric readers here give 0.
float LocalSaveParts::BattleIn_GetRebornHpPercent() const { return mBattleIn ? mBattleIn->reborn_hp_percent : 1; }
// Without a snapshot the answer is true, the same as after BattleIn_UpdateGoldTurn, so a caller
// cannot read it as proof of a recorded turn.
bool LocalSaveParts::BattleIn_GetGoldTurn() const { return mBattleIn ? mBattleIn->bGoldTurn : true; }
float LocalSaveParts::BattleIn_GetExp() const { return mBattleIn ? mBattleIn->heroExp : 0; }
int32_t LocalSaveParts::BattleIn_GetLevel() const { return mBattleIn ? mBattleIn->heroLevel : 1; }
float LocalSaveParts::BattleIn_GetGold() const { return mBattleIn ? mBattleIn->gold : 0; }
float LocalSaveParts::BattleIn_GetCrystal() const { return mBattleIn ? mBattleIn->crystal : 0; }
// Keeps the low 32 bits of the 64-bit amount that BattleIn_UpdateDiamond stored, so amounts above
// 2147483647 do not come back unchanged.
int32_t LocalSaveParts::BattleIn_GetDiamond() const {
  return mBattleIn ? static_cast<int32_t>(static_cast<uint32_t>(mBattleIn->diamond)) : 0;
}
int32_t LocalSaveParts::BattleIn_GetSurvivorWave() const { return mBattleIn ? mBattleIn->survivorWave : 0; }
float LocalSaveParts::BattleIn_GetHeroSurvivorGold() const { return mBattleIn ? mBattleIn->heroSurvivorGold : 0; }
bool LocalSaveParts::BattleIn_GetHasFinishLevel() const { return mBattleIn ? mBattleIn->hasFinishLevel : false; }
int32_t LocalSaveParts::BattleIn_GetRoomID() const { return mBattleIn ? mBattleIn->RoomID : 0; }
int32_t LocalSaveParts::BattleIn_GetResourcesID() const { return mBattleIn ? mBattleIn->ResourcesID : 1; }
// An absent TmxID and an empty one look the same to the caller.
std::string LocalSaveParts::BattleIn_GetTmxID() const {
  return mBattleIn && mBattleIn->TmxID ? *mBattleIn->TmxID : std::string();
}
// A stored but empty list also counts as no offer, so a caller that gets a value can rely on at
// least one skill.
std::optional<std::vector<int32_t>> LocalSaveParts::BattleIn_GetLevelUpSkills() const {
  if (!mBattleIn || !mBattleIn->levelupskills || mBattleIn->levelupskills->empty()) return std::nullopt;
  return mBattleIn->levelupskills;
}
int32_t LocalSaveParts::BattleIn_GetLevelUpType() const { return mBattleIn ? mBattleIn->leveluptype : 0; }
// The fallback has two entries, both false, so a caller may index the first two before anything
// was recorded. A recorded list comes back with whatever length it was stored with.
std::vector<bool> LocalSaveParts::BattleIn_GetFirstShop() const {
  if (mBattleIn && mBattleIn->firstshopbuy) return *mBattleIn->firstshopbuy;
  return {false, false};
}
std::optional<std::vector<int32_t>> LocalSaveParts::BattleIn_GetPotions() const {
  return mBattleIn ? mBattleIn->potions : std::nullopt;
}
int32_t LocalSaveParts::BattleIn_LearnSkill() const {
  return mBattleIn ? static_cast<int32_t>(mBattleIn->learnskills.size()) : 0;
}
int32_t LocalSaveParts::GetStageTryCount(int32_t stage) const {
  if (!mBattleIn) return 0;
  auto it = mBattleIn->stageTryCountList.find(stage);
  return it == mBattleIn->stageTryCountList.end() ? 0 : it->second;
}
// Looks the id up with find, so asking about an unknown skill gives 0 without adding an entry to
// the map.
int32_t LocalSaveParts::GetSkillWeightPlusById(int32_t skillId) const {
  if (!mBattleIn) return 0;
  auto it = mBattleIn->skillWeightPlusList.find(skillId);
  return it == mBattleIn->skillWeightPlusList.end() ? 0 : it->second;
}
// out is written only on success; when the result is false it keeps what the caller had in it.
bool LocalSaveParts::GetSkillDataOne(int32_t skillId, SkillDataOne& out) const {
  if (!mBattleIn) return false;
  for (const auto& r : mBattleIn->skilldataList)
    if (r.SkillId == skillId) {
      out = r;
      return true;
    }
  return false;
}
int32_t LocalSaveParts::GetNoinjury() const { return mBattleIn ? mBattleIn->Noinjury : 0; }
int32_t LocalSaveParts::GetRifleman() const { return mBattleIn ? mBattleIn->Rifleman : 0; }
int32_t LocalSaveParts::GetFreeze() const { return mBattleIn ? mBattleIn->Freeze : 0; }
int64_t LocalSaveParts::GetWeapondamage() const { return mBattleIn ? mBattleIn->Weapondamage : 0; }
// Returns a copy, so changing the result does not change the snapshot.
std::vector<std::vector<std::string>> LocalSaveParts::GetEntityList() const {
  return mBattleIn ? mBattleIn->var_entityList : std::vector<std::vector<std::string>>{};
}
std::map<int32_t, int32_t> LocalSaveParts::GetSurvivorDict() const {
  return mBattleIn ? mBattleIn->survivorExpDict : std::map<int32_t, int32_t>{};
}

void LocalSaveParts::PumpSnapshot() {
  if (mBattleIn) mBattleIn->Pump();
}

void LocalSaveParts::WritePendingSnapshot() {
  if (mBattleIn) mBattleIn->WritePending();
}
