// The action lists and hooks of AI5027 and AI5028.
#include "ai/bosses/AIBosses5027To5028.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AttackControl.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5027;
using AIProperties::Comps::AIProperty5028;
using bosskit::AliveOnly;
using bosskit::Face;
using bosskit::If;
using bosskit::Once;
using bosskit::Pick;
using bosskit::Seq;
using bosskit::Speeds;
using bosskit::TurnFree;
using bosskit::TurnLock;

namespace {

// Multiplying turns degrees into radians, and dividing, as S2 does, turns radians into degrees.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Drops the height and scales the rest to length 1: (3, 5, 4) becomes (0.6, 0, 0.8). A vector with
// no horizontal part gives zero instead of a division by zero.
engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0;
  const float len = std::sqrt(v.x * v.x + v.z * v.z);
  return len > 0 ? engine::Vector3(v.x / len, 0, v.z / len) : engine::Vector3();
}

}  // namespace

// ---- AI5027 ----------------------------------------------------------------------------------

AIBase::ActionPtr AI5027::Bracketed(int32_t weapon) {
  // Raises both speeds for one attack and takes the same amount back, so that repeated attacks do
  // not pile up the change.
  return Seq("", {Speeds(*this, 3, 3), GetActionAttack(weapon, true), Speeds(*this, -3, -3)});
}

AIBase::ActionPtr AI5027::Wander(float seconds) { return GetMove("AIMoveRandomMultipleWay", {seconds, -1, 1}); }

AIBase::ActionPtr AI5027::S1(int32_t n) {
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  for (int32_t i = 0; i < n; ++i) s->AddAction(Bracketed(5405));
  return s;
}

// The direction is taken once, before skill2_1. Turning is locked between the two attacks, so
// skill2_2 keeps the facing that the boss has by then, and it is freed again at the end.
AIBase::ActionPtr AI5027::S2() {
  const AIProperty5027& p = Property();
  return Seq(
      "", {GetActionDelegate([this] {
             EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
             // Without a target the earlier direction and facing stay in force, and both attacks
             // still run.
             if (target == nullptr) return;
             const engine::Vector3 dir = Flat(target->position() - m_Entity->position());
             Property().skillOneDir = dir;
             Face(*this, std::atan2(dir.x, dir.z) / kDegToRad);
           }),
           GetActionAttack(p.skill2_1, false), TurnLock(*this), GetActionAttack(p.skill2_2, false), TurnFree(*this)});
}

// Each of the five attacks has its own pair of speed steps, so the speeds drop back between them.
AIBase::ActionPtr AI5027::S3() {
  auto s = std::make_shared<ActionSequence>("", ClockOf());
  for (int i = 0; i < 5; ++i) s->AddAction(Bracketed(Property().skill_3));
  return s;
}

AIBase::ActionPtr AI5027::S4() { return Bracketed(Property().skill_4); }

AIBase::ActionPtr AI5027::Q1() {
  return Seq("", {S1(2), AliveOnly(*this, Pick("", {{50, S2()}, {50, S3()}})), Wander(1.5f)});
}

// The three weights are relative and equal, giving each skill one chance in three.
AIBase::ActionPtr AI5027::Q2() {
  return Seq("", {S1(3), AliveOnly(*this, Pick("", {{20, S2()}, {20, S3()}, {20, S4()}})), Wander(1.5f)});
}

// The low-health lap: two skill_4 attacks with short wanders come before the choice, which can
// bring five 5405 attacks in a row.
AIBase::ActionPtr AI5027::Q3() {
  return Seq("", {S4(), Wander(0.5f), S4(), Wander(0.5f), AliveOnly(*this, Pick("", {{50, S1(5)}, {50, S3()}})),
                  Wander(1.5f)});
}

void AI5027::OnInit() {
  // Missing data reads as full health here, which selects Q1. The tests below copy this lambda,
  // since they run after OnInit has returned.
  auto share = [this] {
    return m_Entity != nullptr && m_Entity->m_EntityData ? m_Entity->m_EntityData->GetHPPercent() : 1.0f;
  };
  AddAction(Once({GetActionWait("", 0.5f)}));
  // Above 0.8 runs Q1, above 0.5 and up to 0.8 runs Q2, and the rest runs Q3. A share of exactly
  // 0.8 therefore gives Q2 and exactly 0.5 gives Q3.
  AddAction(If(
      "", [share] { return share() > 0.8f; }, Q1(),
      If(
          "", [share] { return share() > 0.5f; }, Q2(), Q3())));
}

