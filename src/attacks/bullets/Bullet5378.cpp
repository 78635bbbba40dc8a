// The egg field of boss 5023.
#include "attacks/bullets/Bullet5378.h"

#include <algorithm>
#include <cmath>

#include "ai/AIProperties.h"
#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityMonsterBase.h"
#include "maps/MapCreator.h"
#include "platform/core/Callback.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletHelper.h"

using AIProperties::Comps::AIProperty5023;
using engine::Vector3;

namespace GameAI::AIBullets {

// One routine runs the whole attack: it lays the eggs one by one, waits, hits the shooter's target
// in proportion to the eggs left, then kills those eggs. An EggWatch on each egg's OnWillDead
// takes it out of the list, so the list's size is the number of survivors. The watches point back
// at this bullet, so they must come off before it is torn down.
void Bullet5378::OnInit() {
  BulletBase::OnInit();
  EntityBase* shooter = m_Entity.Get();
  AIProperties::BaseAIProperty* found = shooter != nullptr ? shooter->AIProperty() : nullptr;
  AIProperty =
      found != nullptr && typeid(*found) == typeid(AIProperty5023) ? static_cast<AIProperty5023*>(found) : nullptr;
  StartRoutine(SpawnEggs());
}

// The watch itself stays in watches_ until Unwatch, so the callback never frees the object it is
// running on.
void Bullet5378::EggWatch::Died() {
  auto& list = field->eggs;
  const auto it = std::find(list.begin(), list.end(), egg);
  if (it != list.end()) list.erase(it);
}

void Bullet5378::Unwatch() {
  // Remove gets a callback rebuilt from the same watch and method that were added. The watches are
  // freed only after this loop, because the callbacks point at them.
  for (const auto& w : watches_)
    if (EntityBase* e = w->egg.Get()) e->OnWillDead.Remove(engine::Callback<void()>(w.get(), &EggWatch::Died));
  watches_.clear();
}

engine::Routine Bullet5378::SpawnEggs() {
  AIProperty5023* p = AIProperty;
  ReleaseManager* release = GameLogic::Release();
  if (p == nullptr || release == nullptr) co_return;
  MapCreator& map = release->MapCreatorCtrl();
  const float away = p->spawnAwayEdge;
  const std::vector<Vector3> points =
      map.GetRandomPointsInRectangle(p->eggCount, 1, away, -away, away, -away, nullptr, nullptr);
  for (int32_t i = 0; i < p->eggCount; ++i) {
    const Vector3 at = static_cast<size_t>(i) < points.size() ? points[static_cast<size_t>(i)] : Vector3{};
    if (EntityBase* egg = map.CreateEntityCall(4001, at.x, at.z, false, true)) {
      eggs.emplace_back(egg);
      // The callback keeps a raw pointer to the watch; holding it by unique_ptr keeps its address
      // fixed while watches_ grows.
      auto watch = std::make_unique<EggWatch>();
      watch->field = this;
      watch->egg = egg;
      egg->OnWillDead.Add(engine::Callback<void()>(watch.get(), &EggWatch::Died));
      watches_.push_back(std::move(watch));
    }
    co_await engine::WaitForSeconds(p->spawnDelay);
  }
  co_await engine::WaitForSeconds(p->destroyEggDelay);
  const size_t n = eggs.size();
  EntityBase* shooter = m_Entity.Get();
  EntityBase* target = shooter != nullptr ? shooter->m_HatredTarget() : nullptr;
  if (target != nullptr) {
    for (const auto& ref : eggs)
      if (EntityBase* egg = ref.Get())
        BulletHelper::CreateBulletFx(target, 6000051, egg->position(), target->position());
    DamageTrackerMgr::Instance().SetDamageName("Bullet5378");
    // With perEggDeadDamage 150.5 and 3 eggs, 451.5 is cut to 451 and sent as -451.
    GameLogic::SendHit_Skill(target, -static_cast<int64_t>(std::trunc(p->perEggDeadDamage * static_cast<float>(n))));
  }
  // The hatching ends the eggs through their deaths: their watches go first.
  Unwatch();
  std::vector<engine::Ref<EntityBase>> standing(eggs.begin(), eggs.begin() + static_cast<std::ptrdiff_t>(n));
  for (const auto& ref : standing)
    if (EntityBase* egg = ref.Get(); egg != nullptr && !egg->GetIsDead()) egg->DeadCallBack(true, true, false);
  eggs.clear();
}

void Bullet5378::OnDeInit() {
  // Ending early leaves the eggs already laid in the room; only the watches come off.
  Unwatch();
  eggs.clear();
  BulletBase::OnDeInit();
}

}  // namespace GameAI::AIBullets

namespace {
const bool kBullet5378Registered = [] {
  RegisterBulletType<GameAI::AIBullets::Bullet5378>("Bullet5378");
  return true;
}();
}  // namespace
