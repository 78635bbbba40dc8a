// Red aim lines from a shooter toward its current target: one line of
// ReboundCount + 1 segments that bends at walls as a rebounding bullet
// would, and a fan of such lines at equal angle steps.
#pragma once

#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}
class BulletRedLineCtrl;
class EntityBase;

class RedLineCtrl {
 public:
  void Init(EntityBase* entity, bool throughwall, int32_t reboundCount, float offsetangle);
  void Update();
  void SetLineEnable(bool enable);
  void DeInit() { RemoveRedLine(); }
  void RemoveRedLine();
  void CreateRedLine();
  void UpdateLinesLength();

  EntityBase* m_Entity = nullptr;
  std::vector<engine::Ref<engine::GameObject>> RedLineList;
  std::vector<BulletRedLineCtrl*> lineCtrlList;
  float resultangle = 0;
  engine::Vector3 resultpos;
  engine::Vector3 nextpos;
  int32_t ReboundCount = 0;
  float offsetangle = 0;
  bool bThroughWall = false;

 private:
  // Aims the lines at the hatred target; false, and nothing changed, when
  // the shooter or its target is gone.
  bool UpdateLinesData();
  void UpdateLineLength(size_t k);
  engine::Ref<EntityBase> ref_;
};

class RedLinesCtrl {
 public:
  void Init(EntityBase* entity, bool throughwall, int32_t reboundCount, int32_t count, float perangle);
  void SetLineEnable(bool enable, int32_t index);
  void Update();
  void DeInit();

  std::vector<RedLineCtrl> list;
};
