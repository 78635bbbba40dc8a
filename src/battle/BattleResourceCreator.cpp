// Shared battle objects made from their templates, put under a parent when
// one is given.
#include "battle/BattleResourceCreator.h"

#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"

engine::GameObject* BattleResourceCreator::Create(const std::string& path) {
  auto asset = ResourceManager1::Load<engine::ObjectTemplate>(path);
  // A missing template ends here as null, and CreateUnder and the getters built on it pass that
  // null to their callers.
  if (!asset) return nullptr;
  return engine::Instantiate(asset).Get();
}

engine::GameObject* BattleResourceCreator::CreateUnder(const std::string& path, engine::Transform* parent) {
  engine::GameObject* o = Create(path);
  // Without a parent the object keeps the placement it got when it was instantiated.
  if (o != nullptr && parent != nullptr) GameTools::SetParentNormal(o->transform(), parent);
  return o;
}

engine::GameObject* BattleResourceCreator::Get3097Base(engine::Transform* parent) {
  engine::GameObject* o = CreateUnder("3097_base", parent);
  if (o != nullptr && parent != nullptr) {
    // The height is changed after parenting because SetParentNormal resets the local position.
    // Under a parent at world height 2, unrotated, the object first lands at 2 and is then moved
    // to 0, keeping its x and z. Without a parent its height is left alone.
    engine::Vector3 p = o->transform()->position();
    p.y = 0;
    o->transform()->SetPosition(p);
  }
  return o;
}

engine::GameObject* BattleResourceCreator::GetFootCircle(engine::Transform* parent) {
  return CreateUnder("FootCircle", parent);
}

engine::GameObject* BattleResourceCreator::GetHead_Pet(engine::Transform* parent) {
  return CreateUnder("Head_Pet", parent);
}

engine::GameObject* BattleResourceCreator::GetFoodEquipEffect_Equip(engine::Transform* parent) {
  return CreateUnder("Game/Food/Equ_down", parent);
}

engine::GameObject* BattleResourceCreator::GetFoodEquipEffect_EquipExp(engine::Transform* parent) {
  return CreateUnder("Game/Food/effect_equipexp", parent);
}
