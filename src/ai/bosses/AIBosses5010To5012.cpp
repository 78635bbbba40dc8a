// The action lists and hooks of AI5010, AI5011 and AI5012.
#include "ai/bosses/AIBosses5010To5012.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "entities/EntityParts.h"
#include "framework/startup/DDALogic.h"
#include "maps/MapCreator.h"
#include "maps/MapRandom.h"
#include "platform/core/Callback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using AIProperties::Comps::AIProperty5011;
using bosskit::AliveOnly;
using bosskit::If;
using bosskit::Once;
using bosskit::Pick;
using bosskit::ReportOnce;
using bosskit::Seq;

// ---- AI5010 ----------------------------------------------------------------------------------

AIBase::ActionPtr AI5010::Clip(const char* state, const char* clip) {
  // Only the two pointers are captured, not their text, and they are read when the step is
  // reached, so callers pass string literals, which live as long as the program. Without an
  // animation controller the step does nothing.
  return GetActionDelegate([this, state, clip] {
    if (m_Entity != nullptr && m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SetString(state, clip);
  });
}

// Builds three rounds of wind-up, wait and AIMove1313 into one sequence. The speed and stop
// distance are read while the steps are built, so a descendant has to set its own values before it
// calls a builder. With mucus false no step touches isCreateMucus.
AIBase::ActionPtr AI5010::Sprints(bool mucus) {
  auto s = std::make_shared<ActionSequence>("seq01", ClockOf());
  for (int i = 0; i < 3; ++i) {
    if (mucus) s->AddAction(GetActionDelegate([this] { isCreateMucus = false; }));
    s->AddAction(GetActionDelegate([this] {
      if (m_Entity == nullptr || !m_Entity->m_AniCtrl) return;
      // The clip names are set before the event goes out. Idle already gets the clip that Run
      // receives after the wait, so both states name the same one.
      m_Entity->m_AniCtrl->SetString("Skill", "Skill01_01");
      m_Entity->m_AniCtrl->SetString("Idle", "Skill01_02");
      m_Entity->m_AniCtrl->SendEvent("Skill");
    }));
    s->AddAction(GetActionWait("", 700));
    // A step of its own, so that Run changes once the wait is over; a direct call here would
    // change it while the sequence is still being built.
    s->AddAction(Clip("Run", "Skill01_02"));
    // The sprint's trail flag is up while the sprint runs.
    if (mucus) s->AddAction(GetActionDelegate([this] { isCreateMucus = true; }));
    s->AddAction(GetMove("AIMove1313", {skill01SpeedMul, skill01StopDis, true}));
    if (mucus) s->AddAction(GetActionDelegate([this] { isCreateMucus = false; }));
  }
  s->AddAction(GetActionDelegate([this, mucus] {
    if (mucus) isCreateMucus = false;
    if (m_Entity != nullptr && m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SetString("Skill", "");
  }));
  return s;
}

AIBase::ActionPtr AI5010::Attack01() { return Sprints(false); }
AIBase::ActionPtr AI5010::Attack01New() { return Sprints(true); }
AIBase::ActionPtr AI5010::Attack03() { return GetActionAttack("Attack03", skill03, true); }
AIBase::ActionPtr AI5010::Attack04() {
  // Each volley carries its own pause, so a chooser can swap one for another without the next step
  // starting early: 1200 here, 1800 after Attack06.
  return Seq("seq04", {GetActionAttack("Attack04", skill04, true), GetActionWait("", 1200)});
}
AIBase::ActionPtr AI5010::Attack05() {
  return Seq("seq05", {GetActionAttack("Attack05", skill05, true), GetActionWait("", 1200)});
}
AIBase::ActionPtr AI5010::Attack06() {
  return Seq("seq06", {GetActionAttack("Attack06", skill06, true), GetActionWait("", 1800)});
}
AIBase::ActionPtr AI5010::Attack07() {
  return Seq("seq07", {GetActionAttack("Attack07", skill07, true), GetActionWait("", 1200)});
}

// A single dash shaped like one round of Sprints. Skill is emptied in the last step, after the
// move, so the dash leaves no clip name there for the attack that follows.
AIBase::ActionPtr AI5010::Move02() {
  return Seq("move02", {GetActionDelegate([this] {
                          if (m_Entity == nullptr || !m_Entity->m_AniCtrl) return;
                          m_Entity->m_AniCtrl->SetString("Skill", "Skill02_01");
                          m_Entity->m_AniCtrl->SetString("Idle", "Skill02_02");
                          m_Entity->m_AniCtrl->SendEvent("Skill");
                        }),
                        GetActionWait("", 1200), Clip("Run", "Skill02_02"),
                        GetMove("AIMove1314", {skill02SpeedMul, skill02StopDis, true}), Clip("Skill", "")});
}

AIBase::ActionPtr AI5010::Attack02() { return Seq("seq02", {Move02()}); }
AIBase::ActionPtr AI5010::Move1S() { return GetMove("AIMove1315", {1000, 1000}); }
AIBase::ActionPtr AI5010::Attack4_5() {
  // Both candidates are built here, ahead of the draw. Equal weights of 10 favour neither; the
  // choosers with three entries give each a third.
  return AliveOnly(*this, Pick("actionchooser1", {{10, Attack04()}, {10, Attack05()}}));
}
AIBase::ActionPtr AI5010::Attack1_2() {
  return AliveOnly(*this, Pick("actionchooser3", {{10, Attack01()}, {10, Attack02()}}));
}
AIBase::ActionPtr AI5010::Attack4_5_7() {
  return AliveOnly(*this, Pick("actionchooser1", {{10, Attack04()}, {10, Attack05()}, {10, Attack07()}}));
}
AIBase::ActionPtr AI5010::Attack6_7() {
  return AliveOnly(*this, Pick("actionchooser1", {{10, Attack06()}, {10, Attack07()}}));
}
AIBase::ActionPtr AI5010::AttackNew1_2() {
  return AliveOnly(*this, Pick("actionchooser1", {{10, Attack01New()}, {10, Attack02()}}));
}

void AI5010::OnInit() {
  // The wait inside Once belongs to the first lap; later laps begin at the volley.
  AddAction(Seq("finalSeq", {Once({GetActionWait("", 0.5f)}), Attack4_5(), Attack1_2(), Attack03(), Move1S()}));
}

// ---- AI5011 ----------------------------------------------------------------------------------

AIBase::ActionPtr AI5011::Attack01() {
  // The id is read once, so all three shots use the same attack. Keep-away moves stand between the
  // shots and none follows the last, which leaves the next movement to the list.
  const int32_t id = Property().skillId1;
  return Seq("", {GetActionAttack(id, true), GetMove("AIMoveKeepAway", {6, 4, -1}), GetActionAttack(id, true),
                  GetMove("AIMoveKeepAway", {6, 4, -1}), GetActionAttack(id, true)});
}
AIBase::ActionPtr AI5011::Attack02() { return Seq("", {GetMove("AIMove1316", {})}); }
AIBase::ActionPtr AI5011::Attack03() { return Seq("", {GetActionAttack(Property().skillId3, true)}); }
AIBase::ActionPtr AI5011::Attack04() {
  return Seq("", {GetActionAttack(Property().skillId4, true), GetActionWait("", 1600)});
}
AIBase::ActionPtr AI5011::Attack06() {
  return Seq("", {GetActionAttack(Property().skillId6, true), GetActionWait("", 1600)});
}
AIBase::ActionPtr AI5011::Attack3_4() {
  return AliveOnly(*this, Pick("actionchooser2", {{10, Attack03()}, {10, Attack04()}}));
}
AIBase::ActionPtr AI5011::Attack1_2() {
  return AliveOnly(*this, Pick("actionchooser2", {{10, Attack01()}, {10, Attack02()}}));
}

void AI5011::OnInit() {
  AddAction(
      Seq("finalSeq", {Once({GetActionWait("", 0.5f)}), Attack3_4(), Attack1_2(), GetMove("AIMove1065", {1000, -1})}));
}

// ---- AI5012 ----------------------------------------------------------------------------------

namespace {
// Together with m_Entity this key names a guard's hook. Add and Remove have to use the same pair,
// because the bodies differ: Remove passes an empty one.
constexpr const char* kGuardKey = "AI5012.guard";
}

// The hooks on the guards capture this, so they have to come off before the object goes; a guard
// may outlive its boss.
AI5012::~AI5012() { Unhook(); }

void AI5012::OnInitOnce() {
  AIBase::OnInitOnce();
  if (m_Entity != nullptr && m_Entity->m_EntityData) {
    m_Entity->m_EntityData->Modify_FlyStone(-1);
    m_Entity->m_EntityData->Modify_FlyWater(-1);
  }
  // The two kinds of guard in the ids list. A kind added there is not preloaded unless it is named
  // here too.
  EntityManager::PreLoadEntities(3036, 3, 3);
  EntityManager::PreLoadEntities(3037, 3, 3);
}

void AI5012::OnInit() {
  // The size test makes the doubling happen once: the first init turns four ids into eight, and a
  // second init finds eight and leaves them. The copy is needed because a vector's insert may not
  // take its source range from the same vector.
  if (DDALogic::IsBossAI && ids.size() == 4) {
    const std::vector<int32_t> four = ids;
    ids.insert(ids.end(), four.begin(), four.end());
    maxCount = 8;
  }
  lastHpPercent = 1;
  // Each lap tests the health twice, before 5310 and before the pair 5308 and 5309. A wave
  // therefore starts at one of these steps, not at the moment the health is lost.
  AddAction(
      Seq("actionSequence", {Once({GetActionWait("", 0.5f)}), GetActionFourOrOther(GetActionAttack(5310, true)),
                             GetMove("AIMove1306", {4, 1000, true}),
                             GetActionFourOrOther(Seq("", {GetActionAttack(5308, true), GetActionAttack(5309, true)})),
                             GetMove("AIMove1306", {4, 1000, true})}));
}

bool AI5012::IsHpCondition() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return false;
  const float now = m_Entity->m_EntityData->GetHPPercent();
  if (lastHpPercent - now <= 0.3f) return false;
  lastHpPercent = now;
  return true;
}

AIBase::ActionPtr AI5012::GetActionFourOrOther(ActionPtr action) {
  // The same action sits in both branches, so the attack comes either way and a wave only goes
  // ahead of it.
  return If(
      "", [this] { return IsHpCondition(); }, Seq("", {GetSkillFourAction(), action}), action);
}

AIBase::ActionPtr AI5012::GetSkillFourAction() {
  // While guards of the last wave are still listed, a short wait takes the place of a new wave, so
  // two waves never overlap.
  return If(
      "", [this] { return mosntersList.empty(); }, GetActionDelegate([this] { SpawnWave(); }), GetActionWait("", 0.5f));
}

void AI5012::SpawnWave() {
  if (m_Entity == nullptr) return;
  spawnCount = 0;
  invincibleGO = m_Entity->PlayEffect(1008012);
  if (engine::GameObject* shield = invincibleGO.Get()) {
    shield->transform()->SetParent(m_Entity->transform(), false);
    shield->transform()->SetLocalPosition({0, 1.1f, 0});
  }
  // shielded_ pairs the two Modify_Invincible calls: true goes out once when the shield rises,
  // false once when LiftShield drops it.
  if (m_Entity->m_EntityData && !shielded_) m_Entity->m_EntityData->Modify_Invincible(true);
  shielded_ = true;
  MapCreator* map = RoomMap();
  // Keeps GuardGone from lifting the shield while the wave is incomplete, should the first guard
  // leave before the second is made.
  spawning_ = true;
  for (int32_t id : ids) {
    const engine::Vector2 a = MapRandom::InsideUnitCircle();
    const engine::Vector2 b = MapRandom::InsideUnitCircle();
    // The direction mixes x of one random point with y of another and is then scaled to length 1.
    // With 0.3 and 0.4 the length is 0.5 and the direction (0.6, 0, 0.8), so r = 5 places the
    // guard at x 3, z 4. A zero length would divide by zero, so it gives the zero vector instead.
    engine::Vector3 d(a.x, 0, b.y);
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    d = length > 0 ? engine::Vector3(d.x / length, 0, d.z / length) : engine::Vector3();
    // Guards of kind 3036 stand in the inner ring, from 1 to 5, and the others outside it, from 5
    // to 7.
    const float r = id == 3036 ? GameLogic::Random(1.0f, 5.0f) : GameLogic::Random(5.0f, 7.0f);
    // Only guards that were made count: one that could not be made would
    // never die and keep the shield up.
    EntityMonsterBase* guard = map != nullptr ? map->CreateEntityCall(id, r * d.x, r * d.z, false, true) : nullptr;
    if (guard == nullptr) {
      ReportOnce("AI5012/guard" + std::to_string(id), "AI5012: guard " + std::to_string(id) + " could not be made");
      continue;
    }
    mosntersList.emplace_back(guard);
    GameLogic::PlayEffect(3100008, engine::Vector3(r * d.x, 0, r * d.z));
    ++spawnCount;
    // The callbacks keep the base pointer, the type GuardGone compares with the entries of the
    // list.
    EntityBase* g = guard;
    // A guard that leaves without dying (the room torn down, the pool taking
    // it back) counts as gone as well.
    guard->OnWillDead.Add(engine::Callback<void()>(m_Entity, kGuardKey, [this, g] { GuardGone(g); }));
    guard->Event_DeInit.Add(engine::Callback<void()>(m_Entity, kGuardKey, [this, g] { GuardGone(g); }));
  }
  spawning_ = false;
  // Covers a wave without a map or a guard, and one whose guards all left during the loop. No
  // further GuardGone would come to lift the shield then.
  if (mosntersList.empty()) LiftShield(true);
}

// Both events of one guard may lead here. The first takes it off the list and removes both hooks;
// a second finds no entry and returns, so a guard is counted out once.
void AI5012::GuardGone(EntityBase* guard) {
  auto it = std::find_if(mosntersList.begin(), mosntersList.end(),
                         [guard](const engine::Ref<EntityBase>& r) { return r.Get() == guard; });
  if (it == mosntersList.end()) return;
  mosntersList.erase(it);
  guard->OnWillDead.Remove(engine::Callback<void()>(m_Entity, kGuardKey, [] {}));
  guard->Event_DeInit.Remove(engine::Callback<void()>(m_Entity, kGuardKey, [] {}));
  // A boss that is no longer alive keeps its shield here, and OnAIDeInit takes it down.
  if (mosntersList.empty() && !spawning_ && GetIsAlive()) LiftShield(true);
}

// Does nothing unless a shield is up, so it can be called again without a second
// Modify_Invincible(false).
void AI5012::LiftShield(bool withEffect) {
  if (!shielded_ || m_Entity == nullptr) return;
  if (withEffect) m_Entity->PlayEffect(1008011);
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->Modify_Invincible(false);
  if (invincibleGO.Get() != nullptr) m_Entity->RecycleEffect(invincibleGO);
  invincibleGO = nullptr;
  shielded_ = false;
}

void AI5012::Unhook() {
  for (const engine::Ref<EntityBase>& r : mosntersList) {
    // An entry whose guard no longer exists yields null and has no hooks left to remove.
    if (EntityBase* g = r.Get()) {
      g->OnWillDead.Remove(engine::Callback<void()>(m_Entity, kGuardKey, [] {}));
      g->Event_DeInit.Remove(engine::Callback<void()>(m_Entity, kGuardKey, [] {}));
    }
  }
  mosntersList.clear();
}

void AI5012::OnAIDeInit() {
  // The shield goes with the AI: the entity is not left invincible.
  Unhook();
  // Comes after Unhook, which empties the list without going through GuardGone. The shield drops
  // without its closing effect.
  LiftShield(false);
}

AI_REGISTER(AI5010, "AI5010")
AI_REGISTER(AI5011, "AI5011")
AI_REGISTER(AI5012, "AI5012")
