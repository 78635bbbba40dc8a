// The shield renewed by a number of monster deaths.
#include "skills/effects/SkillAlone1108.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityType.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"
#include "skills/SkillHelper.h"

SKILLS_REGISTER_CLASS(SkillAlone1108);

namespace {

// A silent read: false when the text is missing or not a number.
bool ReadKillTarget(const std::string* text, int32_t& out) {
  // The lowest int32 value serves as the unreadable mark, so a text that really holds that number
  // counts as unreadable too. On failure `out` keeps its old value.
  constexpr int32_t kBad = std::numeric_limits<int32_t>::min();
  if (text == nullptr) return false;
  const int32_t v = SkillHelper::ArgInt(*text, kBad);
  if (v == kBad) return false;
  out = v;
  return true;
}

void SaveKillShield(int64_t shield, int32_t count) {
  if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_UpdateShield(shield, count);
}

}  // namespace

void SkillAlone1108::OnInstall() {
  if (m_Entity == nullptr || bInit) return;
  // Both targets are read before any hook is added. If either fails, `bInit` stays false and
  // OnUninstall has nothing to take back.
  if (!ReadKillTarget(SkillArg(0), targetCountNormal) || !ReadKillTarget(SkillArg(1), targetCountSurvivor)) return;
  targetCount = GameLogic::BattleData().isEnterSurvivor() ? targetCountSurvivor : targetCountNormal;
  bInit = true;
  isStar = false;
  m_Entity->Shield_CountAction.Add({this, &SkillAlone1108::LoseShield});
  GameLogic::entityDeadAction.Add({this, &SkillAlone1108::MonMonsterDead});
  m_Entity->OnMonsterDeadAction.Add({this, &SkillAlone1108::CountClear});
}

void SkillAlone1108::OnUninstall() {
  if (!bInit) return;
  bInit = false;
  GameLogic::entityDeadAction.Remove({this, &SkillAlone1108::MonMonsterDead});
  if (m_Entity != nullptr) {
    m_Entity->Shield_CountAction.Remove({this, &SkillAlone1108::LoseShield});
    m_Entity->OnMonsterDeadAction.Remove({this, &SkillAlone1108::CountClear});
  }
  // The look is hidden but the reference is kept, so a later ShowLook switches the same object on
  // again instead of playing the effect anew.
  if (mLook != nullptr) mLook->SetActive(false);
}

void SkillAlone1108::MonMonsterDead() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  // The stored count is fetched once, at the first death after install, and counted on from there;
  // without a snapshot it starts at 0.
  if (!isStar) {
    isStar = true;
    const auto* snapshot = LocalSave::HasInstance() ? LocalSave::Instance().BattleIn() : nullptr;
    curCount = snapshot != nullptr ? snapshot->shieldCount : 0;
  }
  ++curCount;
  if (curCount >= targetCount) {
    m_Entity->m_EntityData->ResetShieldCount();
    ShowLook();
    // Deaths above the target carry over. Counting up by one normally lands exactly on the target
    // and leaves 0, but a restored count may already be past it: with target 10 and 12 restored,
    // this death makes 13 and 3 remain.
    curCount = std::max(curCount - targetCount, 0);
  }
  SaveKillShield(m_Entity->m_EntityData->GetShieldCount(), curCount);
}

void SkillAlone1108::LoseShield(int64_t count) {
  if (mLook == nullptr) {
    if (count > 0 && !isStar) {
      isStar = true;
      ShowLook();
    }
    return;
  }
  if (count == 0) {
    mLook->SetActive(false);
    // The shield is stored as gone together with the deaths counted so far, so progress towards
    // the next renewal is kept.
    SaveKillShield(0, curCount);
  }
}

void SkillAlone1108::CountClear(EntityBase* killed) {
  if (killed != nullptr && killed->m_Type == EntityType::Hero) curCount = 0;
}

void SkillAlone1108::ShowLook() {
  if (mLook != nullptr) {
    mLook->SetActive(true);
    return;
  }
  if (m_Entity != nullptr) mLook = m_Entity->PlayEffect(kLook);
}
