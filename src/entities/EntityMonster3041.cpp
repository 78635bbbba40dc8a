#include "entities/EntityMonster3041.h"

#include "platform/res/ComponentTypes.h"

namespace {
const bool kRegistered = [] {
  engine::ComponentTypes::Register<EntityMonster3041>("EntityMonster3041")
      .Field("checkFrequence", static_cast<float EntityMonster3041::*>(&EntityBase::checkFrequence));
  return true;
}();
}  // namespace

bool EntityMonster3041::SetHitted(const HittedData& data) {
  if (!isCanHit) return false;
  if (m_AniCtrl) m_AniCtrl->SetString("Hitted", "Hitted");
  return EntityMonsterBase::SetHitted(data);
}
