// The six challenge modes' rules: their data, countdowns, goal texts, the
// kill target, the falling bombs and the match-defence events.
#include "side_modes/ChallengeMode101_106.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Text.h"
#include "side_modes/BattleMatchDefenceTime_ConditionCtrl.h"
#include "ui/mvc/Facade.h"
#include "weapons/BulletBombDodge.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {
using Zek::Util::Utils;

// The mode's data as seconds: 0 with the report when it is not a whole number.
int32_t ChallengeModeSeconds(const std::optional<std::string>& data, std::string_view reportName) {
  // Missing data and text that does not parse both end as 0. Modes 101, 102 and 106 then finish in
  // OnStart instead of waiting for a countdown.
  const std::optional<int32_t> v = data ? ChallengeModeBase::ParseInt(*data) : std::nullopt;
  if (!v) ChallengeModeBase::Report(reportName, Utils::FormatString("[{0}] is not a int value.", data.value_or("")));
  return v.value_or(0);
}

void ChallengeModeSetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

// The hero is looked up at each use and may be null, so callers must check it.
EntityHero* ChallengeModeHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}
}  // namespace

// ---- 101: clear the rooms before the countdown ends ---------------------------------------------

void ChallengeMode101::OnInit() {
  alltime = ChallengeModeSeconds(mData, "ChallengeCondition101");
  currenttime = alltime;
}

// currenttime holds the remaining seconds and is the only state the text is made from; Tick lowers
// it by one per call.
void ChallengeMode101::OnStart() {
  StartCountdown(alltime, false, [this] { Tick(); });
  Text_Value = FindText("Text_Value", "ChallengeCondition101");
  ChallengeModeSetText(Text_Value, Utils::GetSecond2String(currenttime));
  // No time at all: the countdown cannot run out, so it has run out.
  if (alltime <= 0) OnFailure();
}

// With alltime 3 the calls show 2 and 1, and the third fails the challenge without writing a 0.
void ChallengeMode101::Tick() {
  --currenttime;
  if (currenttime >= 1) {
    ChallengeModeSetText(Text_Value, Utils::GetSecond2String(currenttime));
    return;
  }
  // Stopped before the result is reported, so no further tick takes currenttime below 0 and fails
  // the challenge again.
  KillCountdown();
  OnFailure();
}

// A new UI parent brings its own text widget, so the old pointer is replaced and the current time
// written at once; otherwise the widget would keep its template text until the next tick.
void ChallengeMode101::OnUIParent() {
  Text_Value = FindText("Text_Value", "ChallengeCondition101");
  ChallengeModeSetText(Text_Value, Utils::GetSecond2String(currenttime));
}

// Whole minutes, rounded down: 300 seconds give 5 and 90 give 1.
std::string ChallengeMode101::OnGetSuccessString() { return Utils::FormatString("{0}分钟内通关", currenttime / 60); }

// ---- 102: survive the countdown ---------------------------------------------------------------

void ChallengeMode102::OnInit() {
  alltime = ChallengeModeSeconds(mData, "ChallengeCondition103");
  currenttime = alltime;
}

void ChallengeMode102::OnStart() {
  StartCountdown(alltime, false, [this] { Tick(); });
  Text_Value = FindText("Text_Value", "ChallengeCondition102");
  ChallengeModeSetText(Text_Value, std::to_string(currenttime));
  // The reverse of mode 101: here the goal is to outlast the time, so having none means success.
  if (alltime <= 0) OnSuccess();
}

// The end is handled first, so OnUpdate runs only on ticks that leave time over: with alltime 60
// it runs 59 times.
void ChallengeMode102::Tick() {
  --currenttime;
  if (currenttime <= 0) {
    KillCountdown();
    OnSuccess();
    return;
  }
  ChallengeModeSetText(Text_Value, std::to_string(currenttime));
  OnUpdate();
}

void ChallengeMode102::OnUIParent() {
  Text_Value = FindText("Text_Value", "ChallengeCondition102");
  ChallengeModeSetText(Text_Value, std::to_string(currenttime));
}

