// The floor pickup of a plain run: a healing heart, an experience orb or a
// coin with its landing hop; the hero's magnet or immediate collector starts
// its absorb by layer, it flies to the hero and hands itself over on arrival
// and goes back to the effect pool. Food1001 (the heart) only answers the
// immediate collector, so the magnet does not pull it.
#pragma once

#include <cstdint>
#include <string_view>

#include "entities/PickupFaces.h"
#include "framework/driver/PauseObject.h"
#include "maps/BattleDropData.h"
#include "maps/FoodFlight.h"
#include "platform/physics/ContactListener.h"

class GoodsDrop;
namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace TableTool {
class Goods_food;
}

class FoodBase : public PauseObject, public engine::ContactListener, public PickupFood {
 public:
  FoodBase() = default;
  explicit FoodBase(int32_t classId) : FoodID(classId), ClassID(classId) {}

  static constexpr std::string_view kMagnetLayer = "PlayerAbsorb";
  static constexpr std::string_view kImmediateLayer = "PlayerAbsorbImme";

  void Init(BattleDropData::Data payload);
  void SetEndPosition(engine::Vector3 start, engine::Vector3 end);
  void DropEnd() { OnDropEnd(); }
  // Starts the absorb when the other collider's layer is the one this
  // pickup answers.
  void OnTriggerEnter(engine::Collider* other) override;
  // Starts the absorb for a collector on the named layer.
  void TouchedBy(std::string_view layerName);
  void AutoAbsorb();
  void BeAbsorb(engine::GameObject* hero);
  void AbsorbEnd();
  bool IsAbsorbing() const { return bStartAbsorb; }

  // PickupFood
  int32_t FoodId() const override { return ClassID; }
  int32_t GetSound() const override;
  void GetGoods(EntityHero& hero) override { OnGetGoods(hero); }

  // The attribute strings this pickup applies (the healing rows take the
  // chapter's healing string first).
  virtual std::vector<std::string> GoodsStrings() const;

  int32_t FoodID = 0;
  int32_t ClassID = 0;
  BattleDropData::Data data;
  engine::Vector3 EndPosition;
  bool bAbsorbImme = false;
  bool bStartAbsorb = false;
  engine::GameObject* AbsorbEntity = nullptr;
  FoodFlight flight;
  // The healing string of the rows 1001 and 3006 before the chapter's
  // recovery ratio scales it.
  static inline std::string HealingString = "HPRecover + 170";

 protected:
  void Awake() override;
  void OnEnable() override { OnEnables(); }
  void UpdateProcess() override { Absorbing(); }
  virtual void OnEnables() {}
  virtual void OnInit() {}
  virtual void OnDropEnd() {}
  virtual void OnAbsorbStart() {}
  virtual void OnGetGoods(EntityHero& hero);
  virtual void OnGetGoodsEnd() {}
  void Absorbing();
  const TableTool::Goods_food* Row() const;
  friend class FoodAbsorb;
};

class Food1001 : public FoodBase {
 public:
  Food1001() : FoodBase(1001) {}

 protected:
  void OnEnables() override { bAbsorbImme = true; }
};

class Food3001 : public FoodBase {
 public:
  Food3001() : FoodBase(3001) {}
  explicit Food3001(int32_t id) : FoodBase(id) {}
};

class Food3002 : public Food3001 {
 public:
  Food3002() : Food3001(3002) {}
};

// The bag-item pickup: slower, later flight without turning; hands the item
// to the run's equipment list. It shows the item as a flat icon, or a
// weapon as its hand model, and a drop effect once it has landed.
class FoodEquipBase : public FoodBase {
 public:
  FoodEquipBase();
  bool IsEquipFood() const override { return true; }
  std::any EquipItem() const override;
  std::vector<std::string> GoodsStrings() const override { return {}; }

  // Nodes set on the object template.
  engine::Transform* effectparent = nullptr;
  engine::Transform* meshparent = nullptr;
  engine::SpriteRenderer* spriteBg = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  engine::Ref<engine::GameObject> effect;   // the current drop effect
  engine::Ref<engine::GameObject> nameTag;  // the name tag while the pickup lies

  // The bag item the pickup carries; null when it carries something else.
  const LocalSaveParts::EquipOne* equipone() const { return std::get_if<LocalSaveParts::EquipOne>(&data); }
  // Takes the name tag from the battle effect pool, places it under the
  // HP-bar node and lets it name this pickup.
  void CreateName();

 protected:
  void Awake() override;
  void OnInit() override;
  void OnDropEnd() override;
  void OnAbsorbStart() override;
  void OnGetGoods(EntityHero&) override {}

 private:
  void ShowIcon(const LocalSaveParts::EquipOne& item);
  void ShowDropEffect();
  void HideDropEffect();
  // Hands the name tag back to the effect pool.
  void ReleaseName();
};
