// The frame of every interactive map goods: reacts to the hero only, through
// trigger contacts and a pause-aware step, and reaches the hero through a
// small set of rules (open to trap hits, alive, flying, the trap hit and the
// room's trap damage) that the battle answers.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/driver/PauseObject.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/ContactListener.h"

class EntityBase;

class GoodsBase : public PauseObject, public engine::ContactListener {
 public:
  // How goods reach the hero; the defaults ask the entity and the battle.
  struct Rules {
    std::function<EntityBase*()> Hero;
    std::function<bool(EntityBase*)> CanTrapHit;  // at most once per 0.5 s
    std::function<bool(EntityBase*)> Alive;
    std::function<bool(EntityBase*)> Flying;
    std::function<void(EntityBase*, int64_t)> TrapHit;
    std::function<int64_t()> TrapDamage;  // the room's current trap damage
    // The battle clock and the engine frame.
    std::function<float()> Now;
    std::function<int()> Frame;
    static Rules Defaults();
  };
  static Rules& Get();
  static void Reset() { Get() = Rules::Defaults(); }

  explicit GoodsBase(int32_t classId = 0) : ClassID(classId) {}

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  // The contacts as the goods sees them (also reported by a goods collider).
  virtual void ChildTriggerEnter(engine::GameObject* /*other*/) {}
  virtual void ChildTriggetExit(engine::GameObject* /*other*/) {}
  // The hero's entity when `o` is the hero's object (or a child of it).
  static EntityBase* HeroOf(engine::GameObject* o);

  int32_t ClassID = 0;

 protected:
  void OnEnable() override { Init(); }
  void OnDisable() override { OnDeInit(); }
  virtual void Init() {}
  virtual void OnDeInit() {}
};

// Static spikes, told of an overlapping hero on every frame by their goods
// collider: a hero on the ground, alive and open to trap hits takes the trap
// damage at most once per second, or again when the goods' own step has not
// run for 2 frames.
struct SpikeRule {
  void Report(engine::GameObject* other);
  float lastHitTime = -1000;
  int lastStepFrame = 0;
};

class Goods1004 : public GoodsBase {
 public:
  Goods1004() : GoodsBase(1004) {}
  void ChildTriggerEnter(engine::GameObject* other) override { rule.Report(other); }
  SpikeRule rule;

 protected:
  void UpdateProcess() override { rule.lastStepFrame = Get().Frame(); }
};

// A buff floor: while the hero stands on it (not flying), the buff 1020
// every 0.1 s of battle time, the first at once.
class Goods1002 : public GoodsBase {
 public:
  Goods1002() : GoodsBase(1002) {}
  void ChildTriggerEnter(engine::GameObject* other) override;
  void ChildTriggetExit(engine::GameObject* other) override;
  void Step(float now);
  bool standing = false;
  float lastBuff = -1000;

 protected:
  void UpdateProcess() override { Step(Get().Now()); }
};

// A periodic trap: every 4 s on its own clock it comes up for 2 s; a contact
// begun with the hero while up takes 20.
class Goods1003 : public GoodsBase {
 public:
  Goods1003() : GoodsBase(1003) {}
  void ChildTriggerEnter(engine::GameObject* other) override;
  // One step of the cycle with the scaled frame delta.
  void Cycle(float dt);
  bool Up() const { return state == 1; }

  float currenttime = 0, firecurrenttime = 0;
  float delaytime = 4, firetime = 2;
  int state = 0;

 protected:
  void UpdateProcess() override;
  virtual void OnUp();
  virtual void OnDown();
};

// A rotating trap: its child "Goods1005" turns 2 degrees about the vertical
// axis every step, and the hero's collider (layer "Player") entering the
// child's trigger takes 20.
class Goods1005EffectCtrl : public PauseObject, public engine::ContactListener {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  static constexpr float kDegreesPerStep = 2;

 protected:
  void UpdateProcess() override;
};

class Goods1005 : public GoodsBase {
 public:
  Goods1005() : GoodsBase(1005) {}
  void Awake() override;
  Goods1005EffectCtrl* effect = nullptr;
};

// Rising spikes: the cycle of 1003, its "spikes" collider on only while
// up, and while up the rule of 1004 for a hero reported on it.
class Goods1104 : public Goods1003 {
 public:
  Goods1104() { ClassID = 1104; }
  void ChildTriggerEnter(engine::GameObject* other) override;
  SpikeRule spikes;  // the once-per-second rule

 protected:
  void OnUp() override;
  void OnDown() override;
  void UpdateProcess() override;
};

// A buff pickup: a hero alive and open to trap hits touching it gets buff
// 3023 and the pickup goes; untouched it goes after 10 s.
class Goods2017 : public GoodsBase {
 public:
  Goods2017() : GoodsBase(2017) {}
  void ChildTriggerEnter(engine::GameObject* other) override;
  void Age(float dt);
  float duration = 10;
  float alive = 0;
  engine::GameObject* parent = nullptr;  // the object that goes (its own when unset)

 protected:
  void UpdateProcess() override;
};

// A floor button: pressed by the hero it sinks to 0.07 and raises the
// room's button event; released it comes back to 0.128.
class Goods1101 : public GoodsBase {
 public:
  Goods1101() : GoodsBase(1101) {}
  void ChildTriggerEnter(engine::GameObject* other) override;
  void ChildTriggetExit(engine::GameObject* other) override;
  float y_up = 0.128f, y_down = 0.07f;
};

// A map bomb: the hero touching it kills the plain soldiers within 12 with
// the hero's maximum HP, hurts each boss by 20 times the hero's attack, and
// the bomb goes.
class Goods2018 : public GoodsBase {
 public:
  Goods2018() : GoodsBase(2018) {}
  void ChildTriggerEnter(engine::GameObject* other) override;
  float bombRadius = 12;
  float toBossDamageMul = 20;
  // A skill hit without a source, and the living entities of the other
  // side within a range of the hero; the battle's by default.
  static std::function<void(EntityBase*, int64_t)>& SkillHit();
  static std::function<std::vector<EntityBase*>(EntityBase&, float)>& Around();
};