// ---- AI5028 ----------------------------------------------------------------------------------

bool AI5028::Hazard::Live() const {
  // A reference alone is not enough, as the bullet object can be used again for another shot. The
  // id noted at creation must still match for the hazard to count as this boss's.
  const BulletBase* b = bullet.Get();
  return b != nullptr && b->GetInit() && b->bulletids == shot;
}

int32_t AI5028::LiveCount(const std::vector<Hazard>& list) {
  return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const Hazard& h) { return h.Live(); }));
}

void AI5028::Clear(std::vector<Hazard>& list) {
  // Only the hazards this boss laid that still fly: a bullet that ended by
  // itself may already be another shooter's.
  for (const Hazard& h : list)
    if (h.Live()) h.bullet.Get()->BulletDestroy();
  list.clear();
}

// Drops ended hazards before adding, so the list does not grow with every shot. A null bullet adds
// nothing, but the clean-up still happens.
void AI5028::Keep(std::vector<Hazard>& list, BulletBase* bullet) {
  std::erase_if(list, [](const Hazard& h) { return !h.Live(); });
  if (bullet != nullptr) list.push_back({engine::Ref<BulletBase>(bullet), bullet->bulletids});
}

// Sets the colour state that the attacks and the timed hazard read, so a change of band takes
// effect when a hit is reported.
void AI5028::OnHitted() {
  AIProperty5028& p = Property();
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  const EntityData& d = *m_Entity->m_EntityData;
  // A MaxHP of 0 counts as full health and avoids the division.
  const float x = d.MaxHP > 0 ? static_cast<float>(d.CurrentHP) / static_cast<float>(d.MaxHP) : 1.0f;
  // Blue holds from 0.75 up and again above 0.25 up to 0.5. With a MaxHP of 100, health of 80 is
  // blue, 60 is not, 50 is blue and 25 is not. IsTestOpen turns blue off at any health.
  p.IsBlue = !p.IsTestOpen && (x >= 0.75f || (x > 0.25f && x <= 0.5f));
}

void AI5028::ShowFoot(bool blue, bool show) {
  // A reference to the member, so an effect created below is stored there and reused by later
  // calls.
  engine::Ref<engine::GameObject>& slot = blue ? skillBlueFootEffect : skillGreenFootEffect;
  if (slot.Get() == nullptr) {
    // Hiding an effect that does not exist must not create it.
    if (!show || m_Entity == nullptr) return;
    slot = m_Entity->PlayEffect(blue ? 6410000 : 6410001);
    engine::GameObject* fx = slot.Get();
    if (fx == nullptr) return;
    BodyMaskBase* body = m_Entity->m_Body.Get();
    // Without a body the effect hangs on the boss's own transform. If no transform is found at
    // all, it is still shown, just not attached.
    engine::Transform* foot = body != nullptr ? body->FootMask() : m_Entity->transform();
    if (foot != nullptr) {
      fx->transform()->SetParent(foot, false);
      fx->transform()->SetLocalPosition(engine::Vector3());
    }
  }
  if (engine::GameObject* fx = slot.Get()) fx->SetActive(show);
}

void AI5028::ComputeFlyPoints() {
  AIProperty5028& p = Property();
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  // Without a target the points of the last computation remain in use.
  if (target == nullptr) return;
  const engine::Vector3 at = target->position();
  const engine::Vector3 back = Flat(m_Entity->position() - at);
  const float a = GameLogic::Random(-20.0f, 20.0f) * kDegToRad;
  // Turns the unit direction from the target to the boss around the vertical axis by up to 20
  // degrees either way. For a boss at (10, 0, 0), a target at the origin and a = 20 degrees this
  // gives about (0.94, 0, -0.34).
  const engine::Vector3 turned(back.x * std::cos(a) + back.z * std::sin(a), 0,
                               -back.x * std::sin(a) + back.z * std::cos(a));
  p.sk1_flyPoint1 = at;
  // The second point lies one unit from the target, on the boss's side of it.
  p.sk1_flyPoint2 = at + turned;
}

