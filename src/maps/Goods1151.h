// Paired teleport doors: the hero entering one door is hidden, put on the
// room's other door 0.4 s later, and shown again a second after that; the
// door he arrives on ignores him until he has left it. The pair state is
// shared by the run's doors and emptied at every room change.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "maps/GoodsBase.h"
#include "maps/TimedSteps.h"

class Goods1151 : public GoodsBase {
 public:
  enum class DoorState { eNormal = 0, eThrough = 1 };

  class Door1151 {
   public:
    void AddDoor(Goods1151* door);
    void GotoDoor(Goods1151* door);
    Goods1151* GetOtherDoor(const Goods1151* door) const;
    // Forgets the doors and drops pending steps (room change).
    void Clear();
    void DeInit() { Clear(); }
    std::vector<Goods1151*> Doors;
    TimedSteps action;
  };
  // The run's pair state, made on first use; Forget drops it (tear-down).
  static Door1151& DoorData();
  static void Forget();

  Goods1151() : GoodsBase(1151) {}
  ~Goods1151() override;
  void ChildTriggerEnter(engine::GameObject* other) override;
  void ChildTriggetExit(engine::GameObject* other) override;
  DoorState state = DoorState::eNormal;

  // Hiding the hero and switching the stick; the battle's by default.
  static std::function<void(EntityBase*, bool)>& ShowHero();

 protected:
  void Start() override { DoorData().AddDoor(this); }
  void UpdateProcess() override { DoorData().action.Tick(Get().Now()); }

 private:
  static std::unique_ptr<Door1151>& Data();
};
