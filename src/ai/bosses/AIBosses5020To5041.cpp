// The action lists and hooks of AI5020 to AI5023, AI5039, AI5040 and AI5041.
#include "ai/bosses/AIBosses5020To5041.h"

#include <cmath>

#include "ai/ActionCommand.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5020;
using AIProperties::Comps::AIProperty5021;
using AIProperties::Comps::AIProperty5023;
using bosskit::AliveOnly;
using bosskit::Chance;
using bosskit::CountOfClass;
using bosskit::DistanceToHero;
using bosskit::If;
using bosskit::Once;
using bosskit::Pick;
using bosskit::Ptr;
using bosskit::Seq;
using bosskit::Speeds;
using Commands::BehaviorTree::ActionCommand;

namespace {

// Gives 0 when the entity or its data is absent, so tests such as "> 0.5" fail and the lists take
// their low-health branch.
float HpShare(const AIBase& ai) {
  const EntityBase* e = ai.GetEntity();
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetHPPercent() : 0.0f;
}

// With no manager the count is 0, which makes MoveAction choose the follow walk, as its wander
// needs at least 2.
int32_t ActiveCount() {
  EntityManager* manager = EntityManager::Current();
  return manager != nullptr ? manager->GetActiveEntityCount() : 0;
}

// The cast drops the fraction: 1.2345 seconds gives 1234.
int32_t Ms(float seconds) { return static_cast<int32_t>(seconds * 1000.0f); }

}  // namespace

// ---- AI5020 and AI5041 -----------------------------------------------------------------------

void AI5020::OnInitOnce() {
  AIBase::OnInitOnce();
  const AIProperty5020& p = Property();
  // 3050 and 3051 both take sk3_count and 3049 takes sk2_count, so a change to sk3_count resizes
  // two of these preloads.
  EntityManager::PreLoadEntities(3048, 1, 1);
  EntityManager::PreLoadEntities(3049, p.sk2_count, p.sk2_count);
  EntityManager::PreLoadEntities(3050, p.sk3_count, p.sk3_count);
  EntityManager::PreLoadEntities(3051, p.sk3_count, p.sk3_count);
}

// Callers pass the whole speed, not a difference, so the two walks of MoveAction need no step that
// undoes the other's value. If any link to the attribute is missing, the speed is left as it was.
void AI5020::SetBaseMoveSpeed(int64_t speed) {
  if (m_Entity != nullptr && m_Entity->m_EntityData && m_Entity->m_EntityData->attribute)
    m_Entity->m_EntityData->attribute->MoveSpeed.InitValueCount(speed);
}

float AI5020::WaitSeconds() { return Property().waitTime; }

// The comparison is strict: with a monsterCount of 3, three active fighters are not a crowd and
// four are.
bool AI5020::Crowded() { return ActiveCount() > Property().monsterCount; }

// Builds a walk followed by a strike. Each walk carries its own speed step before its move, 500
// for the wander and 300 for the follow, so the speed matches whichever branch is taken.
AIBase::ActionPtr AI5020::MoveAction() {
  const AIProperty5020& p = Property();
  Ptr wander = Seq("", {GetActionDelegate([this] { SetBaseMoveSpeed(500); }),
                        GetMove("AIMoveRandom", {p.moveStopDistance, p.moveTime})});
  Ptr follow = Seq("", {GetActionDelegate([this] { SetBaseMoveSpeed(300); }),
                        GetMove("AIMoveFollowWithDistanceOrTime", {p.moveStopDistance, p.moveTime, true})});
  Ptr strike = If(
      "",
      [this] {
        // The target is read inside the condition, after the walk, so a target that changed during
        // the move is the one measured.
        EntityBase* e = m_Entity;
        return ActionCommand::GetDistanceLessCondition(e, e != nullptr ? e->m_HatredTarget() : nullptr, 6);
      },
      GetActionAttack(p.skill_4, true), GetActionWait("", 0.2f));
  // With 3 active fighters and a health share of exactly 0.5 the boss wanders; with 1 active
  // fighter it follows, whatever its health. The strike test comes after either walk, and beyond
  // its distance of 6 a 0.2 wait takes the attack's place.
  return Seq("", {If(
                      "", [this] { return ActiveCount() >= 2 && HpShare(*this) >= 0.5f; }, wander, follow),
                  strike});
}

