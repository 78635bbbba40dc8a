// The action lists and hooks of AI5013 to AI5019.
#include "ai/bosses/AIBosses5013To5019.h"

#include <limits>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entity_view/AttackControl.h"
#include "framework/links/GameLogic.h"
#include "framework/startup/DDALogic.h"
#include "platform/tween/Tweens.h"

using AIProperties::Comps::AIProperty5014;
using bosskit::AliveOnly;
using bosskit::Chance;
using bosskit::CountOfClass;
using bosskit::Face;
using bosskit::If;
using bosskit::Once;
using bosskit::Pick;
using bosskit::PointAwayFromHero;
using bosskit::Ptr;
using bosskit::Seq;
using bosskit::SetMoving;
using bosskit::TurnLock;

// ---- AI5013 ----------------------------------------------------------------------------------

void AI5013::OnInitOnce() {
  AIBase::OnInitOnce();
  InitCallData(callid, 2, std::numeric_limits<int32_t>::max(), 1, rangemin, rangemax);
}

// Kills the turn where it stands, unlike SpinShot, which completes it. The turn's callbacks hold a
// bare AttackControl pointer, so the turn must not run on after that control is gone.
void AI5013::StopSpin() {
  if (spin_) spin_->Kill();
  spin_.reset();
}

// The turn starts in a step after the attack step and is not waited for, so the next shot can
// begin while the body is still turning.
AIBase::ActionPtr AI5013::SpinShot() {
  return Seq("", {AttackWithChangeSpeed(GetActionAttack(5302, false), 2, 2), GetActionDelegate([this] {
                    AttackControl* aim = Aim();
                    if (aim == nullptr) return;
                    // A turn still running is finished first, so that every
                    // shot turns the body a whole 60 degrees.
                    if (spin_) spin_->Kill(true);
                    spin_.reset();
                    // With the heading at 30 the turn ends at 90. Were the next shot to start from
                    // a half-finished 70, it would end at 130 instead of 150, and the volley would
                    // lose part of its circle.
                    const float end = aim->GetHeroRotate() + 60.0f;
                    auto turn = engine::Tweens::To([aim] { return aim->GetHeroRotate(); },
                                                   [aim](const float& yaw) { aim->SetRotate(yaw); }, end, 0.1f);
                    // Sets the exact end value, so rounding in the turn does not add up over the
                    // shots.
                    turn->OnComplete([aim, end] { aim->SetRotate(end); });
                    spin_ = turn;
                  })});
}

AIBase::ActionPtr AI5013::SpinVolley() {
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  s->AddAction(TurnLock(*this));
  // Read while the list is built. Five shots turn the body 300 degrees in all, seven turn it 420,
  // more than a full circle.
  const int shots = DDALogic::IsBossAI ? 7 : 5;
  for (int i = 0; i < shots; ++i) s->AddAction(SpinShot());
  // Gives the turning back ahead of the closing wait, so the body is free to turn during that
  // pause.
  s->AddAction(GetActionDelegate([this] {
    if (AttackControl* aim = Aim()) aim->SetCanRotate(true);
  }));
  s->AddAction(GetActionWait("", 2.0f));
  return s;
}

void AI5013::OnInit() {
  AddAction(Once({GetActionWait("", 0.5f)}));
  // These make a new action at each call, so no two places in the four sequences share one object.
  // Each sequence opens with 5303 and ends with the wander, and equal weights give each a quarter
  // of the draws.
  auto a = [this] { return GetActionAttack(5303, true); };
  auto b = [this] { return GetActionAttack(5301, true); };
  auto wander = [this] { return GetMove("AIMoveRandom", {1, -1}); };
  AddAction(Pick("actionchooser1", {{10, Seq("", {a(), SpinVolley(), b(), SpinVolley(), wander()})},
                                    {10, Seq("", {a(), b(), SpinVolley(), b(), wander()})},
                                    {10, Seq("", {a(), b(), SpinVolley(), SpinVolley(), wander()})},
                                    {10, Seq("", {a(), SpinVolley(), SpinVolley(), b(), wander()})}}));
}

// ---- AI5014 ----------------------------------------------------------------------------------

AIProperty5014& AI5014::Property() {
  // The pointer is looked up once and then kept; OnInit clears it so that each init looks the
  // tuning up again.
  if (aiProperty == nullptr) aiProperty = &tuning_.Get(*this, "AIProperty5014");
  return *aiProperty;
}

void AI5014::OnInitOnce() {
  AIBase::OnInitOnce();
  // Queued as steps and not called here, so both take effect when the list reaches them.
  AddAction(GetActionDelegate([this] { SetMoving(*this, true); }));
  AddAction(GetActionDelegate([this] { Face(*this, 270); }));
}

