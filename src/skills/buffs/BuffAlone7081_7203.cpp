/*
 * Buffs that replace one step of the base class each: two listen for the holder's kills between
 * OnStart and OnRemove, one family turns a skill tag into an attribute string, and two turn a
 * share of maximum HP into a shield or a heal. What goes into attrList is undone by the base's
 * Remove; what is applied directly stays.
 */
#include "skills/buffs/BuffAlone7081_7203.h"

#include <cfenv>
#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "tables/generated/Buff_alone.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_Soldier.h"

SKILLS_REGISTER_CLASS(BuffAlone7081);
SKILLS_REGISTER_CLASS(BuffAlone7100);
SKILLS_REGISTER_CLASS(BuffAlone7103);
SKILLS_REGISTER_CLASS(BuffAlone7104);
SKILLS_REGISTER_CLASS(BuffAlone7105);
SKILLS_REGISTER_CLASS(BuffAlone7106);
SKILLS_REGISTER_CLASS(BuffAlone7202);
SKILLS_REGISTER_CLASS(BuffAlone7203);

// ---- Kill listeners ------------------------------------------------------------------------

void BuffAlone7081::OnStart() {
  if (m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Add({this, &BuffAlone7081::OnKill});
}

void BuffAlone7081::OnRemove() {
  // Must name the same object and method as the Add in OnStart, or the holder would go on calling
  // this buff after its removal.
  if (m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &BuffAlone7081::OnKill});
}

void BuffAlone7081::OnKill(EntityBase* killed) {
  // The buffs go through the ordinary add path, each by its own OverType.
  const std::vector<float> ids = args;
  for (float id : ids) GameLogic::SendBuffInternal(m_Entity, killed, static_cast<int32_t>(id), std::nullopt);
  // Kills add up: three of them move the end 1.5 s later. A bForever buff is not affected, as its
  // end does not depend on endTime.
  endTime += 0.5f;
}

void BuffAlone7100::OnStart() {
  if (m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Add({this, &BuffAlone7100::OnKill});
}

void BuffAlone7100::OnRemove() {
  if (m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &BuffAlone7100::OnKill});
}

void BuffAlone7100::OnKill(EntityBase* killed) {
  // This amount stands when the killed entity, its data or its row cannot be found.
  int32_t energy = 1;
  if (killed != nullptr && killed->m_EntityData) {
    auto* model = TableTool::LocalModelManager::Instance().Skill_soldier();
    if (const TableTool::Skill_Soldier* row =
            model != nullptr ? model->GetBeanById(killed->m_EntityData->CharID) : nullptr)
      energy = row->energy;
  }
  if (auto* hero = dynamic_cast<EntityHero*>(EntityManager::CurrentSelf())) hero->UpdateCurPetEnergy(energy);
}

// ---- Tag bonuses ----------------------------------------------------------------------------

void BuffAloneTagBonus::ExcuteEffectsMotify() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  const float p = m_Entity->m_EntityData->GetTagPercent(tag_);
  // Halves go to the even integer (12.5 reads 12).
  const int saved = std::fegetround();
  // The rounding mode belongs to the whole thread, so it is put back right after use. A tag of
  // 0.125 becomes 12.5, rounds to 12, and an offset of 5 leaves 7.
  std::fesetround(FE_TONEAREST);
  const auto n = static_cast<int64_t>(std::nearbyint(p * 100.0f)) - offset_;
  std::fesetround(saved);
  if (n < 1) return;
  TableTool::GoodsData::GoodData parsed = TableTool::GoodsData::GetGoodData(prefix_ + std::to_string(n));
  m_Entity->m_EntityData->ExcuteAttributes(parsed);
  // Once in attrList, the bonus is applied again with each repeat and taken back in Remove
  // together with the row's attributes.
  attrList.push_back(std::move(parsed));
}

// ---- Shield and heal ------------------------------------------------------------------------

void BuffAlone7202::OnStart() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  EntityData& data = *m_Entity->m_EntityData;
  shildPercent = data.GetTagPercent("SkillCard5ShieldAdd");
  // The fraction is cut: 0.15 of 1010 is 151.5, added as 151. Nothing goes into attrList, so
  // Remove does not take the shield back.
  data.ExcuteAttributes("AddShieldValue", static_cast<int64_t>(shildPercent * static_cast<float>(data.MaxHP)));
}

void BuffAlone7203::ExcuteFirstEffects() {
  EntityBase* source = Source();
  if (source == nullptr || !source->m_EntityData || m_Entity == nullptr || !m_Entity->m_EntityData) return;
  const float v = buff_data->FirstEffects.empty() ? 0.0f : GetGoodDataFirst(buff_data->FirstEffects.front()).value;
  const float h = source->m_EntityData->GetTagPercent("SkillCard6HPRecover");
  // For a percent type v is already a fraction, and its sign is dropped: 10 percent in the row and
  // a tag of 0.05 heal 0.15 x 1000 = 150 on 1000 maximum HP.
  const float amount = (std::fabs(v) + h) * static_cast<float>(m_Entity->m_EntityData->MaxHP);
  if (amount != 0) SendToHolder(m_Entity, amount);
}
