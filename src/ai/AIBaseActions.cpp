// The AI's composite and leaf actions: sequences, choices, weighted picks,
// random waits, turns, the attack step and the one-shot callbacks. Each
// drives its children as the AI's loop drives its list.
#include <algorithm>

#include "ai/AIBase.h"
#include "ai/EntityAttackBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/util/Utils.h"
#include "platform/core/Time.h"

using Zek::Util::Updater;
using Zek::Util::Utils;

namespace {

// Init is called on every step, not just the first, so children rely on it running OnInit once per
// run; ActionWaitRandom would otherwise restart its clock each tick and never end.
void Step(ActionBasic::ActionBase& child) {
  child.Init();
  child.Update();
}

AttackControl* AimOf(EntityBase* e) {
  // Null for a missing entity and for an entity whose control is not an AttackControl; the turn
  // and attack steps take null as "turn finished" so that they cannot hang.
  return e != nullptr ? dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()) : nullptr;
}

float HeadingTo(EntityBase* from, engine::Vector3 to) {
  if (from == nullptr) return 0;
  const engine::Vector3 p = from->position();
  // Height is dropped so that only the ground direction counts: from (1, 5, 1) to (4, 0, 5) the
  // vector is (3, 0, 4).
  return Utils::getAngle(engine::Vector3(to.x - p.x, 0, to.z - p.z));
}

}  // namespace

// ---- Sequences ----------------------------------------------------------------------

void AIBase::ActionSequence::AddAction(ActionPtr action) {
  // Dropping null here is what lets OnUpdate and OnForceEnd dereference entries unchecked.
  // Children must come in this way, since a direct push to the list would leave count behind.
  if (!action) return;
  list.push_back(std::move(action));
  count = static_cast<int32_t>(list.size());
}

void AIBase::ActionSequence::OnUpdate() {
  // At most one child is stepped per tick, and the end takes a tick of its own: three children
  // that each end at once need four ticks. An empty sequence ends at its first.
  if (index >= count) {
    End();
    return;
  }
  ActionBase& child = *list[static_cast<size_t>(index)];
  Step(child);
  if (child.IsEnd()) ++index;
}

void AIBase::ActionSequence::OnForceEnd() {
  if (index < count) list[static_cast<size_t>(index)]->ForceEnd();
}

void AIBase::ActionSequenceDoOnce::OnUpdate() {
  if (!isExcuted && index < count) {
    ActionBase& child = *list[static_cast<size_t>(index)];
    Step(child);
    if (child.IsEnd()) ++index;
  }
  // Unlike the base class, this ends in the same tick as its last child. The inherited OnInit puts
  // index back to 0 for each run, so isExcuted alone keeps the children from playing again. A pass
  // cut short leaves it false and starts over next time.
  if (isExcuted || index >= count) {
    isExcuted = true;
    End();
  }
}

void AIBase::ActionSequenceDoOnce::OnForceEnd() {
  // After the finished pass a later run has index 0 again, and the base version would then
  // force-end the first child although it is not running.
  if (!isExcuted) ActionSequence::OnForceEnd();
}

// ---- Choices ----------------------------------------------------------------------------

void AIBase::ActionChoose::OnInit() {
  // The predicate is read once per run, so a change while the branch plays does not switch it. An
  // empty Condition counts as false.
  bResult = Condition ? Condition() : false;
  chosen_ = bResult ? ResultTrue.get() : ResultFalse.get();
  if (chosen_ == nullptr) {
    End();
    return;
  }
  chosen_->Init();
  // One-shot children such as ActionCall finish inside Init, so the end is tested here as well as
  // after Update.
  if (chosen_->IsEnd()) End();
}

void AIBase::ActionChoose::OnUpdate() {
  if (chosen_ == nullptr) {
    End();
    return;
  }
  chosen_->Update();
  if (chosen_->IsEnd()) End();
}

void AIBase::ActionChoose::OnForceEnd() {
  if (chosen_ != nullptr) chosen_->ForceEnd();
}

