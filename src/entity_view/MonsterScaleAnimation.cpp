/*
 * Drives an object's local scale from two timers, one for an endless two-part loop and one for a
 * push. PushSoldier decides whether a soldier qualifies, gets the component through Of and calls
 * PushBack, which picks the poses and starts the clock that Update reads. Both motions write the
 * same scale, so Update runs one of them per frame.
 */
#include "entity_view/MonsterScaleAnimation.h"

#include <algorithm>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kMonsterScaleAnimationRegistered = [] {
  engine::ComponentTypes::Register<MonsterScaleAnimation>("MonsterScaleAnimation");
  return true;
}();

engine::Vector3 ScaleLerp(engine::Vector3 a, engine::Vector3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}
}  // namespace

void MonsterScaleAnimation::Awake() {
  transform()->SetLocalScale(startScale);
  isScaling = true;
  startTime1 = engine::Time::time();
}

void MonsterScaleAnimation::StartScaleTween() {
  isScaling = true;
  startTime1 = engine::Time::time();
}

void MonsterScaleAnimation::PushBack(int type) {
  // Poses are copied only when the kind changes. The defaults are already those of kind 1, and a
  // list with fewer than three poses is ignored.
  if (type != initType) {
    const std::vector<engine::Vector3>* poses = nullptr;
    if (type == 2) poses = &pushType2BackDistances;
    if (type == 1) poses = &pushType1BackDistances;
    if (poses != nullptr && poses->size() >= 3) {
      pushBackDistance1 = (*poses)[0];
      pushBackDistance2 = (*poses)[1];
      pushBackDistance3 = (*poses)[2];
    }
  }
  initType = type;
  isPushedBack = true;
  // A push during a push starts over from its first pose.
  startTime2 = engine::Time::time();
}

void MonsterScaleAnimation::Update() {
  const float now = engine::Time::time();
  engine::Transform* t = transform();
  if (isPushedBack) {
    timer2 = now - startTime2;
    if (timer2 < pushBackDuration1) {
      t2 = timer2 / pushBackDuration1;
      t->SetLocalScale(ScaleLerp(pushBackDistance1, pushBackDistance2, t2));
    } else if (timer2 < pushBackDuration1 + pushBackDuration2) {
      // With 0.1 s and 0.2 s, a push 0.2 s old gives (0.2 - 0.1) / 0.2 = 0.5; for kind 1 the
      // height is then 0.75.
      t2 = (timer2 - pushBackDuration1) / pushBackDuration2;
      t->SetLocalScale(ScaleLerp(pushBackDistance2, pushBackDistance3, t2));
    } else {
      t->SetLocalScale(pushBackDistance3);
      isPushedBack = false;
    }
    // The loop's clock is not held back: pushed 0.1 s into the loop, the object rejoins it after
    // 0.3 s near the middle pose.
    return;
  }
  if (!isScaling) return;
  tiemr1 = now - startTime1;
  if (tiemr1 < scaleDuration1) {
    t1 = tiemr1 / scaleDuration1;
    t->SetLocalScale(ScaleLerp(startScale, middleScale, t1));
  } else if (tiemr1 < scaleDuration1 + scaleDuration2) {
    t1 = (tiemr1 - scaleDuration1) / scaleDuration2;
    t->SetLocalScale(ScaleLerp(middleScale, endScale, t1));
  } else {
    t->SetLocalScale(endScale);
    // The default end pose equals the start pose, so the restart shows no jump.
    startTime1 = now;
  }
}

MonsterScaleAnimation* MonsterScaleAnimation::Of(EntityBase& soldier, bool add) {
  engine::GameObject* body = soldier.Child();
  if (body == nullptr) return nullptr;
  if (auto* found = body->GetComponentInChildren<MonsterScaleAnimation>(true)) return found;
  if (!add) return nullptr;
  engine::Transform* node = soldier.m_Body != nullptr ? soldier.m_Body->RotateMask() : nullptr;
  // Without a turning node, or when it has no parent, the body itself is scaled.
  engine::Transform* holder = node != nullptr && node->parent() != nullptr ? node->parent() : body->transform();
  return holder->gameObject()->AddComponent<MonsterScaleAnimation>();
}

MonsterScaleAnimation* MonsterScaleAnimation::PushSoldier(EntityBase& soldier) {
  BattleModuleData& run = GameLogic::BattleData();
  if (!run.isEnterSurvivor() || run.IsEnterGoldDungeon()) return nullptr;
  // Refused before Of may add anything, so an excluded soldier does not gain the component.
  if (soldier.m_Type != EntityType::Soldier || (soldier.ClassID >= 3401 && soldier.ClassID <= 3499)) return nullptr;
  MonsterScaleAnimation* squash = Of(soldier, true);
  if (squash != nullptr) squash->PushBack(soldier.ClassID == 3519 ? 2 : 1);
  return squash;
}
