/*
 * Raises OnReplaceFire on the owner before handing over to Weapon1001, whose attack runs even
 * without an owner.
 */
#include "weapons/Weapon9030000.h"

#include "entities/EntityAction.h"
#include "entities/EntityBase.h"

WEAPONS_REGISTER_CLASS(Weapon9030000)

void Weapon9030000::OnAttack(const std::vector<std::any>& args) {
  EntityBase* owner = Owner();
  if (owner != nullptr && owner->m_EntityAction) owner->m_EntityAction->OnReplaceFire.Invoke();
  Weapon1001::OnAttack(args);
}
