// The action lists and hooks of AI3031 to AI3063, AI1234 and AI3999. Where
// an AI reads a tuning component its entity does not carry, the component's
// defaults are used (and reported once per AI class).
#include "ai/soldiers/AISoldiers3031To3063AndTestAIs.h"

#include <cmath>
#include <set>

#include "ai/soldiers/SoldierKit.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "framework/links/GameLogic.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty3043;
using AIProperties::Comps::AIProperty3047;
using AIProperties::Comps::AIProperty3048;
using AIProperties::Comps::AIProperty3049;
using AIProperties::Comps::AIProperty3050;
using AIProperties::Comps::AIProperty3052;
using AIProperties::Comps::AIProperty3053;
using AIProperties::Comps::AIProperty3056;
using soldierkit::AttackSpeeds;
using soldierkit::BulletFromHead;
using soldierkit::BulletFromHere;
using soldierkit::If;
using soldierkit::Ptr;
using soldierkit::Seq;
using soldierkit::TargetDistance;
using soldierkit::Together;
using soldierkit::WallRebounds;
using soldierkit::Weapon;
using soldierkit::Within;

namespace {

// The AI's component of class T, or one holding the defaults.
template <class T>
const T& TuningOf(AIBase& ai) {
  // The result is a reference in both cases: to the component on the entity, or to this one shared
  // set of defaults. The cache object below is a temporary, so the component is looked up anew on
  // every call.
  static const T defaults;
  T* found = AIProperties::AIPropertyCache<T>().Get(ai.GetEntity());
  if (found != nullptr) return *found;
  // There is one set for each component type T, keyed by AI class name. AI3050 and AI3051 both
  // read AIProperty3050 and share a set, yet each gets its own warning, because their class names
  // differ.
  static std::set<std::string> reported;
  if (reported.insert(ai.GetClassName()).second)
    engine::Log::Warning(ai.GetClassName() + ": no tuning component on the entity; its defaults are used");
  return defaults;
}

// The callers in this file run it from OnInitOnce, not from OnInit, which builds the action list.
// Without an entity or its data nothing is changed.
void NoFly(AIBase& ai) {
  EntityBase* e = ai.GetEntity();
  if (e == nullptr || !e->m_EntityData) return;
  e->m_EntityData->Modify_FlyStone(-1);
  e->m_EntityData->Modify_FlyWater(-1);
}

// An AI without an entity counts as ordinary.
bool Elite(const AIBase& ai) { return ai.GetEntity() != nullptr && ai.GetEntity()->IsElite(); }

// Seconds to whole milliseconds, halves to the even neighbour.
int32_t Ms(float seconds) { return static_cast<int32_t>(std::nearbyint(seconds * 1000.0f)); }

// Turning toward the target off; on again facing the body's yaw.
Ptr StopTurning(AIBase& ai) {
  // Aim() is asked when the action runs, not when the list is built, and the step does nothing if
  // there is no attack control then.
  return ai.GetActionDelegate([&ai] {
    if (AttackControl* aim = ai.Aim()) aim->SetCanRotate(false);
  });
}
Ptr TurnAgain(AIBase& ai) {
  return ai.GetActionDelegate([&ai] {
    AttackControl* aim = ai.Aim();
    if (aim == nullptr || ai.GetEntity() == nullptr) return;
    // The heading is set before turning is allowed again, so the aim resumes from where the body
    // faces and not from a heading kept from before the attack.
    aim->SetRotate(ai.GetEntity()->eulerAngles().y);
    aim->SetCanRotate(true);
  });
}
// The change is made when the action runs. Callers queue it around an attack and undo it
// afterwards with the opposite sign, so the two amounts must match or the difference would stay.
Ptr Speeds(AIBase& ai, float prev, float end) {
  return ai.GetActionDelegate([&ai, prev, end] { AttackSpeeds(ai, prev, end); });
}
// Without an entity or a target the answer is false, which sends AI3040 down its branch for a
// clear line.
bool ObstacleToTarget(const AIBase& ai) {
  EntityBase* e = ai.GetEntity();
  EntityBase* t = e != nullptr ? e->m_HatredTarget() : nullptr;
  return t != nullptr && EntityManager::IsObstacleBetweenEntities(*e, *t);
}
// True only strictly below half. With MaxHP 100, 50 HP gives 100 < 100, which is false, and 49 HP
// gives 98 < 100, which is true. Doubling the current value avoids halving an odd maximum.
bool HalfHealthLost(EntityBase* e) {
  return e != nullptr && e->m_EntityData && e->m_EntityData->CurrentHP * 2 < e->m_EntityData->MaxHP;
}

}  // namespace

