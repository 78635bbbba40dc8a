#include "entities/EntityData.h"

#include "entities/EntityBase.h"
#include "tables/Character_Char.h"

EntityData::EntityData() = default;
EntityData::~EntityData() = default;

void EntityData::Init(EntityBase* entity, int32_t charId) {
  m_Entity = entity;
  CharID = charId;
  const int64_t hp = entity != nullptr && entity->m_Data != nullptr ? entity->m_Data->HP : 0;
  MaxHP = hp < 2 ? 1 : hp;
  CurrentHP = MaxHP;
}

void EntityData::InitAfter() {}

void EntityData::DeInit() {}

void EntityData::UpdateDizzy(int32_t count) {
  if (count == 1 && DizzyCount == 0 && m_Entity != nullptr) {
    if (m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SendEvent("Dizzy");
    m_Entity->OnDizzy.Invoke(true);
  } else if (count == -1 && DizzyCount == 1 && m_Entity != nullptr) {
    if (m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->DizzyEnd();
    m_Entity->OnDizzy.Invoke(false);
  }
  DizzyCount += count;
}
