// Moves 1073 and 1074: the dive into the ground that travels hidden and
// breaks out at a cell nearby, facing the hero. 1073 is a ground monster's
// (its ground-break effect, its outline and the "Call" wind-up); 1074 is the
// plain dive onto the square ring around the entity, 5.1 s long.
#pragma once

#include "ai_moves/AIMoveDiveBase.h"
#include "platform/core/Ref.h"

class OutlineDrawer;
namespace engine {
class GameObject;
}

class AIMove1073 : public AIMoveDiveBase {
 public:
  AIMove1073(EntityBase* entity, int32_t range);

  engine::GameObject* obj = nullptr;
  engine::Ref<OutlineDrawer> outlinable;

 protected:
  void OnInitBase() override;
  void SetAnimation();
  void OnHPShown() override;
  void Outline(bool on);
};

class AIMove1074 : public AIMoveDiveBase {
 public:
  AIMove1074(EntityBase* entity, int32_t range);

 protected:
  void OnInitBase() override;
  void SetAnimation();
};
