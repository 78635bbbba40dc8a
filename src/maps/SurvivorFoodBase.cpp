#include "maps/SurvivorFoodBase.h"

#include <charconv>

#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/driver/Updater.h"
#include "maps/FoodBase.h"
#include "maps/SpatialIndexManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/FoodGoods.h"

using Zek::Util::Updater;

SurvivorFoodBase::SurvivorFoodBase() { flight.maxAbsorbDuration = 1.0f; }

const TableTool::Goods_food* SurvivorFoodBase::Row() const {
  auto* model = TableTool::LocalModelManager::Instance().Goods_food();
  return model != nullptr ? model->GetBeanById(FoodID) : nullptr;
}

int32_t SurvivorFoodBase::GetSound() const {
  const auto* row = Row();
  return row != nullptr ? row->GetSound : 0;
}

int32_t SurvivorFoodBase::CollectFx() const {
  const auto* row = Row();
  return row != nullptr ? row->CollectFx : 0;
}

void SurvivorFoodBase::Init(FoodType kind, BattleDropData::Data payload) {
  data = std::move(payload);
  foodType = kind;
  flight.flyStartDelayTime = 0;
  flight.maxAbsorbDuration = maxAbsorbDuration();
  OnInit();
  DropEnd();
}

void SurvivorFoodBase::AutoAbsorb() {
  OnAbsorb();
  BeAbsorb(GameLogic::Self());
}

void SurvivorFoodBase::BeAbsorb(engine::GameObject* hero) {
  if (bStartAbsorb || hero == nullptr) return;
  AbsorbEntity = hero;
  bStartAbsorb = true;
  flight.Start(Updater::AliveTime());
  OnAbsorbStart();
}

void SurvivorFoodBase::Absorbing() {
  if (!bStartAbsorb) return;
  engine::GameObject* hero = AbsorbEntity;
  if (hero == nullptr || hero != GameLogic::Self()) return;
  auto* entity = hero->GetComponent<EntityHero>();
  if (entity == nullptr || entity->GetIsDead()) return;
  engine::Vector3 p = transform()->position();
  const FoodFlight::Phase phase = flight.Step(Updater::delta(), p, hero->transform()->position());
  transform()->SetPosition(p);
  if (phase == FoodFlight::Phase::Caught) {
    entity->AbsorbFoods(*this);
    AbsorbEnd();
  }
}

void SurvivorFoodBase::AbsorbEnd() {
  OnGetGoodsEnd();
  bStartAbsorb = false;
  GameLogic::EffectCache(gameObject());
}

std::vector<std::string> SurvivorFoodBase::GoodsStrings() const {
  const auto* row = Row();
  if (row == nullptr) return {};
  std::vector<std::string> values = row->Values;
  if (values.empty()) return values;
  if (FoodID == 1001 || FoodID == 3006) {
    values[0] = FoodBase::HealingString;
  } else if (foodType == FoodType::eGold) {
    if (const int32_t* n = std::get_if<int32_t>(&data)) values[0] = "Gold + " + std::to_string(*n);
  }
  return values;
}

void SurvivorFoodBase::OnGetGoods(EntityHero& hero) {
  for (const std::string& text : GoodsStrings()) {
    TableTool::FoodGoods::GetAttribute(text, [&hero](const TableTool::FoodGoods::GoodData& d) {
      if (hero.m_EntityData) hero.m_EntityData->ExcuteAttributes(d);
    });
  }
}

// ---- Props --------------------------------------------------------------------------------------

void FoodSurvivorProp::OnInit() {
  isCollect = false;
  SpatialIndexManager::Instance()->Insert(gameObject());
  dropLifeType = DropLifeType::AlwaysExist;
}

void FoodSurvivorProp::OnDropEnd() {
  transform()->SetRotation(engine::Quaternion::Identity());
  engine::Vector3 p = transform()->position();
  p.x += GameLogic::Random(-dropRadius, dropRadius);
  p.z += GameLogic::Random(-dropRadius, dropRadius);
  transform()->SetPosition(p);
}

void FoodSurvivorProp::ToCollect() {
  OnAbsorb();
  BeAbsorb(GameLogic::Self());
  isCollect = true;
}

void FoodSurvivorProp::AutoAbsorb() {
  isCollect = true;
  SurvivorFoodBase::AutoAbsorb();
}

void FoodSurvivorProp::AbsorbEnd() {
  isCollect = false;
  SurvivorFoodBase::AbsorbEnd();
  transform()->SetPosition({0, -9999, 0});
}
