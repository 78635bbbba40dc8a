// AIMove3046: the auto-pilot's path move. It walks the hero along a grid path
// to an entity (found again every 0.5 to 0.7 s) or to a point, through the
// stick entries of the move controller, and ends 0.2 s after it is near with
// a clear line, has lost its path or sees more enemies than at its start, or
// at once after 0.5 s without moving.
#pragma once

#include <vector>

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

class AIMove3046 : public AIMoveBase {
 public:
  AIMove3046(EntityBase* entity, float nearpos, EntityBase* target, bool isfly);
  AIMove3046(EntityBase* entity, float nearpos, engine::Vector3 targetPos, bool isfly);
  ~AIMove3046() override;
  AIMove3046(const AIMove3046&) = delete;
  AIMove3046& operator=(const AIMove3046&) = delete;

  engine::Ref<EntityBase> target;
  engine::Vector3 targetPos;
  float NearPos = 0;
  bool isFly = false;
  float maxStopTime = 0.5f;
  float movetime = 0;
  bool bNear = false;
  float neardelaytime = 0;
  float findDelay = 0;
  float findTime = 0;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;
  engine::Vector3 dir;
  int32_t entitycount = 0;
  engine::Vector3 lastPos;
  float checkTimer = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  // An end from outside (the auto-pilot's next choice, a stun) lets go of
  // the stick, so the hero does not stay in its moving state.
  void OnEnd() override;

 private:
  void Find();
  void NextPoint();
  bool IsNear();
  void Stop();
  bool HasTarget() const;
  static int32_t EnemyCount();
};
