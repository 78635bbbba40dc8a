// The lists and hooks of the survivor chasers and the plain-soldier forms.
#include "ai/survivor/AISurvivorChasers.h"

#include "ai/AIProperties.h"
#include "ai/SurvivorPatterns.h"
#include "entities/EntityBase.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/BodyMask.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Transform.h"
#include "tables/Character_Char.h"
#include "weapons/BulletHelper.h"

using BodyPoint = SurvivorPatterns::BodyPoint;

namespace {

// Adds the children in the order given, and that is the order in which the sequence plays them.
// The result is a single action, so it can stand as one step inside another Seq, as in 3031 and
// 3035.
AIBase::ActionPtr Seq(std::initializer_list<AIBase::ActionPtr> children) {
  auto s = std::make_shared<AIBase::ActionSequence>();
  for (const auto& c : children) s->AddAction(c);
  return s;
}

// Gives 0 when there is no entity or no table row. OnInit calls it while building the list, so the
// weapon is read once and not again at each attack.
int32_t OwnWeapon(const AIBase& ai) {
  const EntityBase* e = ai.GetEntity();
  return e != nullptr && e->m_Data != nullptr ? e->m_Data->WeaponID : 0;
}

// The crowd move that chases the hero for the monster's whole life.
AIBase::ActionPtr Chase(AIBase& ai) { return ai.GetMove("AIMoveInSurvivorBase", {-1.0f, -1.0f}); }

// The opening and the endless crowd chase.
void ChaserList(AIBase& ai) {
  // The opening must be added first: the chase after it has no end, so a step placed behind it
  // would never get its turn.
  ai.AddAction(ai.WaitAtStart());
  ai.AddAction(Chase(ai));
}

// The plain soldiers' way: a 5 s path chase, then the attack step.
void FollowThen(AIBase& ai, AIBase::ActionPtr attack) {
  // Chase and attack go in as one entry, so an attack follows each 5 s of chasing. There is no
  // WaitAtStart here; the plain-soldier forms set off at once.
  ai.AddAction(Seq({ai.GetMove("AIMoveFollowWithTime", {5.0f}), std::move(attack)}));
}

// The point is looked up at the moment of the call, so a bullet dropped on death appears where the
// monster is then.
void Drop(AIBase& ai, int32_t bulletId, BodyPoint at, float yaw) {
  EntityBase* e = ai.GetEntity();
  SurvivorPatterns::DroppedBullet(e, bulletId, SurvivorPatterns::PointOf(e, at), yaw);
}

// Null can mean no entity, no controller or a controller of another type, so callers test the
// result before they use it.
AnimatorBase* Animator(AIBase& ai) {
  EntityBase* e = ai.GetEntity();
  return e != nullptr ? dynamic_cast<AnimatorBase*>(e->m_AniCtrl.get()) : nullptr;
}

// Does nothing when there is no entity or when its body is not a BodyMask.
void ShowBody(AIBase& ai, bool visible) {
  EntityBase* e = ai.GetEntity();
  if (auto* body = e != nullptr ? dynamic_cast<BodyMask*>(e->m_Body.Get()) : nullptr) body->SetBodyVisible(visible);
}

}  // namespace

// ---- Forms of plain soldiers -------------------------------------------------------------------

void AISurvivor3003::OnInit() { FollowThen(*this, GetActionAttack(OwnWeapon(*this), true)); }
// The id is fixed here, unlike 3003 and 3023, which attack with the weapon from their table row.
void AISurvivor3007::OnInit() { FollowThen(*this, GetActionAttack(1048, true)); }
void AISurvivor3008::OnInit() { AddAction(Chase(*this)); }
void AISurvivor3017::OnInit() { AddAction(Chase(*this)); }
void AISurvivor3021::OnInit() { AddAction(Chase(*this)); }
void AISurvivor3023::OnInit() { FollowThen(*this, GetActionAttack(OwnWeapon(*this), true)); }
void AISurvivor3030::OnInit() { AddAction(Chase(*this)); }
void AISurvivor3031::OnInit() {
  // The random pause is nested with the attack, so the next 5 s chase starts only after both are
  // over.
  FollowThen(*this, Seq({GetActionAttack(1330, true), GetActionWaitRandom("actionwait", 400, 700)}));
}
void AISurvivor3032::OnInit() { FollowThen(*this, GetActionAttack(5304, true)); }

