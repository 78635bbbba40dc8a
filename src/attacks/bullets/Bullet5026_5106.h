// Bullets that make further bullets: fire leaving a burning patch, a shot
// splitting four ways at its range, shots shedding curving bullets as they
// fly or stand, a carrier of child bullets behind warning lines, a delayed
// strike scattering splinters and a tentacle firing one delayed shot.
#pragma once

#include <memory>
#include <vector>

#include "framework/actions/ConditionBase.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"

// Leaves bullet 5065 on the ground below it when it returns to its pool.
class Bullet5040 : public BulletBase {
 protected:
  void OnDeInit() override;
};

// As 5040, falling straight down and ending at height 0.
class Bullet5039 : public Bullet5040 {
 protected:
  void OnUpdate() override;
};

// At the end of its flight, four bullets 5051 at the world diagonals.
class Bullet5050 : public BulletBase {
 protected:
  void OnOverDistance() override;
};

// Sheds four bullets 5063 around a random base angle every perdis flown.
class Bullet5062 : public BulletBase {
 public:
  void UpdateProcess() override;
  // Four bullets 5063 at the bullet, a quarter turn apart, around a random
  // angle added to the bullet's heading.
  static void ShedRing(BulletBase& b, float& angle);
  float perdis = 3.5f;
  float createdis = 0;
  float angle = 0;

 protected:
  void OnInit() override;
};

// Rises to 0.8 over 1 s doing nothing else, then stands shedding a ring of
// 5063 every `time` seconds and ends `alltime` after rising; both clocks
// start up to 0.5 s early.
class Bullet5064 : public BulletBase {
 public:
  void UpdateProcess() override;
  float time = 1.25f;
  float alltime = 3.9f;
  float starttime = 0;
  float updatetime = 0;
  float angle = 0;
  bool bStartCreate = false;

 protected:
  void OnInit() override;
};

// Carries four more child bullets 5092 every perdis flown, shows its
// warning lines during the last 3.5 before each drop, and ends its children
// with it.
class Bullet5091 : public BulletBase {
 public:
  void UpdateProcess() override;
  float perdis = 7;
  float createdis = 0;
  bool bCreateRedLine = false;
  engine::Transform* lines = nullptr;
  std::vector<engine::Ref<BulletBase>> bullets;

 protected:
  void OnInit() override;
  void OnDeInit() override;

 private:
  void CreateChildren();
  void ReturnChildren();
  void ShowLines(bool show);
  bool linesLooked_ = false;
};

// Stands still; its box is open from 0.1 s to 0.2 s after its Init and it
// scatters three bullets 5107 when the box opens.
class Bullet5106 : public BulletBase {
 public:
  int32_t DelayTimeEnable = 100;
  std::unique_ptr<ConditionTime> mCondition1, mCondition2;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

namespace GameAI::AIBullets {

// Fires one bullet 5415 toward the shooter's target delayAttack seconds
// after it was made, unless it is back in its pool by then.
class BulletTentacle5026 : public BulletBase {
 public:
  float delayAttack = 2.5f;
  engine::Vector3 bulletDir;
  engine::Vector3 bullet02Position;

 protected:
  void OnInit() override;

 private:
  engine::Routine DelayAttack();
};

}  // namespace GameAI::AIBullets
