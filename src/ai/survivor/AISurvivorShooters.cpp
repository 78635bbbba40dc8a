// The lists and timers of the survivor ranged and skill soldiers.
#include "ai/survivor/AISurvivorShooters.h"

#include <algorithm>
#include <cmath>

#include "ai/SurvivorPatterns.h"
#include "ai/bosses/BossKit.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "tables/Character_Char.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/RedLineCtrl.h"

using BodyPoint = SurvivorPatterns::BodyPoint;
using bosskit::If;
using bosskit::Seq;

namespace {

// Gives 0 without an entity or a table row. 3505 and 3507 take the id once, when their list is
// built, while 3508 asks again at each shot.
int32_t AISurvivorShootersOwnWeapon(const AIBase& ai) {
  const EntityBase* e = ai.GetEntity();
  return e != nullptr && e->m_Data != nullptr ? e->m_Data->WeaponID : 0;
}

// A duration of -1 means no time limit and a stop of -1 means no stop distance. {5, -1} walks for
// 5 s however near the hero is; {-1, 12} walks until it is within 12.
AIBase::ActionPtr Crowd(AIBase& ai, float duration, float stop) {
  return ai.GetMove("AIMoveInSurvivorBase", {duration, stop});
}

// The bullet id and the muzzle are fixed when the list is built, but the entity is fetched when
// the step runs. The delegate holds the AI by reference, so the list must not outlive it.
AIBase::ActionPtr Aimed(AIBase& ai, int32_t bulletId, BodyPoint from) {
  return ai.GetActionDelegate([&ai, bulletId, from] { SurvivorPatterns::AimedShot(ai.GetEntity(), bulletId, from); });
}

// Without an entity manager the answer is false, so the dash goes ahead.
bool HeroNearWall(float radius) {
  EntityManager* manager = EntityManager::Current();
  return manager != nullptr && manager->IsHearNearWall(radius);
}

// The dash of the dashers: none while the hero stands near the border.
AIBase::ActionPtr BorderDash(AIBase& ai, float speed) {
  return ai.GetActionDelegate([&ai, speed] {
    // The border is tested as the step runs, not when the list is built. If the dash is left out,
    // the wait behind it still passes, so the lap keeps its rhythm and the monster just stands for
    // that time.
    if (!HeroNearWall(12)) SurvivorPatterns::SprintStrike(ai.GetEntity(), BodyPoint::FirstBullet, speed);
  });
}

}  // namespace

void AISurvivor3505::OnInit() {
  AddAction(WaitAtStart());
  // The list holds no move at all: this form stays where it is and fires every 3 s.
  AddAction(Seq("", {Aimed(*this, AISurvivorShootersOwnWeapon(*this), BodyPoint::Position), GetActionWait("", 3.0f)}));
}

void AISurvivor3506::OnInit() {
  AddAction(WaitAtStart());
  // time() is called once, while the list is built, so a monster keeps the same chase length in
  // every lap, while two monsters can differ.
  AddAction(Seq("", {Crowd(*this, time(), -1), BorderDash(*this, 12), GetActionWait("", 2.0f)}));
}

// Each call draws anew, so a caller that needs one steady value must keep the result.
float AISurvivor3519::time() const { return GameLogic::Random(3.5f, 5.0f); }

void AISurvivor3507::OnInit() {
  const int32_t bullet = AISurvivorShootersOwnWeapon(*this);
  // Drawn once per monster, so all its bursts share one rhythm. After the third shot t3 and the 4
  // s add up to 4.1 to 4.2 s, and a whole lap takes 4.3 to 4.6 s.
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
  // The list only moves the monster; the shots come from OnUpdate. The chase lasts just 0.5 s so
  // that the distance is tested again soon and the retreat starts shortly after the hero comes
  // within minDis.
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, minDis); },
      GetMove("AIMoveInSurvivorKeepAway", {3.0f, maxDis, -1.0f}), Crowd(*this, 0.5f, -1)));
}

