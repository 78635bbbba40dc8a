// MeshMonsterDeath: a dying survivor soldier's model flung backward and up
// along a curve (P, P - 3f + 5u, P - 6f + u) while it rolls over 180 degrees,
// in `dur` seconds eased out along a sine; ResetPosition puts the model back
// so that a pooled body returns in its normal pose.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;

class MeshMonsterDeath : public engine::Component {
 public:
  // The fling a dying entity's body carries (active or not), or none.
  static MeshMonsterDeath* Of(EntityBase& entity);
  static constexpr int kSamplesPerSegment = 10;
  void PlayDeathAnimation();
  void ResetPosition();
  // A point of the uniform Catmull-Rom curve through the
  // path's points, sampled 10 per segment and walked by length; `t` in [0, 1].
  static engine::Vector3 PathPoint(const std::vector<engine::Vector3>& path, float t);

  engine::Ref<engine::GameObject> monsterPreb;
  float upHeight = 6;
  float moveLen = 8;
  float dur = 1.2f;
  engine::Vector3 mInitPosition;
  engine::Quaternion mInitRotation;
};
