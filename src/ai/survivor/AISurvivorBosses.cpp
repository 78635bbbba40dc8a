// The loops of the survivor bosses, built once from the plain bosses'
// builders.
#include "ai/survivor/AISurvivorBosses.h"

#include "ai/SurvivorPatterns.h"
#include "ai/bosses/BossKit.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"

using bosskit::AliveOnly;
using bosskit::Chance;
using bosskit::If;
using bosskit::Once;
using bosskit::Pick;
using bosskit::Seq;

// Builds the action loops of the survivor bosses, largely from attack builders inherited from the
// plain bosses. An OnInit here typically queues one sequence, whose Once part plays on the first
// lap only, so the opening wait does not slow later laps. Tuned skill ids are read while the list
// is built, but the conditions handed to If are tested when the choice is reached, so a stage
// check follows the current stage. Steps that must share data, such as the warning and strike of
// AISurvivor5501, pass it through a member.
void AISurvivor5502::OnInit() {
  AddAction(Seq("", {Once({GetActionWait("", 0.5f)}), Attack01(), GetMove("AIMove1063", {1000, 0}), Attack2_3(),
                     GetMove("AIMove1063", {1000, 0})}));
}

AIBase::ActionPtr AISurvivor5523::FirstChoice() {
  return AliveOnly(*this, Pick("actionchooser1", {{20, Attack01()}, {20, Attack04()}}));
}
AIBase::ActionPtr AISurvivor5523::SecondPick() { return Attack1_3_4(); }

void AISurvivor5523::OnInit() {
  triggerThreshold = 0.2f;
  // FirstChoice picks between Attack01 and Attack04 with equal weight, so about every second lap
  // plays Attack04 twice in a row.
  AddAction(Seq("finalSeq",
                {Once({GetActionWait("", 0.5f)}), Attack04(), FirstChoice(), SecondPick(), Move1S(), Attack02()}));
}

AIBase::ActionPtr AISurvivor5539::FirstChoice() {
  return AliveOnly(*this, Pick("actionchooser1", {{20, Attack05()}, {20, Attack04()}}));
}
AIBase::ActionPtr AISurvivor5539::SecondPick() {
  // Three equal weights of 20 give each attack a third of the draws.
  return AliveOnly(*this, Pick("actionchooser2", {{20, Attack05()}, {20, GetAtk03()}, {20, Attack04()}}));
}

void AISurvivor5524::OnInit() {
  AddAction(Seq("finalSeq", {Once({GetActionWait("", 0.5f)}), GetRandomSk2(), GetRandomSk2(), Attack01(), Attack3_4(),
                             GetMove("AIMove1065", {1000, -1})}));
}

AIBase::ActionPtr AISurvivor5501::Attack4() {
  return Seq("", {GetActionDelegate([this] {
                    if (m_Entity == nullptr) return;
                    engine::Transform* body = m_Entity->m_Body ? m_Entity->m_Body->transform() : m_Entity->transform();
                    BulletHelper::CreateBulletFxWithRotation(m_Entity, 6000057, body->position(), body->rotation());
                    // Cleared before the target test: with no target the list stays empty, and the
                    // strike half a second later does not reuse the last lap's points.
                    points.clear();
                    if (SurvivorPatterns::LiveTarget(m_Entity) == nullptr) return;
                    // Kept in the member because warning and strike are separate steps. The strike
                    // lands where the circles were drawn, even if the target has moved since.
                    points = SurvivorPatterns::PointsAroundTarget(m_Entity, bullet2Count, 2, 10);
                    for (const engine::Vector3& p : points) BulletHelper::CreateTipRedCircle(m_Entity, p, 1.5f, 0.8f);
                  }),
                  GetActionWait("", 0.5f),
                  GetActionDelegate([this] { SurvivorPatterns::StrikeFromPoints(m_Entity, points, 5462); }),
                  GetActionWait("", 0.5f)});
}

