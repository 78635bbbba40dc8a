/*
 * Carries a pickup from its drop to its collection. A touch on the matching layer starts the
 * absorb, which stores the hero and the current battle time. Each update then derives the item's
 * phase from the time elapsed since that moment, moves the item, and delivers it once it is
 * caught. bStartAbsorb gates the whole flight: it is cleared on delivery, or when the hero is gone
 * or dead.
 */
#include "maps/EquipBase.h"

#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/driver/Updater.h"
#include "maps/FoodBase.h"
#include "maps/GoodsDrop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/FoodGoods.h"

using Zek::Util::Updater;

namespace {
EntityHero* LiveHero(engine::GameObject* o) {
  auto* hero = o != nullptr ? o->GetComponent<EntityHero>() : nullptr;
  return hero != nullptr && !hero->GetIsDead() ? hero : nullptr;
}
const TableTool::Goods_food* RowOf(int32_t id) {
  auto* model = TableTool::LocalModelManager::Instance().Goods_food();
  return model != nullptr ? model->GetBeanById(id) : nullptr;
}
}  // namespace

void EquipBase::Awake() {
  auto* drop = gameObject()->AddComponent<GoodsDrop>();
  drop->mDropEndAction = [this] { DropEnd(); };
}

void EquipBase::SetEndPosition(engine::Vector3 start, engine::Vector3 end) {
  EndPosition = end;
  if (auto* drop = gameObject()->GetComponent<GoodsDrop>()) drop->DropInitLast(start, end);
}

void EquipBase::OnTriggerEnter(engine::Collider* other) {
  if (other != nullptr) TouchedBy(engine::LayerMask::LayerToName(other->gameObject()->layer()));
}

void EquipBase::TouchedBy(std::string_view layerName) {
  const bool starts = bAbsorbImme ? layerName == FoodBase::kImmediateLayer : layerName == FoodBase::kMagnetLayer;
  if (starts) BeAbsorb(GameLogic::Self());
}

void EquipBase::BeAbsorb(engine::GameObject* hero) {
  // A second touch during the flight must not restart the clock, and a missing or dead hero starts
  // nothing.
  if (bStartAbsorb || LiveHero(hero) == nullptr) return;
  AbsorbEntity = hero;
  bStartAbsorb = true;
  mAbsorbTime = Updater::AliveTime();
}

EquipBase::Phase EquipBase::Step(float now, float delta, engine::Vector3& position, engine::Vector3 target) {
  const float t = now - mAbsorbTime;
  lastStep = 0;
  if (t < 0.17f) {
    position.y += delta * 10.0f;
    return Phase::Rising;
  }
  if (t <= 0.3f) return Phase::Hovering;
  // The step grows with the time since 0.3: at t = 0.5 it is 0.2 * 3.5 = 0.7, and from about t =
  // 1.01 the cap of 2.5 holds.
  engine::Vector3 step = (target - position).Normalized() * ((t - 0.3f) * 3.5f);
  if (step.Magnitude() > 2.5f) step = step.Normalized() * 2.5f;
  lastStep = step.Magnitude();
  position += step;
  if ((target - position).Magnitude() <= 1.0f) {
    position = target;
    return Phase::Caught;
  }
  return Phase::Flying;
}

void EquipBase::UpdateProcess() {
  if (!bStartAbsorb) return;
  EntityHero* hero = LiveHero(AbsorbEntity);
  if (hero == nullptr) {
    // The item stays where it is, and a later touch can start a new absorb with a fresh clock.
    bStartAbsorb = false;
    return;
  }
  engine::Vector3 p = transform()->position();
  const Phase phase = Step(Updater::AliveTime(), Updater::delta(), p, AbsorbEntity->transform()->position());
  transform()->SetPosition(p);
  if (phase == Phase::Caught) {
    // Delivery comes first, because AbsorbEnd gives the game object back to the effect cache.
    hero->AbsorbEquips(*this);
    AbsorbEnd();
  }
}

int32_t EquipBase::GetSound() const {
  const auto* row = RowOf(ClassID);
  return row != nullptr ? row->GetSound : 0;
}

void EquipBase::GetGoods(EntityHero& hero) {
  if (const auto* row = RowOf(ClassID)) {
    TableTool::FoodGoods::GetGoods(*row, [&hero](const TableTool::FoodGoods::GoodData& d) {
      if (hero.m_EntityData) hero.m_EntityData->ExcuteAttributes(d);
    });
  }
  // Runs even when the table has no row for ClassID, so subclasses are told in either case.
  OnGetGoods();
}

void EquipBase::AbsorbEnd() {
  bStartAbsorb = false;
  GameLogic::EffectCache(gameObject());
}