void AI3031::OnInit() {
  bReRandom = true;
  // The same callback fills two parameters of AIMove1073; each call of it creates one bullet 1331
  // at offset 0.
  std::function<void()> burst = [this] { BulletFromHere(*this, 1331, 0); };
  AddAction(GetActionWait("actionwait", 500));
  AddAction(GetMove("AIMove1073", {4, burst, burst}));
  AddAction(Seq({GetActionAttack(1330, true), GetActionWaitRandom("actionwait", 400, 700)}));
}

void AI3032::OnInitOnce() { NoFly(*this); }
void AI3032::OnInit() {
  // Elites pass the shorter 1.0 to both random moves between their attacks, others 1.5.
  const float t = Elite(*this) ? 1.0f : 1.5f;
  const int32_t attack = 5304;
  AddAction(GetActionWait("actionwait", 500));
  AddAction(GetActionAttack(attack, true));
  AddAction(GetMove("AIMoveRandom", {t, -1}));
  AddAction(GetActionAttack(attack, true));
  AddAction(GetMove("AIMoveRandom", {t, -1}));
}
// OnInitOnce is inherited from AI3032, so NoFly applies here too. The list has the same shape,
// with attack 5305 in place of 5304.
void AI3033::OnInit() {
  const float t = Elite(*this) ? 1.0f : 1.5f;
  AddAction(GetActionWait("actionwait", 500));
  AddAction(GetActionAttack(5305, true));
  AddAction(GetMove("AIMoveRandom", {t, -1}));
  AddAction(GetActionAttack(5305, true));
  AddAction(GetMove("AIMoveRandom", {t, -1}));
}

void AI3034::OnInit() {
  AddAction(GetMove("AIMove1302", {}));
  // The flag keeps a repeated OnInit from adding the handler a second time.
  if (m_Entity != nullptr && !subscribed_) {
    m_Entity->Event_OnHitted.Add({this, &AI3034::OnHit});
    subscribed_ = true;
  }
}
// Fires the half-health ring once: the first hit that leaves less than half the health moves index
// from 0 to 1, and later hits return at the first test.
void AI3034::OnHit() {
  if (index != 0 || !HalfHealthLost(m_Entity)) return;
  index = 1;
  CreateBulles();
}
// Six bullets 60 degrees apart, at 0, 60, 120, 180, 240 and 300, so the ring closes evenly.
void AI3034::CreateBulles() {
  for (int k = 0; k < 6; ++k) BulletFromHere(*this, 1236, 60.0f * static_cast<float>(k));
}
void AI3034::OnDeadBefore() {
  // The handler is removed first, so no hit can set off the half-health ring while the death
  // bullets are made. The ring below comes whether or not the earlier one was fired.
  OnAIDeInit();
  BulletFromHead(*this, 1230, 0);
  CreateBulles();
}
// Runs from OnDeadBefore as well as at de-init. Clearing the flag makes a second call do nothing
// and lets a later OnInit subscribe again.
void AI3034::OnAIDeInit() {
  if (subscribed_ && m_Entity != nullptr) m_Entity->Event_OnHitted.Remove({this, &AI3034::OnHit});
  subscribed_ = false;
}

