// The action lists and hooks of AI5001 to AI5006, AI5005_1 and AI5006_01.
#include "ai/bosses/AIBosses5001To5006.h"

#include <string>
#include <vector>

#include "ai/ActionCommand.h"
#include "ai/bosses/BossKit.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/SoundManager.h"
#include "framework/links/GameLogic.h"
#include "framework/startup/DDALogic.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

using Ptr = AIBase::ActionPtr;
using Commands::BehaviorTree::ActionCommand;

using bosskit::AliveOnly;
using bosskit::If;
using bosskit::Once;
using bosskit::Seq;

// Builds the action lists of the bosses and the hooks that react to their health. Each OnInit
// composes steps from attacks, moves and waits; conditions and delegates inside them are lambdas
// that run later, when the list reaches them, while plain values and random draws are fixed at the
// build. AI5003 and AI5004 share NextPhase to go through three health thresholds, the first asking
// it from a list condition and the second from a hit event. What these two start outside their
// lists, a summon sequence and an event handler, is taken back in OnAIDeInit.
Ptr Random2(const std::string& name, int32_t wa, Ptr a, int32_t wb, Ptr b) {
  auto r = std::make_shared<AIBase::ActionChooseRandom>();
  r->name = name;
  r->AddAction(wa, std::move(a));
  r->AddAction(wb, std::move(b));
  return r;
}

// Health has dropped below the fraction of the maximum.
bool Below(const AIBase& ai, float fraction) {
  const EntityBase* e = ai.GetEntity();
  // Missing data counts as not below, so a phase cannot advance without a health value.
  if (e == nullptr || !e->m_EntityData) return false;
  const EntityData& d = *e->m_EntityData;
  // The comparison is strict, and widening keeps the float's rounding. With a maximum of 1000, 900
  // is not below 0.9f, which lies just under 0.9, but 600 is already below 0.6f, which lies just
  // over 0.6.
  return static_cast<double>(d.CurrentHP) < static_cast<double>(fraction) * static_cast<double>(d.MaxHP);
}

// The phase step of the 90 / 60 / 30 % thresholds: the next phase when the
// health is below the current phase's threshold, else the same one.
int32_t NextPhase(const AIBase& ai, int32_t phase) {
  static constexpr float kThresholds[] = {0.9f, 0.6f, 0.3f};
  // Phase 3 is the last. It has no threshold, and this line keeps it from indexing past the table.
  if (phase < 0 || phase >= 3) return phase;
  // Moves one phase per call. A drop from full to 50 % takes phase 0 to 1 on the first call and 1
  // to 2 on the next, then stays at 2 until the health falls below 30 %.
  return Below(ai, kThresholds[phase]) ? phase + 1 : phase;
}

// "attackN" names of a volley: the first, the second, then the third name.
const char* VolleyName(int i) { return i == 0 ? "actionattack1" : i == 1 ? "actionattack2" : "actionattack3"; }

}  // namespace

// ---- AI5001 ----------------------------------------------------------------------------------

Ptr AI5001::AttackChange(ActionPtr action, float prevSpeedAdd, float endSpeedAdd) {
  Ptr seq = AttackWithChangeSpeed(std::move(action), prevSpeedAdd, endSpeedAdd);
  seq->name = "seq03";
  return seq;
}

Ptr AI5001::GetAttack1_2() {
  return Seq("13", {AttackChange(GetActionAttack(5206, true), 0, 1), GetActionAttack("actionattack", 1114, true)});
}

Ptr AI5001::GetAttack1_3() {
  return Seq("13", {AttackChange(GetActionAttack(5206, true), 0, 1), GetActionAttack(5437, true)});
}

void AI5001::OnInit() {
  // This step plays both attack pairs in a fixed order, with a move after each; the step added
  // next draws one of the two pairs instead.
  AddAction(Once({GetActionWait("", 0.5f), GetAttack1_2(), GetMove("AIMove1065", {1000, -1}), GetAttack1_3(),
                  GetMove("AIMove1065", {1000, -1})}));
  AddAction(Seq("actionseq", {If(
                                  "", [] { return ActionCommand::RandomCondition(); }, GetAttack1_2(), GetAttack1_3()),
                              GetMove("AIMove1065", {1000, -1})}));
}

