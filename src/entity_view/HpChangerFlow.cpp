// The floating numbers' creation path and return.
#include "entity_view/HpChangerFlow.h"

#include "entities/CombatLink.h"
#include "entities/HitStruct.h"
#include "entity_view/HpChangerManager.h"
#include "entity_view/HpChangerMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

std::function<HpChangerManager*()>& HpChangerFlow::Pool() {
  static std::function<HpChangerManager*()> pool = []() -> HpChangerManager* { return nullptr; };
  return pool;
}

void HpChangerFlow::ResetPool() {
  Pool() = []() -> HpChangerManager* { return nullptr; };
}

void HpChangerFlow::Install() {
  CombatLink::Get().CreateHPChanger = [](EntityBase* /*source*/, EntityBase* target, const HitStruct& hit) {
    CreateHPChanger(target, hit);
  };
}

std::string_view HpChangerFlow::HitTypeName(int32_t hitType) {
  switch (hitType) {
    case 1:
      return "Crit";
    case 2:
      return "HeadShot";
    case 3:
      return "Add";
    case 4:
      return "Rebound";
    case 5:
      return "Block";
    case 6:
      return "Miss";
    case 7:
      return "HPMaxChange";
    default:
      return "Normal";
  }
}

std::string_view HpChangerFlow::ElementName(int32_t element) {
  switch (element) {
    case 1:
      return "eThunder";
    case 2:
      return "eFire";
    case 3:
      return "eIce";
    case 4:
      return "ePoison";
    case 5:
      return "eThunderFire";
    default:
      return "eNone";
  }
}

void HpChangerFlow::CreateHPChanger(EntityBase* target, const HitStruct& hit) {
  const std::string_view kind =
      hit.buffid == 2090 ? std::string_view("PlayerSkill") : HitTypeName(static_cast<int32_t>(hit.type));
  CreateHpChanger(target, ElementName(static_cast<int32_t>(hit.element)), hit.real_hit, kind);
}

void HpChangerFlow::CreateHpChanger(EntityBase* target, std::string_view element, int64_t realHit,
                                    std::string_view type) {
  HpChangerManager* pool = Pool()();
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