// Three steps: AIMove1062, then a sequence that swaps animation names around AIMove1312, then
// AIMove1315. When the controller is not an AnimatorBase the cast gives null and the swaps are
// skipped, but the waits and moves still run.
void AI3035::OnInit() {
  auto* self = this;
  AddAction(GetMove("AIMove1062", {13.0f, true}));
  AddAction(Seq({GetActionDelegate([self] {
                   if (auto* a = dynamic_cast<AnimatorBase*>(self->GetEntity()->m_AniCtrl.get())) {
                     // The names are replaced before the event is sent, so that the event already
                     // finds Skill02_01 under "Skill".
                     a->SetString("Skill", "Skill02_01");
                     a->SetString("Idle", "Skill02_02");
                     a->SendEvent("Skill");
                   }
                 }),
                 GetActionWait("actionwait", 1200), GetActionDelegate([self] {
                   // "Run" is replaced only after the 1200 ms wait, just before the move that
                   // follows.
                   if (auto* a = dynamic_cast<AnimatorBase*>(self->GetEntity()->m_AniCtrl.get()))
                     a->SetString("Run", "Skill02_02");
                 }),
                 GetMove("AIMove1312", {5.0f, 6.0f, true}), GetActionDelegate([self] {
                   if (auto* a = dynamic_cast<AnimatorBase*>(self->GetEntity()->m_AniCtrl.get()))
                     a->ClearString("Skill");
                 })}));
  AddAction(GetMove("AIMove1315", {1500, 2500}));
}

void AI3036::OnInitOnce() {
  NoFly(*this);
  // Queued from the one-time hook, so this wait is not among the actions that OnInit adds.
  AddAction(GetActionWait("actionwait", 0.5f));
}
void AI3036::OnInit() {
  AddAction(GetMove("AIMove1306", {3.0f, 3000, true}));
  AddAction(GetActionAttack(skillId, true));
  AddAction(GetActionWait("actionwait", 500));
}

void AI3037::OnInitOnce() {
  NoFly(*this);
  AddAction(GetActionWait("actionwait", 0.5f));
}
void AI3037::OnInit() {
  AddAction(GetMove("AIMoveRandom", {1.0f, 4}));
  AddAction(GetActionAttack(skillId, true));
  AddAction(GetActionWait("actionwait", 500));
}

void AI3038::OnInitOnce() { NoFly(*this); }
void AI3038::OnInit() {
  AddAction(GetActionWait("actionwait", 500));
  AddAction(GetActionAttack(Weapon(*this), true));
  // The third step depends on rank: elites make a second attack, 1319, where others make the move
  // AIMove1065. AI3039 ends its list in the same way.
  AddAction(Elite(*this) ? GetActionAttack(1319, true) : GetMove("AIMove1065", {2000, -1}));
}

void AI3039::OnInitOnce() {
  // Besides NoFly this AI sets its wall rebounds to 3, and its first attack is the fixed 1311
  // rather than the entity's weapon.
  WallRebounds(*this, 3);
  NoFly(*this);
}
void AI3039::OnInit() {
  AddAction(GetActionWait("actionwait", 500));
  AddAction(GetActionAttack(1311, true));
  AddAction(Elite(*this) ? GetActionAttack(1319, true) : GetMove("AIMove1065", {2000, -1}));
}

void AI3040::OnInitOnce() { NoFly(*this); }
void AI3040::OnInit() {
  // The wall test is handed over as a function, so it can be asked when the step is reached rather
  // than while the list is built. Both branches are built in advance. With an obstacle in the way
  // the attack is skillTwo (5328), otherwise skillOne (5327).
  AddAction(If([this] { return ObstacleToTarget(*this); },
               Seq({GetMove("AIMoveRandom", {randomMoveTimeWall, -1}), GetActionAttack(skillTwo, true)}),
               Seq({GetMove("AIMoveRandom", {randomMoveTimeNoWall, -1}), GetActionAttack(skillOne, true)})));
}