// Fires beside the action list, so moving does not hold up a shot. The first interval, 5.5 to 6.5,
// is set in OnInit; later ones are shorter. The timer restarts from 0, so any overshoot is
// dropped: with an interval of 4.0 and steps of 0.3 the shot falls at 4.2, and the next count
// starts from there.
void AISurvivor3508::OnUpdate(float delta) {
  AIBase::OnUpdate(delta);
  attackTimer += delta;
  if (attackTimer > attackFreq) {
    SurvivorPatterns::AimedShot(m_Entity, AISurvivorShootersOwnWeapon(*this), BodyPoint::Position);
    attackTimer = 0;
    attackFreq = GameLogic::Random(3.5f, 4.5f);
  }
}

void AISurvivor3511::OnInit() {
  AddAction(WaitAtStart());
  // No wait follows the shot, because the next 5 s of chasing are the pause between two shots.
  AddAction(Seq("", {Crowd(*this, 5, -1), Aimed(*this, 1003, BodyPoint::Position)}));
}

void AISurvivor3512::OnInit() {
  AddAction(WaitAtStart());
  AddAction(Seq("", {Crowd(*this, 5, -1), Aimed(*this, 1225, BodyPoint::Position)}));
}

void AISurvivor3517::OnInit() {
  AddAction(WaitAtStart());
  // This dash does not ask about the border, unlike the one in 3506, and it strikes from the
  // left-bullet point.
  AddAction(Seq("", {Crowd(*this, 5, -1),
                     GetActionDelegate([this] { SurvivorPatterns::SprintStrike(m_Entity, BodyPoint::LeftBullet, 12); }),
                     GetActionWait("", 2.0f)}));
}

// A test that also flips the flag: it returns the new value, so calls give false, true, false and
// so on from a flag that starts true. It must run only once per lap, or the turns of summoning and
// chasing get out of step.
bool AISurvivor3525::CheckIsInCD() {
  const bool was = isInCD;
  isInCD = !isInCD;
  return !was;
}

void AISurvivor3525::Summon() {
  if (bosskit::Hero() == nullptr) return;
  MapCreator* map = RoomMap();
  if (map == nullptr) return;
  // Asks for one point at a time, so a failed search costs one monster and not the whole wave. The
  // summoned 3402 is a dasher, registered below with the list of 3506.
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
  // Within reach the laps take turns: summon, chase for 5 s, summon. Out of reach the inner test
  // does not run, so the flag waits unchanged until the hero is near again.
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, distance); },
      If(
          "", [this] { return CheckIsInCD(); }, Crowd(*this, 5, -1), summon),
      Crowd(*this, 5, -1)));
}

// Same shape as 3506, but with a dash speed of 30 in place of 12 and a rest of 0.2 s in place of
// 2, so it goes almost straight from a dash into the next chase.
void AISurvivor3526::OnInit() {
  SurvivorPatterns::AnimationMark(m_Entity, false);
  AddAction(WaitAtStart());
  AddAction(Seq("", {Crowd(*this, time(), -1), BorderDash(*this, 30), GetActionWait("", 0.2f)}));
}

void AISurvivor3527::OnInit() {
  if (m_Entity != nullptr) m_Entity->IsSurvivorAnimation = true;
  SurvivorPatterns::AnimationMark(m_Entity, false);
  AddAction(WaitAtStart());
  // Here the test only reads the flag, and the chosen branch flips it as its first step, unlike
  // CheckIsInCD in 3525. An attack sets it, so the next lap within reach is a 5 s chase, which
  // clears it again.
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
  // Yaw in degrees, measured from +z towards +x, hence x before z. A hero 3 along x and 3 along z
  // gives 45, so the two lines lie at 22.5 and 67.5. The member keeps the value for Fire.
  angle = std::atan2(d.x, d.z) * 57.29578f;
  bosskit::Face(*this, angle);
  for (float side : {-22.5f, 22.5f})
    BulletHelper::CreateTipRedAdjustableLine(m_Entity, m_Entity->position(), 10, angle + side, 1.5f, 1, 2, 0);
}

