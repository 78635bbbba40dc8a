// A small factory of shared battle objects made from their templates by
// resource path: the ring base of two monster AIs, the foot circle, the pet
// head mark and the equipment drop effects. One lazily made instance.
#pragma once

#include <string>

#include "framework/pools/Singletons.h"
#include "platform/core/GameObject.h"

namespace engine {
class Transform;
}

class BattleResourceCreator : public CInstance<BattleResourceCreator> {
 public:
  // A new object of the template at `path`; null when there is none.
  engine::GameObject* Create(const std::string& path);
  // The new object's component of kind T, or null.
  template <class T>
  T* Get(const std::string& path) {
    engine::GameObject* o = Create(path);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
  }
  // "3097_base"; with a parent it is put under it (local position zero, scale
  // one) and then its world height set to 0. The callers take its control
  // component from the object.
  engine::GameObject* Get3097Base(engine::Transform* parent);
  engine::GameObject* GetFootCircle(engine::Transform* parent);
  engine::GameObject* GetHead_Pet(engine::Transform* parent);
  engine::GameObject* GetFoodEquipEffect_Equip(engine::Transform* parent);
  engine::GameObject* GetFoodEquipEffect_EquipExp(engine::Transform* parent);

 private:
  engine::GameObject* CreateUnder(const std::string& path, engine::Transform* parent);
};
