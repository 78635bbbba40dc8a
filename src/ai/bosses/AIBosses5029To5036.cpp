// The action lists and hooks of AI5029 to AI5036.
#include "ai/bosses/AIBosses5029To5036.h"

#include <cmath>
#include <vector>

#include "ai/bosses/BossKit.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "framework/util/MathZek.h"
#include "maps/MapCreator.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using bosskit::DistanceToHero;
using bosskit::Hero;
using bosskit::Pick;
using bosskit::Seq;
using bosskit::Speeds;

namespace {

// Multiplying by this turns degrees into radians, as StormShot does; dividing by it turns radians
// back into degrees, as HeadingToTarget does.
constexpr float kAIBosses5029To5036DegToRad = 3.14159265358979f / 180.0f;

// The step starts only while the AI has a target.
AIBase::ActionPtr WithTarget(AIBase& ai, AIBase::ActionPtr step) {
  // This sets the step's one start condition and replaces any it already had, so it can't be
  // stacked with AliveOnly, which writes the same field. The condition keeps a reference to the
  // AI, which must outlive the step.
  step->ConditionBase = [&ai] { return ai.GetHaveHatred(); };
  return step;
}

// Does nothing without an entity or an animation controller, so delayed callbacks can call it
// without checking first.
void SendAnim(AIBase& ai, const char* event, bool force) {
  EntityBase* e = ai.GetEntity();
  if (AnimationCtrlBase* ctrl = e != nullptr ? AnimatorBase::Ctrl(e) : nullptr) ctrl->SendEvent(event, force);
}

// Heading in degrees from the entity to its target; 0 without one.
float HeadingToTarget(EntityBase* e) {
  // The target is the entity's own hatred target, not the hero lookup that DistanceToHero uses.
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return 0;
  const engine::Vector3 d = target->position() - e->position();
  // With x given before z, 0 degrees points along +z and angles grow toward +x: a target straight
  // along +x gives atan2(1, 0), which is 90. StormShot relies on the same convention when it takes
  // sin for x and cos for z.
  return std::atan2(d.x, d.z) / kAIBosses5029To5036DegToRad;
}

}  // namespace

// ---- AI5029 ----------------------------------------------------------------------------------

void AI5029::OnInitOnce() {
  AIBase::OnInitOnce();
  // The weights add up to 35, so branch 2 has 15 chances in 35 and the others 10 each, before the
  // table's limit on repeats. The keys must match the cases in OnInit, where 1 is handled by the
  // default branch.
  mWeight.Add(1, 10);
  mWeight.Add(2, 15);
  mWeight.Add(3, 10);
}

void AI5029::OnInit() {
  bReRandom = true;
  switch (mWeight.GetRandom()) {
    case 3:
      AddAction(Seq("", {GetActionDelegate([this] { SendAnim(*this, "Call", false); }), GetActionWait("", 750),
                         GetActionDelegate([this] {
                           // The map and the entity are looked up when the callback runs, after
                           // the call animation and the wait. If either is missing nothing is
                           // summoned, but the waits around it stay in the list.
                           MapCreator* map = RoomMap();
                           if (map == nullptr || m_Entity == nullptr) return;
                           for (engine::Vector3 p : map->GetRoundNotSame(m_Entity->position(), 4, 2)) {
                             // The loop variable is a copy, so each bullet starts at height -1
                             // whatever height the map gave, and the returned points stay
                             // untouched.
                             p.y = -1;
                             BulletPools::Bullet().CreateBullet(m_Entity, 5064, p, 0);
                           }
                         }),
                         GetActionWait("", 1350)}));
      break;
    case 2:
      AddAction(Seq("", {GetActionAttack(5078, true), GetActionWaitRandom("", 750, 1150)}));
      break;
    default:
      AddAction(Seq("", {GetActionAttack(5062, true), GetActionWaitRandom("", 750, 1150)}));
      break;
  }
}

// ---- AI5030 ----------------------------------------------------------------------------------