// Uses the angle stored by Warn and does not look at the hero again, so the bullets follow the
// lines shown 0.5 s before, even if the hero has moved on.
void AISurvivor3521::Fire() {
  if (m_Entity == nullptr) return;
  GameLogic::PlayEffect(6000122, m_Entity->position() + engine::Vector3(0, 1, 0));
  for (float side : {-22.5f, 22.5f})
    SurvivorPatterns::DroppedBullet(m_Entity, 5450, m_Entity->position(), angle + side);
}

void AISurvivor3521::OnInit() {
  // Builds a new sequence on each call, so the two dashes of a lap do not share one action object
  // and its progress.
  auto dash = [this] {
    return Seq("", {GetActionDelegate([this] { SurvivorPatterns::SprintStrike(m_Entity, BodyPoint::FirstBullet, 12); }),
                    GetActionWait("", 2.0f)});
  };
  AddAction(WaitAtStart());
  // Within reach a lap is a dash with 2 s of rest, 0.5 s of warning, the shots with 2 s of rest,
  // and a second dash with 2 s: 6.5 s in waits before the chase of attack2Freq. Farther off it
  // closes in until it stands at distance.
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, distance); },
      Seq("", {dash(),
               Seq("", {GetActionDelegate([this] { Warn(); }), GetActionWait("", 0.5f),
                        GetActionDelegate([this] { Fire(); }), GetActionWait("", 2.0f)}),
               dash(), Crowd(*this, attack2Freq, -1)}),
      Crowd(*this, -1, distance)));
}

// ---- Ranged soldiers that keep their distance ---------------------------------------------

AIBase::ActionPtr AISurvivor3509::FollowAlways() {
  // The stamp is written before the chase starts. A positive value tells the next attack lap that
  // the monster has just come from following.
  return Seq("", {GetActionDelegate([this] { followTimestamp = Zek::Util::Updater::AliveTime(); }),
                  Crowd(*this, -1, distance)});
}

AIBase::ActionPtr AISurvivor3509::GetMoveBeforeAttack() {
  const float t = Zek::Util::Updater::AliveTime();
  // The lower limit of 0.1 keeps the duration above zero; a negative one would mean a chase
  // without a time limit. With a stamp of 10 and a time of 11 the range is 1.5 to 2.5; at a time
  // of 20 both ends are 0.1.
  const float d1 =
      GameLogic::Random(std::max(0.1f, followTimestamp - t + 2.5f), std::max(0.1f, followTimestamp - t + 3.5f));
  const float d2 = GameLogic::Random(min, max);
  // The durations were drawn when the list was built, but the choice is made in each lap. The
  // first branch sets the stamp to -1, so later laps take d2 until FollowAlways stamps again.
  return If(
      "", [this] { return followTimestamp > 0; },
      Seq("", {Crowd(*this, d1, -1), GetActionDelegate([this] { followTimestamp = -1; })}), Crowd(*this, d2, -1));
}

void AISurvivor3509::OnInit() {
  AddAction(WaitAtStart());
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, distance); },
      Seq("", {GetMoveBeforeAttack(), Aimed(*this, 5304, BodyPoint::LeftBullet)}), FollowAlways()));
}

