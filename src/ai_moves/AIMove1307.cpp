// Moves 1206, 1307 and 1308: the shielded path chases.
#include "ai_moves/AIMove1307.h"

#include <algorithm>
#include <cstdlib>

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityMonster3041.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

namespace {
constexpr int32_t kShellBuff = 2086;
constexpr int32_t kShieldBuff = 5002;
constexpr int32_t kBreakBuff = 5001;
constexpr int32_t kShieldDownEffect = 1008011;
constexpr int32_t kAnswerEffect = 6000018;
constexpr int32_t kAnswerBullet = 5321;

void MapClip1307(EntityBase* e, const char* state, const char* clip) {
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SetString(state, clip);
}

void Texture(EntityBase* e, const char* name) {
  auto* body = e != nullptr ? dynamic_cast<BodyMask*>(e->m_Body.Get()) : nullptr;
  if (body == nullptr) return;
  body->SetTexture(name);
  body->RefreshTexture();
}

int64_t SpeedRate1307(const EntityBase* entity, float speedAdd) {
  const float speed = AIMoveSteps::Speed(entity);
  return speed > 0 ? static_cast<int64_t>(speedAdd / speed * 10000.0f) : 0;
}
}  // namespace

// ---- 1206 -------------------------------------------------------------------------------

AIMove1206::AIMove1206(EntityBase* entity, float nearpos, bool isfly)
    : AIMove1086(entity, nearpos, isfly, "AIMove1206") {}

// The shell flags and their start time are left alone here and in OnEnd, so a cool-down begun in
// one run goes on counting in the next run of the same object.
void AIMove1206::OnInitBase() {
  ChaseStart(0.5f, 0.7f);
  EntityBase* e = Entity();
  MapClip1307(e, "Hitted", "HittedOpen");
  if (e != nullptr && !subscribed_) {
    e->Event_OnHitted.Add(engine::Callback<void()>(this, &AIMove1206::OnHit));
    subscribed_ = true;
  }
}

// Shell and cool-down share one start time. A hit at 0 s raises the shell until 3 s; hits from
// then until 6 s find the cool-down still on and do nothing, and the next one after it raises the
// shell again.
void AIMove1206::OnHit() {
  if (isInvincible || invincibleIsCD) return;
  EntityBase* e = Entity();
  MapClip1307(e, "Run", "RunOpen");
  isInvincible = true;
  invincibleIsCD = true;
  startInvincibleTime = Now();
  if (e != nullptr) GameLogic::SendBuff(e, e, kShellBuff, {});
}

void AIMove1206::OnUpdate() {
  // Once near, the move no longer steers and only waits to settle. The shell clock below keeps
  // running during that wait.
  if (bNear) {
    if (Settled()) {
      End();
      return;
    }
  } else if (isInvincible || !IsNear()) {
    SteerTick();
  } else {
    StopCtrl();
    bNear = true;
  }
  UpdateInvincible();
}

void AIMove1206::UpdateInvincible() {
  EntityBase* e = Entity();
  if (isInvincible && Now() - startInvincibleTime >= invincibleTime) {
    isInvincible = false;
    if (e != nullptr) e->PlayEffect(kShieldDownEffect);
    // The state is mapped back to its plain clip before Run is played, so that the plain clip is
    // the one that starts.
    MapClip1307(e, "Run", "Run");
    AIMoveSteps::Anim(e, "Run", true);
    MapClip1307(e, "Hitted", "Hitted");
    Texture(e, "3027_02");
  }
  if (invincibleIsCD && Now() - startInvincibleTime >= invincibleCDTime) {
    invincibleIsCD = false;
    MapClip1307(e, "Hitted", "HittedOpen");
    Texture(e, "3027_01");
  }
}

void AIMove1206::OnEnd() {
  AIMove1086::OnEnd();
  // Has to name the same object and method as the Add in OnInitBase. The flag keeps the two in
  // pairs, so a second start without an end does not subscribe twice.
  if (EntityBase* e = Entity(); e != nullptr && subscribed_)
    e->Event_OnHitted.Remove(engine::Callback<void()>(this, &AIMove1206::OnHit));
  subscribed_ = false;
}

// ---- 1307, 1308 -------------------------------------------------------------------------

AIMove1307::AIMove1307(EntityBase* entity, float nearpos, bool isfly, const char* className)
    : AIMove1086(entity, nearpos, isfly, className), speedRate(SpeedRate1307(entity, 1.8f)) {}

void AIMove1307::SetTexture(const char* name) { Texture(Entity(), name); }

