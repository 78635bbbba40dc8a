/*
 * Pulses centred on a buff's holder: a thunder strike on the entities around it, and two buffs
 * that hand a further buff to enemies in range. The base class drives them, Excute_Thunder through
 * the first effects and ExcuteBuff through first and periodic effects alike. The amounts in the
 * firing data play no part in the two pulses, which work from the row's arguments.
 */
#include "skills/buffs/BuffAlone6001_6004.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/SoundManager.h"
#include "platform/core/Log.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Buff_alone.h"

SKILLS_REGISTER_CLASS(BuffAlone6001);
SKILLS_REGISTER_CLASS(BuffAlone6002);
SKILLS_REGISTER_CLASS(BuffAlone6004);

namespace {

// The living enemies strictly within range of the entity.
std::vector<EntityBase*> RoundEnemies(EntityBase& self, float range) {
  EntityManager* m = SkillHelper::Registry();
  return m != nullptr ? m->GetRoundSelfEntities(self, range, false) : std::vector<EntityBase*>{};
}

// A row with too few arguments reads 0 for the missing ones.
float Arg(const std::vector<float>& args, size_t i) { return i < args.size() ? args[i] : 0.0f; }

}  // namespace

void BuffAlone6001::Excute_Thunder() {
  // Range entries add up while the hit entries overwrite, so the sums must start from 0.
  // Percentages are in ten-thousandths: -5000 on an attack of 200 is -100.
  thunder_range = thunder_otherhit = thunder_selfhit = 0;
  EntityBase* source = Source();
  EntityData* sd = source != nullptr ? source->m_EntityData.get() : nullptr;
  for (const std::string& s : buff_data->FirstEffects) {
    const TableTool::GoodsData::GoodData g = TableTool::GoodsData::GetGoodData(s);
    const float value = static_cast<float>(g.value);
    if (g.goodType == "SelfAttack%") {
      if (sd != nullptr) thunder_selfhit = value / 10000.0f * static_cast<float>(sd->GetAttackBase());
    } else if (g.goodType == "OtherAttack%") {
      if (sd != nullptr) thunder_otherhit = value / 10000.0f * static_cast<float>(sd->GetAttackBase());
    } else if (g.goodType == "SelfFixedDamage") {
      thunder_selfhit = value;
    } else if (g.goodType == "OtherFixedDamage") {
      thunder_otherhit = value;
    } else if (g.goodType == "Range") {
      thunder_range += value;
    }
  }
  const float k = args.empty() ? 1.0f : args[0];
  thunder_otherhit *= k;
  thunder_selfhit *= k;
  if (thunder_selfhit != 0) SendToHolder(m_Entity, thunder_selfhit);
  if (m_Entity == nullptr) return;
  const std::vector<EntityBase*> list = EntityManager::CurrentRoundEntities(*m_Entity, thunder_range);
  for (EntityBase* e : list) {
    SendToHolder(e, thunder_otherhit);
    // Tested after the strike, so an entity that it killed shows no effect.
    if (e != nullptr && e->IsAlive()) e->PlayEffect(buff_data->FxId, e->position());
  }
  if (!list.empty() && SoundManager::Instance != nullptr)
    SoundManager::Instance->PlayBattleSpecial(5000010, m_Entity->position());
}

void BuffAlone6002::OnStart() {
  range = Arg(buff_data->Args, 0);
  odds = Arg(buff_data->Args, 1);
  read_ = true;
}

void BuffAlone6002::ExcuteBuff(const BuffData&) {
  // Init runs the first effects before OnStart, so without this the first pulse would use a range
  // of 0. OnStart then runs again and reads the same values.
  if (!read_) OnStart();
  if (m_Entity == nullptr) return;
  const std::vector<EntityBase*> list = RoundEnemies(*m_Entity, range);
  for (EntityBase* e : list) GameLogic::SendBuffInternal(e, m_Entity, 6003, std::nullopt);
}

void BuffAlone6004::OnStart() {
  range = Arg(buff_data->Args, 0);
  odds = Arg(buff_data->Args, 1);
  read_ = true;
}

void BuffAlone6004::ExcuteBuff(const BuffData&) {
  if (!read_) OnStart();
  if (m_Entity == nullptr) return;
  const engine::Vector3 p = m_Entity->position();
  const std::vector<EntityBase*> list = RoundEnemies(*m_Entity, range);
  for (EntityBase* e : list) {
    const float d = engine::Vector3::Distance(e->position(), p);
    // Both bounds are inclusive and come on top of the strict range test: with range 6, enemies at
    // 3 and 5 get the buff and one at 2.9 does not; with range 4, the outer limit is 4.
    if (d >= inRadius && d <= outRadius) GameLogic::SendBuffInternal(e, m_Entity, 6005, std::nullopt);
  }
}
