// Bullets 5383 to 5385 of boss 5025.
#include "attacks/bullets/Bullet5383_5385.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletHelper.h"

using engine::Vector3;
using Zek::Util::Updater;

namespace GameAI::AIBullets {

// ---- the rock -------------------------------------------------------------------------------

void Bullet5383::AwakeInit() {
  BulletBase::AwakeInit();
  Parabola_MaxHeight = maxHeight;
}

void Bullet5383::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  // The throw covers at least 3 units: a target 1.2 away gives 3, one 7 away stays at 7.
  PosFromStart2Target = std::max(PosFromStart2Target, 3.0f);
}

void Bullet5383::OnInit() {
  BulletBase::OnInit();
  // These flags choose the phase in OnUpdate, so a reused rock must drop them all to begin again
  // with the throw.
  startFall = startHorizontalMove = isDestroy = resting_ = false;
  dropingSpeed = dropSpeed;
  // Keeps the first nonzero flight speed, because StartFall sets mSpeed to 0 and OnDeInit needs a
  // value to put back.
  if (parSpeed == 0) parSpeed = mSpeed;
  // A multiple of 90 degrees, so a draw of 3 gives 270; the plain rock keeps this direction for
  // its whole roll.
  dir = Zek::Util::Utils::GetDirection(static_cast<float>(90 * GameLogic::Random(0, 4)));
  BoxEnable(false);
  StartRoutine(StartFall());
}

engine::Routine Bullet5383::StartFall() {
  co_await engine::WaitForSeconds(fallDelay);
  // From here OnUpdate stops calling the base movement and steps the fall instead, starting
  // straight above TargetPosition.
  startFall = true;
  mSpeed = 0;
  mTransform->SetPosition(TargetPosition + Vector3(0, startFallHeight, 0));
}

void Bullet5383::OnUpdate() {
  if (startHorizontalMove) {
    MoveHorizontal();
  } else if (startFall) {
    FallStep();
  } else {
    BulletBase::OnUpdate();
  }
}

void Bullet5383::FallStep() {
  Vector3 p = mTransform->position();
  // A step can pass below the ground: from height 0.1 a step of 0.3 leaves -0.2, and the next call
  // puts the rock back at 0.
  if (p.y <= 0) {
    p.y = 0;
    mTransform->SetPosition(p);
    // On the ground: one rest, then the roll.
    if (!resting_) {
      // FallStep is still called each frame during the rest; without this flag each call would
      // start another roll routine.
      resting_ = true;
      StartRoutine(StartHorizontalMove());
    }
    return;
  }
  p.y -= dropingSpeed * Updater::delta();
  mTransform->SetPosition(p);
  // The gain is per call, not per second: a dropSpeed of 1 passes 2 after 12 calls.
  dropingSpeed *= 1.06f;
}

engine::Routine Bullet5383::StartHorizontalMove() {
  co_await engine::WaitForSeconds(delayHorizontalMove);
  BoxEnable(true);
  startFall = false;
  startHorizontalMove = true;
}

// Returns true once the rock has ended, so the rolling steps stop before moving it or using the
// shooter. isDestroy keeps BulletDestroy to a single call.
bool Bullet5383::EndNearShooter() {
  EntityBase* shooter = m_Entity.Get();
  if (shooter == nullptr) {
    if (!isDestroy) {
      isDestroy = true;
      BulletDestroy();
    }
    return true;
  }
  const Vector3 d = mTransform->position() - shooter->position();
  // Height is left out, and the limit is on the squared distance, so the rock ends within about
  // 0.45 units of its shooter.
  if (Vector3(d.x, 0, d.z).SqrMagnitude() < 0.2f && !isDestroy) {
    isDestroy = true;
    BulletDestroy();
    return true;
  }
  return isDestroy;
}

void Bullet5383::MoveHorizontal() {
  if (EndNearShooter()) return;
  mTransform->SetPosition(mTransform->position() + dir * (speed * Updater::delta()));
}

void Bullet5383::OnDeInit() {
  if (mSpeed == 0) mSpeed = parSpeed;
  BulletBase::OnDeInit();
}

