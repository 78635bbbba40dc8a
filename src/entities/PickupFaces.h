// The faces of what flies to the hero and hands itself over on arrival: a
// dropped food (coins, hearts, equipment drops), a survivor-mode drop and a
// dropped equipment item. The room drops derive from them; the hero only
// asks what it needs to apply, sound and show them.
#pragma once

#include <any>
#include <cstdint>

class EntityHero;

class PickupFood {
 public:
  virtual ~PickupFood() = default;
  virtual int32_t FoodId() const = 0;
  // The row's pick-up sound; 0 for none.
  virtual int32_t GetSound() const { return 0; }
  // A food of the equipment kind, and the bag item it carries (empty when it
  // carries something else).
  virtual bool IsEquipFood() const { return false; }
  virtual std::any EquipItem() const { return {}; }
  // The food applies itself to the hero.
  virtual void GetGoods(EntityHero& hero) = 0;
};

class PickupSurvivorFood {
 public:
  virtual ~PickupSurvivorFood() = default;
  virtual int32_t FoodId() const = 0;
  virtual int32_t GetSound() const { return 0; }
  // The row's collect effect; 0 for the default one.
  virtual int32_t CollectFx() const { return 0; }
  virtual void GetGoods(EntityHero& hero) = 0;
};

class PickupEquip {
 public:
  virtual ~PickupEquip() = default;
  virtual int32_t GetSound() const { return 0; }
  virtual void GetGoods(EntityHero& hero) = 0;
};
