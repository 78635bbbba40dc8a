/*
 * Summons a pet for the skill's owner on install and undoes each of those links on uninstall. The
 * pet is kept in `baby`, which stays empty when none could be made, and uninstall then has nothing
 * to do. The order inside install matters, since the pet's Init relies on the links set before it.
 */
#include "skills/effects/SkillAloneBabyBase.h"

#include <string>

#include "entities/EntityBabyBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityCallBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/links/SdkManager.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"

void SkillAloneBabyBase::OnInstall() {
  // Zero means that no pet id was set; it is reported and nothing is summoned.
  if (mBabyID == 0) {
    Zek::link::SdkManager::Bugly_Report("SkillAloneBabyBase",
                                        "OnInstall SkillAlone " + std::to_string(ClassID()) + " baby is null");
    return;
  }
  EntityBase* pet = CreateBaby(mBabyID);
  if (pet == nullptr || m_Entity == nullptr) return;
  baby = engine::Ref<EntityBase>(pet);
  // The owner is known before the pet initialises: it copies the owner's
  // pet attributes and its AI follows the owner.
  if (auto* owned = dynamic_cast<EntityCallBase*>(pet)) owned->SetParent(m_Entity);
  pet->SetEntityType(EntityType::Baby);
  // The pet calls the effect back once it has initialised.
  if (auto* petBody = dynamic_cast<EntityBabyBase*>(pet)) petBody->AddBabyState = [this] { AddBabyState(); };
  pet->Init(mBabyID);
  // The entity data is touched only after Init, and only if the pet has it.
  if (pet->m_EntityData) {
    pet->m_EntityData->Modify_FlyStone(1);
    pet->m_EntityData->Modify_FlyWater(1);
  }
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->AddBaby(pet);
  if (m_SkillData != nullptr) m_Entity->AddBabySkillID(m_SkillData->SkillID);
}

void SkillAloneBabyBase::OnUninstall() {
  EntityBase* pet = baby.Get();
  if (pet == nullptr || m_Entity == nullptr || !m_Entity->IsAlive()) return;
  // The callback captures this effect, so it is cleared before the effect lets go of the pet.
  if (auto* petBody = dynamic_cast<EntityBabyBase*>(pet)) petBody->AddBabyState = nullptr;
  if (m_SkillData != nullptr) m_Entity->RemoveBabySkillID(m_SkillData->SkillID);
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->RemoveBaby(pet);
  if (EntityManager* registry = SkillHelper::Registry()) {
    registry->RemoveBaby(pet);
  } else {
    // Without a registry to take the pet out, it is de-initialised directly.
    pet->DeInit();
  }
  baby = nullptr;
}