// The colour is tested afresh for the effect, the attack and the clean-up, because a hit may
// change it in between. For that reason both branches of the last step hide both effects.
AIBase::ActionPtr AI5028::Charge() {
  const AIProperty5028& p = Property();
  auto blue = [this] { return Property().IsBlue; };
  return Seq("", {TurnLock(*this),
                  If("", blue, GetActionDelegate([this] { ShowFoot(true, true); }),
                     GetActionDelegate([this] { ShowFoot(false, true); })),
                  If("", blue, GetActionAttack(p.skill1_1, false), GetActionAttack(p.skill1_2, false)), TurnFree(*this),
                  If("", blue, GetActionDelegate([this] {
                       ShowFoot(true, false);
                       ShowFoot(false, false);
                     }),
                     GetActionDelegate([this] {
                       ShowFoot(false, false);
                       ShowFoot(true, false);
                     }))});
}

AIBase::ActionPtr AI5028::SkillOne() {
  auto set = [this](bool compute, bool first, float spin) {
    return GetActionDelegate([this, compute, first, spin] {
      // The points must be computed before one is copied below, or the charge would use those of
      // an earlier round.
      if (compute) ComputeFlyPoints();
      AIProperty5028& p = Property();
      p.sk1_curFlyPoint = first ? p.sk1_flyPoint1 : p.sk1_flyPoint2;
      p.curRotateSpeed = spin * p.rotateSpeed;
    });
  };
  // Charges 1 and 3 aim at a newly measured target position, while 2 and 4 use the second point of
  // the same measurement. With a rotateSpeed of 100 the spins are 100, -100, 200 and -200.
  return Seq("", {set(true, true, 1), Charge(), set(false, false, -1), Charge(), set(true, true, 2), Charge(),
                  set(false, false, -2), Charge()});
}

AIBase::ActionPtr AI5028::SkillTwo() {
  const AIProperty5028& p = Property();
  return If(
      "", [this] { return Property().IsBlue; }, GetActionAttack(p.skill2_1, true), GetActionAttack(p.skill2_2, true));
}

void AI5028::OnInit() {
  // The flag keeps a repeated OnInit from adding the handler a second time.
  if (m_Entity != nullptr && !subscribed_) {
    m_Entity->Event_OnHitted.Add({this, &AI5028::OnHitted});
    subscribed_ = true;
  }
  AddAction(Seq("", {GetActionWait("", 0.5f), SkillTwo(), SkillOne()}));
}

void AI5028::OnAIDeInit() {
  if (subscribed_ && m_Entity != nullptr) m_Entity->Event_OnHitted.Remove({this, &AI5028::OnHitted});
  // Cleared even when the entity is gone, so a later OnInit can subscribe again.
  subscribed_ = false;
}

void AI5028::OnUpdate(float delta) {
  AIBase::OnUpdate(delta);
  if (m_Entity == nullptr || m_Entity->GetIsDead()) return;
  sk3Timer += delta;
  if (sk3Timer > Property().sk3_freq) FireHazard();
}

void AI5028::FireHazard() {
  // Restarts the period before the checks, so a call without a room also waits the full time.
  sk3Timer = 0;
  MapCreator* map = RoomMap();
  if (map == nullptr || m_Entity == nullptr) return;
  // The survivor form builds no list: its hazards are all it does.
  MarkActed();
  if (Property().IsBlue) {
    const std::vector<engine::Vector3> points = map->GetRandomPositionsInsideRoom(1);
    // With no free point the hazard falls back to the boss's own position; the other branch does
    // the same when there is no target.
    engine::Vector3 at = points.empty() ? m_Entity->position() : points.front();
    at.y = 1.5f;
    Keep(blueList, BulletPools::Bullet().CreateBullet(m_Entity, 5424, at, 0));
    // Hazards of the other colour go when the next one is laid, not at the hit that changed the
    // colour, so they can outlast the change by up to one period.
    Clear(redList);
  } else {
    EntityBase* target = m_Entity->m_HatredTarget();
    engine::Vector3 at =
        map->GetRandomPositionInsideRoom(target != nullptr ? target->position() : m_Entity->position(), 5, 0, true);
    at.y = 1.0f;
    Keep(redList, BulletPools::Bullet().CreateBullet(m_Entity, 5521, at, 0));
    Clear(blueList);
  }
}

AI_REGISTER(AI5027, "AI5027")
AI_REGISTER(AI5028, "AI5028")
