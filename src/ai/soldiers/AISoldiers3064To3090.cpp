// The action lists and hooks of AI3064 to AI3090.
#include "ai/soldiers/AISoldiers3064To3090.h"

#include <set>
#include <string>
#include <utility>

#include "ai/ActionCommand.h"
#include "ai/soldiers/SoldierKit.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/AttackControl.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty3064;
using AIProperties::Comps::AIProperty3065;
using AIProperties::Comps::AIProperty3066;
using Commands::BehaviorTree::ActionCommand;
using soldierkit::AliveOnly;
using soldierkit::If;
using soldierkit::Once;
using soldierkit::Ptr;
using soldierkit::Seq;
using soldierkit::Weapon;

namespace {

// Without an entity the AI is treated as ordinary.
bool IsElite(const AIBase& ai) { return ai.GetEntity() != nullptr && ai.GetEntity()->IsElite(); }

// A tuned AI whose entity carries no component of exactly its class cannot
// build its list: reported once per AI class, and the entity stands.
template <class T>
T* Tuning(AIBase& ai, T* found, const char* component) {
  // One set for each component type. AI3064 asks in both of its init hooks, and the set keeps that
  // to a single warning.
  static std::set<std::string> reported;
  if (found == nullptr && reported.insert(ai.GetClassName()).second)
    engine::Log::Warning(ai.GetClassName() + ": the entity carries no " + component +
                         " tuning component; it builds no actions");
  // Null is passed through, so each caller must test the result before reading any id from it.
  return found;
}

// Builds a chooser from pairs of weight and action; the weights are compared only within one call,
// such as 20 to 10 in AI3071.
Ptr Weighted(std::initializer_list<std::pair<int32_t, Ptr>> choices) {
  auto r = std::make_shared<AIBase::ActionChooseRandom>();
  r->name = "actionchooser";
  for (const auto& [weight, child] : choices) r->AddAction(weight, child);
  return r;
}

// Returns the roll as a function instead of a result, so it can be made anew each time the step is
// reached and not once for the whole list.
std::function<bool()> Chance(float v) {
  return [v] { return ActionCommand::RandomCondition(v); };
}

// One bullet for each heading, all from the same point; nothing happens without an entity.
void Ring(AIBase& ai, int32_t bulletId, engine::Vector3 at, std::initializer_list<float> headings) {
  EntityBase* e = ai.GetEntity();
  if (e == nullptr) return;
  for (float h : headings) BulletPools::Bullet().CreateBullet(e, bulletId, at, h);
}

// Changes the attribute "MoveSpeed%" by the amount (10000 is +100 %).
void MoveSpeedPercent(AIBase& ai, int64_t amount) {
  EntityBase* e = ai.GetEntity();
  if (e != nullptr && e->m_EntityData) e->m_EntityData->ExcuteAttributes("MoveSpeed%", amount);
}

}  // namespace

// ---- Tuned casters ------------------------------------------------------------------------

void AI3064::OnInitOnce() {
  // Returning here leaves the queue empty, in line with OnInit, which stops at the same test.
  if (Tuning(*this, AIProperty(), Component()) == nullptr) return;
  AddAction(GetActionWait("actionwait", 0.5f));
}
void AI3064::OnInit() {
  const AIProperty3064* p = Tuning(*this, AIProperty(), Component());
  if (p == nullptr) return;
  AddAction(Once({GetActionWait("actionwait", 0.5f)}));
  // One of two skills on an even roll, each with its own wait, and then skill_3 in either case.
  // The ids are read from p now, so the actions keep no pointer to the component.
  AddAction(If(Chance(0.5f), Seq({GetActionAttack(p->skill_1, true), GetActionWait("actionwait", p->skillWait)}),
               Seq({GetActionAttack(p->skill_2, true), GetActionWait("actionwait", p->skillWait)})));
  AddAction(GetActionAttack(p->skill_3, true));
}

void AI3065::OnInit() {
  const AIProperty3065* p = Tuning(*this, AIProperty(), Component());
  if (p == nullptr) return;
  // The opening wait runs only while isWait is false and sets it at its end. Later passes find the
  // flag set and take the null branch, which has no action.
  AddAction(If([this] { return !isWait; },
               Seq({GetActionWait("actionwait", 0.5f), GetActionDelegate([this] { isWait = true; })}), nullptr));
  AddAction(If(Chance(0.5f), Seq({GetActionAttack(p->skill_1, true), GetActionWait("actionwait", 4.0f)}),
               Seq({GetActionAttack(p->skill_2, true), GetActionWait("actionwait", 4.0f)})));
  AddAction(GetActionAttack(p->skill_3, true));
}

