#include "maps/SurvivorFoodBase.h"

#include <charconv>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityType.h"
#include "framework/driver/Updater.h"
#include "maps/FoodBase.h"
#include "maps/GoodsBase.h"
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

// ---- Special props ------------------------------------------------------------------------------

void FoodSurvivor3102::OnGetGoods(EntityHero&) { SpatialIndexManager::Instance()->CollectAllEnergy(); }

std::function<void(EntityBase*, EntityBase*, int64_t)>& FoodSurvivorBomb3101::SkillHit() {
  static std::function<void(EntityBase*, EntityBase*, int64_t)> hit =
      [](EntityBase* source, EntityBase* target, int64_t hp) { GameLogic::SendHit_Skill(source, target, hp); };
  return hit;
}

void FoodSurvivorBomb3101::OnGetGoods(EntityHero& hero) {
  GameLogic::PlayEffect(6310004, hero.position());
  if (hero.m_EntityData == nullptr || hero.m_EntityData->attribute == nullptr) return;
  const auto attack = static_cast<float>(hero.m_EntityData->attribute->AttackValue.ValueLong());
  // The same area query as the map bomb's: the living of the other side.
  const std::vector<EntityBase*> around = Goods2018::Around()(hero, bombRadius);
  for (EntityBase* e : around) {
    if (e == nullptr) continue;
    if (e->Type() == EntityType::Boss || e->IsSurvivorElite()) {
      DamageTrackerMgr::Instance().SetDamageName("FoodSurvivorBomb3101");
      SkillHit()(&hero, e, -static_cast<int64_t>(attack * toBossDamageMul));
    } else if (e->Type() == EntityType::Soldier) {
      const int64_t maxHP = e->m_EntityData != nullptr ? e->m_EntityData->MaxHP : 0;
      DamageTrackerMgr::Instance().SetDamageName("FoodSurvivorBomb3101");
      SkillHit()(&hero, e, -maxHP);
    }
  }
}