// Creates bullet 5489 at the moment the step runs, then follows the target, so the bullet travels
// with the boss while it is attached.
AIBase::ActionPtr AI5020::SkillFive() {
  return Seq("", {GetActionDelegate([this] {
                    if (m_Entity == nullptr) return;
                    engine::Transform* anchor = Property().sk5_Point;
                    // Without an anchor the bullet starts at the boss's own position and stays
                    // unparented, because the attachment below needs the anchor.
                    const engine::Vector3 at = anchor != nullptr ? anchor->position() : m_Entity->position();
                    BulletBase* bullet = BulletPools::Bullet().CreateBullet(m_Entity, 5489, at, 0.0f);
                    if (bullet == nullptr || anchor == nullptr) return;
                    engine::Transform* t = bullet->transform();
                    // Clearing the local position and rotation under the anchor puts the bullet
                    // exactly on it and turned like it. Without these resets the bullet would keep
                    // its values as an offset from the anchor.
                    t->SetParent(anchor, false);
                    t->SetLocalPosition({});
                    t->SetLocalRotation(engine::Quaternion());
                  }),
                  GetMove("AIMoveFollowWithDistanceOrTime", {0, 3, true})});
}

// The draw sits in the condition rather than in this builder, so one built list can take skill_2
// on one lap and skill_3 on another.
AIBase::ActionPtr AI5020::GetAttack2or3() {
  const AIProperty5020& p = Property();
  return If(
      "", [] { return Chance(); }, GetActionAttack(p.skill_2, true), GetActionAttack(p.skill_3, true));
}

// Serves the low-health branch of AI5020 and the near case of AI5041.
AIBase::ActionPtr AI5020::GetAttack4or5() {
  return If(
      "", [] { return Chance(); }, GetActionAttack(Property().skill_4, true), SkillFive());
}

AIBase::ActionPtr AI5020::GetAttack4or6() {
  const AIProperty5020& p = Property();
  return If(
      "", [] { return Chance(); }, GetActionAttack(p.skill_4, true), GetActionAttack(p.skill_6, true));
}

AIBase::ActionPtr AI5020::GetAttack7() {
  return Seq("", {GetActionAttack(Property().skill_7, true), GetActionWait("", 1.0f)});
}

void AI5020::OnInit() {
  const AIProperty5020& p = Property();
  // A share of exactly 0.5 fails this test and goes to the attack. MoveAction tests health again
  // when it starts, so a hit in between can still turn its wander into a follow.
  Ptr crowded = If(
      "", [this] { return HpShare(*this) > 0.5f; }, MoveAction(), GetAttack4or5());
  Ptr quiet = Seq("", {GetActionAttack(p.skill_1, true), GetAttack2or3(), MoveAction()});
  // The crowd test follows the opening wait, so fighters that appear or fall during that wait
  // decide the branch of the same lap.
  AddAction(Seq("finalSeq", {GetActionWait("", Ms(WaitSeconds())),
                             If(
                                 "actionChoose", [this] { return Crowded(); }, crowded, quiet),
                             GetActionWait("", 0.5f)}));
}

void AI5041::OnInit() {
  const AIProperty5020& p = Property();
  // A distance of exactly 6 counts as far and gives skill_7 with its rest of 1 second.
  Ptr far = If(
      "", [this] { return DistanceToHero(*this) >= 6.0f; }, GetAttack7(), GetAttack4or5());
  // Unlike AI5020, the health choice here is followed by the distance choice, so a crowded lap has
  // two parts. The same far action is placed in the quiet list too, and actionChoose enters just
  // one of the two lists in a lap.
  Ptr crowded = Seq("", {If(
                             "", [this] { return HpShare(*this) > 0.5f; }, MoveAction(), GetAttack4or6()),
                         far});
  Ptr quiet = Seq("", {GetActionAttack(p.skill_1, true), GetAttack2or3(), MoveAction(), far});
  AddAction(Seq("finalSeq", {GetActionWait("", Ms(p.waitTime)),
                             If(
                                 "actionChoose", [this] { return Crowded(); }, crowded, quiet),
                             GetActionWait("", 0.5f)}));
}

// ---- AI5021 ----------------------------------------------------------------------------------

void AI5021::OnInit() {
  const AIProperty5021& p = Property();
  Ptr pair = Seq("", {AttackWithChangeSpeed(GetActionAttack(p.skill_3, true), 0, 1),
                      AttackWithChangeSpeed(GetActionAttack(p.skill_4, true), 0.5f, 0)});
  // The chance sets one attack against a pair, so a lap holds either two attacks or three before
  // the move.
  AddAction(Seq("", {GetActionAttack(p.skill_1, true),
                     If(
                         "", [] { return Chance(); }, GetActionAttack(p.skill_2, true), pair),
                     GetMove("AIMoveRandom", {1, -1})}));
}

// ---- AI5022 ----------------------------------------------------------------------------------

