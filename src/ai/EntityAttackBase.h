// EntityAttackBase: what an AI installs on its entity for one attack. It
// switches the entity's weapon, aims and works the entity's aim controller
// the way the attack stick would, and tells the AI through its end flag when
// the attack is over. Kinds are made by name ("EntityAttack" + weapon id).
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "entity_view/JoyData.h"
#include "platform/core/BlockPool.h"
#include "platform/core/ClassRegistry.h"

class EntityBase;
class AttackControl;

class EntityAttackBase {
 public:
  using Registry = engine::ClassRegistry<EntityAttackBase>;
  EntityAttackBase() = default;
  EntityAttackBase(const EntityAttackBase&) = delete;
  EntityAttackBase& operator=(const EntityAttackBase&) = delete;
  virtual ~EntityAttackBase();
  // An attack object is made for every attack: its memory is recycled.
  static void* operator new(std::size_t size) { return engine::SizedBlocks::Take(size); }
  static void operator delete(void* block, std::size_t size) noexcept { engine::SizedBlocks::Give(block, size); }

  // Binds the entity and the weapon-table id and starts the attack.
  void Init(EntityBase* entity, int32_t attackId);
  // Removes the object: off the attack-end notice and the driver, then the
  // kind's own release. Harmless twice.
  void UnInstall();

  virtual void DeInit() {}
  virtual void SetData(const std::vector<std::any>& /*args*/) {}
  virtual void Install() {}
  // The per-frame step (scaled clock).
  virtual void UpdateProcess(float delta);

  void SetIsEnd(bool end) { bEnd = end; }
  bool GetIsEnd() const { return bEnd; }
  void SetRotate(bool rotate) { bRotate = rotate; }
  void AttackNotGo() { OnAttackActionEnd(); }

  int32_t AttackID = 0;
  bool bEnd = true;
  EntityBase* m_Entity = nullptr;
  JoyData m_AttackData;
  JoyData m_MoveData;
  bool bInit = false;
  std::function<void()> OnUnInstall;
  bool bRotate = true;
  bool bAddActionEnd = false;

 protected:
  virtual void OnInit() = 0;
  // The weapon's attack is over: the body collider comes back.
  void OnAttackActionEnd();
  void UnregistAttackEnd();
  // Aims the stick record at the entity's current target.
  void UpdateAttackAngle();
  AttackControl* Aim() const;
  bool IgnoresBody() const;
};
