// The absorb steps shared by the plain and the survivor pickups.
#include "maps/FoodAbsorb.h"

#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/HPRecoverCalculator.h"
#include "framework/driver/Updater.h"
#include "maps/FoodBase.h"
#include "maps/FoodFlight.h"
#include "maps/SurvivorFoodBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "stage_tables/StageTables.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/FoodGoods.h"

using Zek::Util::Updater;

// Answers null both when the food table is not there and when it holds no such id, so callers test
// the result before reading it.
const TableTool::Goods_food* FoodAbsorb::Row(int32_t foodId) {
  auto* model = TableTool::LocalModelManager::Instance().Goods_food();
  return model != nullptr ? model->GetBeanById(foodId) : nullptr;
}

// The references are the pickup's own fields. Because a second touch is turned away before
// flight.Start, it cannot restart the clock of a flight already under way.
bool FoodAbsorb::Begin(bool& started, engine::GameObject*& absorbEntity, FoodFlight& flight, engine::GameObject* hero) {
  if (started || hero == nullptr) return false;
  absorbEntity = hero;
  started = true;
  flight.Start(Updater::AliveTime());
  return true;
}

EntityHero* FoodAbsorb::Step(bool started, engine::GameObject* absorbEntity, FoodFlight& flight,
                             engine::Transform& self) {
  if (!started) return nullptr;
  engine::GameObject* hero = absorbEntity;
  // The stored pointer is compared with the current hero before anything is read through it.
  // Returning here also skips flight.Step, so the absorb clock stands still as well.
  if (hero == nullptr || hero != GameLogic::Self()) return nullptr;
  auto* entity = hero->GetComponent<EntityHero>();
  if (entity == nullptr || entity->GetIsDead()) return nullptr;
  engine::Vector3 p = self.position();
  const FoodFlight::Phase phase = flight.Step(Updater::delta(), p, hero->transform()->position());
  // Written back in every phase, so a caught pickup already sits on the hero when it is handed
  // over.
  self.SetPosition(p);
  return phase == FoodFlight::Phase::Caught ? entity : nullptr;
}

std::string FoodAbsorb::HealingString() {
  // Outside a chapter (no row) the heal is the plain string.
  const auto* chapter = TableTool::StageTables::Instance().Chapters().GetCurrentStageLevel();
  if (chapter == nullptr) return FoodBase::HealingString;
  return HPRecoverCalculator::CalculateHPRecover(FoodBase::HealingString, chapter->HpRecoverRatio);
}

std::vector<std::string> FoodAbsorb::RowStrings(int32_t foodId) {
  const auto* row = Row(foodId);
  if (row == nullptr) return {};
  // A copy, so putting the healing string in front leaves the table row itself unchanged.
  std::vector<std::string> values = row->Values;
  if ((foodId == 1001 || foodId == 3006) && !values.empty()) values[0] = HealingString();
  return values;
}

void FoodAbsorb::Apply(EntityHero& hero, const std::vector<std::string>& strings) {
  for (const std::string& text : strings) {
    TableTool::FoodGoods::GetAttribute(text, [&hero](const TableTool::FoodGoods::GoodData& d) {
      if (hero.m_EntityData) hero.m_EntityData->ExcuteAttributes(d);
    });
  }
}

template <class P>
void FoodAbsorb::BeAbsorb(P& pickup, engine::GameObject* hero) {
  // OnAbsorbStart runs only for the call that really began the absorb, not for repeated touches.
  if (Begin(pickup.bStartAbsorb, pickup.AbsorbEntity, pickup.flight, hero)) pickup.OnAbsorbStart();
}

template <class P>
void FoodAbsorb::Absorbing(P& pickup) {
  if (EntityHero* hero = Step(pickup.bStartAbsorb, pickup.AbsorbEntity, pickup.flight, *pickup.transform())) {
    // The hero collects first, because AbsorbEnd gives the object back to the effect cache.
    hero->AbsorbFoods(pickup);
    pickup.AbsorbEnd();
  }
}

template <class P>
void FoodAbsorb::AbsorbEnd(P& pickup) {
  pickup.OnGetGoodsEnd();
  // Cleared before the object goes back to the cache; a reused pickup with the flag still set
  // would be refused by Begin.
  pickup.bStartAbsorb = false;
  GameLogic::EffectCache(pickup.gameObject());
}

// The template bodies live in this file, so each pickup class needs its own three instantiations
// here to link.
template void FoodAbsorb::BeAbsorb(FoodBase&, engine::GameObject*);
template void FoodAbsorb::Absorbing(FoodBase&);
template void FoodAbsorb::AbsorbEnd(FoodBase&);
template void FoodAbsorb::BeAbsorb(SurvivorFoodBase&, engine::GameObject*);
template void FoodAbsorb::Absorbing(SurvivorFoodBase&);
template void FoodAbsorb::AbsorbEnd(SurvivorFoodBase&);
