// Bullets of boss 5011: the feather that stands where it fell and bursts
// after its time, its effect showing a moment before, and the bouncer that
// rebounds off more walls and turns a random way every second once formed.
#pragma once

#include <memory>

#include "weapons/BulletBase.h"

namespace engine {
class Sequence;
}

class Bullet5469 : public BulletBase {
 public:
  int32_t boomEffectId = 6310021;
  float boomRangeF = 3;
  float effTime = 3;
  float runTime = 3.2f;
  bool isDoneEffect = false;
  bool needRun = false;
  float startTime = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

class Bullet5471 : public BulletBase {
 public:
  int32_t count = 6;
  float runTime = 10;
  float duration = 1;
  float formationTime = 0.5f;
  float startTime = 0;
  bool needRun = false;
  bool isFormed = false;
  std::shared_ptr<engine::Sequence> seq;
  void FormationComplete() { isFormed = true; }

 protected:
  void OnSetBulletAttribute() override;
  void OnInit() override;
  void OnDeInit() override;
  void OnUpdate() override;

 private:
  void Turn();
};