void AISurvivor5501::OnInit() {
  // The plain boss's setup runs first, so the steps below come after whatever it queues.
  AI5001::OnInit();
  AddAction(Once({GetActionWait("", 0.5f)}));
  AddAction(Seq("", {Attack4(), AttackWithChangeSpeed(GetActionAttack(5206, true), 0, 1),
                     Seq("", {AttackWithChangeSpeed(GetActionAttack(5206, true), 0, 1), GetActionAttack(5437, true)}),
                     GetActionWait("", 1.0f)}));
}

AIBase::ActionPtr AISurvivor5507::TripleSweep() {
  // A builder rather than one shared step: each call makes a new action for its own place in the
  // sequence.
  auto turn = [this] {
    return GetActionDelegate([this] {
      AttackControl* aim = Aim();
      if (aim == nullptr || m_Entity == nullptr) return;
      // Turning is locked before the heading is set, so that aiming does not pull the boss off it
      // between sweeps.
      aim->SetCanRotate(false);
      // The facing is read when the step runs, not when the list is built: a boss facing 30 is set
      // to 150.
      aim->SetRotate(m_Entity->eulerAngles().y + 120.0f);
    });
  };
  return Seq("", {GetActionAttack(5443, true), turn(), GetActionAttack(5443, false), turn(),
                  GetActionAttack(5443, false), GetActionDelegate([this] {
                    // Gives turning back after the last sweep; without this the boss would stay
                    // locked into the next lap.
                    if (AttackControl* aim = Aim()) aim->SetCanRotate(true);
                  })});
}

void AISurvivor5507::OnInit() {
  AI5007::OnInit();
  // Only stage 9 plays the sweep. The empty delegate gives the other branch a step that does
  // nothing, so neither branch is null.
  AddAction(If(
      "", [] { return GameLogic::BattleData().Level_CurrentStage() == 9; }, TripleSweep(), GetActionDelegate([] {})));
}

void AISurvivor5521::OnInit() {
  const AIProperties::Comps::AIProperty5021& p = Property();
  // Chance is passed as a function, not called here, so each choice draws anew when it is reached.
  // The second choice sets skill_2 alone against skill_3 followed by skill_4.
  AddAction(Seq("", {If("", &Chance, GetActionAttack(p.skill_1, true), GetActionAttack(p.skill_5, true)),
                     If("", &Chance, GetActionAttack(p.skill_2, true),
                        Seq("", {AttackWithChangeSpeed(GetActionAttack(p.skill_3, true), 0.8f, 2),
                                 AttackWithChangeSpeed(GetActionAttack(p.skill_4, true), 0.5f, 0)})),
                     GetMove("AIMoveRandom", {1, -1})}));
}

void AISurvivor5511::OnInit() {
  const AIProperties::Comps::AIProperty5011& p = Property();
  // Waits come in two units: a float counts seconds and a whole number milliseconds, so 0.5f is
  // half a second and 1600 is 1.6 s. Dropping the f suffix would change the length a thousandfold.
  AddAction(Seq(
      "", {Once({GetActionWait("", 0.5f)}), GetActionAttack(p.skillId6, true), GetActionWait("", 1600),
           AliveOnly(*this,
                     Pick("", {{10, Seq("", {GetActionAttack(p.skillId1, true), GetMove("AIMoveKeepAway", {6, 4, -1}),
                                             GetActionAttack(p.skillId1, true), GetMove("AIMoveKeepAway", {6, 4, -1}),
                                             GetActionAttack(p.skillId1, true)})},
                               {10, Seq("", {GetMove("AIMove1316", {})})}})),
           GetMove("AIMove1065", {1000, -1})}));
}

void AISurvivor5506::OnInit() {
  AddAction(Seq(
      "", {Once({GetActionWait("", 0.5f)}), Attack1_2(), GetActionWait("", 0.1f), Attack4(), GetActionWait("", 2.5f)}));
}