void AI3041::OnInit() {
  AddAction(GetActionWait("actionwait", 500));
  AddAction(GetMove("AIMove3041Attack02", {6}));
  // This name means AI3041's own member, 5493, and not the 5321 of AI3027, which it hides.
  AddAction(GetActionAttack(weaponOneId, true));
  AddAction(GetMove("AIMoveRandom", {1.0f, -1}));
  AddAction(GetActionAttack(weaponOneId, true));
  AddAction(GetMove("AIMoveRandom", {1.0f, -1}));
}

// Uses the list of AI3040 unchanged and adds a visible armour part, which OnHit switches off.
void AI3042::OnInit() {
  AI3040::OnInit();
  SetArmorVisiable(true);
  if (m_Entity != nullptr && !subscribed_) {
    m_Entity->Event_OnHitted.Add({this, &AI3042::OnHit});
    subscribed_ = true;
  }
}
void AI3042::OnHit() {
  // isUnequipShield latches on the first hit that leaves less than half the health, so the armour
  // is taken off once and later hits cost only this test.
  if (isUnequipShield || !HalfHealthLost(m_Entity)) return;
  isUnequipShield = true;
  SetArmorVisiable(false);
}
void AI3042::SetArmorVisiable(bool visible) {
  auto* body = m_Entity != nullptr ? dynamic_cast<BodyMask*>(m_Entity->m_Body.Get()) : nullptr;
  // Only a BodyMask whose first Body_Extra entry is set has a part to switch. For other bodies the
  // call does nothing, while the health latch in OnHit still works.
  if (body == nullptr || body->Body_Extra.empty() || !body->Body_Extra[0]) return;
  body->Body_Extra[0]->gameObject()->SetActive(visible);
}
// Safe to call when nothing was subscribed, since the flag is tested before the handler is
// removed.
void AI3042::OnAIDeInit() {
  if (subscribed_ && m_Entity != nullptr) m_Entity->Event_OnHitted.Remove({this, &AI3042::OnHit});
  subscribed_ = false;
}

void AI3043::OnInit() {
  const AIProperty3043& p = TuningOf<AIProperty3043>(*this);
  // The draw is in hundredths: 75 becomes 0.75. It is made once here, so both random moves of an
  // elite share the same value.
  const float t = Elite(*this) ? Zek::link::GameLogic::Random(50, 101) / 100.0f : 1.0f;
  // Each call builds a fresh action, so the two places in the list do not share one object. The
  // outer lambda holds references to locals and must not outlive this method; the condition inside
  // captures only this and may be kept by the action.
  auto choice = [&] {
    return If([this] { return Within(*this, 3.5f); }, GetActionAttack(p.skillId1, true),
              GetActionAttack(p.skillId3, true));
  };
  AddAction(GetActionWait("actionwait", 0.5f));
  AddAction(GetMove("AIMoveRandom", {t, -1}));
  AddAction(choice());
  AddAction(GetMove("AIMoveRandom", {t, -1}));
  AddAction(choice());
}

void AI3044::OnInit() {
  AddAction(GetActionWaitRandom("actionwait", 300, 500));
  AddAction(Seq({GetMove("AIMove1004", {}), GetActionWaitRandom("actionwait", 100, 200)}));
  // Adds 0.5 before attack 1234, and the step after the attack takes it back, so attack 1235 runs
  // at the usual speed.
  AddAction(Speeds(*this, 0.5f, 0));
  AddAction(GetActionAttack(1234, true));
  AddAction(Speeds(*this, -0.5f, 0));
  AddAction(Seq({GetActionAttack(1235, true), GetActionWaitRandom("actionwait", 100, 200), GetActionRemoveAttack()}));
  AddAction(GetActionWaitRandom("actionwait", 300, 500));
}

void AI3045::OnInit() { AddAction(Seq({GetMove("AIMove3045", {1})})); }

