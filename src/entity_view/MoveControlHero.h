// MoveControlHero: the hero's and partner's move controller: adds the foot
// direction marker and the hero's move callbacks to the base controller.
#pragma once

#include "entity_view/MoveControl.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

class MoveControlHero : public MoveControl {
 public:
  void OnInit() override;
  void MoveStartVirtual() override;
  void MoveEndVirtual() override;
  void MovingVirtual(const JoyData& data) override;

  EntityBase* mEntityHero() const { return m_Entity; }
  engine::Ref<engine::GameObject> footDirection;
};
