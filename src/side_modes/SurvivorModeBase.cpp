/*
 * Keeps the gold, wave, kill and drop bookkeeping of survivor play in one process-wide object,
 * which reaches most of the game through optional links. Init opens the drop list and either
 * zeroes wave and gold or takes them back from a restored run; DeInit drops the list. Picked gold
 * is added to the held gold and measured against the upgrade cost, and a reached level settles the
 * pick into experience and a remainder.
 */
#include "side_modes/SurvivorModeBase.h"

#include <utility>

#include "platform/core/ResetRegistry.h"
#include "side_modes/SurvivorChapter.h"
#include "stage_tables/WavePlan.h"

SurvivorModeBase& SurvivorModeBase::Instance() {
  static SurvivorModeBase state;
  return state;
}

namespace {
// An engine reset starts the process-wide state afresh; the game's install
// list then gives it its links again.
const engine::ResetRegistry::Entry kSurvivorModeBaseReset("side_modes.SurvivorModeBase",
                                                          [] { SurvivorModeBase::Instance() = SurvivorModeBase(); });

// An unset link yields the fallback, so callers need no null check. Both share one result type,
// hence 0.0f for the float link.
template <class F, class... A>
auto Ask(const F& f, auto fallback, A&&... args) {
  return f ? f(std::forward<A>(args)...) : fallback;
}
}  // namespace

void SurvivorModeBase::Init() {
  if (!goldList) goldList = std::make_unique<std::vector<std::shared_ptr<SurvivorItem>>>();
  ResetCurrentWave();
  ResetHeroSurvivorGold();
  // Comes last because it reads the gold set just above.
  RefreashSurvivorExpSlider();
}

void SurvivorModeBase::ResetCurrentWave() {
  if (!Ask(links.restoring, false)) {
    currentWave = 0;
    if (links.setSnapshotWave) links.setSnapshotWave(0);
  } else {
    currentWave = Ask(links.snapshotWave, 0);
  }
}

void SurvivorModeBase::ResetHeroSurvivorGold() {
  if (!Ask(links.restoring, false)) {
    heroSurvivorGold = 0;
    if (links.setSnapshotGold) links.setSnapshotGold(0);
  } else {
    // A restored run derives its gold from experience: 250 gives 2.5.
    heroSurvivorGold = Ask(links.heroExp, 0.0f) / 100.0f;
  }
}

void SurvivorModeBase::RefreashSurvivorExpSlider() {
  float fill = 0;
  int32_t count = 0;
  float rest = heroSurvivorGold + static_cast<float>(pickedSurvivorGold);
  // The sum goes in as the first argument and the remainder comes back in the last. On failure the
  // three fields keep their former values.
  if (!links.calculateUpgrade || !links.calculateUpgrade(rest, fill, count, rest)) return;
  curGoldPrecent = fill;
  levelCount = count;
  remainGold = rest;
}

void SurvivorModeBase::OnMonsterDeadAction(int32_t entityId) {
  ++killCount;
  // Kills count in every mode; gold is added only in the main chapter.
  if (!Ask(links.mainChapter, false) || !links.killGold || !links.addBattleGold) return;
  if (const float gold = links.killGold(entityId); gold > 0) links.addBattleGold(gold);
}

void SurvivorModeBase::ResetDropCount() {
  dropCounters.hpDropCount = 0;
  dropCounters.bombDropCount = 0;
  dropCounters.agentiaDropCount = 0;
}

void SurvivorModeBase::AddPickedSurvivorGold(int32_t amount) {
  pickedSurvivorGold += amount;
  RefreashSurvivorExpSlider();
  // Must follow the refresh, which computes the levelCount tested here and the remainGold that
  // settling uses.
  if (levelCount > 0) UpgradeSettle();
}

void SurvivorModeBase::UpgradeSettle() {
  if (links.addExp) links.addExp(static_cast<float>(pickedSurvivorGold));
  // Zeroed before the refresh so the pick is not counted twice. With 3 held, 4 picked and 2 left
  // over, addExp gets 4 and the held gold becomes 2.
  pickedSurvivorGold = 0;
  heroSurvivorGold = remainGold;
  RefreashSurvivorExpSlider();
}

void SurvivorModeBase::UpgradeSettleDungeon() {
  if (links.notify) links.notify("BATTLE_SKILL_CHOOSE_START", 5);
}

void SurvivorModeBase::UpgradeSettleInGoldDungeon() {
  if (links.notify) links.notify("BATTLE_SKILL_CHOOSE_FINAL_START", 1);
}

void SurvivorModeBase::HandleUnpicked() {
  if (!goldList) return;
  // Walks a copy, since the callbacks may change or drop the list; hence the second goldList check
  // before erasing.
  const auto items = *goldList;
  for (const auto& item : items) {
    if (!item || (item->present && !item->present())) continue;
    bool leaves = false;
    if (item->lifeType == DropLifeType::ClearAfterWave) {
      if (item->toPool) item->toPool();
      leaves = true;
    } else if (item->lifeType == DropLifeType::CollectAfterWave) {
      if (item->autoAbsorb) item->autoAbsorb();
      leaves = true;
    }
    if (leaves && goldList) std::erase(*goldList, item);
  }
}

void SurvivorModeBase::HideGoldInParkourMode() {
  if (!goldList) return;
  const auto items = *goldList;
  for (const auto& item : items) {
    if (!item || (item->present && !item->present())) continue;
    // Hidden items stay listed, unlike in HandleUnpicked.
    if ((item->lifeType == DropLifeType::ClearAfterWave || item->lifeType == DropLifeType::CollectAfterWave) &&
        item->hide)
      item->hide();
  }
}

void SurvivorModeBase::SkillChooseFinished() {
  if (OnSkillChooseFinished && Ask(links.survivorRun, false)) OnSkillChooseFinished();
}

bool SurvivorModeBase::TryBuySkill(int32_t price) {
  // An exact match buys: 10 gold at price 10 leaves 0.
  if (heroSurvivorGold < static_cast<float>(price)) return false;
  heroSurvivorGold -= static_cast<float>(price);
  return true;
}

void SurvivorModeBase::UpdateHeroSurvivorGold(int32_t amount) { heroSurvivorGold += static_cast<float>(amount); }

void SurvivorModeBase::AddItem(std::shared_ptr<SurvivorItem> item) {
  if (!goldList || !item) return;
  // A newer item replaces the listed one of the same identity; items without identity are never
  // matched.
  if (item->identity != nullptr)
    std::erase_if(*goldList, [&item](const std::shared_ptr<SurvivorItem>& listed) {
      return listed && listed->identity == item->identity;
    });
  goldList->push_back(std::move(item));
}

void SurvivorModeBase::DeInit() {
  remainWaveTime = 0;
  killCount = 0;
  levelCount = 0;
  remainGold = 0;
  pickedSurvivorGold = 0;
  ResetDropCount();
  // Until the next Init, AddItem ignores new items.
  goldList.reset();
}

int32_t SurvivorModeBase::GetCurrentWaveMonstersCount() const {
  SurvivorChapter* chapter = SurvivorChapter::Current();
  const TableTool::WaveDataInfo* wave = chapter != nullptr ? chapter->Loop().GetCurrentWaveInfo() : nullptr;
  return wave != nullptr ? wave->MonsterCount : 0;
}