void AI5030::OnInit() {
  // Each call builds a new sequence, so the four choices below share no step objects. Only the
  // attack and the length of the wait differ.
  auto group = [this](int32_t id, int32_t wait) {
    return Seq("", {GetActionAttack(id, true), GetActionWait("", wait), GetMove("AIMove1018", {1000, 0})});
  };
  // This wait stands outside the target condition, which guards only the pick after it. The four
  // weights of 20 give each group one chance in four.
  AddAction(GetActionWaitRandom("", 200, 500));
  AddAction(WithTarget(
      *this,
      Pick("", {{20, group(5066, 2000)}, {20, group(5067, 2000)}, {20, group(5068, 2500)}, {20, group(5069, 2500)}})));
}

// ---- AI5031 ----------------------------------------------------------------------------------

void AI5031::OnInit() {
  bReRandom = true;
  ran = mWeightRandom.GetRandom();
  switch (ran) {
    case 0:
      // The coin is tossed while the list is built, so the attack is already settled when the step
      // starts.
      AddAction(GetActionAttack(Zek::Util::MathZek::RandomBool() ? 5073 : 5074, true));
      AddAction(GetActionWaitRandom("", 500, 1000));
      break;
    case 1: {
      // The +2 here and the -2 after the loop must cancel out. Since the list is built anew each
      // lap, any difference would pile up on the attack speeds.
      AddAction(Speeds(*this, 2, 2));
      const int32_t first = 5075 + GameLogic::Random(0, 2);
      const int32_t n = GameLogic::Random(4, 9);
      for (int32_t i = 0; i < n; ++i) {
        // Alternates the two attacks from whichever was drawn first. With first at 5076 the
        // offsets 1, 2, 3 give 5076, 5075, 5076; with first at 5075 they give 5075, 5076, 5075.
        const int32_t id = (first - 5075 + i) % 2 == 0 ? 5075 : 5076;
        AddAction(GetActionAttack(id, true));
      }
      AddAction(Speeds(*this, -2, -2));
      AddAction(GetActionWaitRandom("", 500, 1000));
      break;
    }
    case 2:
      AddAction(GetMove("AIMove1018", {500, 1500}));
      AddAction(GetActionWaitRandom("", 200, 400));
      break;
    default:
      AddAction(GetMove("AIMove1054", {}));
      AddAction(GetActionWaitRandom("", 500, 800));
      AddAction(GetMove("AIMove1054", {}));
      AddAction(GetActionWaitRandom("", 500, 800));
      break;
  }
}

// ---- AI5032 ----------------------------------------------------------------------------------

void AI5032::OnInitOnce() {
  AIBase::OnInitOnce();
  if (m_Entity == nullptr) return;
  // The room makes its monsters while it is built and then takes back every
  // bullet in flight, as at any room change: balls made now would go back
  // before they flew. So the heading is drawn now and the balls leave at the
  // boss's first step in the room.
  ballHeading_ = Zek::Util::MathZek::RandomBool() ? 45.0f : -45.0f;
}

void AI5032::OnUpdate(float delta) {
  // A filled ballHeading_ means the balls are still owed. They wait until the boss's object is
  // active and the boss is alive, and until then the heading is kept for a later update.
  if (ballHeading_ && m_Entity != nullptr && m_Entity->gameObject() != nullptr &&
      m_Entity->gameObject()->activeInHierarchy() && !m_Entity->GetIsDead()) {
    const float h = *ballHeading_;
    // Emptied before the bullets are made, so the pair leaves only once; the value was copied out
    // first.
    ballHeading_.reset();
    const engine::Vector3 at = m_Entity->position() + engine::Vector3(0, 1, 0);
    BulletPools::Bullet().CreateBullet(m_Entity, 5082, at, h);
    // The second ball flies directly opposite the first: 45 pairs with 225, and -45 with 135.
    BulletPools::Bullet().CreateBullet(m_Entity, 5082, at, h + 180.0f);
  }
  AIBase::OnUpdate(delta);
}