void AIBase::ActionChooseIf::AddAction(ActionPtr action) {
  if (!action) return;
  list.push_back(std::move(action));
  count = static_cast<int32_t>(list.size());
}

void AIBase::ActionChooseIf::OnInit() {
  // Setting index to count means "none chosen"; OnUpdate then ends without stepping a child.
  // Conditions are read in order and stop at the first match: with a false condition on child 0
  // and none on child 1, index becomes 1 and child 2 is never asked.
  index = count;
  for (int32_t i = 0; i < count; ++i) {
    const auto& cond = list[static_cast<size_t>(i)]->ConditionBase;
    if (!cond || cond()) {
      index = i;
      break;
    }
  }
}

void AIBase::ActionChooseIf::OnUpdate() {
  if (index < count) {
    ActionBase& child = *list[static_cast<size_t>(index)];
    Step(child);
    if (!child.IsEnd()) return;
  }
  End();
}

void AIBase::ActionChooseIf::OnForceEnd() {
  if (index >= 0 && index < count) list[static_cast<size_t>(index)]->ForceEnd();
}

// ---- Weighted picks -----------------------------------------------------------------------

void AIBase::ActionChooseRandom::AddAction(int32_t weight, ActionPtr action) {
  if (!action) return;
  actionList.push_back(std::move(action));
  // The weight sits at the same position as its action, and allWeight must stay the sum of the
  // list because Pick draws below it.
  weightList.push_back(weight);
  allWeight += weight;
  actionCount = static_cast<int32_t>(actionList.size());
}

void AIBase::ActionChooseRandom::Pick() {
  if (actionCount == 0) {
    currentIndex = -1;
    return;
  }
  const int32_t r = Zek::link::GameLogic::Random(0, allWeight);
  // Index 0 is the fallback when no running sum exceeds the draw.
  currentIndex = 0;
  int32_t sum = 0;
  for (int32_t i = 0; i < actionCount; ++i) {
    sum += weightList[static_cast<size_t>(i)];
    // With weights 10, 30 and 60, a draw of 10 fails the first sum (10 > 10) and passes the second
    // (40 > 10), so child 1 is taken; child 0 owns the draws 0 to 9.
    if (sum > r) {
      currentIndex = i;
      break;
    }
  }
}

void AIBase::ActionChooseRandom::OnUpdate() {
  // The pick is kept over ticks until its child ends, which sets the index back to -1; without
  // that a new child could be drawn in mid-action.
  if (currentIndex == -1) Pick();
  // Without children nothing can be chosen: the step ends rather than
  // holding the AI's loop for ever.
  if (currentIndex == -1) {
    End();
    return;
  }
  ActionBase& child = *actionList[static_cast<size_t>(currentIndex)];
  Step(child);
  if (child.IsEnd()) {
    currentIndex = -1;
    End();
  }
}

void AIBase::ActionChooseRandom::OnForceEnd() {
  if (currentIndex >= 0 && currentIndex < actionCount) actionList[static_cast<size_t>(currentIndex)]->ForceEnd();
}

void AIBase::ActionChooseRandomModify::OnUpdate() {
  // A pass is over once every child has moved to the cache; all return with their weights, in the
  // order in which they ended.
  if (actionCount == 0) {
    for (auto& [child, weight] : cache) {
      actionList.push_back(child);
      weightList.push_back(weight);
      allWeight += weight;
    }
    cache.clear();
    actionCount = static_cast<int32_t>(actionList.size());
  }
  if (currentIndex == -1) Pick();
  if (currentIndex == -1) {
    End();
    return;
  }
  // A copy of the pointer, not a reference, because the entry is erased below while the child is
  // still needed for the cache.
  const ActionPtr child = actionList[static_cast<size_t>(currentIndex)];
  Step(*child);
  if (!child->IsEnd()) return;
  End();
  const size_t at = static_cast<size_t>(currentIndex);
  const int32_t weight = weightList[at];
  actionList.erase(actionList.begin() + static_cast<std::ptrdiff_t>(at));
  weightList.erase(weightList.begin() + static_cast<std::ptrdiff_t>(at));
  // The drawn weight leaves the total too, so the rest share the whole range: with weights 10 and
  // 30, once the second child has ended the total is 10 and the first is certain.
  allWeight -= weight;
  actionCount = static_cast<int32_t>(actionList.size());
  const bool cached = std::any_of(cache.begin(), cache.end(), [&](const auto& e) { return e.first == child; });
  if (!cached) cache.emplace_back(child, weight);
  currentIndex = -1;
}