void AI5022::OnInit() {
  // The draws below are plain values fixed while the list is built. The rebuild on each lap is
  // what makes them vary; without it the first draw would repeat.
  bReRandom = true;
  // The upper bound is excluded, so n is 0, 1 or 2, and with 0 the list starts straight with the
  // attack.
  const int32_t n = GameLogic::Random(0, 3);
  for (int32_t i = 0; i < n; ++i) AddAction(GetMove("AIMove1002", {GameLogic::Random(500, 1000), -1}));
  if (GameLogic::Random(0, 2) == 1) {
    // The two opposite values enclose attack 5052 and cancel out. Without the second one, the
    // change of -0.6 would outlast the attack and add up over the laps.
    AddAction(Speeds(*this, 0, -0.6f));
    AddAction(GetActionAttack(5052, true));
    AddAction(Speeds(*this, 0, 0.6f));
  } else {
    AddAction(GetActionAttack(5050, true));
  }
}

// ---- AI5023, AI5039 and AI5040 ---------------------------------------------------------------

void AI5023::OnInitOnce() {
  AIBase::OnInitOnce();
  // The egg trigger measures loss from this value, so it starts at the health the boss has now;
  // left at 0 the loss would come out negative.
  if (m_Entity != nullptr && m_Entity->m_EntityData) curHp = m_Entity->m_EntityData->CurrentHP;
  const int32_t eggs = Property().eggCount;
  EntityManager::PreLoadEntities(4001, eggs, eggs);
}

AIBase::ActionPtr AI5023::Attack01() { return Seq("", {GetActionAttack(Property().skill_1, true)}); }

AIBase::ActionPtr AI5023::GetAtk03() {
  return Seq("", {GetActionAttack(5380, true), GetActionWait("", 2.0f), GetActionAttack(Property().skill_3, true)});
}

// skill_4, like skill_5, is a field of the class, while skills 1 to 3 come from the component;
// tuning the component does not change this attack.
AIBase::ActionPtr AI5023::Attack04() { return Seq("", {GetActionAttack(skill_4, true), GetActionWait("", 1.0f)}); }

AIBase::ActionPtr AI5023::Attack05() { return Seq("", {GetActionAttack(skill_5, true), GetActionWait("", 1.0f)}); }

// This test has a side effect: once the loss reaches the threshold it moves the reference health.
// An extra call from elsewhere could use up a loss that the egg step was due to see.
bool AI5023::EggCondition() {
  // The check on MaxHP also guards the division below against zero.
  if (m_Entity == nullptr || !m_Entity->m_EntityData || m_Entity->m_EntityData->MaxHP <= 0) return false;
  const EntityData& d = *m_Entity->m_EntityData;
  // In single precision, so that a loss of exactly the threshold passes.
  const float lost = static_cast<float>(curHp - d.CurrentHP) / static_cast<float>(d.MaxHP);
  if (lost < triggerThreshold) return false;
  // The reference moves even if 4001 is still present, so that loss is spent without eggs. With a
  // MaxHP of 1000 and a reference of 1000, 710 fails at 0.29, while 650 passes and becomes the
  // reference; the next trigger is then at 350 or less.
  curHp = d.CurrentHP;
  return CountOfClass(4001) == 0;
}

AIBase::ActionPtr AI5023::Attack02() {
  Ptr egg = Seq("", {GetActionAttack(Property().skill_2, true)});
  // Attached to the whole sequence, so a false result skips skill_2 for this lap.
  egg->ConditionBase = [this] { return EggCondition(); };
  return egg;
}

AIBase::ActionPtr AI5023::Attack1_3_4() {
  return AliveOnly(*this, Pick("actionchooser2", {{60, Attack01()}, {20, GetAtk03()}, {20, Attack04()}}));
}

AIBase::ActionPtr AI5023::Move1S() { return GetMove("AIMoveRandom", {1, -1}); }

// SecondChoice is virtual, which lets a derived boss swap that one step and keep this list. The
// egg step comes last, so all health lost during the lap is judged in a single test.
void AI5023::OnInit() {
  AddAction(Seq("finalSeq", {Once({GetActionWait("", 0.5f)}), Attack04(),
                             AliveOnly(*this, Pick("actionchooser1", {{80, Attack01()}, {20, Attack04()}})),
                             SecondChoice(), Move1S(), Attack02()}));
}

// Keeps the 60/20/20 weights of Attack1_3_4 but puts Attack05 in the place of Attack01. AI5040
// inherits this choice unchanged.
AIBase::ActionPtr AI5039::SecondChoice() {
  return AliveOnly(*this, Pick("actionchooser2", {{60, Attack05()}, {20, GetAtk03()}, {20, Attack04()}}));
}

AI_REGISTER(AI5020, "AI5020")
AI_REGISTER(AI5021, "AI5021")
AI_REGISTER(AI5022, "AI5022")
AI_REGISTER(AI5023, "AI5023")
AI_REGISTER(AI5039, "AI5039")
AI_REGISTER(AI5040, "AI5040")
AI_REGISTER(AI5041, "AI5041")