// Every run begins with the shield up, so all the shield's state is set before the chase starts.
// The limits come from the maximum HP: at 1000 the shield holds 250, and dmg, the unit that sizes
// the volley, is 50 in 1307 and 20 in 1308.
void AIMove1307::OnInitBase() {
  EntityBase* e = Entity();
  const int64_t maxHp = e != nullptr && e->m_EntityData ? e->m_EntityData->MaxHP : 0;
  isAttacked = true;
  dmg = static_cast<int32_t>(static_cast<float>(maxHp) * DamageUnitRate());
  totalDamage = 0;
  shield = static_cast<int32_t>(static_cast<float>(maxHp) * 0.25f);
  target = Hero();
  neardelaytime = 0.2f;
  bNear = false;
  findpath.clear();
  findDelay = GameLogic::Random(0.5f, 0.7f);
  isInvincible = false;
  invincibleIsCD = false;
  MapClip1307(e, "Hitted", "HittedOpen");
  if (e != nullptr && !subscribed_) {
    e->OnHitted.Add(engine::Callback<void(EntityBase*, int64_t)>(this, &AIMove1307::OnHitted));
    subscribed_ = true;
  }
  // The shield rises at every start.
  MapClip1307(e, "Run", "RunOpen");
  isAttacked = false;
  isInvincible = isDuringInvincible = invincibleIsCD = true;
  startInvincibleTime = Now();
  if (e != nullptr) {
    GameLogic::SendBuff(e, e, kShieldBuff, {});
    // The slowdown is applied once and noted in isModifySpeed. speedRate was fixed in the
    // constructor, so RestoreSpeed adds back exactly what is taken here even if the speed has
    // changed in between.
    if (!isModifySpeed) {
      isModifySpeed = true;
      if (auto* elite = dynamic_cast<EntityMonster3041*>(e)) elite->isCanHit = false;
      if (e->m_EntityData) e->m_EntityData->attribute->MoveSpeed.UpdateValuePercent(-speedRate);
    }
  }
  totalDamage = 0;
  isInitFinished = true;
  Find();
  findTime = Now();
  NextPoint();
  StartCtrl();
}

// Hits count by size whatever their sign, and only under the shield, so the total stands still
// once it breaks. With a shield of 250, a single hit of 25 is enough in 1307, where the factor is
// 10, while 1308 needs the full 250.
void AIMove1307::OnHitted(EntityBase*, int64_t change) {
  if (isInvincible) totalDamage += HitFactor() * static_cast<float>(std::llabs(change));
}

void AIMove1307::OnUpdate() {
  // In 1307 isAttacking is set when the shield breaks and stays set until OnEnd, so a near entity
  // waits for Answer instead of settling. 1308 does not wait and may settle first.
  if (bNear && (!AnswerBlocksSettle() || !isAttacking)) {
    if (Settled()) {
      End();
      return;
    }
  } else if (bNear) {
    // The answer is pending: no settling.
  } else if (isInvincible || !IsNear()) {
    SteerTick();
  } else {
    StopCtrl();
    bNear = true;
  }
  if (isInitFinished) UpdateInvincible();
  if (isTimer01Start) {
    // UpdateInvincible may have started this timer just above, in which case the current tick
    // already counts toward the delay.
    timer01 += Delta();
    if (timer01 > AnswerDelay()) Answer();
  }
}

// Called both when the shield breaks and from OnEnd. The flag makes the second call do nothing, so
// the speed is not raised above its starting value.
void AIMove1307::RestoreSpeed() {
  EntityBase* e = Entity();
  if (!isModifySpeed || e == nullptr) return;
  if (auto* elite = dynamic_cast<EntityMonster3041*>(e)) elite->isCanHit = true;
  if (e->m_EntityData) e->m_EntityData->attribute->MoveSpeed.UpdateValuePercent(speedRate);
  isModifySpeed = false;
}

void AIMove1307::OnShieldDown() { isAttacking = true; }

void AIMove1307::UpdateInvincible() {
  EntityBase* e = Entity();
  // The shield falls by time or by counted damage, whichever comes first. A maximum HP below 4
  // rounds the shield down to 0, and it then falls on the first update.
  if (isInvincible && (Now() - startInvincibleTime >= invincibleTime || totalDamage >= static_cast<float>(shield))) {
    isInvincible = false;
    OnShieldDown();
    if (e != nullptr) e->PlayEffect(kShieldDownEffect);
    MapClip1307(e, "Run", "Run");
    AIMoveSteps::Anim(e, "Run", true);
    MapClip1307(e, "Hitted", "Hitted");
    SetTexture(ShieldDownTexture());
    StopCtrl();
    // Replaces the Run started above: 1307 holds its Skill animation until Answer, while 1308
    // stays in Run.
    if (AnswerBlocksSettle()) AIMoveSteps::Anim(e, "Skill", true);
    if (e != nullptr && e->getBuffType(kShieldBuff)) GameLogic::RemoveBuff(e, kShieldBuff, {});
    // Sent only when damage broke the shield; one that ran out of time leaves the entity without
    // this buff.
    if (e != nullptr && totalDamage >= static_cast<float>(shield)) GameLogic::SendBuff(e, e, kBreakBuff, {});
    RestoreSpeed();
    isTimer01Start = true;
  }
  // This clock also starts with the run, and at 3 s it can end before the 5 s shield does. Unlike
  // in 1206 it gates no new shield; it only switches the hit clip and the texture.
  if (invincibleIsCD && Now() - startInvincibleTime >= invincibleCDTime) {
    invincibleIsCD = false;
    MapClip1307(e, "Hitted", "HittedOpen");
    SetTexture(CoolDownTexture());
  }
}

