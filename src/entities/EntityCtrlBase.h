// Base of the per-entity controllers that receive the entity's commands.
// Every command goes to every controller of the entity, in the order the
// controllers were added; the commands a controller declares are bookkeeping
// only, and each ignores the commands it does not handle. Controllers made by
// other subsystems register their class name (ENGINE_REGISTER_CLASS with
// EntityCtrlBase as the base) so the entity can add them by name.
#pragma once

#include <string_view>
#include <vector>

#include "entities/EBattleAction.h"

class EntityBase;

class EntityCtrlBase {
 public:
  EntityCtrlBase() = default;
  EntityCtrlBase(const EntityCtrlBase&) = delete;
  EntityCtrlBase& operator=(const EntityCtrlBase&) = delete;
  virtual ~EntityCtrlBase() = default;

  // ---- Virtual operations, in slot order ------------------------------------
  // Declares the controller's commands in `actIds`; a controller that wants
  // the per-frame update calls SetUseUpdate here.
  virtual void OnStart(std::vector<EBattleAction>& /*actIds*/) {}
  virtual void OnRemove() {}
  virtual void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) = 0;
  // Per-frame update on the scaled clock, for controllers that asked for it.
  virtual void OnUpdate(float /*delta*/) {}

  // The class name: what the entity tells kinds apart by.
  virtual std::string_view TypeName() const = 0;

  bool UseUpdate() const { return bUseUpdate; }
  void SetUseUpdate() { bUseUpdate = true; }
  void SetEntity(EntityBase* entity) { m_Entity = entity; }

  // What the per-frame driver calls: OnUpdate, with anything it throws
  // reported against the entity instead of stopping the driver's pass.
  void GuardedUpdate(float delta);

  std::vector<EBattleAction> mActionsList;
  EntityBase* m_Entity = nullptr;  // the owner, which outlives its controllers
  bool bUseUpdate = false;
};
