// The action lists and hooks of AI5007, AI5008 and AI5009.
#include "ai/bosses/AIBosses5007To5009.h"

#include <string>

#include "ai/ActionCommand.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityParts.h"
#include "framework/links/GameLogic.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5008;
using bosskit::AliveOnly;
using bosskit::Chance;
using bosskit::DistanceToHero;
using bosskit::Face;
using bosskit::If;
using bosskit::Once;
using bosskit::Pick;
using bosskit::Ptr;
using bosskit::ReportOnce;
using bosskit::Seq;
using bosskit::SetMoving;
using bosskit::Speeds;
using Commands::BehaviorTree::ActionCommand;

// ---- AI5007 ----------------------------------------------------------------------------------

namespace {

// The aim line of the weapon that AI5007's long shot uses. Without that
// weapon in the game the shot is fired plainly, and that is said once.
void AimLine(bool show) {
  if (engine::ClassRegistry<EntityWeapon>::Instance().Contains("Weapon5210")) return;
  if (show) ReportOnce("AI5007/Weapon5210", "AI5007: weapon 5210 is not built; its shot has no aim line");
}

}  // namespace

AIBase::ActionPtr AI5007::Seq01() {
  // The last step takes back the 0.5 that the first one added. The two must stay equal and
  // opposite, or the change would pile up with every lap.
  return Seq("seq01", {Speeds(*this, 0.5f, 0), GetActionAttack(5207, true), Speeds(*this, -0.5f, 0)});
}

AIBase::ActionPtr AI5007::Seq02() {
  return Seq("seq02", {Speeds(*this, 0.5f, 0), GetActionAttack(5440, true), Speeds(*this, -0.5f, 0)});
}

AIBase::ActionPtr AI5007::Seq03() {
  return Seq("seq03", {Speeds(*this, 1, 0), GetActionAttack(5209, true), Speeds(*this, -1, 0)});
}

AIBase::ActionPtr AI5007::Seq04() {
  // The aim line is switched around the shot, and the attack is removed only after the short
  // random wait, not right at the end of the shot.
  return Seq("seq04", {GetActionDelegate([] { AimLine(true); }), GetActionAttack("attack", 5210, true),
                       GetActionDelegate([] { AimLine(false); }), GetActionWaitRandom("actionwait", 100, 200),
                       GetActionRemoveAttack()});
}

void AI5007::OnInit() {
  AddAction(Once({GetActionWait("", 0.5f)}));
  // The weights add up to 100, so they read as percentages. Near the target Seq02 takes half the
  // draws; in the far list Seq04 takes that half and Seq02 does not appear.
  Ptr near = Pick("chooseRandom01", {{25, Seq01()}, {50, Seq02()}, {25, Seq03()}});
  Ptr far = Pick("chooseRandom02", {{25, Seq01()}, {25, Seq03()}, {50, Seq04()}});
  // Seq01 opens the sequence in any case. The distance is tested after it, so the choice follows
  // where the target is by then: within 6 the near list, otherwise the far one.
  AddAction(Seq("sequenceIn", {Seq01(), If(
                                            "actionChooseFirest",
                                            [this] {
                                              EntityBase* e = m_Entity;
                                              return ActionCommand::GetDistanceLessCondition(
                                                  e, e != nullptr ? e->m_HatredTarget() : nullptr, 6);
                                            },
                                            near, far)}));
}

// ---- AI5008 ----------------------------------------------------------------------------------

void AI5008::OnInitOnce() {
  AIBase::OnInitOnce();
  // These steps are queued ahead of those OnInit adds. As delegates they act when the list reaches
  // them, not during initialisation.
  AddAction(GetActionDelegate([this] { SetMoving(*this, true); }));
  AddAction(GetActionDelegate([this] { Face(*this, 270); }));
  aiProperty5008 = &tuning_.Get(*this, "AIProperty5008");
  AddAction(GetActionWait("", 1000));
}

void AI5008::OnInit() {
  // OnInitOnce normally has set this already; the check fetches the tuning only when the pointer
  // is still null.
  if (aiProperty5008 == nullptr) aiProperty5008 = &tuning_.Get(*this, "AIProperty5008");
  // Both branches are built now, with the tuning values of this moment, though only one is played.
  // Skill four follows whichever it was.
  AddAction(If(
      "", [] { return Chance(); }, GetAttack1_3(), GetAttack2_3()));
  AddAction(GetSkillFour());
}