void AI3047::OnInit() {
  const AIProperty3047& p = TuningOf<AIProperty3047>(*this);
  // Elites wait a tenth of the time: a waitTime of 2 becomes 200 ms for them and 2000 ms for
  // others.
  AddAction(GetActionWait("actionwait", Elite(*this) ? Ms(p.waitTime / 10.0f) : Ms(p.waitTime)));
  AddAction(GetMove("AIMoveRandom", {p.moveTime, -1}));
  AddAction(GetActionAttack(p.skill_1, false));
}

void AI3048::OnInitOnce() { NoFly(*this); }
void AI3048::OnInit() {
  const AIProperty3048& p = TuningOf<AIProperty3048>(*this);
  // The distance is copied into the lambda, so the test holds no reference to the tuning data
  // after OnInit returns.
  auto near = [this, d = p.sk2_Dis] { return Within(*this, d); };
  Ptr a = If(near, GetActionAttack(p.skill_2, true), GetActionWait("actionwait", Ms(p.waitTime)));
  // The distance given to the move is 0.5 less than the one tested by near: with sk2_Dis 4 it is
  // 3.5. A target followed that far is inside the range for skill_2, not on its edge.
  Ptr b = If(near, GetActionAttack(p.skill_2, true),
             GetMove("AIMoveFollowWithDistanceOrTime", {p.sk2_Dis - 0.5f, p.moveTime, true}));
  // skill_1 is framed by a speed change and its exact opposite, both within one sequence, so they
  // belong to the same branch.
  Ptr c = If(near, GetActionAttack(p.skill_2, true),
             Seq({Speeds(*this, 0, p.sprintAnimSpeed), GetActionAttack(p.skill_1, true),
                  Speeds(*this, 0, -p.sprintAnimSpeed)}));
  // The order is a, b, c, b, c, with the same b and c objects queued twice. All three test the
  // distance for themselves, so skill_2 can take the place of the wait, the follow move or skill_1
  // whenever the target is near.
  AddAction(a);
  AddAction(b);
  AddAction(c);
  AddAction(b);
  AddAction(c);
}
void AI3048::OnDeadBefore() {
  EntityBase* e = GetEntity();
  if (e == nullptr) return;
  // The bullet starts at the foot mask, or at the entity's position when it has no body.
  BulletPools::Bullet().CreateBullet(e, 5348, e->m_Body ? e->m_Body->FootMask()->position() : e->position(), 0);
}

void AI3049::OnInitOnce() {
  // Must be set before OnInit, which copies the value into its Speeds actions. With a fireDuration
  // of 4 it is 1 - 68 / 120, about 0.43, so the attack is framed by -0.43 and +0.43. A longer
  // fireDuration gives a larger slowdown.
  animationTimeChange = 1.0f - 68.0f / (TuningOf<AIProperty3049>(*this).fireDuration * 30.0f);
}
void AI3049::OnInit() {
  const AIProperty3049& p = TuningOf<AIProperty3049>(*this);
  AddAction(GetActionWait("actionwait", Ms(p.waitTime)));
  // The heading is frozen before the attack starts and released after the speed is restored, so
  // the whole attack keeps one direction.
  AddAction(StopTurning(*this));
  AddAction(Seq({Speeds(*this, 0, -animationTimeChange), GetActionAttack(p.skill_1, false),
                 Speeds(*this, 0, animationTimeChange)}));
  AddAction(TurnAgain(*this));
  AddAction(GetMove("AIMoveRandom", {p.moveTime, -1}));
}

void AI3050::OnInit() {
  const AIProperty3050& p = TuningOf<AIProperty3050>(*this);
  AddAction(GetActionWait("actionwait", 500));
  AddAction(StopTurning(*this));
  AddAction(GetActionAttack(p.skill2, false));
  AddAction(TurnAgain(*this));
  // Turning is already allowed again here, so skill1 is attacked with it on, unlike skill2 before
  // it.
  AddAction(Seq({Speeds(*this, p.sk1_animSpeed_3050, 0), GetActionAttack(p.skill1, true),
                 Speeds(*this, -p.sk1_animSpeed_3050, 0)}));
}

