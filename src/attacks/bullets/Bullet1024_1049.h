// The beam: reaches from the muzzle to the first wall along its yaw, opens
// over 0.2 s and closes over the last 0.2 s of its life, its hit box as long
// as the beam; and the rotating beam that turns and re-measures each step.
#pragma once

#include "attacks/bullets/BulletBeam.h"

namespace engine {
class LineRenderer;
}

class Bullet1024 : public BulletBeam {
 public:
  static constexpr float kTextureDivisor = 3;
  static constexpr float kScrollSpeed = -8;
  static constexpr float kMaxLength = 100;

  // The beam's length from the bullet to the first wall along its yaw
  // (kMaxLength without one); places the ends, the line and the hit box.
  float CheckBulletLength();

  engine::LineRenderer* line = nullptr;
  float startwidth = 1;

 protected:
  void OnInit() override;
  void SetLineWidths(float share) override;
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
