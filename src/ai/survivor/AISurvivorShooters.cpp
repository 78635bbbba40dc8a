// The lists and timers of the survivor ranged and skill soldiers.
#include "ai/survivor/AISurvivorShooters.h"

#include <cmath>

#include "ai/SurvivorPatterns.h"
#include "ai/bosses/BossKit.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "maps/MapCreator.h"
#include "tables/Character_Char.h"
#include "weapons/BulletHelper.h"

using BodyPoint = SurvivorPatterns::BodyPoint;
using bosskit::If;
using bosskit::Seq;

namespace {

int32_t OwnWeapon(const AIBase& ai) {
  const EntityBase* e = ai.GetEntity();
  return e != nullptr && e->m_Data != nullptr ? e->m_Data->WeaponID : 0;
}

AIBase::ActionPtr Crowd(AIBase& ai, float duration, float stop) {
  return ai.GetMove("AIMoveInSurvivorBase", {duration, stop});
}

AIBase::ActionPtr Aimed(AIBase& ai, int32_t bulletId, BodyPoint from) {
  return ai.GetActionDelegate([&ai, bulletId, from] { SurvivorPatterns::AimedShot(ai.GetEntity(), bulletId, from); });
}

bool HeroNearWall(float radius) {
  EntityManager* manager = EntityManager::Current();
  return manager != nullptr && manager->IsHearNearWall(radius);
}

// The dash of the dashers: none while the hero stands near the border.
AIBase::ActionPtr BorderDash(AIBase& ai, float speed) {
  return ai.GetActionDelegate([&ai, speed] {
    if (!HeroNearWall(12)) SurvivorPatterns::SprintStrike(ai.GetEntity(), BodyPoint::FirstBullet, speed);
  });
}

}  // namespace

void AISurvivor3505::OnInit() {
  AddAction(WaitAtStart());
  AddAction(Seq("", {Aimed(*this, OwnWeapon(*this), BodyPoint::Position), GetActionWait("", 3.0f)}));
}

void AISurvivor3506::OnInit() {
  AddAction(WaitAtStart());
  AddAction(Seq("", {Crowd(*this, time(), -1), BorderDash(*this, 12), GetActionWait("", 2.0f)}));
}

float AISurvivor3519::time() const { return GameLogic::Random(3.5f, 5.0f); }

void AISurvivor3507::OnInit() {
  const int32_t bullet = OwnWeapon(*this);
  const float t1 = GameLogic::Random(0.1f, 0.2f), t2 = GameLogic::Random(0.1f, 0.2f),
              t3 = GameLogic::Random(0.1f, 0.2f);
  AddAction(WaitAtStart());
  AddAction(Seq("", {Aimed(*this, bullet, BodyPoint::Position), GetActionWait("", t1),
                     Aimed(*this, bullet, BodyPoint::Position), GetActionWait("", t2),
                     Aimed(*this, bullet, BodyPoint::Position), GetActionWait("", t3), GetActionWait("", 4.0f)}));
}

void AISurvivor3508::OnInit() {
  attackFreq = GameLogic::Random(5.5f, 6.5f);
  AddAction(WaitAtStart());
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, minDis); },
      GetMove("AIMoveInSurvivorKeepAway", {3.0f, maxDis, -1.0f}), Crowd(*this, 0.5f, -1)));
}

void AISurvivor3508::OnUpdate(float delta) {
  AIBase::OnUpdate(delta);
  attackTimer += delta;
  if (attackTimer > attackFreq) {
    SurvivorPatterns::AimedShot(m_Entity, OwnWeapon(*this), BodyPoint::Position);
    attackTimer = 0;
    attackFreq = GameLogic::Random(3.5f, 4.5f);
  }
}

void AISurvivor3511::OnInit() {
  AddAction(WaitAtStart());
  AddAction(Seq("", {Crowd(*this, 5, -1), Aimed(*this, 1003, BodyPoint::Position)}));
}

void AISurvivor3512::OnInit() {
  AddAction(WaitAtStart());
  AddAction(Seq("", {Crowd(*this, 5, -1), Aimed(*this, 1225, BodyPoint::Position)}));
}

void AISurvivor3517::OnInit() {
  AddAction(WaitAtStart());
  AddAction(Seq("", {Crowd(*this, 5, -1),
                     GetActionDelegate([this] { SurvivorPatterns::SprintStrike(m_Entity, BodyPoint::LeftBullet, 12); }),
                     GetActionWait("", 2.0f)}));
}

bool AISurvivor3525::CheckIsInCD() {
  const bool was = isInCD;
  isInCD = !isInCD;
  return !was;
}

