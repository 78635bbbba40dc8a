// The plain attack object: weapon switch, one press and release.
#include "ai/EntityAttack.h"

#include <cmath>

#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"

// Plays a whole attack inside OnInit: choose the target, switch weapon, aim and press the stick,
// then uninstall at once. OnHatredTarget runs first so that a subclass can set the target before
// it is checked. Without an entity or target the attack ends with no press.
void EntityAttack::OnInit() {
  OnHatredTarget();
  if (m_Entity == nullptr || m_Entity->m_HatredTarget() == nullptr) {
    UnInstall();
    OnAttackActionEnd();
    return;
  }
  if (!m_Entity->bIsExtBaby) m_Entity->ChangeWeapon(AttackID);
  AttackStart();
  bInstall = true;
  OnUnInstall = [this] { UnInstalls(); };
  UnInstall();
}

void EntityAttack::AttackStart() {
  if (bRotate) {
    UpdateAttackAngle();
  } else {
    const float a = m_Entity->eulerAngles().y;
    // Degrees to radians; a yaw of 90 gives the direction (1, 0, 0).
    const float r = a * 0.017453292f;
    m_AttackData.direction = engine::Vector3(std::sin(r), 0, std::cos(r));
    m_AttackData.angle = a;
  }
  if (AttackControl* aim = Aim()) aim->OnMoveStart(m_AttackData);
  if (m_Entity->m_Weapon) m_Entity->m_Weapon->Target = m_Entity->m_HatredTarget();
}

void EntityAttack::UnInstalls() {
  // bInstall pairs each release with a press, so repeated calls send nothing more.
  if (!bInstall) return;
  bInstall = false;
  if (AttackControl* aim = Aim()) aim->OnMoveEnd(m_AttackData);
}

ENGINE_REGISTER_CLASS_AS(EntityAttackBase, EntityAttack, "EntityAttack")
ENGINE_REGISTER_CLASS_AS(EntityAttackBase, EntityAttack1023, "EntityAttack1023")
ENGINE_REGISTER_CLASS_AS(EntityAttackBase, EntityAttack1040, "EntityAttack1040")
ENGINE_REGISTER_CLASS_AS(EntityAttackBase, EntityAttack5038, "EntityAttack5038")