AIBase::ActionPtr AI5014::AttackOne() {
  return Seq("", {GetActionAttack(1301, true), GetActionWait("", Property().attack1WaitTime)});
}

AIBase::ActionPtr AI5014::AttackTwo() {
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  // The count is read while the sequence is built: 3 adds three attacks, and zero or less leaves
  // an empty sequence. AttackSix works the same way with its own count.
  for (int32_t i = 0; i < Property().atk2Count; ++i)
    s->AddAction(AttackWithChangeSpeed(GetActionAttack(1302, true), 1, 0));
  return s;
}

AIBase::ActionPtr AI5014::AttackSix() {
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  for (int32_t i = 0; i < Property().atk6Count; ++i)
    s->AddAction(AttackWithChangeSpeed(GetActionAttack(1352, true), 1, 0));
  return s;
}

AIBase::ActionPtr AI5014::Attack4() { return GetActionAttack("attack4", 5514, false); }

AIBase::ActionPtr AI5014::Attack1_2() {
  return AliveOnly(*this, Pick("actionchooser1", {{20, AttackOne()}, {20, AttackTwo()}}));
}

void AI5014::OnInit() {
  // Has to come before the first Property() call, since the attack builders below read their waits
  // and counts through the kept pointer.
  aiProperty = nullptr;
  const AIProperty5014& p = Property();
  AddAction(Once({GetActionWait("", 0.5f)}));
  AddAction(Seq("", {AttackOne(), AliveOnly(*this, Pick("actionchooser1", {{20, AttackSix()}, {20, AttackTwo()}})),
                     GetActionAttack(1303, true), GetActionWait("", p.attack1Duration)}));
  AddAction(GetActionWait("", 1.0f));
}

// ---- AI5015 ----------------------------------------------------------------------------------

void AI5015::OnInitOnce() {
  AIBase::OnInitOnce();
  AddAction(GetActionWait("", 500));
  if (m_Entity != nullptr && m_Entity->m_EntityData) {
    m_Entity->m_EntityData->Modify_FlyStone(-1);
    m_Entity->m_EntityData->Modify_FlyWater(-1);
  }
}

void AI5015::OnInit() {
  // Repeats one attack n times in a sequence, so a single draw from the chooser plays the whole
  // run before the list moves on.
  auto times = [this](int n, int32_t id) {
    auto s = std::make_shared<ActionSequence>("", ClockOf());
    for (int i = 0; i < n; ++i) s->AddAction(GetActionAttack(id, true));
    return s;
  };
  // One chooser object serves all four places below, so whatever it keeps between draws is shared
  // by them. A draw brings three attacks of 1312, four of 1313 or one of 1314.
  auto bag = std::make_shared<ActionChooseRandomModify>();
  bag->name = "actionchooserandom";
  bag->m_Entity = ClockOf();
  bag->AddAction(10, times(3, 1312));
  bag->AddAction(11, times(4, 1313));
  bag->AddAction(12, times(1, 1314));
  // This extra draw ahead of the sequence makes four draws to three moves in a lap.
  AddAction(bag);
  AddAction(Seq("", {GetActionWait("", 0.5f), bag, GetMove("AIMove1065", {2000, -1}), bag,
                     GetMove("AIMove1065", {2000, -1}), bag, GetMove("AIMove1065", {2000, -1})}));
}

// ---- AI5016 ----------------------------------------------------------------------------------

void AI5016::OnInit() {
  AddAction(Once({GetActionWait("", 0.5f)}));
  AddAction(Seq("", {GetMove("AIMove1063", {1000, 0}), GetActionAttack(5438, true), GetMove("AIMove1063", {1000, 0}),
                     GetMove("AIMove1122", {10, 5})}));
}

// ---- AI5017 ----------------------------------------------------------------------------------

void AI5017::OnInitOnce() {
  AIBase::OnInitOnce();
  EntityManager::PreLoadEntities(callid, 4, 8);
}

// The number of calls is settled when the first step runs, not when the sequence is built. The
// very first run calls four whatever isRandom says; later runs take Random(3, 4), or none when
// isRandom is false.
AIBase::ActionPtr AI5017::GetActionCallMonster(bool isRandom) {
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  s->AddAction(GetActionDelegate([this, isRandom] {
    if (isFirstCall) {
      isFirstCall = false;
      mCallNum = 4;
    } else {
      mCallNum = isRandom ? GameLogic::Random(3, 4) : 0;
    }
  }));
  // The four slots are fixed and mCallNum decides how many of them call. With 3, the first three
  // call and the fourth only waits, so the sequence takes the same time for any number.
  for (int i = 0; i < 4; ++i) {
    s->AddAction(GetActionDelegate([this] {
      if (mCallNum < 1) return;
      // The point is worked out as the slot runs, anew for each monster.
      CallOneInternal(callid, PointAwayFromHero(5), true, true);
      --mCallNum;
    }));
    s->AddAction(GetActionWait("", 100));
  }
  return s;
}

