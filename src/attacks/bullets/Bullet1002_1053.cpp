// Lobs and spinning shots of the ordinary monster volleys.
#include "attacks/bullets/Bullet1002_1053.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

void Bullet1002::SetTarget(EntityBase* entity, int32_t size) {
  // The base call comes first because the floor works on the distance it leaves: 5 becomes 8, 11
  // stays 11.
  BulletBase::SetTarget(entity, size);
  PosFromStart2Target = std::max(PosFromStart2Target, 8.0f);
}

void Bullet1008::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  // The scatter goes in before the floor, so 9 with a draw of -3 still ends at 8.
  PosFromStart2Target = std::max(PosFromStart2Target + GameLogic::Random(-3.0f, 3.0f), 8.0f);
}

void Bullet1006::OnUpdate() {
  // The base OnUpdate is not called, so moving, turning and ending at full range all happen here.
  if (!bbMoveEnable) return;
  const float d = FrameDistance();
  mTransform->SetPosition(mTransform->position() + engine::Vector3(d * moveX, 0, d * moveY * 1.23f));
  if (childMesh != nullptr) childMesh->SetRotation(engine::Quaternion::Euler(55, 0, 0));
  bulletAngle += RotateAngle();
  // Refreshes moveX and moveY for the next step; this one still moved along the old heading.
  UpdateMoveDirection();
  // Counts the distance without the 1.23 stretch.
  CurrentDistance += d;
  if (CurrentDistance >= mDistance) overDistance();
}

namespace {
const bool kBullet1002_1053Registered = [] {
  engine::ComponentTypes::Register<Bullet1002>("Bullet1002");
  engine::ComponentTypes::Register<Bullet1006>("Bullet1006");
  engine::ComponentTypes::Register<Bullet1008>("Bullet1008");
  engine::ComponentTypes::Register<Bullet1012>("Bullet1012");
  engine::ComponentTypes::Register<Bullet1030>("Bullet1030");
  engine::ComponentTypes::Register<Bullet1053>("Bullet1053");
  return true;
}();
}  // namespace
