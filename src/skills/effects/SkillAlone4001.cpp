// The circling attribute object and its contact component.
#include "skills/effects/SkillAlone4001.h"

#include <set>
#include <string>
#include <vector>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/res/ComponentTypes.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"

// Puts a circling object on the owner's attribute ring while the skill is installed and turns its
// contacts into hits. OnInstall builds the prefab path from the skill arguments, fetches the
// object, registers its contact component and joins the ring; obj remembers it so that OnUninstall
// can undo both steps. TriggerEnter then works by itself, reading the owner's attack at each
// contact.
SKILLS_REGISTER_CLASS(SkillAlone4001);

namespace {

const bool kSkillAlone4001ContactRegistered = [] {
  engine::ComponentTypes::Register<SkillAlone4001GoodCtrl01>("SkillAlone4001GoodCtrl01");
  return true;
}();

constexpr const char* kSkillAlone4001Prefab = "Game/SkillPrefab/SkillAlone";

// Whether a missing template is told for the first time.
bool SkillAlone4001FirstMissing(const std::string& path) {
  // Shared by all instances and kept for the program's life, so a missing path is reported once
  // and not at each install.
  static std::set<std::string> told;
  return told.insert(path).second;
}

}  // namespace

void SkillAlone4001::OnInstall() {
  (void)kSkillAlone4001ContactRegistered;
  if (m_Entity == nullptr || m_SkillData == nullptr) return;
  const std::vector<std::string>& a = m_SkillData->Args;
  if (a.empty()) {
    SkillHelper::ReportBug(ClassName(), "SkillID:" + std::to_string(m_SkillData->SkillID) + " has no object name");
    return;
  }
  // Arguments 1 and 2 may be left out and then count as 0; only the name is required.
  float first = 0;
  int32_t second = 0;
  if (a.size() > 1) SkillHelper::ReadArg(ClassName(), &a[1], 1, first);
  if (a.size() > 2) SkillHelper::ReadArg(ClassName(), &a[2], 2, second);
  const std::string path = kSkillAlone4001Prefab + a[0];
  engine::GameObject* made = GameLogic::EffectGet(path);
  if (made == nullptr) {
    if (SkillAlone4001FirstMissing(path))
      SkillHelper::ReportBug(ClassName(), "SkillID:" + std::to_string(m_SkillData->SkillID) + " has no object " + path);
    return;
  }
  obj = engine::Ref<engine::GameObject>(made);
  SkillAloneAttrGoodBase::Add(m_Entity, made, false, {first, static_cast<float>(second)});
  m_Entity->AddNewRotateAttribute(made);
}

// Does nothing when OnInstall stopped before obj was set.
void SkillAlone4001::OnUninstall() {
  engine::GameObject* made = obj.Get();
  if (made == nullptr) return;
  SkillAloneAttrGoodBase::Remove(made);
  if (m_Entity != nullptr) m_Entity->RemoveRotateAttribute(made);
  obj = nullptr;
}

void SkillAlone4001GoodCtrl01::TriggerEnter(EntityBase* entity) {
  EntityBase* owner = m_Entity.Get();
  if (owner == nullptr || !owner->m_EntityData || entity == nullptr) return;
  const float attack = static_cast<float>(owner->m_EntityData->GetAttack(0));
  DamageTrackerMgr::Instance().SetDamageName("SkillAlone4001GoodCtrl01");
  // Damage is sent as a negative number: an attack of 25 gives -250.
  GameLogic::SendHit_Skill(entity, static_cast<int64_t>(-(kAttackTimes * attack)));
  entity->PlayHittedSound();
}
