// AIMoveDiveBase: what the dives share: the step queue on the entity's own
// clock, the optional going-under and coming-up callbacks, and the record of
// what a run has switched off (the hit collider, the HP bar), so that every
// end, completed or from outside, switches each back on exactly once and
// puts the entity back on the floor.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ai_moves/AIMoveBase.h"
#include "ai_moves/AIMoveRegistry.h"

class ActionBattle;
class AIGroundBase;

class AIMoveDiveBase : public AIMoveBase {
 public:
  ~AIMoveDiveBase() override;

  std::function<void()> onDown, onUp;
  int32_t range = 0;
  EntityBase* target = nullptr;
  engine::Vector3 endpos;
  std::unique_ptr<ActionBattle> action;
  // The HP bar is hidden by this run.
  bool bMissHP = false;
  // The entity's ground AI, which shows and hides its ground marks; a dive
  // of an entity without one ends at its start.
  AIGroundBase* m_AIGroiund = nullptr;

  // The constructor forms (entity, range) and (entity, range, onDown, onUp)
  // of a dive class, for the registry.
  template <class T>
  static AIMoveRegistry::Move MakeWithCalls(EntityBase* entity, const AIMoveRegistry::Args& args) {
    if (args.size() != 3) return nullptr;
    const auto range = AIMoveRegistry::AsInt(args[0]);
    const auto* down = std::any_cast<std::function<void()>>(&args[1]);
    const auto* up = std::any_cast<std::function<void()>>(&args[2]);
    if (!range || down == nullptr || up == nullptr) return nullptr;
    auto move = std::make_shared<T>(entity, *range);
    move->onDown = *down;
    move->onUp = *up;
    return move;
  }

 protected:
  AIMoveDiveBase(EntityBase* entity, int32_t range, std::string className);

  // Stops and clears the queue, hides the HP bar once per run and starts the
  // queue on the entity.
  void BeginQueue();
  void HideHP();
  void ShowHPAgain();
  void ColliderOff();
  void ColliderOn();
  void PutAtHeight(float y);
  void Call(const std::function<void()>& f) {
    if (f) f();
  }
  void OnEnd() override;
  // Switched back on with the HP bar (the outline of the ground dive).
  virtual void OnHPShown() {}

  bool colliderOff_ = false;
};
