// Curving, waving and rebounding bullets: spinning returns, fixed-turn
// curves, the sideways wave, a head start, endless rebounds, a beam that
// grows forward, a lobbed bomb blasting a cross and a longer sliding box.
#pragma once

#include "attacks/bullets/Bullet1002_1053.h"
#include "attacks/bullets/Bullet1021_1115.h"
#include "attacks/bullets/Bullet1024_1049.h"
#include "platform/anim/AnimationCurve.h"
#include "weapons/Bullet1003.h"
#include "weapons/Bullet3006.h"
#include "weapons/SkillBullets.h"

namespace engine {
class BoxCollider;
}
class Bullet1032;

class Bullet5016 : public Bullet8001 {};

// The returning bullet whose model spins about its own x axis; the angle
// carries on across pool uses.
class Bullet5017 : public Bullet8001 {
 public:
  void OnRotate() override;
  float angle = 0;
};

class Bullet5026 : public Bullet1006 {
 public:
  float RotateAngle() const override { return 0.75f; }
};

class Bullet5063 : public Bullet1006 {
 public:
  float RotateAngle() const override { return 1.1f; }
};

class Bullet5034 : public Bullet1031 {};
class Bullet5036 : public Bullet1024 {};
class Bullet5037 : public BulletBase {};
class Bullet5043 : public Bullet3006 {};
class Bullet5057 : public Bullet1003 {};
class Bullet5102 : public BulletBase {};

// A straight flight with a sideways offset of movedis x curve(phase), the
// phase repeating every onetime seconds.
class Bullet5046 : public BulletBase {
 public:
  float onetime = 1;
  float movedis = 0.6f;
  int32_t curveId = 100011;
  const engine::AnimationCurve* curve = nullptr;
  float starttime = 0;
  float percent = 0;
  engine::Vector3 straightpos;
  engine::Vector3 offset;

 protected:
  void AwakeInit() override;
  void OnInit() override;
  void OnUpdate() override;
};

// The wave over 2.4 s, 2.5 wide, on the curve its first argument names.
class Bullet5047 : public Bullet5046 {
 protected:
  void OnSetArgs() override;
};

class Bullet5049 : public Bullet5047 {};

// Starts 0.7 further along its flight.
class Bullet5071 : public BulletBase {
 protected:
  void OnInit() override;
};

// Never turns, never reaches its range and rebounds off walls without end.
class Bullet5082 : public BulletBase {
 protected:
  void OnInit() override;
  void OnSetBulletAttribute() override;
};

// Its box reaches forward 20 x curve 100019 over its first second; whatever
// stands in the box may be hit again.
class Bullet5056 : public BulletBase {
 public:
  void UpdateProcess() override;
  const engine::AnimationCurve* curve = nullptr;
  float mBoxTime = 0;
  engine::BoxCollider* mBoxCollider = nullptr;

 protected:
  void AwakeInit() override;
  void OnInit() override;

 private:
  void UpdateBox();
};

// A lob of peak 4 and at least 3 long, harmless in flight, that blasts a
// cross of two bars growing to 11 long in 0.3 s where it ends.
class Bullet5060 : public BulletBase {
 public:
  static constexpr float kBlastTime = 0.3f;
  static constexpr float kBlastSize = 11;
  void SetTarget(EntityBase* entity, int32_t size) override;
  void overDistance() override;
  void UpdateProcess() override;
  float mBombTime = 0;
  bool bColliderUpdate = false;

 protected:
  void AwakeInit() override { Parabola_MaxHeight = 4; }
  void OnInit() override {}
};

// The sliding box of 1031 reaching 25 ahead in 0.34 s.
class Bullet5096 : public Bullet1031 {
 protected:
  void OnInit() override;
};
