/*
 * Registers the monster type by name at load, and refuses hits before any animation or base
 * handling while isCanHit is false.
 */
#include "entities/EntityMonster3041.h"

#include "entities/RegisterEntityType.h"

namespace {
const bool kEntityMonster3041Registered = [] {
  RegisterEntityType<EntityMonster3041>("EntityMonster3041");
  return true;
}();
}  // namespace

bool EntityMonster3041::SetHitted(const HittedData& data) {
  if (!isCanHit) return false;
  if (m_AniCtrl) m_AniCtrl->SetString("Hitted", "Hitted");
  return EntityMonsterBase::SetHitted(data);
}