// ---- AI5002 ----------------------------------------------------------------------------------

Ptr AI5002::Attack01() { return GetActionAttack("actionAttack3", 5435, true); }

Ptr AI5002::Attack2_3() {
  return AliveOnly(*this, Random2("actionchooser1", 10, GetActionAttack("actionAttack2", 1202, true), 10,
                                  GetActionAttack("actionAttack3", 1220, true)));
}

void AI5002::OnInit() {
  AddAction(Once({GetActionWait("", 500)}));
  AddAction(Attack01());
  AddAction(GetMove("AIMove1063", {1000, 0}));
  AddAction(If(
      "",
      [this] {
        EntityBase* e = m_Entity;
        // The target is looked up when the condition is tested, not when the list is built. Within
        // 5 of it the boss uses attack 1202, otherwise 1220.
        return ActionCommand::GetDistanceLessCondition(e, e != nullptr ? e->m_HatredTarget() : nullptr, 5);
      },
      GetActionAttack("actionAttack2", 1202, true), GetActionAttack("actionAttack3", 1220, true)));
  AddAction(GetMove("AIMove1063", {1000, 0}));
}

// ---- AI5003 ----------------------------------------------------------------------------------

void AI5003::OnInitOnce() {
  AIBase::OnInitOnce();
  EntityManager::PreLoadEntities(callid, 3, 6);
}

void AI5003::OnInit() {
  float rate = 0;
  // The charge's rate is twice the ratio of rush speed to normal speed: rush 6 and speed 3 give 4.
  // It is worked out at the build, so a later change of speed does not reach a list already made.
  // Without entity data it stays 0.
  if (m_Entity != nullptr && m_Entity->m_EntityData)
    rate = 2.0f * m_Entity->m_EntityData->GetRushSpeed() / m_Entity->m_EntityData->GetSpeed();
  // The delegate only starts the wave, whose timing runs on its own sequence. The boss goes on to
  // its charge without waiting for the second group.
  auto waveAndCharge =
      Seq("actionSeqTrue", {GetActionDelegate([this] { StartWave(); }), GetMove("AIMove1061", {8, rate})});
  auto charge = Seq("actionSeqFalse", {GetMove("AIMove1061", {8, rate})});
  AddAction(
      Seq("actionSeqFinal", {AliveOnly(*this, Seq("actionSeq1", {GetActionWait("", 0.5f)})),
                             AliveOnly(*this, Seq("actionSeq2", {GetMove("AIMove1065", {1000, -1})})),
                             If(
                                 "actionChoose", [this] { return GetCanMoveToHatred(); }, waveAndCharge, charge)}));
}

bool AI5003::GetCanMoveToHatred() {
  const int32_t next = NextPhase(*this, idx);
  if (next == idx) return false;
  // The condition has a side effect: it stores the new phase, so each threshold yields one wave.
  // An extra call elsewhere could use up a threshold without a summon.
  idx = next;
  return true;
}

engine::Vector3 AI5003::getRandVec() const {
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  if (hero == nullptr || hero->GetIsDead()) return {};
  ReleaseManager* release = GameLogic::Release();
  MapCreator* map = release != nullptr ? release->MapCreatorIfAny() : nullptr;
  if (map == nullptr) return {};
  // The hero's position is the only point the draw has to keep its distance of 5 from.
  const std::vector<engine::Vector3> around{hero->position()};
  const std::vector<engine::Vector3> points = map->GetRandomPointsInRectangle(1, 5, 0, 0, 0, 0, &around, nullptr);
  return points.empty() ? engine::Vector3() : points.front();
}

void AI5003::StartWave() {
  // Ends a wave still in progress, so that its second group does not mix with the new one.
  KillWave();
  seq = engine::Tweens::NewSequence();
  // The callbacks hold this object's raw pointer, so the sequence must not outlive it. That is why
  // both OnAIDeInit and the destructor kill the wave.
  auto summon = [this](int n) {
    for (int i = 0; i < n; ++i) CallOneInternal(callid, getRandVec(), true, true);
  };
  // Three summons come at once and two more a second later, five in all. Each draws its own place
  // at that moment, so the second group follows where the hero has moved.
  seq->AppendCallback([summon] { summon(3); });
  seq->AppendInterval(1.0f);
  seq->AppendCallback([summon] { summon(2); });
}