void AI3066::OnInit() {
  const AIProperty3066* p = Tuning(*this, AIProperty(), Component());
  if (p == nullptr) return;
  AddAction(If([this] { return !isWait; },
               Seq({GetActionWait("actionwait", 0.5f), GetActionDelegate([this] { isWait = true; })}), nullptr));
  // skill1_1 may turn toward the target; then the heading is frozen so that skill1_2 goes out in
  // that direction.
  Ptr fan = Seq({GetActionAttack(p->skill1_1, true), GetActionDelegate([this] {
                   if (AttackControl* aim = Aim()) aim->SetCanRotate(false);
                 }),
                 GetActionAttack(p->skill1_2, false), GetActionDelegate([this] {
                   AttackControl* aim = Aim();
                   if (aim == nullptr || m_Entity == nullptr) return;
                   // The aim takes over the body's yaw before turning is allowed, so it does not
                   // start from an outdated heading.
                   aim->SetRotate(m_Entity->eulerAngles().y);
                   aim->SetCanRotate(true);
                 })});
  AddAction(If(Chance(0.5f), fan, GetActionAttack(p->skill2, true)));
  AddAction(GetMove("AIMoveRandomMultipleWay", {1.5f, -1.0f, 1.0f}));
}

// ---- Ring shooters -------------------------------------------------------------------------

void AI3067::OnInitOnce() {
  // The separate queue must be initialised before the first ring is put into it.
  action.Init(false);
  QueueRing();
}
// Queues one wait whose delegate fires and then calls this method again, which makes a ring every
// 2000 ms beside the moves of the main list.
void AI3067::QueueRing() {
  action.AddAction(GetActionWaitDelegate(2000, [this] {
    if (m_Entity != nullptr)
      Ring(*this, Weapon(*this), m_Entity->position() + engine::Vector3(0, 1, 0), {45, 135, 225, 315});
    // Outside the entity test, so a missing entity skips a ring without stopping the cycle.
    QueueRing();
  }));
}
// The first argument is drawn while the list is built, so the move keeps that value until OnInit
// runs again.
void AI3067::OnInit() { AddAction(GetMove("AIMove1002", {Zek::link::GameLogic::Random(400, 800), -1})); }

void AI3068::OnInit() { AddAction(GetMove("AIMove1007", {})); }
// The six headings are 60 degrees apart and start one unit above the entity's position.
void AI3068::OnDeadBefore() {
  if (m_Entity != nullptr)
    Ring(*this, Weapon(*this), m_Entity->position() + engine::Vector3(0, 1, 0), {0, 60, 120, 180, 240, 300});
}

void AI3088::OnInit() {
  bReRandom = true;
  // The number of moves before each ring is drawn anew whenever the list is built.
  ran = Zek::link::GameLogic::Random(2, 5);
  for (int32_t i = 0; i < ran; ++i) AddAction(GetMove("AIMove1002", {800, 1500}));
  // Inside this class the name means the member below, which hides the free function Ring.
  AddAction(GetActionDelegate([this] { Ring(); }));
}
void AI3088::Ring() {
  EntityBase* e = GetEntity();
  if (e == nullptr) return;
  // The effect mask is the starting point, with the entity's position as the fallback for an
  // entity without a body.
  const engine::Vector3 at = e->m_Body ? e->m_Body->EffectMask()->position() : e->position();
  for (float h : {0.0f, 90.0f, 180.0f, 270.0f}) {
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, Weapon(*this), at, h);
    // As children of the entity the bullets are carried along when it moves or turns, so the four
    // keep their places around it.
    if (b != nullptr) b->transform()->SetParent(e->transform());
  }
}

// ---- Walkers and shooters ------------------------------------------------------------------

namespace {
// The list shared by AI3069 and AI3070: one move, then one attack with the entity's own weapon.
void PathThenShoot(AIBase& ai) {
  ai.AddAction(ai.GetMove("AIMove1044", {}));
  ai.AddAction(ai.GetActionAttack(Weapon(ai), true));
}
}  // namespace

void AI3069::OnInit() { PathThenShoot(*this); }
void AI3070::OnInit() { PathThenShoot(*this); }

void AI3071::OnInit() {
  AddAction(AliveOnly(
      *this,
      Weighted({{20, Seq({GetMove("AIMove1045", {8.0f}), GetActionWaitRandom("actionwaitr1", 300, 600)})},
                {10, Seq({GetActionAttack(Weapon(*this), true), GetActionWaitRandom("actionwaitr2", 300, 600)})}})));
}

