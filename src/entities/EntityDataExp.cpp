// The hero's experience and levels within a run: the needs from the
// experience table, gains with and without the bar animation, the dry run
// the survivor screen previews with, and the restore of a saved level.
#include <algorithm>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "tables/generated/LocalModels.h"

void EntityData::InitExp() {
  Exp = 0;
  explist.clear();
  const bool survivor = GameLogic::BattleData().isEnterSurvivor();
  for (const auto& row : TableTool::LocalModelManager::Instance().Exp_exp()->GetAllBeans()) {
    explist[row->LevelID] = static_cast<float>(survivor ? row->ExpSurvivor : row->Exp);
  }
  UpdateExp();
  if (m_Entity != nullptr) m_Entity->OnBattleLevelUp.Invoke(Level);
}

void EntityData::UpdateExp() {
  exp_data.Init(Level, Exp, explist);
  EntityHero::SendNotification("BATTLE_EXP_UP", std::any(&exp_data));
}

void EntityData::AddExp(float gain, const std::function<void()>& callback) {
  if (Level == MaxLevel) {
    if (callback) callback();
    return;
  }
  const int32_t before = Level;
  exp_data.Play(gain, callback);
  Level = exp_data.currentlevel;
  Exp = exp_data.currentvalue;
  if (Level != before && m_Entity != nullptr) m_Entity->OnBattleLevelUp.Invoke(Level);
}

void EntityData::AddExp2(float gain) {
  if (Level == MaxLevel) return;
  const int32_t before = Level;
  exp_data.PlayInSurvivor(gain);
  Level = exp_data.currentlevel;
  Exp = exp_data.transfer.currentvalue;
  if (Level != before && m_Entity != nullptr) m_Entity->OnBattleLevelUp.Invoke(Level);
}

void EntityData::CalculateUpgrade(float gain, float& share, int32_t& count, float& rest) const {
  count = 0;
  share = 1;
  for (;;) {
    auto it = explist.find(Level + count);
    // Past the last level of the table, or a level without a need, counts
    // as the cap: its bar is full.
    const bool known = it != explist.end() && it->second > 0;
    if (Level + count >= MaxLevel) {
      share = known ? std::min(gain / it->second, 1.0f) : 1.0f;
      break;
    }
    if (!known) {
      share = 1;
      break;
    }
    if (it->second <= gain) {
      ++count;
      gain -= it->second;
      continue;
    }
    share = std::min(gain / it->second, 1.0f);
    break;
  }
  rest = gain;
}

void EntityData::SetCurrentExpLevel(float exp, int32_t level) {
  Exp = exp;
  Level = level;
  UpdateExp();
}
