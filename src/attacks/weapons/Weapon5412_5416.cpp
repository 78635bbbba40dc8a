// Weapons 5412, 5414 and 5416 of boss 5026.
#include "attacks/weapons/Weapon5412_5416.h"

#include <algorithm>

#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5026;
using engine::Vector3;

namespace {

// Lays three attacks from one tuning component, or from shared defaults when there is none: shots
// sent to points round the boss, bullets set on random room points and turned to the target, and a
// line that crosses the room from its +x side. The first two need a hatred target, and the last
// two need the map of the current run. Clip events add effects only. The line weapon also shifts
// two animation speeds at install and takes the shift back at uninstall, with a flag to pair the
// two.
const AIProperty5026& Weapon5412Tuning(AIProperty5026* p) {
  static const AIProperty5026 defaults;
  return p != nullptr ? *p : defaults;
}

// Expects a live entity, which its callers check first. A missing or empty point falls back to the
// left bullet point, and a missing body to the entity's own transform.
engine::Transform* Weapon5412Node(EntityBase* e, size_t i) {
  BodyMaskBase* body = e->m_Body.Get();
  if (body == nullptr) return e->transform();
  if (i < body->BulletList.size() && body->BulletList[i] != nullptr) return body->BulletList[i];
  return body->LeftBullet();
}

engine::Transform* Weapon5412LeftBullet(EntityBase* e) {
  BodyMaskBase* body = e->m_Body.Get();
  return body != nullptr ? body->LeftBullet() : e->transform();
}

void Weapon5412Fx(EntityBase* e, int32_t id, size_t node) {
  // Clip events pass m_Entity on unchecked, so the null test is made here.
  if (e == nullptr) return;
  BulletHelper::CreateBulletFxWithRotation(e, id, Weapon5412Node(e, node)->position(), engine::Quaternion());
}

// Gives null while there is no release manager; both attacks that use the map test for it before
// firing.
MapCreator* Weapon5412Map() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? &release->MapCreatorCtrl() : nullptr;
}

}  // namespace

// ---- 5412, the ring of lobs ---------------------------------------------------------------------

void Weapon5412::OnInit() {
  BindClip("WeaponFx", [this] { WeaponFx(); });
  BindClip("BodyFX", [this] { BodyFx(); });
}

void Weapon5412::WeaponFx() { Weapon5412Fx(m_Entity, 6100016, 1); }
void Weapon5412::BodyFx() { Weapon5412Fx(m_Entity, 6100017, 2); }

void Weapon5412::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  const AIProperty5026& p = Weapon5412Tuning(Property());
  const float a = CatalogueShots::Heading(e->position(), target->position());
  const int32_t n = p.sk1_count;
  const float step = p.sk1_perAngle;
  const Vector3 from = Weapon5412LeftBullet(e)->position();
  for (int32_t i = 0; i < n; ++i) {
    // Spreads the shots evenly about the heading to the target: 3 shots 120 apart with a heading
    // of 0 go to -120, 0 and 120. With an even count none points straight at the target.
    const float h = a + step * static_cast<float>(i) - step * static_cast<float>(n - 1) * 0.5f;
    // The aim points lie sk1_currentDis from the boss's own position, although the shots leave
    // from its left bullet point. How far away the target stands plays no part; only its direction
    // does.
    const Vector3 aim = e->position() + Zek::Util::Utils::GetDirection(h) * p.sk1_currentDis;
    CreateBulletAdvance(from, aim, true, false);
  }
}

// ---- 5414, the rising spots ---------------------------------------------------------------------

void Weapon5414::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  MapCreator* map = Weapon5412Map();
  if (target == nullptr || map == nullptr) return;
  const AIProperty5026& p = Weapon5412Tuning(Property());
  // Hands the target's position to the draw as its last argument.
  const std::vector<Vector3> away{target->position()};
  points = map->GetRandomPointsInRectangle(p.sk2_count, 2, 0, 0, 0, 0, nullptr, &away);
  for (const Vector3& at : points) {
    // Worked out for each point, so the bullets face the target from wherever they lie, and the
    // effect below gets the same yaw.
    const float heading = CatalogueShots::Heading(at, target->position());
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, 5414, at, heading);
    // A bullet that was not made, or has no Animator, only skips the animation; the effect is
    // still placed.
    if (b != nullptr)
      if (auto* animator = b->gameObject()->GetComponentInChildren<engine::Animator>()) animator->Play("Attack02");
    BulletHelper::CreateBulletFxWithRotation(e, 6100012, at, engine::Quaternion::Euler(0, heading, 0));
  }
}

// ---- 5416, the crossing line --------------------------------------------------------------------

void Weapon5416::OnInit() {
  BindClip("Sk3_BodyFx01", [this] { Weapon5412Fx(m_Entity, 6100018, 3); });
}

void Weapon5416::OnInstall() {
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(m_Entity)) {
    ctrl->UpdateAnimationSpeed("AttackPrev", 0.5f);
    ctrl->UpdateAnimationSpeed("AttackEnd", 0.5f);
    // Set only when a controller took the changes, so that uninstalling takes back no more than
    // was added.
    quickened_ = true;
  }
}

void Weapon5416::OnUnInstall() {
  if (!quickened_) return;
  // Cleared before the controller is looked up, so a second uninstall cannot apply the opposite
  // change again.
  quickened_ = false;
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(m_Entity)) {
    ctrl->UpdateAnimationSpeed("AttackPrev", -0.5f);
    ctrl->UpdateAnimationSpeed("AttackEnd", -0.5f);
  }
}

void Weapon5416::OnAttack(const std::vector<std::any>& /*args*/) {
  MapCreator* map = Weapon5412Map();
  if (m_Entity == nullptr || map == nullptr) return;
  const auto [lo, hi] = map->GetCorners();
  // Sorts the bounds by value, so it does not matter which corner comes first.
  const float xMax = std::max(lo.x, hi.x);
  const float zMin = std::min(lo.z, hi.z);
  const float zMax = std::max(lo.z, hi.z);
  const AIProperty5026& p = Weapon5412Tuning(Property());
  const int32_t n = p.sk3_count;
  const float gap = p.sk3_edge;
  // Half the line's length, kept clear of both ends of the room: 5 shots with a gap of 2 give 5,
  // so in a room from z -10 to 10 the centre is drawn between -5 and 5.
  const float half = static_cast<float>(n) * 0.5f * gap;
  // A room narrower than the line turns the range round; the draw takes its
  // bounds in either order.
  const float a = zMin + half;
  const float b = zMax - half;
  const float centre = GameLogic::Random(std::min(a, b), std::max(a, b));
  for (int32_t i = 0; i < n; ++i) {
    // Starts on the room's greatest x and steps up along z: with the centre at 0, those 5 shots
    // start at z -5, -3, -1, 1 and 3.
    const Vector3 start(xMax, 0, centre - half + gap * static_cast<float>(i));
    // Each shot aims 50 units toward -x from its own start, which keeps the shots parallel.
    CreateBulletAdvance(start, start + Vector3(-50, 0, 0), true, false);
  }
}

WEAPONS_REGISTER_CLASS(Weapon5412)
WEAPONS_REGISTER_CLASS(Weapon5414)
WEAPONS_REGISTER_CLASS(Weapon5416)
