// Bullets that skills, other bullets and towers create by id: a straight
// thrust, a sliding hit box, a shot turning toward an end point, a one-window
// strike, a sword that fades in before it flies, a flying sword whose buff
// carries [1], and the tower's arrow.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/actions/ConditionBase.h"
#include "platform/core/MathTypes.h"
#include "weapons/Bullet1001.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletFlySwordBase.h"

namespace engine {
class SpriteRenderer;
}

// Moves along its own forward axis (keeping any tilt) at speed x the frame
// delta; ends below height 0 or past 100 flown.
class Bullet3004 : public BulletBase {
 protected:
  void OnUpdate() override;
};

// Stays put while its hit box slides centerz forward over playtime seconds,
// and ends 0.6 s after it was made.
class Bullet3007 : public BulletBase {
 public:
  std::unique_ptr<ConditionTime> endCondition;
  float playtime = 0.5f;
  float starttime = 0;
  float centerz = 8;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

// Turns toward its end point by a turn that grows one degree per step, until
// it has turned maxangle in all or faces the point exactly.
class Bullet3011 : public BulletBase {
 public:
  // Sets the end point and a turn budget of |offset angle| + 60 degrees.
  void SetEndPos(engine::Vector3 end, float offsetAngle);

  float perangle = 0;
  float currentrotateangle = 0;
  float maxangle = 0;
  engine::Vector3 endpos;
  float tracktime = 1.5f;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

// A light-45 strike with one hit window 0.03 s after it is made.
class Bullet3013 : public BulletBase {
 public:
  float enabletime = 0.03f;

 protected:
  void OnInit() override;
};

// Fades in where it was made for 1 s, then flies.
class Bullet3014 : public BulletBase {
 public:
  engine::SpriteRenderer* sprite_sword = nullptr;
  engine::Color mColor = engine::Color(1, 1, 1, 1);
  float flytime = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

// The flying sword (grows in, waits, then flies) whose row's buff goes out
// with the arguments [1].
class Bullet3018 : public BulletFlySwordBase {
 public:
  std::optional<std::vector<float>> OnGetBuffArg() override { return std::vector<float>{1}; }
};

class Bullet4003 : public Bullet1001 {};