void AI3051::OnInit() {
  // Reads the component of AI3050, but takes its own speed, sk1_animSpeed_3051, and skill3 as the
  // last attack.
  const AIProperty3050& p = TuningOf<AIProperty3050>(*this);
  const float s = p.sk1_animSpeed_3051;
  AddAction(GetActionWait("actionwait", 500));
  AddAction(StopTurning(*this));
  AddAction(GetActionAttack(p.skill2, false));
  AddAction(TurnAgain(*this));
  // Turning off and the speed change share one step before the attack, and are undone in reverse
  // order after it. The speed is captured by value because the local is gone when the steps run.
  AddAction(Seq({GetActionDelegate([this, s] {
                   if (AttackControl* aim = Aim()) aim->SetCanRotate(false);
                   AttackSpeeds(*this, s, 0);
                 }),
                 GetActionAttack(p.skill3, false), GetActionDelegate([this, s] {
                   AttackSpeeds(*this, -s, 0);
                   if (AttackControl* aim = Aim()) aim->SetCanRotate(true);
                 })}));
}

// True when the target is within atkDis and in the half space in front of the body. No target
// gives false.
bool AI3052::AttackTest() const {
  // TuningOf takes a non-const AI but only asks it for its entity and class name, so the cast
  // changes nothing in this object.
  const AIProperty3052& p = TuningOf<AIProperty3052>(const_cast<AI3052&>(*this));
  EntityBase* e = GetEntity();
  EntityBase* t = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (t == nullptr || !Within(*this, p.atkDis)) return false;
  engine::Vector3 d = t->position() - e->position();
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Scaling to length 1 does not alter the sign tested below; the guard avoids dividing by zero
  // when both stand on the same point, in which case the product is 0 and the test fails.
  if (len > 0) d = d * (1.0f / len);
  const engine::Vector3 f = e->transform()->forward();
  // Above 0 means less than 90 degrees from forward. With forward (0, 0, 1), a direction of (0.6,
  // 0, 0.8) gives 0.8 and passes, while a target exactly to the side gives 0 and does not.
  return d.x * f.x + d.y * f.y + d.z * f.z > 0;
}
void AI3052::OnInit() {
  const AIProperty3052& p = TuningOf<AIProperty3052>(*this);
  AddAction(GetActionWait("actionwait", p.waitTime));
  AddAction(GetMove("AIMoveRandom", {p.moveTime, -1}));
  // A failed test costs only a short wait, after which the list goes on.
  AddAction(If([this] { return AttackTest(); }, GetActionAttack(p.skill_1, true), GetActionWait("actionwait", 0.2f)));
}
void AI3052::OnDeadBefore() {
  const int32_t n = TuningOf<AIProperty3052>(*this).dedBulletCount;
  // Also keeps the division below from dividing by zero.
  if (n <= 0) return;
  // Whole degrees: 8 bullets are 45 apart and close the circle, while 7 are 51 apart, so the last
  // is at 306 and the gap back to the first is 54.
  const int32_t step = 360 / n;
  for (int32_t k = 0; k < n; ++k) BulletFromHere(*this, 5361, static_cast<float>(k * step));
}

void AI3053::OnInit() {
  const AIProperty3053& p = TuningOf<AIProperty3053>(*this);
  AddAction(GetActionWait("actionwait", p.waitTime));
  AddAction(GetMove("AIMoveRandom", {p.moveTime, -1}));
  AddAction(GetMove("AIMoveFollowWithDistance", {p.moveNear, true}));
  AddAction(GetActionAttack(p.skill_1, true));
  AddAction(GetMove("AIMoveRandom", {p.moveTime, -1}));
  AddAction(GetActionWait("actionwait", p.waitTime));
}

