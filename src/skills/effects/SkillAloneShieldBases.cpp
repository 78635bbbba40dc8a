#include "skills/effects/SkillAloneShieldBases.h"

#include <charconv>
#include <string>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"

bool ReadSkillArgInt64(const AttributeCtrlBase& effect, const std::string* text, int64_t& out) {
  int64_t v = 0;
  if (text != nullptr && !text->empty()) {
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
    if (ec == std::errc() && end == text->data() + text->size()) {
      out = v;
      return true;
    }
  }
  SkillHelper::ReportBug(effect.ClassName(), "OnInstall " + effect.ClassName() +
                                                 " argument 0 is not a whole number: \"" +
                                                 (text != nullptr ? *text : std::string()) + "\"");
  return false;
}

// ---- Count shield ---------------------------------------------------------------------------

void SkillAloneShieldCountBase::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  if (!ReadSkillArgInt64(*this, SkillArg(0), shieldcount)) return;
  hooked_ = true;
  m_Entity->Shield_CountAction.Add({this, &SkillAloneShieldCountBase::OnShieldCount});
  m_Entity->m_EntityData->AddShieldCount(shieldcount);
}

void SkillAloneShieldCountBase::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  if (m_Entity != nullptr && m_Entity->m_EntityData) m_Entity->m_EntityData->AddShieldCount(-shieldcount);
  if (m_Entity != nullptr) m_Entity->Shield_CountAction.Remove({this, &SkillAloneShieldCountBase::OnShieldCount});
  OnShieldCount(0);
}

void SkillAloneShieldCountBase::ResetShieldCount() {
  if (m_Entity != nullptr && m_Entity->m_EntityData) m_Entity->m_EntityData->ResetShieldCount();
}

void SkillAloneShieldCountBase::OnShieldCount(int64_t count) {
  if (count >= 1 && !mShieldObj) {
    engine::Ref<engine::GameObject> made = GameLogic::EffectGet(kShieldPath);
    if (!made) return;
    engine::Transform* t = made->transform();
    BodyMaskBase* body = m_Entity != nullptr ? m_Entity->m_Body.Get() : nullptr;
    if (body != nullptr) t->SetParent(body->EffectMask(), false);
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    mShieldObj = made;
  } else if (count == 0 && mShieldObj) {
    GameLogic::EffectCache(mShieldObj.Get());
    mShieldObj = nullptr;
  }
}

// ---- Value shield ----------------------------------------------------------------------------

void SkillAloneShieldValueBase::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  if (!ReadSkillArgInt64(*this, SkillArg(0), shieldvalue)) return;
  applied_ = true;
  m_Entity->m_EntityData->ExcuteAttributes("AddShieldValue", shieldvalue);
}

void SkillAloneShieldValueBase::OnUninstall() {
  if (!applied_) return;
  applied_ = false;
  if (m_Entity != nullptr && m_Entity->m_EntityData)
    m_Entity->m_EntityData->ExcuteAttributes("AddShieldValue", -shieldvalue);
}

void SkillAloneShieldValueBase::ResetShieldHitValue() {
  if (m_Entity != nullptr && m_Entity->m_EntityData) m_Entity->m_EntityData->ResetShieldHitValue();
}
