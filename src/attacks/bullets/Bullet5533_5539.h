// The card skills' wide-fan shard, which drops its old trails whenever it
// goes back to its pool, and the rain drop, which only hits once it has
// fallen.
#pragma once

#include <vector>

#include "weapons/BulletBase.h"

namespace engine {
class CapsuleCollider;
class TrailRenderer;
}  // namespace engine

class Bullet5533 : public BulletBase {
 public:
  std::vector<engine::TrailRenderer*> trailRenderers;

 protected:
  void OnInit() override;
  void OnDeInit() override;
};

// Its hit collider opens `attack_delay` after it is made, and only then.
class Bullet5539 : public BulletBase {
 public:
  static constexpr int32_t kDropEffect = 2100026;
  static constexpr float kRadius = 1.5f;
  float attack_delay = 0.75f;
  float attack_starttime = 0;
  bool isDoneAttack = false;
  engine::CapsuleCollider* collider = nullptr;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