// Chosen once and read by OnInit, so this hook has to run first; until then bulletid is 0.
void AI3054::OnInitOnce() { bulletid = Elite(*this) ? 1096 : Weapon(*this); }
void AI3054::OnInit() {
  AddAction(GetMove("AIMove1052", {4}));
  AddAction(GetActionAttack(bulletid, true));
}

void AI3055::OnInit() {
  AddAction(GetActionWait("actionwait", 0.5f));
  AddAction(GetMove("AIMove1073", {4}));
  AddAction(Seq({AttackWithChangeSpeed(GetActionAttack(5367, true), -0.5f, 0), GetActionWait("actionwait", 0.2f)}));
}

AIProperty3056* AI3056::Tuning() { return cache_.Get(GetEntity()); }
AIProperty3056* AI3057::Tuning() { return cache57_.Get(GetEntity()); }
void AI3056::OnInitOnce() { NoFly(*this); }
void AI3056::OnInit() {
  static const AIProperty3056 defaults;
  // Tuning is virtual, so for AI3057 this same method reads that class's own component.
  const AIProperty3056* found = Tuning();
  if (found == nullptr)
    engine::Log::Warning(GetClassName() + ": no tuning component on the entity; its defaults are used");
  const AIProperty3056& p = found != nullptr ? *found : defaults;
  AddAction(GetActionAttack(p.skill_1, true));
  AddAction(GetMove("AIMoveRandomWithDistance", {p.stopDis, p.moveTime, -1}));
}

void AI3058::OnInit() {
  AddAction(GetActionDelegate([this] {
    if (auto* a = dynamic_cast<AnimatorBase*>(GetEntity()->m_AniCtrl.get())) {
      // The name is set before the event is sent; the wait that follows leaves time for the start
      // animation before AIMove1318 begins.
      a->SetString("Skill", "RunStart");
      a->SendEvent("Skill");
    }
  }));
  AddAction(GetActionWait("actionwait", 0.264f));
  AddAction(GetMove("AIMove1318", {}));
}

void AI3058::OnDeadBefore() {
  EntityBase* e = GetEntity();
  EntityBase* t = e != nullptr ? e->m_HatredTarget() : nullptr;
  // Without a target at that moment the burst is skipped.
  if (t == nullptr) return;
  // The heading toward the target is taken once and shared by the four bullets.
  const float a = Zek::Util::Utils::getAngle(t->position() - e->position());
  const engine::Vector3 from = e->m_Body ? e->m_Body->FootMask()->position() : e->position();
  // Each bullet draws its own deviation of up to 30 degrees either way, in hundredths: with a at
  // 90, a draw of -1250 gives 77.5.
  for (int k = 0; k < 4; ++k)
    BulletPools::Bullet().CreateBullet(e, 5366, from, a + Zek::link::GameLogic::Random(-3000, 3001) / 100.0f);
}

void AI3060::OnInit() { AddAction(GetMove("AIMove1007", {})); }
// AI3059 moves as AI3060 does and divides on death. AI3060 has no death hook of its own, so the
// division does not repeat there.
void AI3059::OnDeadBefore() { Divide(3060, 2, false); }

void AI3061::OnInit() {
  bReRandom = true;
  ++randomcount;
  // Only the first run of OnInit adds the long wait; the counter is a member and keeps its value
  // between runs.
  if (randomcount == 1) AddAction(GetActionWait("actionwait", 1000));
  for (int i = 0; i < 4; ++i) AddAction(GetMove("AIMove1034", {}));
  AddAction(GetActionWait("actionwait", 500));
  // Special is virtual, so AI3062 uses this same list with its own attack id.
  AddAction(GetActionAttackSpecial("actionattack", Special(), false));
}
void AI3061::OnDeadBefore() { Divide(3062, 3, false); }