void AISurvivor3510::TwinShot() {
  EntityBase* target = SurvivorPatterns::LiveTarget(m_Entity);
  if (target == nullptr) return;
  engine::Vector3 dir = target->position() - m_Entity->position();
  const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
  // Guards the division: a target on the very same spot gives a zero direction instead of a
  // division by zero.
  dir = len > 0 ? dir * (1.0f / len) : engine::Vector3();
  // The aim lies 200 units out on the line through the target. A target at offset (3, 0, 4) has
  // length 5 and direction (0.6, 0, 0.8), so the aim offset is (120, 0, 160). Both hands share it,
  // and at that range their paths run almost side by side.
  const engine::Vector3 aim = m_Entity->position() + dir * 200.0f;
  for (BodyPoint hand : {BodyPoint::LeftWeapon, BodyPoint::RightWeapon})
    BulletPools::Bullet().CreateBulletAdvance(m_Entity, target, 5488, SurvivorPatterns::PointOf(m_Entity, hand), aim,
                                              true);
}

AIBase::ActionPtr AISurvivor3510::MoveAndAttack() {
  // The shot comes first and the move after it serves as the pause. Each call draws its own
  // duration, which then stays for the life of that sequence.
  return Seq("", {GetActionDelegate([this] { TwinShot(); }), Crowd(*this, GameLogic::Random(min, max), -1)});
}

void AISurvivor3510::OnInit() {
  AddAction(WaitAtStart());
  // From beyond maxDis it walks to the middle of the band: with limits of 4 and 10 it stops at 7,
  // so the next test finds it within range and it shoots.
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, maxDis); },
      If(
          "", [this] { return SurvivorPatterns::Within(m_Entity, minDis); }, MoveAndAttack(), MoveAndAttack()),
      Crowd(*this, -1, (minDis + maxDis) / 2)));
}

// Constructor and destructor are defined here, where RedLineCtrl.h is included, because deleting
// the held RedLinesCtrl needs its full type.
AISurvivor3515::AISurvivor3515() = default;
AISurvivor3515::~AISurvivor3515() = default;

void AISurvivor3515::ShowAim() {
  if (m_Entity == nullptr) return;
  // Old lines are shut down before the pointer is replaced, so two sets are never held at once.
  if (mRedLinesCtrl) mRedLinesCtrl->DeInit();
  mRedLinesCtrl = std::make_unique<RedLinesCtrl>();
  mRedLinesCtrl->Init(m_Entity, true, 0, 1, 0);
  // The target's place is stored now, and ShootAim fires at it 0.7 s later. A hero who moves in
  // that time can step out of the shot.
  if (EntityBase* target = SurvivorPatterns::LiveTarget(m_Entity)) pos = target->position();
}

void AISurvivor3515::ShootAim() {
  if (EntityBase* target = SurvivorPatterns::LiveTarget(m_Entity))
    BulletPools::Bullet().CreateBulletAdvance(m_Entity, target, 1048,
                                              SurvivorPatterns::PointOf(m_Entity, BodyPoint::LeftBullet), pos, true);
  // The lines go even when no target was left to shoot at; otherwise they would stay on screen
  // into the following chase.
  if (mRedLinesCtrl) mRedLinesCtrl->DeInit();
  mRedLinesCtrl.reset();
}

AIBase::ActionPtr AISurvivor3515::MoveAndAttack() {
  // The waits make 1.2 s and the chase adds 1 to 3, so a lap takes 2.2 to 4.2 s. The chase length
  // is drawn once per monster.
  return Seq(
      "", {GetActionDelegate([this] { ShowAim(); }), GetActionWait("", 0.7f), GetActionDelegate([this] { ShootAim(); }),
           GetActionWait("", 0.5f), Crowd(*this, GameLogic::Random(1.0f, 3.0f), -1)});
}

void AISurvivor3515::OnInit() {
  AddAction(WaitAtStart());
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, maxDis); },
      If(
          "", [this] { return SurvivorPatterns::Within(m_Entity, minDis); },
          GetMove("AIMoveInSurvivorKeepAway", {(minDis + maxDis) / 2, maxDis, -1.0f}), MoveAndAttack()),
      Crowd(*this, -1, (maxDis + min) / 2)));
}