void AI3072::OnInit() {
  Ptr step;
  if (IsElite(*this)) {
    // Elites do not aim at the target: each shot goes along a stored heading that advances from
    // shot to shot.
    step = Seq({GetActionWaitRandom("actionwaitr1", 200, 400), GetActionWaitRandom("actionwaitr2", 100, 300),
                GetActionDelegate([this] {
                  // The attack that follows does not turn and fires along the
                  // body's yaw, so the heading is applied at once.
                  if (AttackControl* aim = Aim()) {
                    // The same angle goes to the aim and to the body, so both agree when the shot
                    // leaves.
                    aim->RotateHero(angle);
                    aim->SetRotate(angle);
                  }
                  if (m_Entity != nullptr) m_Entity->SetEulerAngles(engine::Vector3(0, angle, 0));
                  // Advanced only after use, so the shot takes the old value. 330 becomes 360 %
                  // 360, which is 0, and twelve shots make a full turn.
                  angle = static_cast<float>((static_cast<int32_t>(angle) + 30) % 360);
                }),
                GetActionAttack(Weapon(*this), false), GetActionWaitRandom("actionwaitrandom2", 100, 200)});
  } else {
    step = Seq({GetActionWaitRandom("actionwaitr1", 300, 600), GetActionWaitRandom("actionwaitr2", 300, 600),
                GetActionAttack(Weapon(*this), true), GetActionWaitRandom("actionwaitrandom2", 100, 500)});
  }
  // Set after the branches, so the elite and the ordinary sequence both require a living entity
  // with a target.
  step->ConditionBase = [this] { return GetIsAlive() && GetHaveHatred(); };
  AddAction(step);
}

void AI3075::OnInit() { AddAction(GetMove("AIMove1006", {800, 1000})); }

void AI3076::OnInit() {
  AddAction(GetMove("AIMove1056", {1000, 0.0f, 0.86f}));
  AddAction(GetActionWait("actionwait", 800));
}
void AI3076::OnDeadBefore() {
  // Only elites divide on death.
  if (IsElite(*this)) Divide(3006, 2, false);
}

void AI3079::OnInitOnce() {
  if (m_Entity != nullptr) m_Entity->AddSkill(1100014);
  // The override replaces the inherited hook, so the setup of AI3001 has to be called explicitly.
  AI3001::OnInitOnce();
}

namespace {
// Shared by AI3081 and AI3083: attack, wait, then a move and a shorter wait, all under one
// condition of being alive.
void ShootThenChase(AIBase& ai) {
  ai.AddAction(AliveOnly(
      ai, Seq({ai.GetActionAttack(Weapon(ai), true), ai.GetActionWaitRandom("actionwaitr1", 1000, 1500),
               Seq({ai.GetMove("AIMove1018", {500, 1500}), ai.GetActionWaitRandom("actionwaitr2", 200, 400)})})));
}
}  // namespace

void AI3081::OnInit() { ShootThenChase(*this); }
void AI3083::OnInit() { ShootThenChase(*this); }

void AI3082::OnInit() {
  // Both choices have weight 10. The second also moves after its attack, with 2 instead of 3 as
  // the argument.
  AddAction(AliveOnly(*this,
                      Weighted({{10, Seq({GetMove("AIMove1052", {3}), GetActionWaitRandom("actionwaitr1", 600, 1400)})},
                                {10, Seq({GetActionAttack(Weapon(*this), true), GetActionWait("actionwait1", 1000),
                                          GetMove("AIMove1052", {2}), GetActionWait("actionwait1", 300)})}})));
}

void AI3084::OnInit() {
  AddAction(GetActionWaitRandom("actionwaitr1", 800, 1600));
  AddAction(GetMove("AIMove1035", {4, 7.0f, 0.2f}));
  AddAction(GetActionWaitRandom("actionwaitr2", 600, 1000));
}