std::string ChallengeMode102::OnGetSuccessString() { return Utils::FormatString("生存{0}秒", currenttime); }

// ---- 103: kill a number of monsters before the countdown ends -----------------------------------

void ChallengeMode103::OnInit() {
  // The data is "time,monsters": "60,20" means 20 kills within 60 seconds, and parts after the
  // second are ignored. A part that does not parse is reported and counts as 0 without affecting
  // the other.
  const std::string data = mData.value_or("");
  const std::vector<std::string> parts = Split(data, ',');
  if (parts.size() < 2) {
    // Without both numbers the challenge has no time and no target.
    Report("ChallengeCondition106", Utils::FormatString("[{0}] length < 2.", data));
  } else {
    const std::optional<int32_t> t = ParseInt(parts[0]);
    if (!t) Report("ChallengeCondition106", Utils::FormatString("strs[0]:[{0}] is not a int value.", parts[0]));
    const std::optional<int32_t> m = ParseInt(parts[1]);
    if (!m) Report("ChallengeCondition106", Utils::FormatString("strs[1]:[{0}] is not a int value.", parts[1]));
    alltime = t.value_or(0);
    allmonster = m.value_or(0);
  }
  currentmonster = 0;
  currenttime = alltime;
}

// The kill target is checked before the time, so with both at 0 the challenge is won and not lost.
void ChallengeMode103::OnStart() {
  StartCountdown(alltime, false, [this] { Tick(); });
  Text_TimeValue = FindText("Condition1/Text_Value", "ChallengeCondition106");
  Text_CountValue = FindText("Condition2/Text_Value", "ChallengeCondition106");
  ChallengeModeSetText(Text_TimeValue, std::to_string(currenttime));
  UpdateKills();
  // A target of none is met at once; no time fails at once.
  if (allmonster <= 0 && !bSuccess) {
    // Marks the success as scheduled, not yet delivered, so a kill during the delay cannot
    // schedule a second one.
    bSuccess = true;
    Pool().Get()->AppendInterval(kSuccessDelay).AppendCallback([this] { OnSuccess(); });
  } else if (alltime <= 0) {
    OnFailure();
  }
}

void ChallengeMode103::Tick() {
  --currenttime;
  if (currenttime <= 0) {
    KillCountdown();
    OnFailure();
  }
  ChallengeModeSetText(Text_TimeValue, std::to_string(currenttime));
}

// Counting goes on after the target is reached. With a target of 20, the 20th kill schedules the
// success and the 21st only raises the counter.
void ChallengeMode103::OnMonsterDead() {
  ++currentmonster;
  UpdateKills();
  if (currentmonster >= allmonster && !bSuccess) {
    bSuccess = true;
    Pool().Get()->AppendInterval(kSuccessDelay).AppendCallback([this] { OnSuccess(); });
  }
}

void ChallengeMode103::OnUIParent() {
  Text_TimeValue = FindText("Condition1/Text_Value", "ChallengeCondition106");
  Text_CountValue = FindText("Condition2/Text_Value", "ChallengeCondition106");
  ChallengeModeSetText(Text_TimeValue, std::to_string(currenttime));
  UpdateKills();
}

void ChallengeMode103::UpdateKills() {
  // Kills beyond the target leave the text as it is, so it stays at "20/20" and never reads
  // "21/20".
  if (currentmonster <= allmonster)
    ChallengeModeSetText(Text_CountValue, Utils::FormatString("{0}/{1}", currentmonster, allmonster));
}

// Built from alltime and not from currenttime, so the goal reads the same while the countdown
// runs.
std::string ChallengeMode103::OnGetSuccessString() {
  return Utils::FormatString("{0}秒内击杀{1}只怪物", alltime, allmonster);
}

// ---- 105: bombs fall while the countdown runs ---------------------------------------------------

