/*
 * Registers the tower types by name at static initialisation and gives them their shared
 * behaviour. OnInit builds the controllers before it turns the attack controller, and the frame
 * update steps aim while the fixed update steps movement. Both stop once the tower is dead.
 */
#include "entities/EntityTowerBase.h"

#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/RegisterEntityType.h"

namespace {
const bool kEntityTowerBaseRegistered = [] {
  RegisterEntityType<EntityTowerBase>("EntityTowerBase");
  RegisterEntityType<EntityTower8001>("EntityTower8001");
  RegisterEntityType<EntityTower8002>("EntityTower8002");
  RegisterEntityType<EntityTower8003>("EntityTower8003");
  RegisterEntityType<EntityTower8004>("EntityTower8004");
  RegisterEntityType<EntityTower8005>("EntityTower8005");
  return true;
}();
}  // namespace

void EntityTowerBase::OnInit() {
  EntityCallBase::OnInit();
  MakeControllers();
  if (EntityManager* m = EntityManager::Current()) m->AddTower(this);
  SetCollider(false);
  if (m_AttackCtrl) m_AttackCtrl->SetRotate(0);
}

void EntityTowerBase::OnCreateModel() {
  EntityCallBase::OnCreateModel();
  ShowHP(false);
}

void EntityTowerBase::UpdateProcess(float delta) {
  EntityCallBase::UpdateProcess(delta);
  if (!GetIsDead() && m_AttackCtrl) m_AttackCtrl->StepAim();
}

void EntityTowerBase::UpdateFixed() {
  if (!GetIsDead() && m_MoveCtrl) m_MoveCtrl->StepMove();
}

// The answer always holds a value: without entity data it is 0, not an empty optional, so
// has_value() cannot tell the cases apart.
std::optional<int64_t> EntityTowerBase::GetBossHP() { return m_EntityData != nullptr ? m_EntityData->MaxHP : 0; }
