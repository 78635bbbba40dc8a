// The floating numbers' creation path, the run's pool and a number's return.
#include "entity_view/HpChangerFlow.h"

#include <memory>
#include <string>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entity_view/HpChangerManager.h"
#include "entity_view/HpChangerMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace {

// Creates floating numbers and takes them back through a replaceable getter for the pool.
// CreateHpChanger asks the getter, takes an object, fills it and starts its countdown; when that
// runs out, HpChangerMono::Step hands the object to HpChangerEffectCache. The getter is called
// anew on each use, so a pool that changes or goes away between the two calls is noticed.
std::function<HpChangerManager*()> DefaultPool() {
  return [] { return HpChangerFlow::RunPool(); };
}

}  // namespace

// The run holder keeps the pool across runs (made on its first use).
HpChangerManager* HpChangerFlow::RunPool() {
  ReleaseManager* holder = GameLogic::Release();
  return holder != nullptr ? holder->HpChangerEffect() : nullptr;
}

std::function<HpChangerManager*()>& HpChangerFlow::Pool() {
  static std::function<HpChangerManager*()> pool = DefaultPool();
  return pool;
}

void HpChangerFlow::ResetPool() { Pool() = DefaultPool(); }

void HpChangerFlow::CreateHpChanger(EntityBase* target, std::string_view element, int64_t realHit,
                                    std::string_view type) {
  HpChangerManager* pool = Pool()();
  // The limit is tested here because Get does not test it. A hit over the limit is dropped, not
  // shown later.
  if (pool == nullptr || pool->CheckNumLimited(HpChangerManager::kBattleKey)) return;
  engine::GameObject* o = pool->Get(HpChangerManager::kBattleKey);
  if (o == nullptr) return;
  auto* mono = o->GetComponent<HpChangerMono>();
  if (mono == nullptr) return;
  mono->SetHpChanger(target, element, realHit, type);
  mono->AutoRecycle();
}

void HpChangerFlow::HpChangerEffectCache(engine::GameObject* o) {
  if (o == nullptr) return;
  if (HpChangerManager* pool = Pool()()) {
    pool->Cache(o);
  } else {
    engine::Destroy(o);
  }
}
