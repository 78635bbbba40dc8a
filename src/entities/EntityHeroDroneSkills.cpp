// The pets' drone skills at a level-up: a weighted pool of the drone skill
// table kept up to date for each pet before its draw, one draw with chance
// 1/2 for every pet that carries the drone buff.
#include <algorithm>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/DroneSkillIds.h"
#include "entities/EntityBabyBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tables/generated/LocalModels.h"

namespace {

// The id comes from the class, so two pets of the same class share one entry in
// babyLearnSkillsCount and reach a skill's MaxCount together.
std::string PetId(const EntityBase& pet) { return std::to_string(pet.ClassID); }

}  // namespace

void EntityHero::GetEquipSkillInBattle() {
  if (m_EntityData == nullptr) return;
  for (EntityBase* pet : m_EntityData->GetBabyEntities()) {
    // 1. Half the drones, those with the drone buff
    if (GameLogic::RandomPercent(0.5f) || !pet->getBuffType(DroneSkillIds::kDroneBuff)) continue;
    // 2. The drone's equipment skill
    const std::string id = PetId(*pet);
    const int32_t skill = GetBabyEquipSkill(id);
    // Zero means that the draw gave no skill; the pet then goes without one at this level-up.
    if (skill == 0) continue;
    // 3. Learned
    equipskills.push_back(skill);
    AddBabySkillOverLying(pet, skill);
    // Missing entries start at 0. CheckUpdateBabySkill reads this count against MaxCount before
    // the next draw.
    ++babyLearnSkillsCount[id][skill];
    // 4. Told
    engine::Log::Info("无人机技能【通过升级概率获取】：无人机" + pet->gameObject()->name() + " 获得一个技能：" +
                      std::to_string(skill));
  }
}

int32_t EntityHero::GetBabyEquipSkill(const std::string& petId) {
  // The refresh has to come first, because it changes both the pool and babyWeightAll, the bound
  // of the roll.
  CheckUpdateBabySkill(petId);
  return EntityBabyBase::DrawFromPool(mBabySkillList, GameLogic::Random(0, babyWeightAll));
}

// The pool is shared by all pets and kept between draws, so each call only adds or removes what
// has changed for this pet. babyWeightAll must equal the sum of the pool's weights: rows of 10 and
// 30 make 40.
void EntityHero::CheckUpdateBabySkill(const std::string& petId) {
  auto* model = TableTool::LocalModelManager::Instance().Skill_babyslotin();
  if (model == nullptr) return;
  auto inEquip = [this](int32_t id) {
    return std::find(equipskills.begin(), equipskills.end(), id) != equipskills.end();
  };
  auto held = [&](int32_t id) { return skillsList.count(id) != 0 || inEquip(id); };
  auto inPool = [this](const TableTool::Skill_babyslotin* row) {
    return std::find(mBabySkillList.begin(), mBabySkillList.end(), row) != mBabySkillList.end();
  };
  // The row must be in the pool, since erasing the end iterator is undefined; both callers test
  // inPool first.
  auto leave = [this](const TableTool::Skill_babyslotin* row) {
    mBabySkillList.erase(std::find(mBabySkillList.begin(), mBabySkillList.end(), row));
    babyWeightAll -= row->Weight;
  };
  const int32_t stage = GameLogic::BattleData().Level_CurrentStage();
  const auto given = babyLearnSkillsCount.find(petId);
  for (const auto& bean : model->GetAllBeans()) {
    const TableTool::Skill_babyslotin* row = bean.get();
    if (skillsList.count(row->SkillID) != 0 || stage < row->UnlockStage || row->Weight < 1) {
      if (inEquip(row->SkillID) && inPool(row)) leave(row);
      continue;
    }
    bool belongs = EntityBabyBase::FollowsFormerAndRepulsion(*row, held);
    // The limit counts per pet id. With a MaxCount of 2, a pet that has the skill twice takes the
    // row out, and the refresh for a pet that has it once puts it back.
    if (given != babyLearnSkillsCount.end()) {
      const auto count = given->second.find(row->SkillID);
      if (count != given->second.end() && count->second >= row->MaxCount) belongs = false;
    }
    // These rows need at least one pet on the hero.
    if (row->Special == 2 && (m_EntityData == nullptr || m_EntityData->GetBabyCount() < 1)) belongs = false;
    if (belongs && !inPool(row)) {
      mBabySkillList.push_back(row);
      babyWeightAll += row->Weight;
    } else if (!belongs && inPool(row)) {
      leave(row);
    }
  }
}
