// The action lists and hooks of AI5024, AI5025, AI5026 and AI5038.
#include "ai/bosses/AIBosses5024To5038.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "maps/MapCreator.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5024;
using AIProperties::Comps::AIProperty5025;
using AIProperties::Comps::AIProperty5026;
using bosskit::AliveOnly;
using bosskit::If;
using bosskit::Once;
using bosskit::Pick;
using bosskit::Ptr;
using bosskit::Seq;
using bosskit::Speeds;

// ---- AI5024 and AI5038 -----------------------------------------------------------------------

AIBase::ActionPtr AI5024::Attack01() { return Seq("", {GetActionAttack(Property().skill_1, true)}); }

// The move comes first so that the boss has gained distance from its target before skill_3 starts.
AIBase::ActionPtr AI5024::Atk03() {
  const AIProperty5024& p = Property();
  return Seq("", {GetMove("AIMoveKeepAwayWithFind", {p.skl3_dis, 5, -1}), GetActionAttack(p.skill_3, true)});
}

// The number of repeats is drawn while the list is built, so running the same built sequence again
// repeats the same number.
AIBase::ActionPtr AI5024::GetRandomSk3() {
  const AIProperty5024& p = Property();
  // The upper bound is excluded, hence the + 1: a minimum of 2 and a maximum of 4 give 2, 3 or 4
  // repeats.
  const int32_t c3 = GameLogic::Random(p.minsk3Count, p.maxsk3Count + 1);
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  // Paired with the negated step after the loop. Both enclose the whole series, so the change is
  // applied once and not once per repeat; with 0 repeats the two steps simply cancel.
  s->AddAction(Speeds(*this, p.skl3_freq, p.skl3_freq));
  for (int32_t i = 0; i < c3; ++i) s->AddAction(Atk03());
  s->AddAction(Speeds(*this, -p.skl3_freq, -p.skl3_freq));
  return s;
}

// Built like GetRandomSk3, but its repeats are bare skill_2 attacks with no move between them,
// under skl2_freq.
AIBase::ActionPtr AI5024::GetRandomSk2() {
  const AIProperty5024& p = Property();
  const int32_t c2 = GameLogic::Random(p.minSk2Count, p.maxSk2Count + 1);
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  s->AddAction(Speeds(*this, p.skl2_freq, p.skl2_freq));
  for (int32_t i = 0; i < c2; ++i) s->AddAction(GetActionAttack(p.skill_2, true));
  s->AddAction(Speeds(*this, -p.skl2_freq, -p.skl2_freq));
  return s;
}

// sameCount holds the repeats after the first run: three runs of pattern 1 in a row leave 0, 1 and
// 2. As last starts at 0, which is no pattern's number, the first mark starts a fresh count.
AIBase::ActionPtr AI5024::GetSkillRestrain(int32_t i) {
  return GetActionDelegate([this, i] {
    if (last == i) {
      ++sameCount;
    } else {
      last = i;
      sameCount = 0;
    }
  });
}

// Each pattern ends with its own mark, so a run is counted once its attacks are over. A new
// pattern needs such a mark too, or Slot could not see its runs.
AIBase::ActionPtr AI5024::Pattern(int32_t i) {
  const AIProperty5024& p = Property();
  switch (i) {
    case 1:
      return Seq("", {GetActionAttack(p.skill_1, true),
                      Pick("", {{30, Atk03()}, {70, GetActionAttack(p.skill_2, true)}}), GetSkillRestrain(1)});
    case 2:
      return Seq("", {GetRandomSk3(),
                      Pick("", {{50, GetActionAttack(p.skill_1, true)}, {50, GetActionAttack(p.skill_2, true)}}),
                      GetSkillRestrain(2)});
    // Any number other than 1 or 2 builds pattern 3 and is marked as 3.
    default:
      return Seq(
          "", {GetRandomSk2(), Pick("", {{50, GetActionAttack(p.skill_1, true)}, {50, Atk03()}}), GetSkillRestrain(3)});
  }
}

// Both patterns are built now, and the choice between them falls when the slot is reached. After
// three runs of pattern 1, sameCount is 2 and last is 1, so Slot(1, 2) runs pattern 2, whose mark
// sets last to 2 and sameCount to 0. The two arguments must differ, or the run would go on.
AIBase::ActionPtr AI5024::Slot(int32_t own, int32_t instead) {
  return If(
      "", [this, own] { return sameCount > 1 && last == own; }, Pattern(instead), Pattern(own));
}

AIBase::ActionPtr AI5024::Attack3_4() {
  return AliveOnly(*this, Pick("actionchooser1", {{10, Seq("", {GetActionAttack(5481, true), GetActionWait("", 1.0f)})},
                                                  {10, GetRandomSk3()}}));
}

AIBase::ActionPtr AI5024::Attack2_5() {
  // Read once, so the step that raises the speeds and the step that lowers them carry the same
  // amount.
  const float f = Property().skl3_freq;
  return AliveOnly(*this, Pick("actionchooser1", {{10, Seq("", {Speeds(*this, f, f), GetActionAttack(5482, true),
                                                                Speeds(*this, -f, -f), GetActionWait("", 1.0f)})},
                                                  {10, GetRandomSk2()}}));
}

void AI5024::OnInit() {
  const AIProperty5024& p = Property();
  AddAction(Seq("finalSeq", {GetMove("AIMoveFollowWithDistanceOrTime", {p.nearDis, p.moveTime, true}),
                             Pick("actionchooser1", {{60, Slot(1, 2)}, {20, Slot(3, 1)}, {20, Slot(2, 3)}})}));
}