void AI5032::OnInit() {
  bReRandom = true;
  // One copy serves both speed steps, so the amount taken off equals the amount added even if
  // attackadd changes while the list plays.
  const float a = attackadd;
  const int32_t drawn = weight.GetRandom();
  switch (drawn) {
    case 0:
      AddAction(GetActionAttack(5079, true));
      AddAction(GetActionWaitRandom("", 1000, 1500));
      break;
    case 1:
    case 2: {
      // Draws 1 and 2 play the same two attacks in opposite order: 1 gives 5080 then 5081, and 2
      // gives 5081 then 5080.
      const int32_t first = drawn == 1 ? 5080 : 5081;
      const int32_t second = drawn == 1 ? 5081 : 5080;
      AddAction(Seq("", {Speeds(*this, a, a), GetActionAttack(first, true), GetActionAttack(second, true),
                         Speeds(*this, -a, -a), GetActionWaitRandom("", 1000, 1500)}));
      break;
    }
    default:
      AddAction(GetMove("AIMove1002", {500, 1000}));
      break;
  }
}

// ---- AI5033 ----------------------------------------------------------------------------------

void AI5033::StormShot() {
  if (m_Entity == nullptr) return;
  // The heading is worked out afresh for each shot, so the storm's centre follows a moving target.
  // The random offset reaches half a turn to either side, so a shot can leave in any direction.
  const float h = HeadingToTarget(m_Entity) + static_cast<float>(GameLogic::Random(-180, 180));
  const float r = h * kAIBosses5029To5036DegToRad;
  // The bullet starts 1.5 units out along its own heading: at 90 degrees that is 1.5 along +x from
  // the boss.
  const engine::Vector3 at = m_Entity->position() + engine::Vector3(std::sin(r), 0, std::cos(r)) * 1.5f;
  BulletPools::Bullet().CreateBullet(m_Entity, 5086, at, h);
}

void AI5033::BulletStorm() {
  SendAnim(*this, "Continuous", false);
  // A storm still running is stopped first, so two never fire at once through the same boss.
  if (seq) seq->Kill();
  seq = engine::Tweens::NewSequence();
  // The first shot is immediate and the rest follow 0.06 apart, so the closing callback comes 30 *
  // 0.06 = 1.8 seconds after the start. The tween sequence, not the action list, keeps this time.
  for (int i = 0; i < 30; ++i) {
    seq->AppendCallback([this] { StormShot(); });
    seq->AppendInterval(0.06f);
  }
  seq->AppendCallback([this] { SendAnim(*this, "Idle", true); });
}

void AI5033::OnInit() {
  bReRandom = true;
  switch (weight.GetRandom()) {
    case 0:
      AddAction(Seq("", {GetActionAttack(5083, true), GetActionWaitRandom("", 500, 1000)}));
      break;
    case 1:
      AddAction(Seq("", {GetActionAttack(5085, true), GetActionWaitRandom("", 600, 1000)}));
      break;
    case 2:
      AddAction(Seq("", {GetActionDelegate([this] { BulletStorm(); }), GetActionWaitRandom("", 2500, 3000)}));
      break;
    default:
      AddAction(GetMove("AIMove1002", {500, 1000}));
      break;
  }
}

void AI5033::OnAIDeInit() {
  // The storm's callbacks hold a bare pointer to this AI, so the sequence has to be stopped before
  // the AI goes away.
  if (seq && seq->IsActive()) seq->Kill();
  seq.reset();
}

// ---- AI5034 ----------------------------------------------------------------------------------

AIBase::ActionPtr AI5034::Sprint() {
  // Only the first of the two speeds is lowered, and the same 0.3 is given back after the attack.
  // Each call returns a separate sequence, which lets OnInit queue two sprints in a row.
  return Seq("", {Speeds(*this, -0.3f, 0), GetActionAttack(5090, true), Speeds(*this, 0.3f, 0)});
}