void AISurvivor3515::OnAIDeInit() {
  // Death can fall between ShowAim and ShootAim, when the lines are still up. They are removed
  // here because ShootAim will then no longer run.
  if (mRedLinesCtrl) mRedLinesCtrl->DeInit();
  mRedLinesCtrl.reset();
  AIBase::OnAIDeInit();
}

void AISurvivor3518::OnInit() {
  AddAction(WaitAtStart());
  // Three zones: under minDis it backs away, up to maxDis it shoots and then moves for a drawn
  // time, and beyond that it closes in. The zone is chosen again at the start of each lap.
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, maxDis); },
      If(
          "", [this] { return SurvivorPatterns::Within(m_Entity, minDis); },
          GetMove("AIMoveInSurvivorKeepAway", {(minDis + maxDis) / 2, maxDis, -1.0f}),
          Seq("", {Aimed(*this, 5321, BodyPoint::LeftBullet), Crowd(*this, GameLogic::Random(min, max), -1)})),
      Crowd(*this, -1, (maxDis + min) / 2)));
}

void AISurvivor3518::OnUpdate(float delta) {
  AIBase::OnUpdate(delta);
  shieldTimer += engine::Time::deltaTime();
  if (shieldTimer > shieldFreq) {
    // The timer restarts even when the shield is still on. A shield lost just after this check is
    // therefore renewed only after another full shieldFreq, and a second one is never laid over
    // the first.
    shieldTimer = 0;
    if (m_Entity != nullptr && !m_Entity->getBuffType(kShieldBuff)) GameLogic::SendBuff(m_Entity, kShieldBuff, {});
  }
}

// ---- The orbiting ring --------------------------------------------------------------------

AISurvivor3520::~AISurvivor3520() {
  // The callbacks of the sequence hold this object, so it must be stopped before the object goes.
  if (seq) seq->Kill();
}

void AISurvivor3520::MoveRing(float distance) {
  for (size_t k = 0; k < _bulletBases.size(); ++k) {
    BulletBase* b = _bulletBases[k].Get();
    // Bullets that hit something have left the ring and may be in use elsewhere, so only children
    // of the ring are moved. Skipped entries stay in the vector, which keeps the index, and with
    // it the direction, of the others. Callers make sure that the parent exists.
    if (b == nullptr || b->transform()->parent() != EncircleBallParent->transform()) continue;
    engine::Tweens::LocalMove(b->transform(), Zek::Util::Utils::GetDirection(static_cast<float>(k) * 90) * distance, 4);
  }
}

// A bullet that has left the ring (it hit something and went back to its
// pool) is not ended again; those still held are taken out of the ring
// first so that the pool gets them back whole.
void AISurvivor3520::EndRing() {
  isRotate = false;
  for (const engine::Ref<BulletBase>& ref : _bulletBases) {
    BulletBase* b = ref.Get();
    if (b == nullptr || EncircleBallParent == nullptr || b->transform()->parent() != EncircleBallParent->transform())
      continue;
    b->transform()->SetParent(nullptr, true);
    b->BulletDestroy();
  }
  // Emptying the vector lets the next ring count its directions from 0 again, and makes a second
  // call, as from OnAIDeInit after a finished ring, do nothing.
  _bulletBases.clear();
}