void ChallengeMode105::OnUpdate() {
  // Counts calls, not time: bombs drop on every createtime-th call, after which the count starts
  // again.
  ++updatetime;
  if (updatetime != createtime) return;
  updatetime = 0;
  // The share of the time already gone, which raises the number of bombs: with alltime 60 and 45
  // seconds left it is 15 / 60 = 0.25. The check on alltime avoids a division by zero.
  percent = alltime > 0 ? static_cast<float>(alltime - currenttime) / static_cast<float>(alltime) : 0.f;
  percents.push_back(percent);
  DropBombs();
}

int32_t ChallengeMode105::BombCount(float share, const std::function<float(float, float)>& randomFloat) {
  const float f = share * 3 + 1;
  return static_cast<int32_t>(randomFloat(5 * f, 8 * f));
}

// Tells whether a free cell outside every blast remains if a bomb is added at the given cell. In
// an open 2 by 2 room a bomb at (0,0) covers (1,0) and (0,1) but leaves (1,1), so it is allowed; a
// second one at (1,1) would leave nothing and is refused. The cell must lie inside the grid.
bool ChallengeMode105::LeavesSafeCell(const Grid& grid, Cell cell) {
  // Blasts are marked in this copy while walls and bombs are read from grid. Marking grid itself
  // would make each covered cell look like another bomb in the scan below.
  Grid reach = grid;
  const int32_t w = static_cast<int32_t>(grid.size());
  const int32_t h = w > 0 ? static_cast<int32_t>(grid[0].size()) : 0;
  // A bomb's cross: each arm runs until a cell of 2 or more (a wall) stops it.
  auto mark = [&](int32_t c, int32_t r) {
    for (int32_t x = c; x >= 0 && grid[x][r] < 2; --x) reach[x][r] = 1;
    for (int32_t x = c + 1; x < w && grid[x][r] < 2; ++x) reach[x][r] = 1;
    for (int32_t y = r; y >= 0 && grid[c][y] < 2; --y) reach[c][y] = 1;
    for (int32_t y = r + 1; y < h && grid[c][y] < 2; ++y) reach[c][y] = 1;
  };
  mark(cell.x, cell.y);
  for (int32_t c = 0; c < w; ++c)
    for (int32_t r = 0; r < h; ++r)
      if (grid[c][r] == 1) mark(c, r);
  for (int32_t c = 0; c < w; ++c)
    for (int32_t r = 0; r < h; ++r)
      if (reach[c][r] == 0) return true;
  return false;
}

// Draws random cells and keeps those that are free and leave a safe cell. The result may hold
// fewer than count cells, and the chosen ones are also marked as 1 in the caller's grid.
std::vector<ChallengeMode105::Cell> ChallengeMode105::ChooseCells(Grid& grid, int32_t count,
                                                                  const RandomInt& randomInt) {
  std::vector<Cell> cells;
  const int32_t w = static_cast<int32_t>(grid.size());
  const int32_t h = w > 0 ? static_cast<int32_t>(grid[0].size()) : 0;
  // An empty grid has no cell to draw, and indexing it would be out of bounds.
  if (w == 0 || h == 0) return cells;
  int32_t draws = 0;
  while (static_cast<int32_t>(cells.size()) < count) {
    bool placed = false;
    // The draws of one bomb are capped: a full or nearly covered room takes
    // fewer bombs instead of drawing for ever.
    while (draws < kMaxDraws) {
      ++draws;
      // The upper bounds must be exclusive, as in nextInt-style draws: a result equal to w or h
      // would index past the grid.
      const Cell c{randomInt(0, w), randomInt(0, h)};
      if (grid[c.x][c.y] != 0) continue;
      if (!LeavesSafeCell(grid, c)) continue;
      // The mark makes later draws skip this cell and makes LeavesSafeCell count its blast.
      grid[c.x][c.y] = 1;
      cells.push_back(c);
      placed = true;
      break;
    }
    if (!placed) break;
  }
  return cells;
}