void AI3085::OnInitOnce() {
  if (!IsElite(*this)) return;
  // 10000 is +100 %, so an elite's speed attribute gains its full amount again; the run animation
  // is sped up with it. Both belong in the one-time hook, since a repeat would add them again.
  MoveSpeedPercent(*this, 10000);
  // A missing entity and a missing controller both end up as null here and skip the animation
  // change.
  if (AnimationCtrlBase* ctrl = m_Entity != nullptr ? AnimatorBase::Ctrl(m_Entity) : nullptr)
    ctrl->UpdateAnimationSpeed("Run", 0.5f);
}
void AI3085::OnInit() {
  const bool elite = IsElite(*this);
  // Elites choose with equal weight between attack 1091 and their weapon. Only 1091 is framed by a
  // speed change, undone by the opposite amounts in the same sequence, so the weapon attack is not
  // affected.
  Ptr attack = elite ? Weighted({{10, Seq({GetActionDelegate([this] { ChangeAttackSpeeds(-0.5f, -0.2f); }),
                                           GetActionAttack(1091, true),
                                           GetActionDelegate([this] { ChangeAttackSpeeds(0.5f, 0.2f); })})},
                                 {10, GetActionAttack(Weapon(*this), true)}})
                     : GetActionAttack(Weapon(*this), true);
  // Elites also wait less after the attack, 200 to 400 instead of 1000 to 1500, and pass smaller
  // values to the move.
  const int32_t a1 = elite ? 200 : 1000, a2 = elite ? 400 : 1500;
  const int32_t m1 = elite ? 250 : 500, m2 = elite ? 750 : 1500;
  AddAction(
      AliveOnly(*this, Seq({attack, GetActionWaitRandom("actionwaitr1", a1, a2),
                            Seq({GetMove("AIMove1018", {m1, m2}), GetActionWaitRandom("actionwaitr2", 200, 400)})})));
}

void AI3086::OnInit() { AddAction(GetMove("AIMove1006", {1800, 2500})); }
void AI3087::OnInit() {
  AddAction(GetMove("AIMove1006", {1800, 2500}));
  AddAction(GetActionAttack(Weapon(*this), true));
}

void AI3089::OnInitOnce() {
  // 7000 is +70 % for elites; others keep their speed.
  if (IsElite(*this)) MoveSpeedPercent(*this, 7000);
}
void AI3089::OnInit() { AddAction(GetMove("AIMove1007", {})); }
// Elites divide into three, others into two.
void AI3089::OnDeadBefore() { Divide(3103, IsElite(*this) ? 3 : 2, false); }

void AI3090::OnInit() {
  // Both versions attack, wait, move and wait; the elite one uses attack 1092 and shorter waits.
  Ptr attack = IsElite(*this)
                   ? Seq({GetActionAttack(1092, true), GetActionWaitRandom("actionwaitr1", 200, 400),
                          GetMove("AIMove1002", {400, 800}), GetActionWait("actionwait1", 200)})
                   : Seq({GetActionAttack(Weapon(*this), true), GetActionWaitRandom("actionwaitr1", 200, 600),
                          GetMove("AIMove1002", {400, 800}), GetActionWait("actionwait1", 400)});
  // The attack has weight 20 against 10 for the plain move.
  AddAction(AliveOnly(*this, Weighted({{10, Seq({GetMove("AIMove1002", {600, -1}), GetActionWait("actionwait1", 400)})},
                                       {20, attack}})));
}

// AI3073, AI3074, AI3077, AI3078 and AI3080 define no methods above but are registered by name
// like the others.
AI_REGISTER(AI3064, "AI3064")
AI_REGISTER(AI3065, "AI3065")
AI_REGISTER(AI3066, "AI3066")
AI_REGISTER(AI3067, "AI3067")
AI_REGISTER(AI3068, "AI3068")
AI_REGISTER(AI3069, "AI3069")
AI_REGISTER(AI3070, "AI3070")
AI_REGISTER(AI3071, "AI3071")
AI_REGISTER(AI3072, "AI3072")
AI_REGISTER(AI3073, "AI3073")
AI_REGISTER(AI3074, "AI3074")
AI_REGISTER(AI3075, "AI3075")
AI_REGISTER(AI3076, "AI3076")
AI_REGISTER(AI3077, "AI3077")
AI_REGISTER(AI3078, "AI3078")
AI_REGISTER(AI3079, "AI3079")
AI_REGISTER(AI3080, "AI3080")
AI_REGISTER(AI3081, "AI3081")
AI_REGISTER(AI3082, "AI3082")
AI_REGISTER(AI3083, "AI3083")
AI_REGISTER(AI3084, "AI3084")
AI_REGISTER(AI3085, "AI3085")
AI_REGISTER(AI3086, "AI3086")
AI_REGISTER(AI3087, "AI3087")
AI_REGISTER(AI3088, "AI3088")
AI_REGISTER(AI3089, "AI3089")
AI_REGISTER(AI3090, "AI3090")