void AI5003::KillWave() {
  // With no wave running this does nothing, so the several places that call it need no check of
  // their own.
  if (seq) seq->Kill();
  seq.reset();
}

void AI5003::OnAIDeInit() { KillWave(); }

// ---- AI5004 ----------------------------------------------------------------------------------

void AI5004::OnInit() {
  // OnInit may run again for the same AI; the flag keeps the handler from being added twice, which
  // would call it twice for each hit.
  if (m_Entity != nullptr && !hooked_) {
    m_Entity->Event_OnHitted.Add({this, &AI5004::OnHitted});
    hooked_ = true;
  }
  const bool hard = DDALogic::IsBossAI;
  auto volley = std::make_shared<ActionSequence>("action_Attack", ClockOf());
  volley->AddAction(GetActionWaitRandom("actionWaitRan1", 1000, 1000));
  // The harder setting is read at the build: 8 shots instead of 6 here, and 5 instead of 3 in the
  // burst below. From the third shot on, all carry the third volley name.
  const int shots = hard ? 8 : 6;
  for (int i = 0; i < shots; ++i) volley->AddAction(GetActionAttack(VolleyName(i), 1205, true));
  auto leaps = Seq("action_Attack2", {GetMove("AIMove1070", {}), GetActionWaitRandom("", 1500, 1500),
                                      GetMove("AIMove1070", {}), GetActionWaitRandom("", 1500, 1500)});
  auto burst = std::make_shared<ActionSequence>("action_Attack3", ClockOf());
  const int bursts = hard ? 5 : 3;
  for (int i = 0; i < bursts; ++i) burst->AddAction(GetActionAttack("actionattack4", 1207, true));
  // The three waits of 500 run one after another and add up to 1500 after the move.
  auto chase = Seq("actionSequence_move", {GetMove("AIMove1063", {1500, 0}), GetActionWaitRandom("", 500, 500),
                                           GetActionWaitRandom("", 500, 500), GetActionWaitRandom("", 500, 500)});
  AddAction(Seq("actionSeqFinal", {volley, leaps, burst, chase}));
}

void AI5004::OnHitted() {
  const int32_t next = NextPhase(*this, index);
  // Most hits end here. A ring comes only with a change of phase, and storing the phase before
  // firing keeps the next hit from repeating it.
  if (next == index || m_Entity == nullptr) return;
  index = next;
  const engine::Vector3 at = m_Entity->position();
  // Eight bullets 45 degrees apart, at 45, 90 and so on to 360, close a full circle with no
  // direction doubled.
  for (int i = 1; i <= 8; ++i) BulletPools::Bullet().CreateBullet(m_Entity, 1208, at, 45.0f * static_cast<float>(i));
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBulletCreate(2001080, at);
}

void AI5004::OnAIDeInit() {
  if (hooked_ && m_Entity != nullptr) m_Entity->Event_OnHitted.Remove({this, &AI5004::OnHitted});
  // Cleared so that a later OnInit can add the handler again.
  hooked_ = false;
}

// ---- AI5005 and AI5005_1 ---------------------------------------------------------------------

void AI5005::OnInit() {
  AddAction(Once({GetActionWait("", 500)}));
  AddAction(GetActionAttack("actionAttack1", 5434, true));
  AddAction(GetMove("AIMove1063", {1000, 0}));
  AddAction(Seq("actionseq", {GetMove("AIMove1071", {4, 1.0f}), GetActionAttack("actionAttack1", 1211, true)}));
  AddAction(GetMove("AIMove1063", {1000, 0}));
}

Ptr AI5005_1::Leap() {
  return Seq("actionseq", {GetMove("AIMove1019", {}), GetActionWaitRandom("actionwait1", 1000, 2000)});
}

Ptr AI5005_1::Leaps(int count) {
  auto s = std::make_shared<ActionSequence>("actionseq", ClockOf());
  // Every leap is built as a separate action, so each has its own wait between 1000 and 2000.
  for (int i = 0; i < count; ++i) s->AddAction(Leap());
  return s;
}

