// Bullet hits softened by the angle between the hitter's and the owner's facing.
#include "skills/effects/SkillAlone1113.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"

SKILLS_REGISTER_CLASS(SkillAlone1113);

namespace {

// A silent read: false when the text is missing or not a number.
bool ReadAngleArg(const std::string* text, float& out) {
  if (text == nullptr) return false;
  const float v = SkillHelper::ArgFloat(*text, std::numeric_limits<float>::quiet_NaN());
  if (std::isnan(v)) return false;
  out = v;
  return true;
}

// The unsigned angle in degrees between two directions; 0 when either is
// too short to have one.
float UnsignedAngleOf(engine::Vector3 a, engine::Vector3 b) {
  const float n = a.Magnitude() * b.Magnitude();
  if (n < 1e-15f) return 0;
  const float c = std::clamp(engine::Vector3::Dot(a, b) / n, -1.0f, 1.0f);
  return std::acos(c) * 57.29578f;
}

}  // namespace

void SkillAlone1113::OnInstall() {
  if (m_Entity == nullptr || bInit) return;
  if (!ReadAngleArg(SkillArg(0), minAngle) || !ReadAngleArg(SkillArg(1), maxAngle) ||
      !ReadAngleArg(SkillArg(2), damageRate))
    return;
  bInit = true;
  m_Entity->OnHitFormBehindAction.Add({this, &SkillAlone1113::HitFormBehindAction});
}

void SkillAlone1113::OnUninstall() {
  if (!bInit) return;
  bInit = false;
  if (m_Entity != nullptr) m_Entity->OnHitFormBehindAction.Remove({this, &SkillAlone1113::HitFormBehindAction});
}

void SkillAlone1113::HitFormBehindAction(HittedData& hitted, engine::Vector3 hitterForward) {
  if (m_Entity == nullptr || m_Entity->Child() == nullptr) return;
  const float angle = UnsignedAngleOf(hitterForward, m_Entity->Child()->transform()->forward());
  if (angle > minAngle && angle < maxAngle) hitted.hitratio = std::max(1 - damageRate, 0.0f);
}
