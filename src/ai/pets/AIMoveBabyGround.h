// AIMoveBabyGround: a ground pet walks a grid path to its slot beside its
// parent and stops once it is within a drawn distance of the parent.
#pragma once

#include <cstdint>
#include <vector>

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

class AIMoveBabyGround : public AIMoveBase {
 public:
  AIMoveBabyGround(EntityBase* entity, int32_t groundindex, float speed, float range);

  engine::Ref<EntityBase> mParent;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;
  float range = 0;
  float randomrange = 0;
  float movespeed = 0;
  int32_t groundindex = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  void AimAtNext();
  float ParentDistance() const;
};