AIBase::ActionPtr AI5017::Move1S() { return GetMove("AIMoveRandom", {1, -1}); }

AIBase::ActionPtr AI5017::CheckCallOrAttack() {
  // The count is taken when the step is reached. Four is the limit for calling, not a cap on the
  // total: with three standing, a call of three makes six.
  return If(
      "actionChoose", [this] { return CountOfClass(callid) < 4; },
      Seq("actionSeqTrue", {GetActionCallMonster(true), Move1S()}),
      Seq("actionSeqFalse", {GetActionAttack(skillId1, true), Move1S()}));
}

AIBase::ActionPtr AI5017::AttackGroup4() {
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  // A boss AI fires the group twice, each time with its own pause. The flag is read while the list
  // is built.
  const int groups = DDALogic::IsBossAI ? 2 : 1;
  for (int i = 0; i < groups; ++i) {
    s->AddAction(GetActionAttack(skillId3, true));
    s->AddAction(GetActionWait("", 1.4f));
  }
  return s;
}

// The digits in these names do not follow the skill ids: the 3 stands for skillId2 and the 4 for
// skillId3. Both choices here end in AttackGroup4, whereas Attack1_3_4 draws one of the three
// alone.
AIBase::ActionPtr AI5017::Attack1Or3() {
  return AliveOnly(*this,
                   Pick("actionchooser1",
                        {{50, Seq("", {GetActionAttack(skillId1, true), GetActionWait("", 1.0f), AttackGroup4()})},
                         {50, Seq("", {GetActionAttack(skillId2, true), GetActionWait("", 1.4f), AttackGroup4()})}}));
}

AIBase::ActionPtr AI5017::Attack1_3_4() {
  return AliveOnly(*this,
                   Pick("actionchooser1", {{10, Seq("", {GetActionAttack(skillId1, true), GetActionWait("", 1.0f)})},
                                           {10, Seq("", {GetActionAttack(skillId2, true), GetActionWait("", 1.4f)})},
                                           {10, AttackGroup4()}}));
}

void AI5017::OnInit() {
  // The opening call sits inside Once, so its false argument matters little: being the first call,
  // it brings four monsters. Attack1Or3 is built twice, which gives each place its own chooser.
  AddAction(Seq("finalSeq", {Once({GetActionWait("", 1.0f), GetActionCallMonster(false)}), CheckCallOrAttack(),
                             Attack1Or3(), Move1S(), Attack1Or3(), Move1S()}));
}

// ---- AI5018 ----------------------------------------------------------------------------------

void AI5018::OnInit() {
  for (int i = 0; i < 4; ++i) AddAction(GetMove("AIMove1034", {}));
  AddAction(GetActionWait("", 500));
  AddAction(GetActionAttackSpecial("", 5038, false));
}

void AI5018::OnDeadBefore() { Divide(3061, 2, false); }

// ---- AI5019 ----------------------------------------------------------------------------------

void AI5019::OnInit() {
  auto charge = [this] { return GetMove("AIMove1065", {1000, -1}); };
  // The opening shows each of the three attacks once, in fixed order, with a move after each; the
  // random part starts behind it.
  AddAction(Once({GetActionWait("", 500), GetActionAttack(skillOneId, true), charge(),
                  GetActionAttack(skillTwoId, true), charge(), GetActionAttack(skillThreeId, true), charge()}));
  // Both pairs begin with skillTwoId and differ in the second attack. The two If steps share these
  // objects, which works because the steps run one after the other.
  Ptr p = Seq("", {GetActionAttack(skillTwoId, true), GetActionAttack(skillOneId, true)});
  Ptr q = Seq("", {GetActionAttack(skillTwoId, true), GetActionAttack(skillThreeId, true)});
  // Chance() is asked again at each If, so a lap can be p p, p q, q p or q q.
  AddAction(Seq("", {If(
                         "", [] { return Chance(); }, p, q),
                     charge(),
                     If(
                         "", [] { return Chance(); }, p, q),
                     charge()}));
}

AI_REGISTER(AI5013, "AI5013")
AI_REGISTER(AI5014, "AI5014")
AI_REGISTER(AI5015, "AI5015")
AI_REGISTER(AI5016, "AI5016")
AI_REGISTER(AI5017, "AI5017")
AI_REGISTER(AI5018, "AI5018")
AI_REGISTER(AI5019, "AI5019")
