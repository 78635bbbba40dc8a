// The older equipment pickup: a 3D item that hops onto the floor, rises when
// the hero's collector touches it, flies to the hero on the battle clock
// (faster and with a longer step cap than the other pickups) and is applied
// through the hero's equipment hook.
#pragma once

#include <cstdint>
#include <string_view>

#include "entities/PickupFaces.h"
#include "framework/driver/PauseObject.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/ContactListener.h"

class EquipBase : public PauseObject, public engine::ContactListener, public PickupEquip {
 public:
  explicit EquipBase(int32_t classId = 0) : ClassID(classId) {}

  enum class Phase { Idle, Rising, Hovering, Flying, Caught };

  void SetEndPosition(engine::Vector3 start, engine::Vector3 end);
  void DropEnd() { OnDropEnd(); }
  void OnTriggerEnter(engine::Collider* other) override;
  void TouchedBy(std::string_view layerName);
  void BeAbsorb(engine::GameObject* hero);
  void AbsorbEnd();

  // PickupEquip
  int32_t GetSound() const override;
  void GetGoods(EntityHero& hero) override;

  // One step of the flight at battle time `now` with the frame delta; the
  // caller hands the hero's position. Exposed for the flight's timeline.
  Phase Step(float now, float delta, engine::Vector3& position, engine::Vector3 target);
  float lastStep = 0;

  int32_t ClassID = 0;
  engine::Vector3 EndPosition;
  bool bAbsorbImme = false;
  bool bStartAbsorb = false;
  float mAbsorbTime = 0;
  engine::GameObject* AbsorbEntity = nullptr;

 protected:
  void Awake() override;
  void UpdateProcess() override;
  virtual void OnDropEnd() {}
  virtual void OnGetGoods() {}
};

class Equip1000001 : public EquipBase {
 public:
  Equip1000001() : EquipBase(1000001) {}
};
