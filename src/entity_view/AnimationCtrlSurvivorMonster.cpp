// The inert controller: its empty table and its binding.
#include "entity_view/AnimationCtrlSurvivorMonster.h"

#include "entity_view/AnimatorBase.h"

AnimationCtrlSurvivorMonster::AnimationCtrlSurvivorMonster() {
  mAniStringList.clear();
  order_.clear();
  ExcuteInit();
}

void AnimationCtrlSurvivorMonster::SetAnimatorBase(AnimatorBase* facade) {
  mAniBase = facade;
  m_Entity = facade != nullptr ? facade->m_Entity : nullptr;
}