void AISurvivor3520::Attack01() {
  if (m_Entity == nullptr) return;
  // The parent hangs on the monster, so the ring travels with it. It is made once and used again
  // by later rings, until OnAIDeInit destroys it.
  if (EncircleBallParent == nullptr) {
    EncircleBallParent = engine::GameObject::Create("3520Bullets", m_Entity->transform());
    EncircleBallParent->transform()->SetLocalPosition(engine::Vector3());
  }
  for (int k = 0; k < 4; ++k) {
    BulletBase* b = BulletPools::Bullet().CreateBullet(m_Entity, kRingBullet, engine::Vector3(), 0);
    if (b == nullptr) continue;
    b->transform()->SetParent(EncircleBallParent->transform(), true);
    // Set after the parent, so the offset counts from the monster and replaces the origin at which
    // the bullet was created.
    b->transform()->SetLocalPosition(Zek::Util::Utils::GetDirection(static_cast<float>(k) * 90) * spawnDistance);
    _bulletBases.push_back(engine::Ref<BulletBase>(b));
  }
  // A sequence still running from an earlier ring would otherwise call EndRing in the middle of
  // this one.
  if (seq) seq->Kill();
  seq = engine::Tweens::NewSequence();
  seq->AppendInterval(0.5f);
  seq->AppendCallback([this] {
    if (EncircleBallParent == nullptr) return;
    MoveRing(2 * spawnDistance);
    isRotate = true;
  });
  seq->AppendInterval(5.0f);
  seq->AppendCallback([this] {
    if (EncircleBallParent != nullptr) MoveRing(fadeDistance);
  });
  seq->AppendInterval(4.0f);
  seq->AppendCallback([this] { EndRing(); });
}

void AISurvivor3520::OnInit() {
  AddAction(WaitAtStart());
  // The 12 s chase outlasts the 9.5 s of the ring, so the old bullets are gone 2.5 s before
  // Attack01 runs again.
  AddAction(Seq("", {GetActionDelegate([this] { Attack01(); }), Crowd(*this, 12, -1)}));
}

void AISurvivor3520::OnUpdate(float delta) {
  AIBase::OnUpdate(delta);
  // Turns the parent and not the bullets. Their own moves are local to it, so turning and moving
  // outward add up to a spiral.
  if (isRotate && EncircleBallParent != nullptr)
    EncircleBallParent->transform()->Rotate(engine::Vector3(0, rotateSpeed * delta, 0));
}

void AISurvivor3520::OnAIDeInit() {
  AIBase::OnAIDeInit();
  if (seq) seq->Kill();
  seq.reset();
  // Must come after the sequence is stopped and before the parent is destroyed: bullets still
  // hanging on the parent would be destroyed with it instead of going back to their pool.
  EndRing();
  if (EncircleBallParent != nullptr) engine::Destroy(EncircleBallParent.Get());
  EncircleBallParent = engine::Ref<engine::GameObject>();
}

void AISurvivor3528::OnInit() {
  SurvivorPatterns::AnimationMark(m_Entity, false);
  AISurvivor3520::OnInit();
}

// ---- Area strikes -------------------------------------------------------------------------

AIBase::ActionPtr AISurvivor3522::Rain() {
  // The points are chosen 0.5 s before the strike and kept in a member, so the strike hits the old
  // places and not the hero's new one. A second Rain in the same lap overwrites them only after
  // the first has finished.
  return Seq(
      "", {GetActionDelegate([this] { points = SurvivorPatterns::PointsAroundTarget(m_Entity, bullet2Count, 2, 10); }),
           GetActionWait("", 0.5f),
           GetActionDelegate([this] { SurvivorPatterns::StrikeFromPoints(m_Entity, points, 5447); }),
           GetActionWait("", 0.5f)});
}

void AISurvivor3522::OnInit() {
  AddAction(WaitAtStart());
  // A lap within reach has one rain, then by coin an aimed shot or a second rain, then the chase.
  // The coin is thrown anew in each lap because the test is a function and not a stored value.
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, distance); },
      Seq("",
          {Rain(),
           If(
               "", [] { return SurvivorPatterns::EvenChance(); }, Aimed(*this, 5446, BodyPoint::LeftBullet), Rain()),
           Crowd(*this, attack2Freq, -1)}),
      Crowd(*this, -1, 12)));
}

void AISurvivor3530::OnInit() {
  SurvivorPatterns::AnimationMark(m_Entity, false);
  AISurvivor3522::OnInit();
}

