// Weapons 5395 to 5399 of elites 3064 and 3065.
#include "attacks/weapons/Weapon5395_5399.h"

#include "attacks/weapons/ShooterNodes.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty3064;
using AIProperties::Comps::AIProperty3065;
using engine::Vector3;

namespace {

// The state on the bullet's first animation among its children.
void Weapon5395Play(BulletBase* b, const char* state) {
  if (b == nullptr) return;
  // An Animator among the children wins and is told to play the state directly. The legacy
  // animation is looked for only without one, and plays only a clip it has.
  if (auto* a = b->gameObject()->GetComponentInChildren<engine::Animator>()) {
    a->Play(state);
  } else if (auto* legacy = b->gameObject()->GetComponentInChildren<engine::LegacyAnimation>()) {
    if (legacy->HasClip(state)) legacy->Play(state);
  }
}

// A zero id skips its half, so the same helper lays an effect, a bullet or both at one point and
// yaw. A zero bullet id returns null, which Weapon5395Play accepts.
BulletBase* Weapon5395Place(EntityBase* e, int32_t fx, int32_t bullet, Vector3 at, float yaw) {
  if (fx != 0) BulletHelper::CreateBulletFxWithRotation(e, fx, at, engine::Quaternion::Euler(0, yaw, 0));
  return bullet != 0 ? BulletPools::Bullet().CreateBullet(e, bullet, at, yaw) : nullptr;
}

}  // namespace

std::array<Vector3, 4> Weapon5395Cross::GetDirectPositions(Vector3 p, float r) const {
  // The order must match Yaw: point i lies at heading i * 90 from p, so point 1 on +x gets yaw 90
  // and its bullet faces outward.
  return {p + Vector3(0, 0, 1) * r, p + Vector3(1, 0, 0) * r, p - Vector3(0, 0, 1) * r, p - Vector3(1, 0, 0) * r};
}

// Here r is the offset on each axis, not the distance: r = 2 puts the points about 2.83 from p.
// Point 0 lies at heading 45 and each next one 90 further, in step with Yaw.
std::array<Vector3, 4> Weapon5395Diagonal(Vector3 p, float r) {
  return {p + Vector3(r, 0, r), p + Vector3(r, 0, -r), p + Vector3(-r, 0, -r), p + Vector3(-r, 0, r)};
}

// ---- 5395 and 5396, the crosses of elite 3064 ---------------------------------------------------

void Weapon5395::OnInit() { hasPositions = false; }

void Weapon5395::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  static const AIProperty3064 defaults;
  const AIProperty3064* p = Property();
  if (p == nullptr) p = &defaults;
  // Taken once, 3 out from where the elite stands now, and used by the second and third steps. The
  // first step works out its own points 2 out when it runs, so if the elite moves in between, only
  // that step follows it. The call is virtual, which gives 5396 its diagonals.
  bullet02Positions = GetDirectPositions(e->position(), 3);
  hasPositions = true;
  action->AddActionDelegate([this] {
    EntityBase* owner = m_Entity;
    if (owner == nullptr) return;
    const std::array<Vector3, 4> near = GetDirectPositions(owner->position(), 2);
    for (size_t i = 0; i < near.size(); ++i) Weapon5395Place(owner, createFX01, 5395, near[i], Yaw(i));
  });
  action->AddActionWait(p->time01);
  action->AddActionDelegate([this] {
    if (m_Entity == nullptr) return;
    for (size_t i = 0; i < bullet02Positions.size(); ++i)
      Weapon5395Play(Weapon5395Place(m_Entity, createFX02, 5395, bullet02Positions[i], Yaw(i)), "Attack02");
  });
  action->AddActionWait(p->time02);
  // The two waits add up: with times of 0.5, 0.3 and 0.2 the steps run at 0, 0.5 and 1.0 seconds.
  action->AddActionWait(p->time03);
  action->AddActionDelegate([this] {
    if (m_Entity == nullptr) return;
    for (size_t i = 0; i < bullet02Positions.size(); ++i)
      Weapon5395Place(m_Entity, 0, 5396, bullet02Positions[i], Yaw(i));
  });
}