void AISurvivor5509::OnInit() {
  // Built once: the plain boss rebuilds its list every lap.
  bReRandom = false;
  AddAction(Seq("", {Once({GetActionWait("", 0.5f)}), Attack1_3(), GetAttack1(), Attack1_3(), GetActionWait("", 300),
                     Attack2_3(), GetMove("AIMove1063", {1000, 0})}));
}

void AISurvivor5514::OnInit() {
  // The tuning component is read afresh, as the plain boss does.
  aiProperty = nullptr;
  AddAction(Seq(
      "", {Once({GetActionWait("", 0.5f)}), Attack1_2(), GetActionWait("", 1.0f), Attack4(), GetActionWait("", 2.5f)}));
}

AIProperties::Comps::AIProperty5016* AISurvivor5516::AIProperty() {
  // A failed lookup leaves the pointer null, so the next call tries again.
  if (property5016 == nullptr) property5016 = cache_.Get(m_Entity);
  return property5016;
}

void AISurvivor5516::OnInit() {
  // Forgets the pointer from an earlier build, so the wave count below comes from a fresh lookup.
  property5016 = nullptr;
  // Filled by hand because one wait depends on the wave count: 5 waves add 2 * 0.2 + 0.1 = 0.5 s,
  // while three or fewer add nothing.
  auto late = std::make_shared<ActionSequence>("", ClockOf());
  for (const ActionPtr& step :
       {GetActionAttack(5464, true), GetMove("AIMove1063", {1000, 0}), GetActionAttack(5466, true)})
    late->AddAction(step);
  // The extra waves of 5466 beyond three take 0.2 s each.
  if (AIProperties::Comps::AIProperty5016* p = AIProperty(); p != nullptr && p->skill5WaveNum > 3)
    late->AddAction(GetActionWait("", static_cast<float>(p->skill5WaveNum - 3) * 0.2f + 0.1f));
  late->AddAction(GetMove("AIMove1063", {1000, 0}));
  // Stage 9 and later play the attack list, earlier stages only move. Each branch has its own
  // opening wait, as only one of them runs at a time.
  AddAction(If(
      "", [] { return GameLogic::BattleData().Level_CurrentStage() > 8; },
      Seq("", {Once({GetActionWait("", 0.5f)}), late}),
      Seq("", {Once({GetActionWait("", 0.5f)}),
               Seq("", {GetMove("AIMove1063", {1000, 0}), GetMove("AIMove1122", {10, 5})})})));
}

void AISurvivor5517::OnInit() {
  // The monster call and the first move sit inside Once with the wait, so they open the fight and
  // are not repeated. Later calls can come only from the steps after it.
  AddAction(Seq("", {Once({GetActionWait("", 0.5f), GetActionCallMonster(false), Move1S()}), Attack1_3_4(), Move1S(),
                     CheckCallOrAttack()}));
}

AI_REGISTER(AISurvivor5501, "AISurvivor5501")
AI_REGISTER(AISurvivor5502, "AISurvivor5502")
AI_REGISTER(AISurvivor5503, "AISurvivor5503")
AI_REGISTER(AISurvivor5512, "AISurvivor5512")
AI_REGISTER(AISurvivor5513, "AISurvivor5513")
AI_REGISTER(AISurvivor5515, "AISurvivor5515")
AI_REGISTER(AISurvivor5523, "AISurvivor5523")
AI_REGISTER(AISurvivor5524, "AISurvivor5524")
AI_REGISTER(AISurvivor5528, "AISurvivor5528")
AI_REGISTER(AISurvivor5539, "AISurvivor5539")
AI_REGISTER(AISurvivor5507, "AISurvivor5507")
AI_REGISTER(AISurvivor5511, "AISurvivor5511")
AI_REGISTER(AISurvivor5521, "AISurvivor5521")
AI_REGISTER(AISurvivor5506, "AISurvivor5506")
AI_REGISTER(AISurvivor5509, "AISurvivor5509")
AI_REGISTER(AISurvivor5514, "AISurvivor5514")
AI_REGISTER(AISurvivor5516, "AISurvivor5516")
AI_REGISTER(AISurvivor5517, "AISurvivor5517")
