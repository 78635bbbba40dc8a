// A star gate (goods 2016 to 2026): the layout pass pairs gates of the same
// id and links each one's destination to its partner. The hero touching a
// gate (on the ground, alive, open to trap hits) stops and loses the stick,
// and 0.2 s later stands on the partner gate with the stick back.
#pragma once

#include <functional>

#include "framework/driver/PauseObject.h"
#include "maps/TimedSteps.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/ContactListener.h"

class EntityBase;

class GoodStarGate : public PauseObject, public engine::ContactListener {
 public:
  int GoodId = 2016;
  int elementid = 12;
  engine::Ref<engine::Transform> destination;
  TimedSteps action;

  // The goods object the gate belongs to (the gate sits at "child/gate").
  engine::Transform* getParentTransform() const;

  void OnTriggerEnter(engine::Collider* other) override;
  void ChildTriggerEnter(engine::GameObject* other);
  // Ends the hero's move and detaches (false) or attaches (true) the stick;
  // the battle's stick switch by default.
  static std::function<void(EntityBase*, bool)>& Stick();

 protected:
  void UpdateProcess() override;
  void OnDisable() override { action.Clear(); }
  void OnDestroy() override { action.Clear(); }
};
