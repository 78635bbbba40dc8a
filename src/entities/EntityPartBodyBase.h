// EntityPartBodyBase and the numbered part bodies 1801 to 1804: extra bodies
// an entity spawns for a while, invincible, driven by their own AI, without
// HP bar, counted off their owner exactly once when they go (their time ran
// out, the room changed, a contact hit, any registry removal).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "entities/EntityCallBase.h"
#include "framework/actions/ActionBasic.h"
#include "framework/actions/ConditionBase.h"

class EntityPartBodyBase : public EntityCallBase {
 public:
  static constexpr int32_t kPartBodyEffect = 3100008;
  EntityPartBodyBase() { ClassName = "EntityPartBodyBase"; }
  ~EntityPartBodyBase() override;

  std::string ModelPath() const override { return "Game/PartBody/PartBody"; }
  void OnInit() override;
  void StartInit() override;
  void OnDeInitLogic() override;
  void UpdateProcess(float delta) override;
  void UpdateFixed() override;

  // A lifetime of `time` seconds of the scaled battle clock.
  void SetAliveTime(float time);
  void OnGotoNextRoom() { OnGotoNextRooms(); }
  // The body leaves with the room change.
  virtual void OnGotoNextRooms();

  ActionBasic action;
  std::unique_ptr<ConditionTime> mCondition;
  std::function<void(int32_t)> OnRemoveEvent;
  bool bGotoRoomRemove = false;

 protected:
  // Calls and clears the removal callback.
  void FireRemoveEvent();
  // The registry removal (with the room flag or without).
  void RemoveSelf(bool gotonextroom);

 private:
  int32_t roomToken_ = 0;
};

class EntityPartBody1801 : public EntityPartBodyBase {
 public:
  EntityPartBody1801() { ClassName = "EntityPartBody1801"; }
};

// Hurts an opposing entity it touches on the Player or Fly layer with its
// body hit and goes.
class EntityPartBody1803 : public EntityPartBodyBase {
 public:
  EntityPartBody1803() { ClassName = "EntityPartBody1803"; }
  void OnOverlapEnterExtra(engine::GameObject* o) override { ContactHit(o); }
  void CollisionEnterExtra(engine::GameObject* o) override { ContactHit(o); }

 protected:
  void ContactHit(engine::GameObject* o);
};

// The contact rule of 1803; it also follows its owner's ring and stays
// across a room change, set down near the owner.
class EntityPartBody1802 : public EntityPartBody1803 {
 public:
  EntityPartBody1802() { ClassName = "EntityPartBody1802"; }
  void OnDeInitLogic() override;
  void OnGotoNextRooms() override;
};

// Installs its row's weapon after the base start.
class EntityPartBody1804 : public EntityPartBodyBase {
 public:
  EntityPartBody1804() { ClassName = "EntityPartBody1804"; }
  void StartInit() override;
};