void Bullet5384::MoveHorizontal() {
  if (EndNearShooter()) return;
  // The shooter is not null here, since EndNearShooter returns true when it is lost. The direction
  // is taken anew on each step, so the rock follows a moving shooter.
  const Vector3 to = m_Entity.Get()->position() - mTransform->position();
  dir = Vector3(to.x, 0, to.z).Normalized();
  mTransform->SetPosition(mTransform->position() + dir * (speed * Updater::delta()));
}

// ---- the gear -------------------------------------------------------------------------------

void Bullet5385::OnInit() {
  BulletBase::OnInit();
  if (model == nullptr) model = mTransform->childCount() > 0 ? mTransform->GetChild(0) : mTransform;
  if (!materialsRead_) {
    // Set before the lookup, so paths that lead to no material are not searched again on later
    // inits.
    materialsRead_ = true;
    auto read = [this](const std::string& path) -> std::shared_ptr<engine::Material> {
      engine::Transform* t = path.empty() ? nullptr : mTransform->Find(path);
      auto* r = t != nullptr ? t->gameObject()->GetComponent<engine::ParticleSystemRenderer>() : nullptr;
      return r != nullptr ? r->material() : nullptr;
    };
    material1_ = read(path1);
    material2_ = read(path2);
  }
  // Only the first nonzero speed is kept; the gear then stands still until StartMove gives it
  // back.
  if (startSpeed == 0) startSpeed = mSpeed;
  mSpeed = 0;
}

void Bullet5385::SetAlpha(float value) {
  if (material1_) material1_->SetFloat("_Alpha_Multiply", value);
  if (material2_) material2_->SetFloat("_Alpha_Multiply", value);
}

float Bullet5385::Alpha() const { return material1_ ? material1_->GetFloat("_Alpha_Multiply") : -1; }

void Bullet5385::SetPreStart() {
  isRotate = true;
  SetAlpha(1);
}

void Bullet5385::OnUpdate() {
  BulletBase::OnUpdate();
  if (isRotate && model != nullptr) model->Rotate(Vector3(rotateSpeed * Updater::delta(), 0, 0), engine::Space::Self);
}

void Bullet5385::StartMove() {
  mSpeed = startSpeed;
  EntityBase* e = m_Entity.Get();
  // The trail is attached to the gear and remembered for OnDeInit, while the second effect gets no
  // parent and is not tracked.
  fxTrailGo =
      BulletHelper::CreateBulletFxWithRotation(e, fx_trail, mTransform->position(), mTransform->rotation(), mTransform);
  BulletHelper::CreateBulletFxWithRotation(e, fx_dilie, mTransform->position(), mTransform->rotation());
}

void Bullet5385::OnDeInit() {
  BulletBase::OnDeInit();
  // Moves the trail from the gear to the pool parent, keeping its world position. The reference is
  // empty when StartMove never ran.
  if (engine::GameObject* trail = fxTrailGo.Get()) {
    if (engine::GameObject* pool = GameNode::m_PoolParent()) trail->transform()->SetParent(pool->transform(), true);
  }
  fxTrailGo = nullptr;
  isRotate = false;
  // Leaves the gear hidden for its next use, until SetPreStart shows it.
  SetAlpha(0);
}

}  // namespace GameAI::AIBullets

namespace {
// One field list serves both rocks, because Bullet5384 inherits these members from Bullet5383.
template <class T>
void Rock(const char* name) {
  RegisterBulletType<T>(name)
      .Field("speed", &T::speed)
      .Field("maxHeight", &T::maxHeight)
      .Field("dropSpeed", &T::dropSpeed)
      .Field("startFallHeight", &T::startFallHeight)
      .Field("delayHorizontalMove", &T::delayHorizontalMove)
      .Field("fallDelay", &T::fallDelay);
}
const bool kBullet5383_5385Registered = [] {
  using namespace GameAI::AIBullets;
  Rock<Bullet5383>("Bullet5383");
  Rock<Bullet5384>("Bullet5384");
  RegisterBulletType<Bullet5385>("Bullet5385")
      .Field("rotateSpeed", &Bullet5385::rotateSpeed)
      .Field("path1", &Bullet5385::path1)
      .Field("path2", &Bullet5385::path2)
      .Field("fx_trail", &Bullet5385::fx_trail)
      .Field("fx_dilie", &Bullet5385::fx_dilie);
  return true;
}();
}  // namespace