// Takes the reference itself so that it can clear it. A second call then finds nothing, and the
// same object is not given back to the pool twice.
void AI5008::ReturnTip(engine::Ref<engine::GameObject>& tip) {
  if (engine::GameObject* o = tip.Get()) GameLogic::EffectCache(o);
  tip = nullptr;
}

AIBase::ActionPtr AI5008::AttackChange(ActionPtr action, float prevSpeedAdd, float endSpeedAdd) {
  Ptr seq = AttackWithChangeSpeed(std::move(action), prevSpeedAdd, endSpeedAdd);
  seq->name = "seq03";
  return seq;
}

AIBase::ActionPtr AI5008::GetAttack5() {
  auto s = std::make_shared<ActionSequence>("5", ClockOf());
  // Without a target the warning and the shots are skipped; the pauses stay.
  s->AddAction(GetActionDelegate([this] {
    EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
    if (target == nullptr) return;
    // The circle gets the same 1.5 as the wait added below, so the warning covers the pause before
    // the first shot.
    engine::GameObject* tip =
        BulletHelper::CreateTipRedCircle(m_Entity, target->position(), Property().tipRadius, 1.5f);
    // Hung under the target, the circle moves with it while the warning lasts.
    if (tip != nullptr) tip->transform()->SetParent(target->transform(), true);
  }));
  s->AddAction(GetActionWait("", 1.5f));
  // The number of shots is read at the build. With 3, they fall 0, 0.2 and 0.4 s after the warning
  // pause, and a last 0.2 s pause follows.
  for (int32_t i = 0; i < Property().sk5BulletCount; ++i) {
    s->AddAction(GetActionDelegate([this] {
      // Looked up again for each shot, because the target can be lost or replaced during the
      // pauses. The bullet appears where the target is now, not where the warning began.
      EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
      if (target == nullptr) return;
      BulletPools::Bullet().CreateBullet(m_Entity, 5336, target->position(), 0.0f);
    }));
    s->AddAction(GetActionWait("", 0.2f));
  }
  return s;
}

AIBase::ActionPtr AI5008::GetTipAction(engine::Vector3 position, int32_t attackId) {
  return Seq("tipSeq", {GetActionDelegate([this, position] {
                          // A mark still held in tip1 goes back first; overwriting the reference
                          // would lose it without returning it to the pool.
                          ReturnTip(tip1);
                          tip1 = BulletHelper::CreateTipRedQuad(m_Entity, position, Property().tip3X, Property().tip3Z,
                                                                0, 999);
                        }),
                        GetActionAttack(attackId, true)});
}

AIBase::ActionPtr AI5008::GetAttack1_3() {
  const AIProperty5008& p = Property();
  // Read at the build and copied into the tip actions, so the third attack's mark lies relative to
  // where the boss stood then. GetAttack2_3 differs: it reads the position when its first step
  // runs.
  const engine::Vector3 at = m_Entity != nullptr ? m_Entity->position() : engine::Vector3();
  Ptr third = If(
      "c3", [] { return Chance(); }, GetTipAction(at - engine::Vector3(p.skill3_offsetNear, 0, 0), p.skillThreeId_1),
      GetTipAction(at - engine::Vector3(p.skill3_offsetFar, 0, 0), p.skillThreeId_2));
  // The mark stays through the whole third attack and is returned by the last step.
  return Seq("13", {AttackChange(GetActionAttack(p.skillOneId, true), 2, 0.5f), GetAttack5(), AttackChange(third, 2, 0),
                    GetActionDelegate([this] { ReturnTip(tip1); })});
}