// ---- Waits and turns ----------------------------------------------------------------------

void AIBase::ActionWaitRandom::OnInit() {
  startTime = Updater::AliveTime();
  // A fresh draw per run, turned from ms into the seconds of AliveTime: a draw of 800 waits 0.8 s.
  waitTime = static_cast<float>(Zek::link::GameLogic::Random(min, max)) / 1000.0f;
}

void AIBase::ActionWaitRandom::OnUpdate() {
  if (Updater::AliveTime() - startTime >= waitTime) End();
}

void AIBase::ActionRotateBase::OnUpdate() {
  AttackControl* aim = AimOf(entity);
  if (bRotate) {
    bRotate = false;
    // The heading is computed once, as the turn starts; a target that moves afterwards is not
    // followed, unlike in ActionRotateTime.
    if (aim != nullptr) aim->RotateHero(Heading());
  }
  if (aim == nullptr || aim->RotateOver()) End();
}

float AIBase::ActionRotateToEntity::Heading() const {
  return target != nullptr ? HeadingTo(entity, target->position()) : 0.0f;
}

float AIBase::ActionRotateToPos::Heading() const { return HeadingTo(entity, pos); }

void AIBase::ActionRotateTime::OnUpdate() {
  // The time is tested before turning, so a time of 0 ends at the first update without a turn.
  if (mTime <= 0) {
    End();
    return;
  }
  if (AttackControl* aim = AimOf(entity); aim != nullptr && target != nullptr)
    aim->RotateHero(HeadingTo(entity, target->position()));
  mTime -= Updater::delta();
}

// ---- Attack -------------------------------------------------------------------------------

void AIBase::ActionAttack::OnInit() {
  bPlayAttack = false;
  // The previous attack is uninstalled before the turn begins, not only when the new one is
  // installed.
  if (m_AIBase != nullptr) m_AIBase->RemoveAttack();
  isWaitForRotateOVer = true;
}

void AIBase::ActionAttack::OnUpdate() {
  EntityBase* entity = m_AIBase != nullptr ? m_AIBase->GetEntity() : nullptr;
  if (entity == nullptr) {
    End();
    return;
  }
  if (!bPlayAttack) {
    AttackControl* aim = AimOf(entity);
    if (bRotate) {
      if (aim != nullptr) aim->RotateUpdate(entity->m_HatredTarget());
      rotateTimer += engine::Time::deltaTime();
    }
    const bool turned = aim == nullptr || aim->RotateOver();
    // The attack starts when the turn is done, at once when no turn is wanted, or after more than
    // maxRotateTime (0.7 s by default), so a target that keeps circling cannot hold it back for
    // ever.
    if ((turned && isWaitForRotateOVer) || !bRotate || rotateTimer > maxRotateTime) {
      rotateTimer = 0;
      bPlayAttack = true;
      isWaitForRotateOVer = false;
      if (bAttackSpecial)
        m_AIBase->AttackSpecial(attackId, bRotate);
      else
        m_AIBase->Attack(attackId, bRotate);
    }
  }
  if (bPlayAttack && m_AIBase->GetAttackEnd()) End();
}

// ---- One-shot callbacks ---------------------------------------------------------------------

void AIBase::ActionCall::OnInit() {
  // The work is done in OnInit and the action ends there even with an empty callback, so it never
  // holds its parent.
  if (action) action(data);
  End();
}

void AIBase::ActionDivide::OnInit() {
  if (action) action(entityId, count, isReuse);
  End();
}

void AIBase::ActionMove::OnInit() {
  if (action) action(moveId);
  End();
}
