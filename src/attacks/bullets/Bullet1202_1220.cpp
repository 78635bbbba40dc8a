// Wall bursts, return shots, the shield and the inert bullet.
#include "attacks/bullets/Bullet1202_1220.h"

#include <cmath>

#include "ai/AIProperties.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

// Spawns follow-up bullets when a bullet strikes a wall or is retired, and orients one shield
// effect. Burst serves both wall hooks, while Bullet1212 remembers its start in OnInit and needs
// it in OnDeInit to limit the return shot. The new bullets keep the original shooter.
void BulletWallBurst::Burst(BulletBase& bullet, int32_t child, int32_t n, float step) {
  const Vector3 p = bullet.transform()->position();
  const float a = Zek::Util::Utils::getAngle(p.x, p.z);
  // The half turn depends on the dominant axis: (-5, 2) adds 180, (2, -5) adds 0, and so does a
  // tie.
  const float extra = std::fabs(p.x) > std::fabs(p.z) ? 180.0f : 0.0f;
  // Positions count from the world origin, so 0.9 pulls (10, 1, 0) in to (9, 0.9, 0), away from
  // the struck point. Three children at step 30 are turned 0, 30 and 60 degrees from the base
  // heading.
  for (int32_t i = 0; i < n; ++i)
    BulletPools::Bullet().CreateBullet(bullet.GetEntity(), child, p * 0.9f,
                                       step * static_cast<float>(i) - a + 180.0f + extra);
}

void Bullet1211::OnHitWall() { Burst(*this, 5434, 3); }

void Bullet1220::OnInit() {
  // Looked up for this shooter on every use: the pooled object serves many.
  if (auto* tuning = dynamic_cast<AIProperties::Comps::AIProperty5002*>(AIProperties::FindOn(GetEntity())))
    splitNum = tuning->skill1SplitNum;
  BulletWallBurst::OnInit();
}

void Bullet1220::OnHitWall() { Burst(*this, 5435, splitNum); }

void Bullet1212::OnInit() {
  // Taken ahead of the base init, so nothing done there can shift the remembered start.
  oldpos = transform()->position();
  BulletBase::OnInit();
}

void Bullet1212::OnDeInit() {
  // A flight from (0, 1, 0) to (6, 1, 8) at yaw 30 gives a return shot of distance 10 at yaw 210.
  const Vector3 p = transform()->position();
  if (BulletBase* back = BulletPools::Bullet().CreateBullet(GetEntity(), 1221, p, bulletAngle + 180.0f))
    back->SetDistance(Vector3::Distance(p, oldpos));
  BulletBase::OnDeInit();
}

void Bullet1208::OnInit() {
  BulletBase::OnInit();
  if (engine::Transform* dun = transform()->Find("B_1208/Particle System/dun")) {
    // Right axis along the forward: the bullet's rotation turned back a quarter.
    dun->SetRotation(transform()->rotation() * engine::Quaternion::Yaw(-90));
  }
}

namespace {
const bool kBullet1202_1220Registered = [] {
  engine::ComponentTypes::Register<Bullet1202>("Bullet1202");
  engine::ComponentTypes::Register<Bullet1208>("Bullet1208");
  engine::ComponentTypes::Register<Bullet1209>("Bullet1209");
  engine::ComponentTypes::Register<Bullet1211>("Bullet1211");
  engine::ComponentTypes::Register<Bullet1212>("Bullet1212");
  engine::ComponentTypes::Register<Bullet1220>("Bullet1220");
  return true;
}();
}  // namespace
