// The diagonal bounce and its contact object.
#include "ai_moves/BaseAIMoveSymmetric.h"
#include "ai_moves/AIMoveRegistry.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/EntityMove1007Ctrl.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {
// How far beyond the body the contact object reaches: two slide skins.
constexpr float kSymmetricContactReach = 2 * engine::Physics::kSlideSkin;
}  // namespace

void BaseAIMoveSymmetric::OnInitBase() {
  lastwall = nullptr;
  CreateCollisionCtrl();
  Move_NextX = GameLogic::Random(0, 2) == 1 ? -1.0f : 1.0f;
  Move_NextY = GameLogic::Random(0, 2) == 1 ? -1.0f : 1.0f;
  AIMoveStart();
}

void AIMove1318::OnInitBase() {
  lastwall = nullptr;
  CreateCollisionCtrl();
  Move_NextX = -1;
  Move_NextY = 1;
  AIMoveStart();
}

void BaseAIMoveSymmetric::AIMoveStart() {
  UpdateMoveData();
  StartCtrl();
}

void BaseAIMoveSymmetric::UpdateMoveData() { SteerDirection(Move_NextX, Move_NextY, Turn::AtOnce); }

void BaseAIMoveSymmetric::OnUpdate() {
  UpdateMoveData();
  SteerCtrl();
}

void BaseAIMoveSymmetric::CreateCollisionCtrl() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // The contact object: a capsule of the entity's collider radius under the
  // entity, on a body of its own so that it meets the room's colliders, whose
  // wall contacts the relay hands to this move. Walls hold a walking body a
  // slide skin short of their faces, so the capsule reaches that far beyond
  // the body to touch the wall the body stands at.
  engine::GameObject* o = engine::GameObject::Create("CollisionCtrl1007").Get();
  o->transform()->SetParent(e->transform(), false);
  o->transform()->SetLocalPosition(engine::Vector3());
  o->transform()->SetLocalRotation(engine::Quaternion::Identity());
  o->AddComponent<engine::Rigidbody>();
  auto* capsule = o->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(e->GetCollidersSize() + kSymmetricContactReach);
  auto* relay = o->AddComponent<EntityMove1007Ctrl>();
  // Only the walls count: the entity's own colliders, other bodies and
  // bullets touch the capsule too.
  relay->CollisionEnterAction = [this](const engine::Collision& c) {
    const engine::GameObject* other = c.gameObject();
    if (other != nullptr &&
        (engine::LayerMask::GetMask({"Stone", "Waters", "MapOutWall"}) & (1 << other->layer())) != 0)
      CollisionEnter(c);
  };
  mCollision = o;
}

void BaseAIMoveSymmetric::CollisionEnter(const engine::Collision& collision) {
  EntityBase* e = Entity();
  engine::GameObject* other = collision.gameObject();
  if (e == nullptr || other == nullptr) return;
  const std::string_view layer = engine::LayerMask::LayerToName(other->layer());
  if (e->bFlyStone && (layer == "Stone" || layer == "Waters")) return;
  if (lastwall.Get() == other) return;
  lastwall = other;
  engine::Collider* own = e->gameObject()->GetComponent<engine::SphereCollider>();
  const float heading =
      Zek::Util::Utils::ExcuteReboundWallSkill(e->eulerAngles().y, e->position(), own, collision.collider);
  Move_NextX = Zek::Util::MathZek::Sin(heading);
  Move_NextY = Zek::Util::MathZek::Cos(heading);
  UpdateMoveData();
}

void BaseAIMoveSymmetric::OnEnd() {
  if (engine::GameObject* o = mCollision.Get()) engine::Destroy(o);
  mCollision = nullptr;
  StopCtrl();
}

AI_MOVE_REGISTER(AIMoveSymmetric);
AI_MOVE_REGISTER(AIMove1318);
