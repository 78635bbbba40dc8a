// The beam: reaches from the muzzle to the first wall along its yaw, opens
// over 0.2 s and closes over the last 0.2 s of its life, its hit box as long
// as the beam; and the rotating beam that turns and re-measures each step.
#pragma once

#include <memory>

#include "framework/clocks/SequencePool.h"
#include "weapons/BulletBase.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class Bullet1024 : public BulletBase {
 public:
  static constexpr float kTextureDivisor = 3;
  static constexpr float kScrollSpeed = -8;
  static constexpr float kMaxLength = 100;

  // The beam's length from the bullet to the first wall along its yaw
  // (kMaxLength without one); places the ends, the line and the hit box.
  float CheckBulletLength();
  void UpdateLineWidth();
  float Length() const { return length_; }

  engine::Transform* mStart = nullptr;
  engine::Transform* mEnd = nullptr;
  engine::LineRenderer* line = nullptr;
  int32_t layerMask = 0;
  float startwidth = 1;
  float starttime = 0;
  float line_update_time = 0.2f;
  bool bNearEnd = false;
  Zek::Util::SequencePool mPool;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnOverDistance() override;
  void OnDeInit() override;

 private:
  float length_ = 0;
};

class Bullet1025 : public Bullet1024 {};
class Bullet1026 : public Bullet1024 {};
class Bullet1048 : public Bullet1024 {};
class Bullet1049 : public Bullet1024 {};

// Turns rotateangle degrees on each moving step and re-measures; it neither
// moves by its row nor opens or closes.
class Bullet1027 : public Bullet1024 {
 public:
  float rotateangle = 0.5f;

 protected:
  void OnUpdate() override;
};
