// Weapons 5372, 5468 and 5482.
#include "attacks/weapons/Weapon5372_5482.h"

#include <algorithm>
#include <stdexcept>

#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/ClipEvents.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/links/SideModeLink.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "maps/LayerManager.h"
#include "maps/MapCreator.h"
#include "maps/RayCastManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/FollowingBullet.h"

using engine::Vector3;

namespace {

// Runs three boss skills whose steps go on after the attack: a pair of dashes, waves of falling
// objects and a beam bounced off the outer walls. Weapon5372 starts from clip events, or from its
// attack moment where the clip raises none, and both routes meet in Lunge, which feeds
// SprintAttack. Weapon5468 draws its landing points first, then a sequence drops them wave by
// wave. Weapon5482 works out its whole path into linePos up front, and the delayed steps read that
// array as they fire.
int32_t Weapon5372_5482Bit(int32_t layer) { return layer >= 0 ? static_cast<int32_t>(1u << layer) : 0; }

// Falls back in steps: a missing or null list entry gives the left bullet node, an entity without
// a body gives its own transform, and a null entity gives null.
engine::Transform* Weapon5372_5482Node(EntityBase* e, size_t i) {
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  if (body == nullptr) return e != nullptr ? e->transform() : nullptr;
  if (i < body->BulletList.size() && body->BulletList[i] != nullptr) return body->BulletList[i];
  return body->LeftBullet();
}

AttackControl* Weapon5372_5482Aim(EntityBase* e) {
  return e != nullptr ? dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()) : nullptr;
}

}  // namespace

// ---- 5372, the two lunges -----------------------------------------------------------------------

Weapon5372::~Weapon5372() { *alive_ = false; }

void Weapon5372::OnInit() {
  WepaonSprint::OnInit();
  EntityBase* e = Owner();
  auto* body = e != nullptr ? dynamic_cast<BodyMask*>(e->m_Body.Get()) : nullptr;
  if (body == nullptr) return;
  // The handlers are stored on the body and capture this raw, so they first check the flag through
  // a weak_ptr. Once the weapon is destroyed the lock fails or the flag reads false, and a late
  // clip event does nothing.
  std::weak_ptr<bool> alive = alive_;
  body->AddAnimatorEvents("Sk2_Sprint01", [this, alive] {
    if (auto live = alive.lock(); live && *live) Lunge(1, kFirstEffect, kFirstBullet);
  });
  body->AddAnimatorEvents("Sk2_Sprint02", [this, alive] {
    if (auto live = alive.lock(); live && *live) Lunge(2, kSecondEffect, kSecondBullet);
  });
}

void Weapon5372::OnAttack(const std::vector<std::any>& /*args*/) {
  // A body whose clip raises no lunge events lunges at its attack moment,
  // the second lunge when the first has had its time.
  EntityBase* e = Owner();
  if (e == nullptr || ClipEvents::Raises(e, "Sk2_Sprint01")) return;
  Lunge(1, kFirstEffect, kFirstBullet);
  AIProperties::Comps::AIProperty5021* p = Property();
  const float distance =
      p != nullptr ? p->sk2_attackSprintDis : AIProperties::Comps::AIProperty5021().sk2_attackSprintDis;
  const float speed =
      p != nullptr ? p->sk2_attackSprintSpeed : AIProperties::Comps::AIProperty5021().sk2_attackSprintSpeed;
  // The wait is the time the first dash needs at full length: 5 units at speed 10 hold the second
  // lunge back 0.5 s. A speed of zero or less gives no wait instead of a division by zero.
  action->AddActionWaitDelegate(speed > 0 ? distance / speed : 0, [this] {
    if (!ClipEvents::Raises(Owner(), "Sk2_Sprint02")) Lunge(2, kSecondEffect, kSecondBullet);
  });
}

void Weapon5372::Lunge(size_t node, int32_t effect, int32_t bullet) {
  EntityBase* e = Owner();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  engine::Transform* start = Weapon5372_5482Node(e, node);
  BulletHelper::CreateBulletFxWithRotation(e, effect, start->position(), start->rotation(), start);
  // Declared outside the null check because p may point at it until SprintAttack has been called.
  AIProperties::Comps::AIProperty5021 defaults;
  AIProperties::Comps::AIProperty5021* p = Property();
  if (p == nullptr) p = &defaults;
  SprintAttack(bullet, 1, target->position(), start, false, p->sk2_attackSprintDis, p->sk2_attackSprintSpeed, true,
               nullptr);
}

