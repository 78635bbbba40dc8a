// The shielded chases of elites 3027 and 3041.
#include "ai_moves/AIMoveShieldedChase.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityMonster3041.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
// Wraps a timed follow in a shield phase. Starting the move sends a buff, changes the move speed
// and listens for hits; the phase closes when its timer runs out or when the counted damage passes
// a share of max HP. Both ways lead through ShieldEnd, which undoes the start's changes and ends
// the move, and OnEnd then drops the hit listener. The 3041 attack uses the OnShieldEnd step to
// turn the damage taken into the count on its tuning component.
constexpr int32_t kShieldedChaseBuff = 5002;
constexpr int32_t kShieldedChaseBreakBuff = 5001;
constexpr int32_t kShieldEndEffect = 1008011;
}  // namespace

AIMoveShieldedChase::AIMoveShieldedChase(EntityBase* entity, float max, std::string className)
    : BaseAIMoveFollowWithTime(entity, max, std::move(className)) {
  const float speed = entity != nullptr && entity->m_EntityData != nullptr ? entity->m_EntityData->GetSpeed() : 0;
  // A ratio in ten-thousandths: a speedAdd of 1 on a speed of 4 would give 2500. Zero speed gives
  // 0 and avoids the division.
  speedRate = speed > 0 ? static_cast<int64_t>(speedAdd / speed * 10000.0f) : 0;
}

void AIMoveShieldedChase::InitShield() {
  totalDamage = 0;
  isShieldEnd = false;
}

int64_t AIMoveShieldedChase::BreakThreshold() const {
  EntityBase* e = Entity();
  const int64_t maxHp = e != nullptr && e->m_EntityData != nullptr ? e->m_EntityData->MaxHP : 0;
  // Truncated to a whole number. Without entity data it is 0, so the first hit with a non-zero
  // value breaks the shield.
  return static_cast<int64_t>(shieldHpPersent * static_cast<float>(maxHp));
}

void AIMoveShieldedChase::OnInitBase() {
  BaseAIMoveFollowWithTime::OnInitBase();
  InitShield();
  // hooked_ keeps a second start from adding the listener again, which would count each hit twice.
  if (EntityBase* e = Entity(); e != nullptr && !hooked_) {
    e->OnHitted.Add(engine::Callback<void(EntityBase*, int64_t)>(this, &AIMoveShieldedChase::OnHitted2));
    hooked_ = true;
  }
  ShieldStart();
  shieldTimer = engine::Time::time();
}

void AIMoveShieldedChase::ShieldStart() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  isDuringShield = true;
  GameLogic::SendBuff(e, e, kShieldedChaseBuff, {});
  // isModifySpeed pairs this change with the one in ShieldEnd, which passes the same rate with the
  // opposite sign; speedRate must not change in between.
  if (!isModifySpeed) {
    isModifySpeed = true;
    if (auto* elite = dynamic_cast<EntityMonster3041*>(e)) elite->isCanHit = false;
    if (e->m_EntityData != nullptr) e->m_EntityData->attribute->MoveSpeed.UpdateValuePercent(-speedRate);
  }
  e->isHitWithoutBack = true;
}

void AIMoveShieldedChase::OnUpdate() {
  if (engine::Time::time() - shieldTimer > shieldDuration) ShieldEnd();
  // ShieldEnd may just have ended the move, and an ended move must not take another follow step.
  if (IsEnd()) return;
  BaseAIMoveFollowWithTime::OnUpdate();
}

void AIMoveShieldedChase::OnHitted2(EntityBase* /*source*/, int64_t value) {
  if (!isDuringShield) return;
  // The sign is dropped and the value counts tenfold: hits of 30 add 300 each, so a threshold of
  // 1000 breaks on the fourth, at 1200. Reaching exactly 1000 is not enough.
  totalDamage += static_cast<float>(std::llabs(value)) * 10.0f;
  if (totalDamage > static_cast<float>(BreakThreshold())) {
    ShieldEnd();
    // Sent only when damage breaks the shield, not when the timer runs out, and after ShieldEnd
    // has removed the shield buff.
    if (EntityBase* e = Entity()) GameLogic::SendBuff(e, e, kShieldedChaseBreakBuff, {});
  }
}