// Takes the attack builders of AI5024 but not its patterns, so the run count plays no part in this
// list.
void AI5038::OnInit() {
  AddAction(Seq("finalSeq", {Once({GetActionWait("", 0.5f)}), Attack2_5(), GetMove("AIMove1065", {1000, -1})}));
}

// ---- AI5025 ----------------------------------------------------------------------------------

void AI5025::OnInitOnce() {
  AIBase::OnInitOnce();
  AddAction(GetActionWait("", 0.5f));
  // Gives 0 or 1, which decides whether skill_1 or skill_2 opens. It must be set before OnInit
  // builds the list, because PickSkill reads it there.
  skillIndex = GameLogic::Random(0, 2);
}

// The index advances when an action is built, not when it is played, so the order of the calls
// fixes the order of the attacks.
AIBase::ActionPtr AI5025::PickSkill() {
  const AIProperty5025& p = Property();
  const int32_t id = skillIndex % 2 == 0 ? p.skill_1 : p.skill_2;
  ++skillIndex;
  return GetActionAttack(id, true);
}

void AI5025::OnInit() {
  const AIProperty5025& p = Property();
  // With an index of 1 the first call takes skill_2, the second takes skill_1 and the index ends
  // at 3. Two picks per build keep its parity, so a rebuilt list opens with the same skill.
  Ptr first = PickSkill();
  Ptr second = PickSkill();
  AddAction(Seq("finalSeq", {first, GetMove("AIMoveRandom", {0.5f, -1}), second, GetMove("AIMoveRandom", {0.5f, -1}),
                             Seq("", {GetActionAttack(p.skill_3, true), GetActionAttack(p.skill_4, true)})}));
}

// ---- AI5026 ----------------------------------------------------------------------------------

AIBase::ActionPtr AI5026::SkillOne() {
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  const int32_t id = Property().skill1;
  for (int ring = 0; ring < 4; ++ring) {
    // ring is captured by value because the delegate runs after this loop has ended. All four
    // attacks share the one field sk1_currentDis, so each distance must be written directly before
    // its own attack.
    s->AddAction(GetActionDelegate([this, ring] {
      AIProperty5026& p = Property();
      const float distances[] = {p.sk1_dis1, p.sk1_dis2, p.sk1_dis3, p.sk1_dis4};
      p.sk1_currentDis = distances[ring];
    }));
    s->AddAction(GetActionAttack(id, true));
  }
  return s;
}

// Holds the aim at 270 degrees for five attacks. The angle is set before turning is locked, and
// both delegates do nothing when there is no aim control.
AIBase::ActionPtr AI5026::SkillThree() {
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  s->AddAction(GetActionDelegate([this] {
    if (AttackControl* aim = Aim()) {
      aim->SetRotate(270);
      aim->SetCanRotate(false);
    }
  }));
  for (int i = 0; i < 5; ++i) s->AddAction(GetActionAttack(Property().skill3, false));
  // Gives turning back; without this step the aim would stay locked for the attacks and moves that
  // follow.
  s->AddAction(GetActionDelegate([this] {
    if (AttackControl* aim = Aim()) aim->SetCanRotate(true);
  }));
  return s;
}

void AI5026::OnInit() {
  // Makes a new move action for each place in the lists, so no two places share one object.
  auto wander = [this] { return GetMove("AIMoveRandomMultipleWay", {1, -1, 1}); };
  const int32_t two = Property().skill2;
  AddAction(Once({GetActionWait("", 0.5f), SkillOne(), wander(), SkillThree(), wander()}));
  // The weights are equal, so each pair has one chance in three. The opening above runs once, and
  // later laps consist of one of these pairs and a wander.
  AddAction(Pick("actionchooser1", {{10, Seq("", {GetActionAttack(two, true), SkillOne()})},
                                    {10, Seq("", {GetActionAttack(two, true), SkillThree()})},
                                    {10, Seq("", {SkillThree(), SkillOne()})}}));
  AddAction(wander());
}

void AI5026::OnUpdate(float delta) {
  AIBase::OnUpdate(delta);
  // A dead boss neither advances the timer nor drops another hazard.
  if (m_Entity == nullptr || m_Entity->GetIsDead()) return;
  sk4Timer += delta;
  if (sk4Timer > Property().sk4_freq) FireHazard();
}

void AI5026::FireHazard() {
  // Reset before the checks, so a try that finds no target or no room waits a full period again
  // instead of retrying on every update.
  sk4Timer = 0;
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  MapCreator* map = RoomMap();
  if (target == nullptr || map == nullptr) return;
  const engine::Vector3 aim = target->position();
  const engine::Vector3 at = map->GetRandomPositionInsideRoom(aim, 5, 0, true);
  // The heading in degrees from the hazard to the target, with 0 along +z: a target 3 units away
  // along +x gives atan2(3, 0), which is 90.
  const float h = std::atan2(aim.x - at.x, aim.z - at.z) * 57.29578f;
  BulletBase* bullet = BulletPools::Bullet().CreateBullet(m_Entity, 5417, at, h);
  if (bullet != nullptr && bullet->gameObject() != nullptr) {
    // The animator may sit on a child object, so the search includes the children; a bullet
    // without one keeps its default animation.
    if (auto* animator = bullet->gameObject()->GetComponentInChildren<engine::Animator>()) animator->Play("Attack02");
  }
  // Uses the same place and heading as the bullet, and is created even if no bullet came back.
  BulletHelper::CreateBulletFxWithRotation(m_Entity, 6100012, at, engine::Quaternion::Euler(0, h, 0));
}

AI_REGISTER(AI5024, "AI5024")
AI_REGISTER(AI5025, "AI5025")
AI_REGISTER(AI5026, "AI5026")
AI_REGISTER(AI5038, "AI5038")