AIBase::ActionPtr AI5008::GetAttack2_3() {
  const AIProperty5008& p = Property();
  // One step draws both choices and places both marks. The choices are kept in members because the
  // conditions c2 and c3 read them later; drawing again there could send an attack to a side that
  // was not marked.
  Ptr place = GetActionDelegate([this] {
    // The draw runs from 0 to 99, so above 50 means 49 times in 100.
    bAttack02 = Zek::link::GameLogic::Random(0, 100) > 50;
    bAttack03 = Zek::link::GameLogic::Random(0, 100) > 50;
    const AIProperty5008& q = Property();
    const engine::Vector3 at = m_Entity != nullptr ? m_Entity->position() : engine::Vector3();
    // The choice mirrors the mark across z: with an offset of 2, true puts it at z -2 from the
    // boss and false at z +2. The x offset is the same for both.
    const float side = bAttack02 ? -q.skill2_offsetZ : q.skill2_offsetZ;
    ReturnTip(tip0);
    ReturnTip(tip1);
    tip0 = BulletHelper::CreateTipRedQuad(m_Entity, at + engine::Vector3(-q.skill2_offsetX, 0, side), q.tip2X, q.tip2Z,
                                          0, 999);
    // Has to match the branches of c3: true means the near offset and skillThreeId_1, false the
    // far offset and skillThreeId_2.
    const float front = bAttack03 ? q.skill3_offsetNear : q.skill3_offsetFar;
    tip1 = BulletHelper::CreateTipRedQuad(m_Entity, at - engine::Vector3(front, 0, 0), q.tip3X, q.tip3Z, 0, 999);
  });
  Ptr second = If(
      "c2", [this] { return bAttack02; }, GetActionAttack(p.skillTwoId_1, true), GetActionAttack(p.skillTwoId_2, true));
  Ptr third = If(
      "c3", [this] { return bAttack03; }, GetActionAttack(p.skillThreeId_1, true),
      GetActionAttack(p.skillThreeId_2, true));
  // The marks go back one at a time. The first stays through the second attack and the shots of
  // GetAttack5, the other until the third attack is over.
  return Seq("13", {place, AttackChange(second, 2, 1), GetAttack5(), GetActionDelegate([this] { ReturnTip(tip0); }),
                    AttackChange(third, 2, 0), GetActionDelegate([this] { ReturnTip(tip1); })});
}

AIBase::ActionPtr AI5008::GetSkillFour() {
  const int32_t id = Property().skillFourId;
  return Seq("", {GetAttack5(), GetActionAttack(id, true), GetActionAttack(id, true), GetActionAttack(id, true)});
}

void AI5008::OnAIDeInit() {
  SetMoving(*this, false);
  // The AI can be taken down in the middle of a sequence, before the steps that return the marks
  // have run. Where they had run, these calls find empty references and do nothing.
  ReturnTip(tip1);
  ReturnTip(tip0);
  AIBase::OnAIDeInit();
}

// ---- AI5009 ----------------------------------------------------------------------------------

AIBase::ActionPtr AI5009::QuickStrike(int32_t waitMs) {
  // The opposite sign to AI5007's pairs: the first step takes 0.2 off and the third puts it back,
  // before the wait.
  return Seq("",
             {Speeds(*this, -0.2f, 0), GetActionAttack(5206, true), Speeds(*this, 0.2f, 0), GetActionWait("", waitMs)});
}

AIBase::ActionPtr AI5009::GetAttack1() {
  count = Zek::link::GameLogic::Random(1, 4);
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  for (int32_t i = 0; i < count; ++i) s->AddAction(QuickStrike(200));
  return s;
}

AIBase::ActionPtr AI5009::GetAttack2() { return GetActionAttack("actionattack", 1114, true); }

AIBase::ActionPtr AI5009::GetAttack3() { return GetActionAttack(5205, true); }

AIBase::ActionPtr AI5009::Attack1_3() {
  return AliveOnly(*this, Pick("actionchooser1", {{10, GetAttack1()}, {10, GetAttack3()}}));
}

AIBase::ActionPtr AI5009::Attack2_3() {
  return AliveOnly(*this, Pick("actionchooser1", {{10, GetAttack2()}, {10, GetAttack3()}}));
}

void AI5009::OnInit() {
  // All the draws below are made while the list is built, so a list that is not rebuilt would
  // repeat the same choices.
  bReRandom = true;
  AddAction(GetMove("AIMove1063", {1500, 0}));
  AddAction(GetActionWait("", 800));
  // The upper bound is not drawn: ran and var are 0 or 1, and count is 1 to 3.
  ran = Zek::link::GameLogic::Random(0, 2);
  count = Zek::link::GameLogic::Random(1, 4);
  var = Zek::link::GameLogic::Random(0, 2);
  // Quick strikes come in about half of the builds.
  if (ran == 0) {
    // Measured once, at the build; without a hero no strike is added.
    const float away = DistanceToHero(*this);
    // The distance does not change inside the loop, so either all the strikes are added or none.
    // At exactly 4 there are none, and a hero who comes closer later does not cancel those already
    // queued.
    for (int32_t i = 0; i < count; ++i)
      if (away > 4.0f) AddAction(QuickStrike(800));
  }
  // This closing attack is added whether or not there were strikes, with an even chance for each
  // of the two.
  AddAction(var == 1 ? GetActionAttack(5205, true) : GetActionAttack("actionattack", 1114, true));
  AddAction(GetActionWait("", 300));
}

AI_REGISTER(AI5007, "AI5007")
AI_REGISTER(AI5008, "AI5008")
AI_REGISTER(AI5009, "AI5009")
