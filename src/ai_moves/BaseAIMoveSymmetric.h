// The diagonal bounce: walks a diagonal at the square root of two times its
// speed and rebounds off every new wall its contact object touches. It ends
// only from outside.
#pragma once

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
struct Collision;
}  // namespace engine

class BaseAIMoveSymmetric : public AIMoveBase {
 public:
  static constexpr const char* COLLIDER_RESOURCE = "Game/SkillPrefab/CollisionCtrl1007";

  explicit BaseAIMoveSymmetric(EntityBase* entity,
                               std::string className = "GameFunctional.FunctionalMoves.Abstracts.BaseAIMoveSymmetric")
      : AIMoveBase(entity, std::move(className)) {}

  float Move_NextX = 0, Move_NextY = 0;
  engine::Ref<engine::GameObject> lastwall;
  engine::Ref<engine::GameObject> mCollision;

  // One contact of the contact object.
  virtual void CollisionEnter(const engine::Collision& collision);

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  virtual void AIMoveStart();
  virtual void UpdateMoveData();
  virtual void CreateCollisionCtrl();
};

class AIMoveSymmetric : public BaseAIMoveSymmetric {
 public:
  explicit AIMoveSymmetric(EntityBase* entity)
      : BaseAIMoveSymmetric(entity, "GameFunctional.FunctionalMoves.Specifics.AIMoveSymmetric") {}
};

// The bounce with a fixed first heading of 315 degrees.
class AIMove1318 : public BaseAIMoveSymmetric {
 public:
  explicit AIMove1318(EntityBase* entity) : BaseAIMoveSymmetric(entity, "GameAI.AIMoves.AIMove1318") {}

 protected:
  void OnInitBase() override;
};