void AISurvivor3525::Summon() {
  if (bosskit::Hero() == nullptr) return;
  MapCreator* map = RoomMap();
  if (map == nullptr) return;
  for (int i = 0; i < 6; ++i) {
    const std::vector<engine::Vector3> points =
        map->GetRandomPointsInRectangleForSurvivor(1, 6, 0, 0, 0, 0, engine::Vector3(), nullptr, true);
    if (!points.empty()) SurvivorPatterns::SpawnMonster(3402, points.front());
  }
}

void AISurvivor3525::OnInit() {
  AddAction(WaitAtStart());
  // Building the summon step sets the flag, so the first lap within reach
  // summons.
  ActionPtr summon = GetActionDelegate([this] { Summon(); });
  isInCD = true;
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, distance); },
      If(
          "", [this] { return CheckIsInCD(); }, Crowd(*this, 5, -1), summon),
      Crowd(*this, 5, -1)));
}

void AISurvivor3526::OnInit() {
  SurvivorPatterns::AnimationMark(m_Entity, false);
  AddAction(WaitAtStart());
  AddAction(Seq("", {Crowd(*this, time(), -1), BorderDash(*this, 30), GetActionWait("", 0.2f)}));
}

void AISurvivor3527::OnInit() {
  if (m_Entity != nullptr) m_Entity->IsSurvivorAnimation = true;
  SurvivorPatterns::AnimationMark(m_Entity, false);
  AddAction(WaitAtStart());
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, distance); },
      If(
          "", [this] { return isInCD; }, Seq("", {GetActionDelegate([this] { isInCD = false; }), Crowd(*this, 5, -1)}),
          Seq("", {GetActionDelegate([this] { isInCD = true; }), GetActionAttack(Skill(), true)})),
      Crowd(*this, 5, -1)));
}

void AISurvivor3521::Warn() {
  EntityBase* hero = bosskit::Hero();
  if (hero == nullptr || m_Entity == nullptr) return;
  const engine::Vector3 d = hero->position() - m_Entity->position();
  angle = std::atan2(d.x, d.z) * 57.29578f;
  bosskit::Face(*this, angle);
  for (float side : {-22.5f, 22.5f})
    BulletHelper::CreateTipRedAdjustableLine(m_Entity, m_Entity->position(), 10, angle + side, 1.5f, 1, 2, 0);
}

void AISurvivor3521::Fire() {
  if (m_Entity == nullptr) return;
  GameLogic::PlayEffect(6000122, m_Entity->position() + engine::Vector3(0, 1, 0));
  for (float side : {-22.5f, 22.5f})
    SurvivorPatterns::DroppedBullet(m_Entity, 5450, m_Entity->position(), angle + side);
}

void AISurvivor3521::OnInit() {
  auto dash = [this] {
    return Seq("", {GetActionDelegate([this] { SurvivorPatterns::SprintStrike(m_Entity, BodyPoint::FirstBullet, 12); }),
                    GetActionWait("", 2.0f)});
  };
  AddAction(WaitAtStart());
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, distance); },
      Seq("", {dash(),
               Seq("", {GetActionDelegate([this] { Warn(); }), GetActionWait("", 0.5f),
                        GetActionDelegate([this] { Fire(); }), GetActionWait("", 2.0f)}),
               dash(), Crowd(*this, attack2Freq, -1)}),
      Crowd(*this, -1, distance)));
}

class AISurvivor3402 : public AISurvivor3506 {};
class AISurvivor3410 : public AISurvivor3506 {};
class AISurvivor3420 : public AISurvivor3506 {};
class AISurvivor3516 : public AISurvivor3519 {};

AI_REGISTER(AISurvivor3505, "AISurvivor3505")
AI_REGISTER(AISurvivor3506, "AISurvivor3506")
AI_REGISTER(AISurvivor3402, "AISurvivor3402")
AI_REGISTER(AISurvivor3410, "AISurvivor3410")
AI_REGISTER(AISurvivor3420, "AISurvivor3420")
AI_REGISTER(AISurvivor3519, "AISurvivor3519")
AI_REGISTER(AISurvivor3516, "AISurvivor3516")
AI_REGISTER(AISurvivor3507, "AISurvivor3507")
AI_REGISTER(AISurvivor3508, "AISurvivor3508")
AI_REGISTER(AISurvivor3511, "AISurvivor3511")
AI_REGISTER(AISurvivor3512, "AISurvivor3512")
AI_REGISTER(AISurvivor3517, "AISurvivor3517")
AI_REGISTER(AISurvivor3525, "AISurvivor3525")
AI_REGISTER(AISurvivor3526, "AISurvivor3526")
AI_REGISTER(AISurvivor3527, "AISurvivor3527")
AI_REGISTER(AISurvivor3529, "AISurvivor3529")
AI_REGISTER(AISurvivor3521, "AISurvivor3521")
