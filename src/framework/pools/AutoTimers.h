// Countdown components that effect templates carry: each counts down by the
// driver's frame delta (0 while the game's time is stopped), once per frame
// while started.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/SphereCollider.h"

// Returns its effect to the run's effect pool after DespawnTime (destroyed
// when no run's pool exists).
class AutoDespawn : public engine::Component {
 public:
  float DespawnTime = 2;
  float pDespawnTime = 2;
  bool bStart = false;
  void OnEnable() override;
  void Update() override;
  void SetDespawnTime(float seconds);
};

class AutoDestroy : public engine::Component {
 public:
  float DestroyTime = 1;
  float pDestroyTime = 1;
  bool bStart = false;
  void OnEnable() override;
  void Update() override;
  void SetDestroyTime(float seconds);
};

// Switches the object's sphere collider on when enabled and off after
// DisableTime.
class AutoDisable : public engine::Component {
 public:
  float DisableTime = 1;
  float pDisableTime = 1;
  bool bStart = false;
  void OnEnable() override;
  void Update() override;

 private:
  engine::SphereCollider* Sphere();
  // Looked up once; a handle, since the collider may be removed before us.
  engine::Ref<engine::SphereCollider> mSphere;
  bool looked_ = false;
};

// Switches listed objects off at low effect quality (1 or lower).
class AutoEffectOpt : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> disableList;
  void Start() override;
};