void AISurvivor3035::OnInit() {
  FollowThen(*this, Seq({GetActionDelegate([this] {
                           if (AnimatorBase* a = Animator(*this)) {
                             // Both names are set before the event is sent, so that the Skill
                             // event finds Skill02_01 already in place.
                             a->SetString("Skill", "Skill02_01");
                             a->SetString("Idle", "Skill02_02");
                             a->SendEvent("Skill");
                           }
                         }),
                         GetActionWait("actionwait", 1200), GetActionDelegate([this] {
                           // From here Run uses the same name as Idle, so the monster keeps that
                           // animation while AIMove1312 carries it. It is set after the 1200 wait,
                           // when the first animation has had its time.
                           if (AnimatorBase* a = Animator(*this)) a->SetString("Run", "Skill02_02");
                         }),
                         GetMove("AIMove1312", {5.0f, 6.0f, true}), GetActionDelegate([this] {
                           if (AnimatorBase* a = Animator(*this)) a->ClearString("Skill");
                         })}));
}

void AISurvivor3048::OnInit() { AddAction(Chase(*this)); }
void AISurvivor3049::OnInit() { AddAction(Chase(*this)); }

void AISurvivor3056::OnInit() {
  const AIProperties::Comps::AIProperty3056* p = Tuning();
  // Without a tuning row the skill comes from a default-built property, so the attack still gets
  // the id written there. The value is fixed for the life of the list.
  const int32_t skill = p != nullptr ? p->skill_1 : AIProperties::Comps::AIProperty3056().skill_1;
  FollowThen(*this, GetActionAttack(skill, true));
}

// ---- Crowd chasers -----------------------------------------------------------------------------

void AISurvivor3401::OnInit() { ChaserList(*this); }
void AISurvivor3002::OnInit() { ChaserList(*this); }
void AISurvivor3501::OnInit() { ChaserList(*this); }

void AISurvivor3405::OnInit() { ChaserList(*this); }
void AISurvivor3405::OnDeadBefore() {
  // The id is 3401 and not its own, so the split does not repeat itself. The position is read from
  // the dying entity; without one nothing is spawned.
  if (m_Entity != nullptr) SurvivorPatterns::SpawnMonster(3401, m_Entity->position());
}

void AISurvivor3502::OnInit() { ChaserList(*this); }
void AISurvivor3502::OnDeadBefore() {
  if (m_Entity != nullptr) SurvivorPatterns::SpawnMonster(3501, m_Entity->position());
}

void AISurvivor3503::OnInit() { ChaserList(*this); }
// The burst is bullet 5430, while the trail laid during the walk is 5431 from bulletId(). 3414
// inherits both.
void AISurvivor3503::OnDeadBefore() { Drop(*this, 5430, BodyPoint::Head, 0); }

void AISurvivor3504::OnInit() { ChaserList(*this); }

void AISurvivor3513::OnInit() { ChaserList(*this); }
void AISurvivor3513::CreateBulles() {
  // Yaws run 0, 60, 120, 180, 240 and 300 degrees. A seventh bullet would land on 360, the same
  // heading as the first.
  for (int k = 0; k < 6; ++k) Drop(*this, 1236, BodyPoint::LeftBullet, 60.0f * static_cast<float>(k));
}

void AISurvivor3514::OnInit() { ChaserList(*this); }
void AISurvivor3514::OnDeadBefore() { Drop(*this, 1331, BodyPoint::Position, 0); }

void AISurvivor3524::OnInit() { ChaserList(*this); }

// ---- Wanderers ---------------------------------------------------------------------------------

void AISurvivor3601::OnInit() {
  AddAction(WaitAtStart());
  // The first value is the time of the move: 2 s here against 8 s in 3602. Nothing follows it, so
  // this form only wanders.
  AddAction(GetMove("AIMoveRandomMultipleWay", {2.0f, -1.0f, 1.0f}));
}

void AISurvivor3602::OnInit() {
  // Undoes the ShowBody(false) that ends the list below; a body used again would otherwise start
  // its new life hidden.
  ShowBody(*this, true);
  AddAction(WaitAtStart());
  AddAction(Seq({GetMove("AIMoveRandomMultipleWay", {8.0f, -1.0f, 1.0f}), GetActionDelegate([this] {
                   if (m_Entity == nullptr) return;
                   // The effect goes to the body when there is one, since the body can stand apart
                   // from the entity's own position.
                   const engine::Vector3 at =
                       m_Entity->m_Body ? m_Entity->m_Body->transform()->position() : m_Entity->position();
                   BulletHelper::CreateBulletFxWithRotation(m_Entity, 6000058, at, engine::Quaternion());
                   // Starts the burrowing animation, which has the 1.6 s wait below to play before
                   // the body is hidden.
                   if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(m_Entity)) ctrl->SendEvent("AttackPrev");
                 }),
                 GetActionWait("", 1.6f), GetActionDelegate([this] {
                   // The monster can be killed during the 1.6 s wait. Without this test its death
                   // would be handled, and counted, a second time.
                   if (m_Entity == nullptr || m_Entity->GetIsDead()) return;
                   // Hidden before the death callback, so the body is not seen standing there
                   // while the death is handled.
                   ShowBody(*this, false);
                   m_Entity->DeadCallBack(false, true, false);
                 })}));
}