// This second queue runs beside the main list and must be initialised before OnInit adds the first
// shot to it.
void AI3063::OnInitOnce() { action.Init(false); }
void AI3063::OnInit() {
  AddAction(GetMove("AIMove1052", {3}));
  action.AddAction(GetActionWaitDelegate(2000, [this] { Shoot(); }));
}
// Fires two bullets at the target, if there is one, and then queues itself again.
void AI3063::Shoot() {
  EntityBase* e = GetEntity();
  engine::GameObject* target = e != nullptr ? GameLogic::FindTarget(e->gameObject()) : nullptr;
  if (target != nullptr) {
    const engine::Vector3 to = target->transform()->position() - e->position();
    const float a = Zek::Util::Utils::getAngle(to);
    // The bullets deviate separately, by up to 7 degrees, around 15 degrees to either side. With a
    // at 90, r1 at 2 and r2 at -3 the headings are 77 and 102.
    const float r1 = Zek::link::GameLogic::Random(-700, 701) / 100.0f;
    const float r2 = Zek::link::GameLogic::Random(-700, 701) / 100.0f;
    const engine::Vector3 from = e->position() + engine::Vector3(0, 1, 0);
    BulletPools::Bullet().CreateBullet(e, Weapon(*this), from, a + r1 - 15);
    BulletPools::Bullet().CreateBullet(e, Weapon(*this), from, a + r2 + 15);
  }
  // Outside the target test on purpose of the loop: a moment without a target skips one shot,
  // whereas queuing only after a shot would end the shooting for good.
  action.AddAction(GetActionWaitDelegate(2000, [this] { Shoot(); }));
}

void AI1234::OnInit() {
  // Farther than 2 from the target it makes the move AIMove1062; otherwise it waits briefly,
  // attacks while making AIMove1058, and waits again.
  AddAction(If([this] { return TargetDistance(*this) > 2; }, Seq({GetMove("AIMove1062", {2.0f, true})}),
               Seq({GetActionWaitRandom("actionwait", 100, 200),
                    Together(GetActionAttack(Weapon(*this), true), GetMove("AIMove1058", {})),
                    GetActionWaitRandom("actionwait", 600, 800)})));
}

// Every AI has its line here under its own class name, including those written wholly in the
// header, such as AI3046 and AI3999. A new class needs one too.
AI_REGISTER(AI3031, "AI3031")
AI_REGISTER(AI3032, "AI3032")
AI_REGISTER(AI3033, "AI3033")
AI_REGISTER(AI3034, "AI3034")
AI_REGISTER(AI3035, "AI3035")
AI_REGISTER(AI3036, "AI3036")
AI_REGISTER(AI3037, "AI3037")
AI_REGISTER(AI3038, "AI3038")
AI_REGISTER(AI3039, "AI3039")
AI_REGISTER(AI3040, "AI3040")
AI_REGISTER(AI3041, "AI3041")
AI_REGISTER(AI3042, "AI3042")
AI_REGISTER(AI3043, "AI3043")
AI_REGISTER(AI3044, "AI3044")
AI_REGISTER(AI3045, "AI3045")
AI_REGISTER(AI3046, "AI3046")
AI_REGISTER(AI3047, "AI3047")
AI_REGISTER(AI3048, "AI3048")
AI_REGISTER(AI3049, "AI3049")
AI_REGISTER(AI3050, "AI3050")
AI_REGISTER(AI3051, "AI3051")
AI_REGISTER(AI3052, "AI3052")
AI_REGISTER(AI3053, "AI3053")
AI_REGISTER(AI3054, "AI3054")
AI_REGISTER(AI3055, "AI3055")
AI_REGISTER(AI3056, "AI3056")
AI_REGISTER(AI3057, "AI3057")
AI_REGISTER(AI3058, "AI3058")
AI_REGISTER(AI3059, "AI3059")
AI_REGISTER(AI3060, "AI3060")
AI_REGISTER(AI3061, "AI3061")
AI_REGISTER(AI3062, "AI3062")
AI_REGISTER(AI3063, "AI3063")
AI_REGISTER(AI1234, "AI1234")
AI_REGISTER(AI3999, "AI3999")
