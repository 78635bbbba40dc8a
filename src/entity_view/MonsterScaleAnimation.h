// MonsterScaleAnimation: the soft squash-and-stretch loop of survivor
// soldiers (first pose, middle pose, first pose again, 0.4 s each way) and
// the short push a hit gives (kind 1 stretches to twice the height and
// squashes to half, kind 2 to 1.2 and 0.7), which suspends the loop while
// it runs. The poses are local scales of the component's object, timed on
// the scaled engine clock.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

class EntityBase;

class MonsterScaleAnimation : public engine::Component {
 public:
  // Starts a push of that kind; kinds other than 1 and 2 reuse the poses
  // of the last push.
  void PushBack(int type);
  void StartScaleTween();
  // The squash component of a soldier's body: found among the body's
  // children, else added to the parent of the body's turning node (none
  // without body).
  static MonsterScaleAnimation* Of(EntityBase& soldier, bool add);
  // The push of a hit flash: kind 2 for character 3519, else 1; soldiers of
  // 3401 to 3499 and runs that are not survivor-style, or are the gold
  // dungeon, get none.
  // Answers the pushed component, or none.
  static MonsterScaleAnimation* PushSoldier(EntityBase& soldier);

  engine::Vector3 startScale{1.12f, 0.8f, 1.12f};
  engine::Vector3 middleScale{0.85f, 1.17f, 0.85f};
  engine::Vector3 endScale{1.12f, 0.8f, 1.12f};
  float scaleDuration1 = 0.4f, scaleDuration2 = 0.4f;
  int initType = 0;
  std::vector<engine::Vector3> pushType1BackDistances{{1, 2, 1}, {1, 0.5f, 1}, {1, 1, 1}};
  std::vector<engine::Vector3> pushType2BackDistances{{1, 1.2f, 1}, {1, 0.7f, 1}, {1, 1, 1}};
  engine::Vector3 pushBackDistance1{1, 2, 1}, pushBackDistance2{1, 0.5f, 1}, pushBackDistance3{1, 1, 1};
  float pushBackDuration1 = 0.1f, pushBackDuration2 = 0.2f;
  float startTime1 = 0, startTime2 = 0;
  bool isScaling = false, isPushedBack = false;
  float tiemr1 = 0, timer2 = 0, t1 = 0, t2 = 0;

 protected:
  void Awake() override;
  void Update() override;
};