void ChallengeMode105::DropBombs() {
  MapCreator* map = GameLogic::RoomMap();
  if (map == nullptr) return;
  const RoomGrid<int>& tiles = map->GetRects();
  // Rebuilt from the room's tiles at each drop, so bombs marked by an earlier drop do not count
  // against this one.
  rects.assign(static_cast<size_t>(tiles.width()), std::vector<int32_t>(static_cast<size_t>(tiles.height()), 0));
  for (int32_t c = 0; c < tiles.width(); ++c)
    for (int32_t r = 0; r < tiles.height(); ++r) rects[c][r] = tiles.Get(c, r);
  const int32_t count = BombCount(percent, [](float lo, float hi) { return GameLogic::Random(lo, hi); });
  std::vector<Cell> cells = ChooseCells(rects, count, [](int32_t lo, int32_t hi) { return GameLogic::Random(lo, hi); });
  if (static_cast<int32_t>(cells.size()) < count)
    Report("ChallengeMode105", Utils::FormatString("{0} of {1} bombs found a cell.", cells.size(), count));
  lastCells = cells;
  EntityHero* hero = ChallengeModeHero();
  // Without a hero or its data the bombs still fall, but with an attack of 0.
  const int64_t maxHP = hero != nullptr && hero->m_EntityData != nullptr ? hero->m_EntityData->MaxHP : 0;
  for (const Cell& c : cells) {
    const engine::Vector3 ground = map->GetWorldPosition(c.x, c.y);
    // The bomb starts kDropHeight above the cell, and the ground point is given to it below as the
    // end of its fall.
    BulletBase* made = BulletPools::Bullet().CreateBullet(
        nullptr, kFallingBomb, engine::Vector3(ground.x, ground.y + kDropHeight, ground.z), 0);
    auto* bomb = dynamic_cast<BulletBombDodge*>(made);
    if (bomb == nullptr) {
      if (made != nullptr) {
        static bool told = false;
        if (!told) Report("ChallengeMode105", Utils::FormatString("bullet {0} is not a falling bomb.", kFallingBomb));
        told = true;
        // A bullet of another type is handed back to the cache, since nothing here would steer it.
        // The report comes once per run of the program, not once per bomb.
        made->BulletCache();
      }
      continue;
    }
    bomb->SetEndPos(ground);
    bomb->SetTarget(nullptr, 1);
    // Rounded up, so a fractional attack is not cut: 10.2 becomes 11.
    bomb->mBulletTransmit.SetAttack(static_cast<int64_t>(std::ceil(static_cast<double>(maxHP) * kAttackShare)));
  }
}

// ---- 106: match defence -----------------------------------------------------------------------

void ChallengeMode106::OnInit() {
  alltime = ChallengeModeSeconds(mData, "ChallengeMode106");
  currenttime = alltime;
}

void ChallengeMode106::OnStart() {
  engine::Transform* parent = mParent.Get();
  // The parent is the score panel itself. It may not be set yet, so mCtrl can be null here and
  // OnUIParent looks it up again; each use checks it.
  mCtrl = parent != nullptr ? parent->gameObject()->GetComponent<BattleMatchDefenceTime_ConditionCtrl>() : nullptr;
  StartCountdown(alltime, true, [this] { Tick(); });
  if (mCtrl != nullptr) {
    mCtrl->SetTime(currenttime);
    mCtrl->SetMeScore(0);
    mCtrl->SetOtherScore(0);
  }
  if (Facade::HasCore(Facade::DEFAULT_KEY))
    Facade::Instance()->SendNotification("MatchDefenceTime_other_updatescore", std::any(int32_t{50}));
  if (alltime <= 0) OnFailure();
}

void ChallengeMode106::Tick() {
  --currenttime;
  if (mCtrl != nullptr) mCtrl->SetTime(currenttime);
  if (currenttime > 0) {
    OnUpdate();
    return;
  }
  KillCountdown();
  // isWin() needs a strictly higher score, so a tie loses, and so does a match without a panel.
  if (mCtrl != nullptr && mCtrl->isWin())
    OnSuccess();
  else
    OnFailure();
}