void Weapon5372::SprintAttack(int32_t bulletId, int32_t sprintWay, Vector3 targetPos, engine::Transform* startNode,
                              bool isFly, float sprintDistance, float sprintSpeed, bool isSpawnBullet,
                              std::function<void()> onSprintFinished) {
  if (sprintWay != 0 && sprintWay != 1) throw std::out_of_range("sprintWay");
  EntityBase* e = Owner();
  // Written as a negation so that a NaN speed is refused along with zero and negative ones; the
  // duration below divides by it.
  if (e == nullptr || !(sprintSpeed > 0)) return;
  const Vector3 from = e->position();
  const Vector3 v = targetPos - from;
  const Vector3 d = Vector3{v.x, 0, v.z}.Normalized();
  if (AttackControl* aim = Weapon5372_5482Aim(e)) aim->RotateHero(CatalogueShots::Heading({}, d));
  float distance = sprintWay == 1 ? sprintDistance : v.Magnitude();
  Vector3 end = from + d * distance;
  if (!isFly) {
    float hitDistance = RayCastManager::kMaxDistance;
    Vector3 point = from;
    engine::Collider* hit = nullptr;
    RayCastManager::CastMinDistance(
        from, d, Weapon5372_5482Bit(LayerManager::Stone()) | Weapon5372_5482Bit(LayerManager::MapOutWall()),
        hitDistance, point, hit);
    // A wall or stone nearer than the planned end cuts the dash short. The distance shrinks with
    // it, so the speed stays the same: 5 units at speed 10 take 0.5 s, but an obstacle at 3 ends
    // the dash there after 0.3 s.
    if (distance > hitDistance) {
      end = point;
      distance = hitDistance;
    }
  }
  // An earlier dash has to stop first, or two tweens would move the same transform at once.
  if (moveTween) moveTween->Kill(false);
  auto tween = engine::Tweens::Move(e->transform(), end, distance / sprintSpeed);
  tween->SetEase(engine::Ease::Linear);
  if (onSprintFinished) tween->OnComplete([done = std::move(onSprintFinished)] { done(); });
  moveTween = tween;
  // From here on only the bullet is at stake: the dash is already running and goes on without one.
  if (!isSpawnBullet || startNode == nullptr) return;
  EntityBase* target = e->m_HatredTarget();
  if (target == nullptr) return;
  BulletBase* bullet =
      BulletPools::Bullet().CreateBulletAdvance(e, target, bulletId, startNode->position(), target->position(), true);
  GameFunctional::FunctionalBullets::FollowingBullet::FollowIfFollowing(bullet, startNode);
}

// ---- 5468, the falling feathers -----------------------------------------------------------------

std::vector<Vector3> Weapon5468::FeatherPoints(float xExtent, float zExtent) {
  // Tries per point before a point is taken as drawn.
  constexpr int kDraws = 64;
  const float hx = std::min(xExtent, kMaxExtent) / 2;
  const float hz = std::min(zExtent, kMaxExtent) / 2;
  std::vector<Vector3> points;
  points.reserve(kPoints);
  for (int32_t i = 0; i < kPoints; ++i) {
    Vector3 p;
    // The first point passes at once, since all_of over an empty list is true. The draw limit
    // keeps the loop finite when the box is too small for 18 points 3 apart; the last draw is then
    // kept, so the result still holds kPoints points.
    for (int draw = 0; draw < kDraws; ++draw) {
      p = Vector3(GameLogic::Random(-hx, hx), 0, GameLogic::Random(-hz, hz));
      const bool apart =
          std::all_of(points.begin(), points.end(), [p](const Vector3& q) { return (p - q).Magnitude() >= kMinApart; });
      if (apart) break;
    }
    points.push_back(p);
  }
  return points;
}

void Weapon5468::KillSequence() {
  if (seq) seq->Kill(false);
  seq = nullptr;
}

void Weapon5468::OnInstall() { KillSequence(); }

void Weapon5468::OnUnInstall() {
  // The wave callbacks capture this, so the sequence must not run on past the weapon. Waves that
  // have not begun by now do not fall.
  KillSequence();
  for (engine::Ref<engine::GameObject>& fx : fxs)
    if (engine::GameObject* o = fx.Get()) GameLogic::EffectCache(o);
  fxs.clear();
}

void Weapon5468::OnAttack(const std::vector<std::any>& /*args*/) {
  float xExtent = 0, zExtent = 0;
  if (ReleaseManager* run = GameLogic::Release()) {
    xExtent = static_cast<float>(run->MapCreatorCtrl().height);
    zExtent = static_cast<float>(run->MapCreatorCtrl().width);
  }
  // All points are drawn together, so the spacing holds between waves as well as within one. Each
  // callback keeps its own copy, as this vector is gone when it runs.
  const std::vector<Vector3> points = FeatherPoints(xExtent, zExtent);
  seq = engine::Tweens::NewSequence();
  for (int32_t wave = 0; wave < kPoints / kPerWave; ++wave) {
    seq->AppendCallback([this, points, wave] { FallWave(points, wave); });
    seq->AppendInterval(1);
  }
}

