/*
 * Registers two monster types at load and gives one of them two hit paths, chosen by whether the
 * body's extra object is active in the hierarchy.
 */
#include "entities/EntityMonster3042.h"

#include "entities/BodyMaskBase.h"
#include "entities/RegisterEntityType.h"
#include "framework/util/MathZek.h"

namespace {
const bool kEntityMonster3042Registered = [] {
  RegisterEntityType<EntityMonster3042>("EntityMonster3042");
  RegisterEntityType<EntityMonster3055>("EntityMonster3055");
  return true;
}();
}  // namespace

bool EntityMonster3042::SetHitted(const HittedData& data) {
  engine::GameObject* extra = m_Body != nullptr ? m_Body->BodyExtra() : nullptr;
  if (extra != nullptr && extra->activeInHierarchy()) {
    // The base is not called on this path, so super armor is tested here, before any hit field
    // changes.
    if (GetSuperArmor()) return false;
    HittedAngle = data.angle();
    HittedX = Zek::Util::MathZek::Sin(HittedAngle) * data.backtatio;
    HittedY = Zek::Util::MathZek::Cos(HittedAngle) * data.backtatio;
    // At angle 0 with backtatio 2 the push is (0, 0, 2); a Boss gets a zero push.
    HittedDirection = m_Type == EntityType::Boss ? engine::Vector3() : engine::Vector3(HittedX, 0, HittedY);
    if (data.GetPlayHitted() && m_AniCtrl) {
      m_AniCtrl->SetString("Hitted", "Hitted01");
      m_AniCtrl->SendEvent("Hitted");
      if (!IsSelf() && m_Body != nullptr) m_Body->Hitted(HittedDirection, static_cast<int32_t>(data.hittype));
    }
    return true;
  }
  if (m_AniCtrl) m_AniCtrl->SetString("Hitted", "Hitted");
  return EntityMonsterBase::SetHitted(data);
}
