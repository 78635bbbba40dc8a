// Weapons 5405, 5409 and 5411 of boss 5027.
#include "attacks/weapons/Weapon5405_5411.h"

#include <cmath>

#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/ShooterNodes.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5027;
using engine::Vector3;

// ---- 5405, the wave from random room points -----------------------------------------------------

void Weapon5405::OnInstall() {
  // Forgets the points of an earlier install, so the first wave's draw starts with none.
  if (AIProperty5027* p = AIProperty()) p->lastWavePoints.clear();
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  for (size_t node : {size_t{1}, size_t{2}}) {
    engine::Transform* at = ShooterNodes::Bullet(e, node);
    BulletHelper::CreateBulletFxWithRotation(e, 6100020, at->position(), engine::Quaternion(), at);
  }
  engine::Transform* fx = ShooterNodes::Effect(e);
  BulletHelper::CreateBulletFxWithRotation(e, 6100019, fx->position(), fx->rotation(), fx);
}

void Weapon5405::OnAttack(const std::vector<std::any>& /*args*/) {
  static const AIProperty5027 defaults;
  AIProperty5027* p = AIProperty();
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  ReleaseManager* run = GameLogic::Release();
  if (target == nullptr || run == nullptr) return;
  // Stands in for the stored points when there is no component. It is a named local because the
  // draw below receives its address.
  const std::vector<Vector3> none;
  const std::vector<Vector3>& last = p != nullptr ? p->lastWavePoints : none;
  std::vector<Vector3> points = run->MapCreatorCtrl().GetRandomPointsInRectangle(
      (p != nullptr ? *p : defaults).sk1BulletCount, 2, 0, 0, 0, 0, &last, nullptr);
  for (const Vector3& at : points) CreateBulletAdvance(at, target->position(), true, false);
  // Stored only now, because `last` refers to this same vector and the draw has to see the
  // previous wave's points. The loop above is done with `points`, so they can be moved.
  if (p != nullptr) p->lastWavePoints = std::move(points);
}

// ---- 5411, the fan from a ring ------------------------------------------------------------------

void Weapon5411::OnAttack(const std::vector<std::any>& /*args*/) {
  static const AIProperty5027 defaults;
  const AIProperty5027* p = AIProperty();
  if (p == nullptr) p = &defaults;
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  // The fan follows the way the body faces; no target is needed.
  const float facing = CatalogueShots::Heading({}, ShooterNodes::Body(e)->forward());
  const Vector3 origin = ShooterNodes::Bullet(e, 0)->position();
  const int32_t n = p->sk4BulletCount;
  const float step = p->sk4perAngle;
  for (int32_t i = 0; i < n; ++i) {
    // Centres the fan on the facing: 3 shots 30 apart with a facing of 90 get headings of 60, 90
    // and 120. A count of zero fires nothing.
    const float heading = facing + step * static_cast<float>(i) - step * static_cast<float>(n - 1) * 0.5f;
    const float r = heading * 3.14159265358979f / 180.0f;
    // Heading 0 is +z and 90 is +x, hence sine for x and cosine for z. Each bullet starts
    // sk4startDis out along its own heading, so the shots begin on an arc round the node and
    // spread straight outward.
    const Vector3 at = origin + Vector3(std::sin(r), 0, std::cos(r)) * p->sk4startDis;
    BulletPools::Bullet().CreateBullet(e, p->skill_4, at, heading);
  }
}

WEAPONS_REGISTER_CLASS(Weapon5405)
WEAPONS_REGISTER_CLASS(Weapon5409)
WEAPONS_REGISTER_CLASS(Weapon5411)
