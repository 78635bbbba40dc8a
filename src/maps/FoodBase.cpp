#include "maps/FoodBase.h"

#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/driver/Updater.h"
#include "framework/links/SdkManager.h"
#include "maps/GoodsDrop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/FoodGoods.h"

using Zek::Util::Updater;

void FoodBase::Awake() {
  GoodsDrop* drop = gameObject()->GetComponent<GoodsDrop>();
  if (drop == nullptr) drop = gameObject()->AddComponent<GoodsDrop>();
  drop->mDropEndAction = [this] { DropEnd(); };
}

const TableTool::Goods_food* FoodBase::Row() const {
  auto* model = TableTool::LocalModelManager::Instance().Goods_food();
  return model != nullptr ? model->GetBeanById(ClassID) : nullptr;
}

int32_t FoodBase::GetSound() const {
  const auto* row = Row();
  return row != nullptr ? row->GetSound : 0;
}

void FoodBase::Init(BattleDropData::Data payload) {
  data = std::move(payload);
  flight.flyStartDelayTime = 0;
  OnInit();
}

void FoodBase::SetEndPosition(engine::Vector3 start, engine::Vector3 end) {
  EndPosition = end;
  if (auto* drop = gameObject()->GetComponent<GoodsDrop>()) drop->DropInitLast(start, end);
}

void FoodBase::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr) return;
  TouchedBy(engine::LayerMask::LayerToName(other->gameObject()->layer()));
}

void FoodBase::TouchedBy(std::string_view layerName) {
  const bool starts = bAbsorbImme ? layerName == kImmediateLayer : layerName == kMagnetLayer;
  if (starts) BeAbsorb(GameLogic::Self());
}

void FoodBase::AutoAbsorb() { BeAbsorb(GameLogic::Self()); }

void FoodBase::BeAbsorb(engine::GameObject* hero) {
  if (bStartAbsorb || hero == nullptr) return;
  AbsorbEntity = hero;
  bStartAbsorb = true;
  flight.Start(Updater::AliveTime());
  OnAbsorbStart();
}

void FoodBase::Absorbing() {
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

void FoodBase::AbsorbEnd() {
  OnGetGoodsEnd();
  bStartAbsorb = false;
  GameLogic::EffectCache(gameObject());
}

std::vector<std::string> FoodBase::GoodsStrings() const {
  const auto* row = Row();
  if (row == nullptr) return {};
  std::vector<std::string> values = row->Values;
  if ((ClassID == 1001 || ClassID == 3006) && !values.empty()) values[0] = HealingString;
  return values;
}

void FoodBase::OnGetGoods(EntityHero& hero) {
  for (const std::string& text : GoodsStrings()) {
    TableTool::FoodGoods::GetAttribute(text, [&hero](const TableTool::FoodGoods::GoodData& d) {
      if (hero.m_EntityData) hero.m_EntityData->ExcuteAttributes(d);
    });
  }
}

FoodEquipBase::FoodEquipBase() {
  flight.flyTime = 0.4f;
  flight.flyDelayTime = 0.7f;
  flight.flySpeed = 0.3f;
}

void FoodEquipBase::OnInit() {
  if (!std::holds_alternative<LocalSaveParts::EquipOne>(data))
    Zek::link::SdkManager::Bugly_Report("FoodEquipBase.cs", "[data] is not [LocalSave.EquipOne] type.");
}

std::any FoodEquipBase::EquipItem() const {
  if (const auto* one = std::get_if<LocalSaveParts::EquipOne>(&data)) return *one;
  return {};
}
