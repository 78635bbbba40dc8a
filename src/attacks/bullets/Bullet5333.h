// Boss 5008's grid shot: lays red warnings on a grid beside the boss, column
// by column, leaving one lane of rows open, then strikes every warned cell
// in the same order.
#pragma once

#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"

namespace AIProperties::Comps {
class AIProperty5008;
}
namespace engine {
class GameObject;
}

class Bullet5333 : public BulletBase {
 public:
  int32_t startI = 0;
  AIProperties::Comps::AIProperty5008* property5008 = nullptr;
  std::vector<engine::Ref<engine::GameObject>> fxCache;
  // Whether row j lies in the open lane.
  bool InLane(int j) const;
  // Cell (column i, row j) beside the boss where it stands now.
  engine::Vector3 Cell(int i, int j) const;
  void ClearTip();

 protected:
  void OnInit() override;
  void OnDeInit() override;

 private:
  engine::Routine Attack();
};
