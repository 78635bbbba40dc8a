// The survivor-mode pickups: they land at once where they are sprayed, fly
// like the plain pickups but without a trail and are caught after at most
// one second of flight; a coin gives exactly the gold it was made with. The
// props register in the spatial index and are collected through it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "entities/PickupFaces.h"
#include "framework/driver/PauseObject.h"
#include "maps/BattleDropData.h"
#include "maps/FoodFlight.h"

class EntityBase;

namespace TableTool {
class Goods_food;
}

// What the end of a survivor wave does to a pickup still lying.
enum class DropLifeType : int32_t { AlwaysExist = 0, ClearAfterWave = 1, CollectAfterWave = 2, CollectAuto = 3 };

class SurvivorFoodBase : public PauseObject, public PickupSurvivorFood {
 public:
  SurvivorFoodBase();
  void Init(FoodType kind, BattleDropData::Data payload);
  void SetEndPosition(engine::Vector3, engine::Vector3 end) { EndPosition = end; }
  void DropEnd() { OnDropEnd(); }
  virtual void AutoAbsorb();
  void BeAbsorb(engine::GameObject* hero);
  virtual void AbsorbEnd();
  bool IsAbsorbing() const { return bStartAbsorb; }
  virtual float maxAbsorbDuration() const { return 1.0f; }
  virtual DropLifeType GetDropLifeType() const { return dropLifeType; }

  // PickupSurvivorFood
  int32_t FoodId() const override { return FoodID; }
  int32_t GetSound() const override;
  int32_t CollectFx() const override;
  void GetGoods(EntityHero& hero) override { OnGetGoods(hero); }

  // The attribute strings a collection applies: the healing rows take the
  // chapter's healing string first, a coin "Gold + n" of its own amount.
  std::vector<std::string> GoodsStrings() const;

  int32_t FoodID = 0;
  FoodType foodType = FoodType::eNone;
  BattleDropData::Data data;
  DropLifeType dropLifeType = DropLifeType::AlwaysExist;
  engine::Vector3 EndPosition;
  bool bStartAbsorb = false;
  engine::GameObject* AbsorbEntity = nullptr;
  FoodFlight flight;

 protected:
  void UpdateProcess() override { Absorbing(); }
  virtual void OnInit() {}
  virtual void OnDropEnd() {}
  virtual void OnAbsorb() {}
  virtual void OnAbsorbStart() {}
  virtual void OnGetGoods(EntityHero& hero);
  virtual void OnGetGoodsEnd() {}
  void Absorbing();
  const TableTool::Goods_food* Row() const;
  friend class FoodAbsorb;
};

class Food2101 : public SurvivorFoodBase {};
class Food2002 : public Food2101 {};
class Food2003 : public Food2002 {};
class Food2004 : public Food2101 {};

// A survivor prop: registered in the pickup index when it lands, scattered
// by up to dropRadius, and flying only once the index starts it.
class FoodSurvivorProp : public SurvivorFoodBase {
 public:
  void ToCollect();
  void AutoAbsorb() override;
  void AbsorbEnd() override;
  bool isCollect = false;
  float dropRadius = 1;
  bool isGuidable = false;

 protected:
  void OnInit() override;
  void OnDropEnd() override;
  void UpdateProcess() override {
    if (isCollect) Absorbing();
  }
};

class Food3004 : public FoodSurvivorProp {};
class Food3005 : public FoodSurvivorProp {};

// The magnet prop: on arrival every lying gold piece 3003 within 110 of the
// hero starts its flight.
class FoodSurvivor3102 : public FoodSurvivorProp {
 protected:
  void OnGetGoods(EntityHero& hero) override;
};

// The potion prop: outside parkour a drop tip shows on the HUD until the
// flight starts; on arrival the hero learns the skill of the row's first
// attribute string (when there is one) and the normal tip names the food.
class FoodSurvivorAgentia : public FoodSurvivorProp {
 protected:
  void OnInit() override;
  void OnAbsorbStart() override;
  void OnGetGoods(EntityHero& hero) override;
};

// The boss-chest prop: on arrival the boss chest window opens.
class FoodSurvivorProp3009 : public FoodSurvivorProp {
 public:
  static constexpr int kWindowBattleBossChou = 74;

 protected:
  void OnGetGoods(EntityHero& hero) override;
};

// The bomb prop: on arrival it kills the plain soldiers within 12 of the
// collector and hurts each boss and survivor elite by 20 times the
// collector's attack.
class FoodSurvivorBomb3101 : public FoodSurvivorProp {
 public:
  float bombRadius = 12;
  float toBossDamageMul = 20;
  // A skill hit from the hero; the battle's by default.
  static std::function<void(EntityBase* source, EntityBase* target, int64_t)>& SkillHit();

 protected:
  void OnGetGoods(EntityHero& hero) override;
};