void AI5005_1::OnInit() {
  auto sets = std::make_shared<ActionChooseIf>();
  sets->m_Entity = ClockOf();
  Ptr one = Leaps(1);
  // At 40 % health or more a single leap qualifies. Without entity data the condition is false,
  // which leaves the longer sets.
  one->ConditionBase = [this] {
    return m_Entity != nullptr && m_Entity->m_EntityData && m_Entity->m_EntityData->GetHPPercent() >= 0.4f;
  };
  Ptr three = Leaps(3);
  // The draw covers 0 to 99, so this holds 34 times in 100. If the sets are tried in the order
  // added, a boss under 40 % makes three leaps 34 times in 100, four 33 times (half of the
  // remaining 66) and five the other 33.
  three->ConditionBase = [] { return Zek::link::GameLogic::Random(0, 100) < 34; };
  Ptr four = Leaps(4);
  four->ConditionBase = [] { return Zek::link::GameLogic::Random(0, 100) < 50; };
  sets->AddAction(one);
  sets->AddAction(three);
  sets->AddAction(four);
  // The only set without a condition, for when none of the others holds.
  sets->AddAction(Leaps(5));
  auto longAttack = Seq("actionseq", {GetActionAttack(5011, true), GetActionWaitRandom("", 3000, 4000)});
  AddAction(AliveOnly(*this, Random2("actionchooser", 5, sets, 5, longAttack)));
}

// ---- AI5006 and AI5006_01 --------------------------------------------------------------------

Ptr AI5006::attack01() {
  return Seq("attack01", {GetActionAttack("actionattack1", 1380, true), GetActionWait("", 0.6f)});
}

Ptr AI5006::attack02() { return GetActionAttack("actionattack3", 1215, true); }

Ptr AI5006::Attack1_2() { return AliveOnly(*this, Random2("actionchooser1", 20, attack01(), 20, attack02())); }

Ptr AI5006::Attack4() { return GetActionAttack("attack4", 5506, false); }

void AI5006::OnInit() {
  auto attack = std::make_shared<ActionSequence>("action_Attack", ClockOf());
  attack->AddAction(GetActionWait("actionwait1", 1000));
  attack->AddAction(GetActionAttack("actionattack3", 1215, true));
  attack->AddAction(GetActionAttack("actionattack3", 1216, true));
  attack->AddAction(GetActionWait("", 2000));
  // Eight shots of the same attack; only the names differ, the last six sharing the third one.
  for (int i = 0; i < 8; ++i) attack->AddAction(GetActionAttack(VolleyName(i), 1214, true));
  attack->AddAction(GetActionWait("", 1000));
  AddAction(Seq("actionSeqFinal", {attack}));
}

void AI5006_01::OnInit() {
  // The number of shots, their classes and the weights' list are all made in this method, so a new
  // draw needs the list to be built again.
  bReRandom = true;
  auto s = std::make_shared<ActionSequence>("actionseq", ClockOf());
  // Whole numbers from 1 to 3 shots, each of the classes 5012 to 5014.
  const int32_t n = Zek::link::GameLogic::Random(1, 4);
  for (int32_t i = 0; i < n; ++i) {
    // Drawn separately for each shot, so one burst may repeat a class.
    const int32_t k = Zek::link::GameLogic::Random(5012, 5015);
    s->AddAction(GetActionAttackSpecial("", k, true));
    s->AddAction(GetActionWait("", 100));
  }
  s->AddAction(Random2("", 10, GetMove("AIMove1023", {3}), 10, GetMove("AIMove1024", {4})));
  AddAction(s);
}

AI_REGISTER(AI5001, "AI5001")
AI_REGISTER(AI5002, "AI5002")
AI_REGISTER(AI5003, "AI5003")
AI_REGISTER(AI5004, "AI5004")
AI_REGISTER(AI5005, "AI5005")
AI_REGISTER(AI5005_1, "AI5005_1")
AI_REGISTER(AI5006, "AI5006")
AI_REGISTER(AI5006_01, "AI5006_01")
