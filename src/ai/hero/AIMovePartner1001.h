// AIMovePartner1001: the partner hero's path move to an entity or a point,
// through the stick entries of its move controller. It ends 0.2 s after it
// arrives (near with a clear line, or by distance alone when flying), loses
// its path, or sees more enemies than at its start.
#pragma once

#include <vector>

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

class AIMovePartner1001 : public AIMoveBase {
 public:
  AIMovePartner1001(EntityBase* entity, float nearpos, EntityBase* target, bool isfly);
  AIMovePartner1001(EntityBase* entity, float nearpos, engine::Vector3 targetPos, bool isfly);

  engine::Ref<EntityBase> target;
  engine::Vector3 targetPos;
  float NearPos = 0;
  bool isFly = false;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;
  float findTime = 0;
  float findDelay = 0;
  float movetime = 0;
  bool bNear = false;
  float neardelaytime = 0;
  engine::Vector3 dir;
  int32_t entitycount = 0;

  void Find();
  void AIMoveStart();
  bool IsNear();
  void AIMoveEnd();
  void MoveNormal();
  void UpdateFindPath();
  void UpdateMoveData();
  void AIMoving();
  void UpdateDirection();

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override {}

 private:
  // The first node's world point becomes the next point; the node is
  // dropped once the entity is within 0.5 of it.
  void StepFirstNode();
};