// The forms that are exactly another survivor class.
class AISurvivor3403 : public AISurvivor3401 {};
class AISurvivor3406 : public AISurvivor3401 {};
class AISurvivor3407 : public AISurvivor3401 {};
class AISurvivor3408 : public AISurvivor3401 {};
class AISurvivor3409 : public AISurvivor3401 {};
class AISurvivor3411 : public AISurvivor3401 {};
class AISurvivor3412 : public AISurvivor3401 {};
class AISurvivor3413 : public AISurvivor3401 {};
class AISurvivor3416 : public AISurvivor3401 {};
class AISurvivor3417 : public AISurvivor3401 {};
class AISurvivor3418 : public AISurvivor3401 {};
class AISurvivor3421 : public AISurvivor3401 {};
// Takes over the whole of 3503: the chase, the trail bullet and the burst at the head.
class AISurvivor3414 : public AISurvivor3503 {};
class AISurvivor3415 : public AISurvivor3513 {};

// Ties each class to its name as a string. The empty forms above are declared in no header, so
// this name is how the rest of the program reaches them.
AI_REGISTER(AISurvivor3003, "AISurvivor3003")
AI_REGISTER(AISurvivor3007, "AISurvivor3007")
AI_REGISTER(AISurvivor3008, "AISurvivor3008")
AI_REGISTER(AISurvivor3017, "AISurvivor3017")
AI_REGISTER(AISurvivor3021, "AISurvivor3021")
AI_REGISTER(AISurvivor3023, "AISurvivor3023")
AI_REGISTER(AISurvivor3030, "AISurvivor3030")
AI_REGISTER(AISurvivor3031, "AISurvivor3031")
AI_REGISTER(AISurvivor3032, "AISurvivor3032")
AI_REGISTER(AISurvivor3035, "AISurvivor3035")
AI_REGISTER(AISurvivor3048, "AISurvivor3048")
AI_REGISTER(AISurvivor3049, "AISurvivor3049")
AI_REGISTER(AISurvivor3056, "AISurvivor3056")
AI_REGISTER(AISurvivor3401, "AISurvivor3401")
AI_REGISTER(AISurvivor3002, "AISurvivor3002")
AI_REGISTER(AISurvivor3403, "AISurvivor3403")
AI_REGISTER(AISurvivor3406, "AISurvivor3406")
AI_REGISTER(AISurvivor3407, "AISurvivor3407")
AI_REGISTER(AISurvivor3408, "AISurvivor3408")
AI_REGISTER(AISurvivor3409, "AISurvivor3409")
AI_REGISTER(AISurvivor3411, "AISurvivor3411")
AI_REGISTER(AISurvivor3412, "AISurvivor3412")
AI_REGISTER(AISurvivor3413, "AISurvivor3413")
AI_REGISTER(AISurvivor3416, "AISurvivor3416")
AI_REGISTER(AISurvivor3417, "AISurvivor3417")
AI_REGISTER(AISurvivor3418, "AISurvivor3418")
AI_REGISTER(AISurvivor3421, "AISurvivor3421")
AI_REGISTER(AISurvivor3501, "AISurvivor3501")
AI_REGISTER(AISurvivor3405, "AISurvivor3405")
AI_REGISTER(AISurvivor3502, "AISurvivor3502")
AI_REGISTER(AISurvivor3503, "AISurvivor3503")
AI_REGISTER(AISurvivor3414, "AISurvivor3414")
AI_REGISTER(AISurvivor3504, "AISurvivor3504")
AI_REGISTER(AISurvivor3513, "AISurvivor3513")
AI_REGISTER(AISurvivor3415, "AISurvivor3415")
AI_REGISTER(AISurvivor3514, "AISurvivor3514")
AI_REGISTER(AISurvivor3524, "AISurvivor3524")
AI_REGISTER(AISurvivor3601, "AISurvivor3601")
AI_REGISTER(AISurvivor3602, "AISurvivor3602")
