// The objects spawner goods make, on their engine frame (not pause-aware):
// the created, started, per-frame and contact hooks, and the hand-back to
// the run's pool. GoodsCreate1102 is a straight-flying projectile that ends
// at a wall, a stone or the hero, or after 100 units, with an effect on the
// hero and without hurting him.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/ContactListener.h"

class GoodsCreateBase : public engine::Component, public engine::ContactListener {
 public:
  void Awake() override { OnAwake(); }
  void Start() override { OnStart(); }
  void Update() override { OnUpdate(); }
  void OnTriggerEnter(engine::Collider* other) override { TriggerEnter(other); }
  void Init() { OnInit(); }
  // Gives the object back to the run's pool.
  void Cache();

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnInit() {}
  virtual void OnUpdate() {}
  virtual void TriggerEnter(engine::Collider* /*other*/) {}
};

class GoodsCreate1102 : public GoodsCreateBase {
 public:
  // One frame's flight over `d` units (the speed times the scaled delta).
  void Fly(float d);

  float speed = 15;
  float currentdis = 0;
  float maxdis = 100;
  engine::Vector3 move;
  float movex = 0, movey = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void TriggerEnter(engine::Collider* other) override;

 private:
  void End();
};