void Weapon5468::FallWave(const std::vector<Vector3>& points, int32_t wave) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  float shift = 0;
  if (GameLogic::BattleData().IsEnterParkourMode()) {
    const auto& side = SideModeLink::Get();
    const float roomStart = side.ParkourRoomStartX ? side.ParkourRoomStartX() : 0.0f;
    const float height =
        GameLogic::Release() != nullptr ? static_cast<float>(GameLogic::Release()->MapCreatorCtrl().height) : 0.0f;
    // The points are drawn around zero, so in parkour mode they move to the middle of the current
    // room: a start of 40 and a height of 20 shift x by 50.
    shift = roomStart + height / 2;
  }
  // Wave 1 takes points 6 to 11; the size check covers a list shorter than kPoints.
  for (int32_t f = wave * kPerWave; f < (wave + 1) * kPerWave && f < static_cast<int32_t>(points.size()); ++f) {
    const Vector3 p(points[static_cast<size_t>(f)].x + shift, 0, points[static_cast<size_t>(f)].z);
    if (engine::GameObject* fx = e->PlayEffect(kFallEffect, Vector3(p.x, kFallHeight, p.z)).Get())
      engine::Tweens::LocalMoveY(fx->transform(), 0, kFallTime)->SetEase(engine::Ease::InQuad);
    // Created as the fall begins, not when it ends, and on the ground rather than at kFallHeight.
    BulletPools::Bullet().CreateBullet(e, kFeatherBullet, p, 0);
  }
}

// ---- 5482, the reflected laser ------------------------------------------------------------------

int32_t Weapon5482::Refractions() {
  // A tuned 20 becomes 13 and a tuned 0 becomes 1. The upper cap also protects linePos: n beams
  // need n + 1 points, and the array holds 14.
  const AIProperties::Comps::AIProperty5024* p = Property();
  const int32_t n = p != nullptr ? std::min(kMaxRefractions, p->refractionNum) : kDefaultRefractions;
  return std::max(1, n);
}

void Weapon5482::OnInstall() {
  if (seq) seq->Kill(false);
  seq = nullptr;
}

void Weapon5482::OnUnInstall() {
  if (seq) seq->Kill(false);
  seq = nullptr;
}

void Weapon5482::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  const int32_t n = Refractions();
  auto* hero = dynamic_cast<EntityHero*>(target);
  const Vector3 aimAt = hero != nullptr ? hero->GetPassbyPoint(0.2f) : target->position();
  if (e->m_AttackCtrl) e->m_AttackCtrl->SetRotate(CatalogueShots::Heading(e->position(), target->position()));
  BodyMaskBase* body = e->m_Body.Get();
  engine::Transform* hand = body != nullptr ? body->WeaponNode(0) : e->transform();
  linePos[0] = hand->position();
  linePos[1] = aimAt;
  const int32_t wall = Weapon5372_5482Bit(LayerManager::MapOutWall());
  // Each turn casts from point k - 1 towards the provisional point k, replaces point k with the
  // wall contact and sets a new provisional point k + 1, 3 units back and turned by 10 to 20
  // degrees. With n = 2 the path is hand, wall, then a point 3 units off that wall. With n = 1 the
  // loop is skipped and the single beam ends at the aim point.
  for (int32_t k = 1; k < n; ++k) {
    const Vector3 from = linePos[static_cast<size_t>(k - 1)];
    const Vector3 d = (linePos[static_cast<size_t>(k)] - from).Normalized();
    // A ray that starts on the wall it last met does not meet that wall
    // again where it starts.
    Vector3 w = from + d * kCastLength;
    // Without a usable hit, w stays at the full cast length along the ray.
    float nearest = kCastLength;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, d, kCastLength, wall))
      if (hit.distance > kOnWall && hit.distance < nearest) {
        nearest = hit.distance;
        w = hit.point;
      }
    w.y = kWallHeight;
    const float turn = GameLogic::Random(10.0f, 20.0f);
    linePos[static_cast<size_t>(k)] = w;
    linePos[static_cast<size_t>(k + 1)] = w + (engine::Quaternion::Yaw(turn) * (d * -1.0f)) * kBack;
  }
  // Segment j runs from point j to point j + 1; the path holds points 0 to
  // n, so the attack fires the n segments it has points for.
  FireSegment(0);
  // Every step carries the same wait, not j times it, so the even spacing relies on the action
  // list running its steps in turn.
  for (int32_t j = 1; j < n; ++j)
    action->AddActionWaitDelegate(kWait, [this, j] { FireSegment(static_cast<size_t>(j)); });
}

// The beam follows the stored points even if the target has moved since. The target is looked up
// again at each shot and may be null by then.
void Weapon5482::FireSegment(size_t j) {
  EntityBase* e = Owner();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (e == nullptr || j + 1 >= linePos.size()) return;
  BulletPools::Bullet().CreateBulletAdvance(e, target, kBullet, linePos[j], linePos[j + 1], true);
}

WEAPONS_REGISTER_CLASS(Weapon5372)
WEAPONS_REGISTER_CLASS(Weapon5468)
WEAPONS_REGISTER_CLASS(Weapon5482)