// Turns to the target, fires the volley and ends the run. Without a target, aim or animator it
// still calls End, since a 1307 waiting near its hero has no other way to finish.
void AIMove1307::Answer() {
  EntityBase* e = Entity();
  EntityBase* hatred = e != nullptr ? e->m_HatredTarget() : nullptr;
  StopCtrl();
  if (e == nullptr || hatred == nullptr || Aim() == nullptr || !e->m_AniCtrl) {
    isAttacked = true;
    isTimer01Start = false;
    End();
    return;
  }
  const Vector3 d = hatred->position() - e->position();
  // Standing exactly on the target gives a zero vector, which is kept as it is instead of being
  // normalized.
  const Vector3 a = d.Magnitude() > 0 ? d.Normalized() : Vector3();
  const float h = Zek::Util::Utils::getAngle(a.x, a.z);
  Aim()->SetRotate(h);
  if (fx != nullptr) GameLogic::EffectCache(fx);
  fx = BulletHelper::CreateBulletFx(e, kAnswerEffect, e->position(), hatred->position());
  // One bullet, plus one for each full dmg counted. With dmg 50, a total of 260 gives 5 + 1 = 6
  // bullets. A dmg of 0 skips the division and gives one.
  const int32_t n = std::max(1, (dmg > 0 ? static_cast<int32_t>(totalDamage / static_cast<float>(dmg)) : 0) + 1);
  engine::Transform* point = e->m_Body != nullptr && !e->m_Body->BulletList.empty() && e->m_Body->BulletList[0]
                                 ? e->m_Body->BulletList[0]
                                 : e->transform();
  // The first bullet flies at the target and each further one is turned by 10 more to the same
  // side, so six bullets span h to h + 50.
  for (int32_t i = 0; i < n; ++i)
    BulletPools::Bullet().CreateBullet(e, hatred, kAnswerBullet, point->position(), h + 10.0f * static_cast<float>(i));
  isAttacked = true;
  isTimer01Start = false;
  AIMoveSteps::Anim(e, "Run", true);
  End();
}

// Only turns to the target, with no effect and no bullets. The run ends whether or not there was a
// target to turn to.
void AIMove1308::Answer() {
  EntityBase* e = Entity();
  EntityBase* hatred = e != nullptr ? e->m_HatredTarget() : nullptr;
  StopCtrl();
  if (e != nullptr && hatred != nullptr && Aim() != nullptr && e->m_AniCtrl) {
    const Vector3 d = hatred->position() - e->position();
    Aim()->SetRotate(Zek::Util::Utils::getAngle(d.x, d.z));
    AIMoveSteps::Anim(e, "Run", true);
  }
  isAttacked = true;
  isTimer01Start = false;
  End();
}

void AIMove1307::OnEnd() {
  AIMove1086::OnEnd();
  EntityBase* e = Entity();
  if (e != nullptr && subscribed_)
    e->OnHitted.Remove(engine::Callback<void(EntityBase*, int64_t)>(this, &AIMove1307::OnHitted));
  subscribed_ = false;
  // Ended from outside under the shield: the slowdown, the hit flag and the
  // shield buff go with it.
  if (isInvincible && e != nullptr && e->getBuffType(kShieldBuff)) GameLogic::RemoveBuff(e, kShieldBuff, {});
  isInvincible = false;
  RestoreSpeed();
  isInitFinished = isAttacking = isAttacked = isModifySpeed = isTimer01Start = false;
  timer01 = timer02 = 0;
  // The effect is handed back and the pointer cleared, so the next Answer does not hand it back
  // again.
  if (fx != nullptr) GameLogic::EffectCache(fx);
  fx = nullptr;
}

void AIMove1308::OnEnd() {
  AIMove1307::OnEnd();
  isTimer02Start = false;
}

AI_MOVE_REGISTER(AIMove1206, float, bool);
AI_MOVE_REGISTER(AIMove1307, float, bool);
AI_MOVE_REGISTER(AIMove1308, float, bool);