namespace {

// Falls back to the entity's own place and rotation when the model has no first-bullet node. The
// entity must exist; both callers first return when there is no live target.
void CastEffect(EntityBase* e) {
  engine::Transform* node = SurvivorPatterns::Node(e, BodyPoint::FirstBullet);
  const engine::Transform* frame = node != nullptr ? node : e->transform();
  BulletHelper::CreateBulletFxWithRotation(e, AISurvivor3523::kCastEffect, frame->position(), frame->rotation());
}

}  // namespace

void AISurvivor3523::Meteor() {
  if (SurvivorPatterns::LiveTarget(m_Entity) == nullptr) return;
  points = SurvivorPatterns::PointsAroundTarget(m_Entity, attack1Count, 5, attack1Dis);
  // The circles are given 0.8 s and MeteorStrike comes 1 s after this step, on the same stored
  // points.
  for (const engine::Vector3& p : points) BulletHelper::CreateTipRedCircle(m_Entity, p, 5, 0.8f);
  CastEffect(m_Entity);
}

void AISurvivor3523::MeteorStrike() {
  // Looks for the target again, since it may have died in the second since the warning.
  if (SurvivorPatterns::LiveTarget(m_Entity) != nullptr) SurvivorPatterns::StrikeFromPoints(m_Entity, points, atk1);
}

void AISurvivor3523::Cannon() {
  if (SurvivorPatterns::LiveTarget(m_Entity) == nullptr) return;
  SurvivorPatterns::AimedShot(m_Entity, atk2, BodyPoint::Position);
  CastEffect(m_Entity);
}

void AISurvivor3523::OnInit() {
  AddAction(WaitAtStart());
  // The coin decides between a meteor, about 1 s, and a cannon shot with 2 s of rest. The dash and
  // the chase follow in either case, so only the first part of a lap varies.
  AddAction(If(
      "", [this] { return SurvivorPatterns::Within(m_Entity, distance); },
      Seq("",
          {If(
               "", [] { return SurvivorPatterns::EvenChance(); },
               Seq("", {GetActionDelegate([this] { Meteor(); }), GetActionWait("", 1.0f),
                        GetActionDelegate([this] { MeteorStrike(); })}),
               Seq("", {GetActionDelegate([this] { Cannon(); }), GetActionWait("", 2.0f)})),
           Seq("", {GetActionDelegate([this] { SurvivorPatterns::SprintStrike(m_Entity, BodyPoint::FirstBullet, 12); }),
                    GetActionWait("", 2.0f)}),
           Crowd(*this, attack2Freq, -1)}),
      Crowd(*this, -1, 12)));
}

// This is the monster that 3525 summons, so a change to the list of 3506 also changes what its
// waves do.
class AISurvivor3402 : public AISurvivor3506 {};
class AISurvivor3410 : public AISurvivor3506 {};
class AISurvivor3420 : public AISurvivor3506 {};
class AISurvivor3516 : public AISurvivor3519 {};
class AISurvivor3404 : public AISurvivor3509 {};
class AISurvivor3419 : public AISurvivor3509 {};

// Registers each class under its own name as a string, among them the six empty forms above, which
// differ from their parent in that name alone.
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
AI_REGISTER(AISurvivor3509, "AISurvivor3509")
AI_REGISTER(AISurvivor3404, "AISurvivor3404")
AI_REGISTER(AISurvivor3419, "AISurvivor3419")
AI_REGISTER(AISurvivor3510, "AISurvivor3510")
AI_REGISTER(AISurvivor3515, "AISurvivor3515")
AI_REGISTER(AISurvivor3518, "AISurvivor3518")
AI_REGISTER(AISurvivor3520, "AISurvivor3520")
AI_REGISTER(AISurvivor3528, "AISurvivor3528")
AI_REGISTER(AISurvivor3522, "AISurvivor3522")
AI_REGISTER(AISurvivor3530, "AISurvivor3530")
AI_REGISTER(AISurvivor3523, "AISurvivor3523")
