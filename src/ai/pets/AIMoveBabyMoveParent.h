// The pets' hops: back to a spot beside the parent (given up after 5 s, so
// an unreachable spot does not hold the pet), and toward the nearest enemy
// (with the same limit).
#pragma once

#include <cstdint>

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

class AIMoveBabyMoveParent : public AIMoveBase {
 public:
  AIMoveBabyMoveParent(EntityBase* entity, EntityBase* parent, int32_t range, float duration);

  int32_t range = 0;
  engine::Ref<EntityBase> parent;
  engine::Vector3 endpos;
  float duringTime = 0;
  float TimeCd = 0;

  // Hops of at most this long end where they are.
  static constexpr float kHopLimit = 5.0f;

 protected:
  AIMoveBabyMoveParent(EntityBase* entity, std::string className);
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  // endpos: a free cell within `cells` of the point, inside the room.
  void PickSpotNear(EntityBase* around, int32_t cells);
  void AimAtEnd();
};

class AIMoveBabyMoveEnemy : public AIMoveBabyMoveParent {
 public:
  AIMoveBabyMoveEnemy(EntityBase* entity, float findRange);

  float findRange = 0;

 protected:
  void OnInitBase() override;
};