void ChallengeMode106::OnUIParent() {
  engine::Transform* parent = mParent.Get();
  mCtrl = parent != nullptr ? parent->gameObject()->GetComponent<BattleMatchDefenceTime_ConditionCtrl>() : nullptr;
  if (mCtrl != nullptr) mCtrl->SetTime(currenttime);
}

std::string ChallengeMode106::OnGetSuccessString() { return Utils::FormatString("防守{0}秒", currenttime); }

// Takes the match's events. The seed comes before the panel check because it needs no panel; the
// rest only change what the panel shows and are dropped while there is none.
void ChallengeMode106::OnSendEvent(const std::string& name, const std::any& body) {
  // Bodies of another type than the event's are ignored.
  auto asInt = [&body]() -> std::optional<int64_t> {
    if (const auto* v = std::any_cast<int64_t>(&body)) return *v;
    if (const auto* v = std::any_cast<int32_t>(&body)) return *v;
    // A fractional number is cut towards zero.
    if (const auto* v = std::any_cast<double>(&body)) return static_cast<int64_t>(*v);
    return std::nullopt;
  };
  auto asText = [&body]() -> std::optional<std::string> {
    if (const auto* v = std::any_cast<std::string>(&body)) return *v;
    return std::nullopt;
  };
  if (name == "MatchDefenceTime_set_random_seed") {
    if (const auto seed = asInt()) {
      mRandomSeed = *seed;
      // Shared, because OnGetEvent hands out this same generator: numbers drawn by a holder
      // advance the sequence for everyone. A new seed makes a new generator, and earlier holders
      // keep the old one.
      mRandom = std::make_shared<XRandom>(mRandomSeed);
      // The value is discarded, but the draw moves the sequence on; without it every later number
      // for the same seed would differ.
      mRandom->nextInt(0, 3);
      roomids_index = 0;
    }
    return;
  }
  if (mCtrl == nullptr) return;
  if (name == "MatchDefenceTime_me_updatename") {
    if (const auto t = asText()) mCtrl->SetMeName(*t);
  } else if (name == "MatchDefenceTime_other_updatename") {
    if (const auto t = asText()) mCtrl->SetOtherName(*t);
  } else if (name == "MatchDefenceTime_me_updatescore") {
    if (const auto v = asInt()) mCtrl->SetMeScore(static_cast<int32_t>(*v));
  } else if (name == "MatchDefenceTime_other_updatescore") {
    if (const auto v = asInt()) mCtrl->SetOtherScore(static_cast<int32_t>(*v));
  } else if (name == "MatchDefenceTime_other_dead" || name == "MatchDefenceTime_other_reborn" ||
             name == "MatchDefenceTime_other_learn_skill") {
    mCtrl->ShowInfo(name, body);
  }
}

// Returns an empty any for an unknown name, and for both random requests while no seed has been
// set, so callers must test the result before casting it.
std::any ChallengeMode106::OnGetEvent(const std::string& name) {
  if (name == "MatchDefenceTime_get_random_roomid_row") return std::any(roomids_index);
  if (name == "MatchDefenceTime_get_random_int") {
    if (!mRandom) {
      Report("ChallengeMode106", "OnGetEvent get_random_int mRandom is null.");
      return {};
    }
    // Each request advances the sequence, so the order of requests decides which number each
    // caller gets.
    return std::any(mRandom->nextInt());
  }
  if (name == "MatchDefenceTime_get_xrandom") return mRandom ? std::any(mRandom) : std::any{};
  return {};
}

CHALLENGE_REGISTER(ChallengeModeBase, ChallengeMode101)
CHALLENGE_REGISTER(ChallengeModeBase, ChallengeMode102)
CHALLENGE_REGISTER(ChallengeModeBase, ChallengeMode103)
CHALLENGE_REGISTER(ChallengeModeBase, ChallengeMode104)
CHALLENGE_REGISTER(ChallengeModeBase, ChallengeMode105)
CHALLENGE_REGISTER(ChallengeModeBase, ChallengeMode106)