// ---- 5398 and 5399, the crosses of elite 3065 ---------------------------------------------------

void Weapon5398::OnInit() { hasPositions = false; }

void Weapon5398::OnAttack(const std::vector<std::any>& /*args*/) {
  static const AIProperty3065 defaults;
  const AIProperty3065* p = Property();
  if (p == nullptr) p = &defaults;
  Burst(p->sk1_dis, p->time02, p->time03, createFX02, 5399, "Attack04");
}

// Reuses the burst with its own tuning and ids. The rotateAngle of 225 turns the bullets back
// toward the centre: point 0 lies at heading 45 and gets yaw 225.
void Weapon5399::OnAttack(const std::vector<std::any>& /*args*/) {
  static const AIProperty3065 defaults;
  const AIProperty3065* p = Property();
  if (p == nullptr) p = &defaults;
  Burst(p->sk2_dis, p->time02_2, p->time03_2, createFX03, 5400, "Attack05");
}

// Lays bullets with the first effect at once, the second effect alone after w1, and the last
// bullets alone after a further w2, all on the points fixed here. The queued step keeps `state` as
// a bare pointer, so callers must pass text that outlives the queue, as the string literals do.
void Weapon5398::Burst(float r, float w1, float w2, int32_t fx2, int32_t lastBullet, const char* state) {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  bullet02Positions = GetDirectPositions(e->position(), r);
  hasPositions = true;
  action->AddActionDelegate([this, state] {
    if (m_Entity == nullptr) return;
    for (size_t i = 0; i < bullet02Positions.size(); ++i)
      Weapon5395Play(Weapon5395Place(m_Entity, createFX01, 5398, bullet02Positions[i], Yaw(i)), state);
  });
  action->AddActionWait(w1);
  action->AddActionDelegate([this, fx2] {
    if (m_Entity == nullptr) return;
    for (size_t i = 0; i < bullet02Positions.size(); ++i)
      Weapon5395Place(m_Entity, fx2, 0, bullet02Positions[i], Yaw(i));
  });
  action->AddActionWait(w2);
  action->AddActionDelegate([this, lastBullet] {
    if (m_Entity == nullptr) return;
    for (size_t i = 0; i < bullet02Positions.size(); ++i)
      Weapon5395Place(m_Entity, 0, lastBullet, bullet02Positions[i], Yaw(i));
  });
}

// ---- 5397, the teleport -------------------------------------------------------------------------

void Weapon5397::OnInit() {
  BindClip("HideBody", [this] { HideBody(); });
  BindClip("Transfer", [this] { Transfer(); });
  BindClip("ShowBody", [this] { ShowBody(); });
}

void Weapon5397::HideBody() {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  ShooterNodes::ExtraShown(e, false);
  // Goes together with the hiding: ShowBody must undo both, and hidden_ records that it is still
  // owed.
  e->SetCanbeAttacked(false);
  hidden_ = true;
}

void Weapon5397::Transfer() {
  EntityBase* e = m_Entity;
  ReleaseManager* release = GameLogic::Release();
  if (e == nullptr || release == nullptr) return;
  const Vector3 at = e->position();
  const Vector3 q = release->MapCreatorCtrl().GetRandomPositionInsideRoom(at, 5, 0, false);
  // The drawn point is not the destination itself: its offset from the elite is turned by 45
  // degrees about the vertical and keeps its length. A draw 4 away along +z ends about 2.83 along
  // both +x and +z.
  e->SetPosition(at + engine::Quaternion::Yaw(45) * (q - at));
}

void Weapon5397::ShowBody() {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  ShooterNodes::ExtraShown(e, true);
  e->SetCanbeAttacked(true);
  hidden_ = false;
}

void Weapon5397::OnUnInstall() {
  // The test leaves the body and the attackable state alone when no teleport is halfway through.
  if (hidden_) ShowBody();
}

WEAPONS_REGISTER_CLASS(Weapon5395)
WEAPONS_REGISTER_CLASS(Weapon5396)
WEAPONS_REGISTER_CLASS(Weapon5397)
WEAPONS_REGISTER_CLASS(Weapon5398)
WEAPONS_REGISTER_CLASS(Weapon5399)
