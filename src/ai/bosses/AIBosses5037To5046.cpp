// The action lists and hooks of AI5037 and AI5042 to AI5046.
#include "ai/bosses/AIBosses5037To5046.h"

#include <functional>

#include "ai_moves/AIMove1019.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "platform/core/Time.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5011;
using bosskit::AliveOnly;
using bosskit::Once;
using bosskit::Pick;
using bosskit::Seq;
using Zek::Util::Updater;

// ---- AI5037 ----------------------------------------------------------------------------------

AIBase::ActionPtr AI5037::A1() {
  // Put together by hand because the steps come from a loop, which Seq's fixed list can't take.
  // The result holds six steps: three rounds of the attack, each followed by a move away.
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  for (int i = 0; i < 3; ++i) {
    s->AddAction(GetActionAttack(Property().skillId1, true));
    s->AddAction(GetMove("AIMoveKeepAway", {6, 4, -1}));
  }
  return s;
}

void AI5037::OnInit() {
  const AIProperty5011& p = Property();
  // The alive condition sits on the two picks as a whole; the opening wait and the closing move
  // carry none from here. The weights are equal, so the first pick is one in two and the second
  // one in three.
  AddAction(Seq(
      "", {Once({GetActionWait("", 0.5f)}),
           AliveOnly(*this, Pick("", {{10, Seq("", {GetActionAttack(p.skillId3, true)})},
                                      {10, Seq("", {GetActionAttack(p.skillId6, true), GetActionWait("", 1600)})}})),
           AliveOnly(*this, Pick("", {{10, A1()},
                                      {10, Seq("", {GetMove("AIMove1316", {})})},
                                      {10, Seq("", {GetActionAttack(p.skillId5, true), GetActionWait("", 1600)})}})),
           GetMove("AIMove1065", {1000, -1})}));
}

// ---- AI5042 ----------------------------------------------------------------------------------

void AI5042::TrailStep() { TrailStep(engine::Time::fixedDeltaTime()); }

void AI5042::TrailStep(float delta) {
  // The event is given time only while isCreateMucus is set, so its clock stands still between
  // sprints. The null check covers steps before OnInit has made the event.
  if (isCreateMucus && fireEvent) fireEvent->CheckAndTrigger(delta);
}

void AI5042::OnInit() {
  // The flag keeps a repeated OnInit from registering the trail step twice.
  if (!registered_) {
    // The cast picks the TrailStep overload without arguments. OnAIDeInit must name the same
    // object and method to take the registration back.
    Updater::AddFixedUpdate({this, static_cast<void (AI5042::*)()>(&AI5042::TrailStep)});
    registered_ = true;
  }
  fireEvent = std::make_unique<AITimeEvent>(0.15f, [this] {
    if (m_Entity != nullptr) BulletPools::Bullet().CreateBullet(m_Entity, 5525, m_Entity->position(), 0);
  });
  // The steps come from AI5010's own makers, but its OnInit is not called; this list stands in
  // place of that one.
  AddAction(Seq("", {Once({GetActionWait("", 0.5f)}), Attack4_5_7(), AttackNew1_2(), Attack6_7(), Move1S()}));
}

void AI5042::OnAIDeInit() {
  // Unregistered before the base class is torn down, so the fixed update no longer calls into this
  // AI afterwards.
  if (registered_) Updater::RemoveFixedUpdate({this, static_cast<void (AI5042::*)()>(&AI5042::TrailStep)});
  registered_ = false;
  AI5010::OnAIDeInit();
}

// ---- AI5045 ----------------------------------------------------------------------------------

void AI5045::OnInitOnce() {
  AIGroundBase::OnInitOnce();
  weight.Add(0, 10);
  weight.Add(1, 10);
}

void AI5045::RingBurst() {
  if (m_Entity == nullptr) return;
  const float r = GameLogic::Random(0.0f, 360.0f);
  const engine::Vector3 at = m_Entity->position() + engine::Vector3(0, 1, 0);
  // Six bullets 60 degrees apart make a full ring, and the random start turns it: a start of 20
  // gives 20, 80, 140, 200, 260 and 320. Headings may pass 360 and are handed on unwrapped.
  for (int i = 0; i < 6; ++i) BulletPools::Bullet().CreateBullet(m_Entity, 5122, at, r + 60.0f * static_cast<float>(i));
}

void AI5045::OnInit() {
  bReRandom = true;
  ran = weight.GetRandom();
  if (ran == 1) {
    // The same callback is passed twice, once for each burst of the move. It holds this AI, which
    // must outlive the move.
    const std::function<void()> ring = [this] { RingBurst(); };
    AddAction(GetMove("AIMove1026", {4, ring, ring}));
  } else {
    AddAction(GetActionAttack(5121, true));
    AddAction(GetActionWaitRandom("", 100, 100));
  }
}

// ---- AI5046 ----------------------------------------------------------------------------------

void AI5046::OnInitOnce() {
  AIBase::OnInitOnce();
  for (int32_t id = 0; id < 3; ++id) mWeight.Add(id, 10);
}

AIBase::ActionPtr AI5046::Leap() {
  ActionPtr leap = GetMove("AIMove1019", {});
  // GetMove returns the base step type, so a cast is needed to reach attackId. If another type
  // came back, the step would still be queued, without this attack set.
  if (auto* move = dynamic_cast<AIMove1019*>(leap.get())) move->attackId = 5123;
  return Seq("", {leap, GetActionWaitRandom("", 200, 200)});
}

void AI5046::OnInit() {
  bReRandom = true;
  switch (mWeight.GetRandom()) {
    case 0:
      AddAction(GetActionAttack(5124, true));
      AddAction(GetActionWait("", 1.0f));
      break;
    case 1: {
      for (int32_t i = 0; i < movecount; ++i) AddAction(Leap());
      AddAction(GetActionWait("", 1.0f));
      // The coin is tossed while the list is built. With movecount at 3 the lap has three leaps,
      // or six with waits of 1.0 and 0.5 between the two groups.
      if (Zek::Util::MathZek::RandomBool()) {
        AddAction(GetActionWait("", 0.5f));
        for (int32_t i = 0; i < movecount; ++i) AddAction(Leap());
        AddAction(GetActionWait("", 1.0f));
      }
      break;
    }
    default:
      for (int i = 0; i < 3; ++i) AddAction(GetActionAttackWait(5127, 100, 100));
      AddAction(GetActionWait("", 0.5f));
      break;
  }
}

// AI5043 and AI5044 add nothing to their base classes but still need entries here to be known by
// their own names.
AI_REGISTER(AI5037, "AI5037")
AI_REGISTER(AI5042, "AI5042")
AI_REGISTER(AI5043, "AI5043")
AI_REGISTER(AI5044, "AI5044")
AI_REGISTER(AI5045, "AI5045")
AI_REGISTER(AI5046, "AI5046")
