// The egg field of boss 5023: a bullet that lays eggs at random room points
// one after another and, a while after the last, punishes the hero for
// every egg still standing and bursts those eggs.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"

namespace AIProperties::Comps {
class AIProperty5023;
}

namespace GameAI::AIBullets {

class Bullet5378 : public BulletBase {
 public:
  AIProperties::Comps::AIProperty5023* AIProperty = nullptr;
  // The eggs standing, in the order laid.
  std::vector<engine::Ref<EntityBase>> eggs;

 protected:
  void OnInit() override;
  void OnDeInit() override;

 private:
  // Takes one egg out of the list when it is about to die.
  struct EggWatch {
    Bullet5378* field = nullptr;
    engine::Ref<EntityBase> egg;
    void Died();
  };
  engine::Routine SpawnEggs();
  void Unwatch();
  std::vector<std::unique_ptr<EggWatch>> watches_;
};

}  // namespace GameAI::AIBullets