void AI5034::OnInit() {
  bReRandom = true;
  switch (weight.GetRandom()) {
    case 0:
      AddAction(Seq("", {GetActionAttack(5087, true), GetActionWaitRandom("", 500, 1000)}));
      break;
    case 1:
      AddAction(Seq("", {GetActionAttack(5088, true), GetActionWaitRandom("", 600, 1000)}));
      break;
    case 2:
      AddAction(Sprint());
      AddAction(Sprint());
      AddAction(GetActionWaitRandom("", 500, 1000));
      break;
    default:
      AddAction(GetMove("AIMove1002", {700, 1400}));
      break;
  }
}

// ---- AI5035 ----------------------------------------------------------------------------------

void AI5035::OnInitOnce() {
  AIBase::OnInitOnce();
  // The bounce is added in this hook and not in OnInit, which runs again every lap and would add
  // another one each time.
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  for (const char* name : {"ReboundWall", "ReboundWallMin", "ReboundWallMax"})
    m_Entity->m_EntityData->ExcuteAttributes(name, 1);
}

void AI5035::OnInit() {
  bReRandom = true;
  static constexpr int32_t kIds[] = {5101, 5103, 5104};
  const int32_t drawn = weight.GetRandom();
  // Draws 0, 1 and 2 pick 5101, 5103 and 5104; any other value falls back to 5101 instead of
  // reading past the array.
  const int32_t id = kIds[drawn >= 0 && drawn < 3 ? drawn : 0];
  AddAction(WithTarget(
      *this, Seq("", {GetActionAttack(id, true), GetActionWait("", 2000), GetMove("AIMove1018", {1000, 0})})));
}

// ---- AI5036 ----------------------------------------------------------------------------------

void AI5036::OnInit() {
  bReRandom = true;
  // DistanceToHero gives -1 when there is no live hero, which is below 10, so the near table is
  // used then as well. A distance of exactly 10 counts as far.
  const float d = DistanceToHero(*this);
  if (d < 10) {
    switch (weightnear.GetRandom()) {
      case 2:
        AddAction(GetActionAttack(5100, true));
        break;
      case 1:
        AddAction(Seq("", {Speeds(*this, -0.3f, 0), GetActionAttack(5098, true), Speeds(*this, 0.3f, 0)}));
        break;
      default:
        // Both speeds are lowered here, by different amounts, and each must get its own amount
        // back: 0.5 for the first and 0.3 for the second.
        AddAction(Seq("", {Speeds(*this, -0.5f, -0.3f), GetActionAttack(5097, true), Speeds(*this, 0.5f, 0.3f)}));
        break;
    }
    AddAction(GetActionWaitRandom("", 100, 200));
    return;
  }
  switch (weightfar.GetRandom()) {
    case 2:
      AddAction(Seq("", {Speeds(*this, -0.2f, 0), GetActionAttack(5099, true), Speeds(*this, 0.2f, 0)}));
      AddAction(GetActionWaitRandom("", 100, 200));
      break;
    case 1:
      AddAction(GetActionAttack(5096, true));
      AddAction(GetActionWaitRandom("", 100, 200));
      break;
    default:
      // The hero is looked up while the list is built. This branch needs a distance of 10 or more,
      // which DistanceToHero reports only with a live hero, so the lookup finds one here.
      AddAction(GetActionRotateToEntity(Hero()));
      AddAction(GetMove("AIMove1055", {}));
      AddAction(GetActionWaitRandom("", 600, 800));
      break;
  }
}

AI_REGISTER(AI5029, "AI5029")
AI_REGISTER(AI5030, "AI5030")
AI_REGISTER(AI5031, "AI5031")
AI_REGISTER(AI5032, "AI5032")
AI_REGISTER(AI5033, "AI5033")
AI_REGISTER(AI5034, "AI5034")
AI_REGISTER(AI5035, "AI5035")
AI_REGISTER(AI5036, "AI5036")