void AIMoveShieldedChase::ShieldEnd() {
  if (isShieldEnd) return;
  // Called while totalDamage still holds this phase's sum, which the override reads.
  OnShieldEnd();
  isShieldEnd = true;
  isDuringShield = false;
  EntityBase* e = Entity();
  if (e != nullptr) {
    e->PlayEffect(kShieldEndEffect);
    GameLogic::RemoveBuff(e, kShieldedChaseBuff, {});
    if (isModifySpeed) {
      if (auto* elite = dynamic_cast<EntityMonster3041*>(e)) elite->isCanHit = true;
      if (e->m_EntityData != nullptr) e->m_EntityData->attribute->MoveSpeed.UpdateValuePercent(speedRate);
      isModifySpeed = false;
    }
    e->isHitWithoutBack = false;
  }
  AIMoveEnd();
  End();
}

void AIMoveShieldedChase::OnEnd() {
  BaseAIMoveFollowWithTime::OnEnd();
  if (!hooked_) return;
  hooked_ = false;
  if (EntityBase* e = Entity())
    e->OnHitted.Remove(engine::Callback<void(EntityBase*, int64_t)>(this, &AIMoveShieldedChase::OnHitted2));
}

AIProperties::Comps::AIProperty3041* AIMove3041Attack02::Property() {
  using AIProperties::BaseAIProperty;
  using AIProperties::Comps::AIProperty3041;
  // A found component is kept, so the search repeats only while none is held.
  if (property3041.Get() != nullptr) return property3041.Get();
  EntityBase* e = Entity();
  if (e == nullptr) return nullptr;
  // The entity's tuning component: the one on its own object, else the one
  // its body view holds; kept only when it is exactly the elite's kind.
  BaseAIProperty* found = e->gameObject()->GetComponent<BaseAIProperty>();
  if (found == nullptr) {
    BodyMaskBase* body = e->m_Body.Get();
    if (body != nullptr && body->gameObject() != nullptr) found = body->gameObject()->GetComponent<BaseAIProperty>();
  }
  if (found != nullptr && typeid(*found) == typeid(AIProperty3041)) property3041 = static_cast<AIProperty3041*>(found);
  return property3041.Get();
}

void AIMove3041Attack02::InitProperty() {
  AIMoveShieldedChase::InitShield();
  if (AIProperties::Comps::AIProperty3041* p = Property()) p->count = 1;
  EntityBase* e = Entity();
  const int64_t maxHp = e != nullptr && e->m_EntityData != nullptr ? e->m_EntityData->MaxHP : 0;
  // Both shares are cut to whole numbers: a max HP of 1010 gives 252 here and 50 per bullet.
  shieldDamage = static_cast<float>(static_cast<int64_t>(0.25f * static_cast<float>(maxHp)));
  perBulletDamage = static_cast<float>(static_cast<int64_t>(0.05f * static_cast<float>(maxHp)));
}

void AIMove3041Attack02::OnShieldEnd() {
  // With 50 per bullet, a total of 120 gives 2 + 1 = 3, and 400 gives 9, clamped to 5. A zero
  // share, as with no entity data, skips the division and gives 1.
  const int32_t n = perBulletDamage > 0 ? static_cast<int32_t>(totalDamage / perBulletDamage) + 1 : 1;
  if (AIProperties::Comps::AIProperty3041* p = Property()) p->count = std::clamp(n, 1, 5);
}

AI_MOVE_REGISTER(AIMove3027Attack02, float);
AI_MOVE_REGISTER(AIMove3041Attack02, float);
