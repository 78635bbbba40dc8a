// Lobbed bombs that mark where they land and leave a damaging area there,
// marked lobs behind a red warning circle, ground areas that stay put for a
// few seconds, and stationary bullets that hurt only inside a time window.
#pragma once

#include <memory>

#include "framework/actions/ConditionBase.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Tween.h"
#include "weapons/BulletBase.h"

// Cannot hit while it flies; lands at least 3 along its flight, shows the
// shooter's landing circle there, spins its model, speeds up as it flies
// and leaves the area of areaId where it returns to its pool.
class BulletLobbedBomb : public BulletBase {
 public:
  BulletLobbedBomb(float speedUp, int32_t areaId) : speedUp_(speedUp), areaId_(areaId) {}
  bool bFlyCantHit() const override { return true; }
  void SetTarget(EntityBase* entity, int32_t size) override;
  engine::Vector3 v3;

 protected:
  void AwakeInit() override { Parabola_MaxHeight = 4; }
  void UpdateProcess() override;
  void OnUpdate() override;
  void OnDeInit() override;

 private:
  float speedUp_;
  int32_t areaId_;
};

class Bullet1203 : public BulletLobbedBomb {
 public:
  Bullet1203() : BulletLobbedBomb(0.3f, 1204) {}
};
class Bullet1205 : public BulletLobbedBomb {
 public:
  Bullet1205() : BulletLobbedBomb(0.1f, 1204) {}
};
class Bullet1225 : public BulletLobbedBomb {
 public:
  Bullet1225() : BulletLobbedBomb(0.3f, 1204) {}
};
class Bullet1302 : public BulletLobbedBomb {
 public:
  Bullet1302() : BulletLobbedBomb(0.1f, 1304) {}
};
class Bullet1330 : public BulletLobbedBomb {
 public:
  Bullet1330() : BulletLobbedBomb(0.1f, 1331) {}
};

// Lands at least 8 along its flight behind a red circle of radius 1.
class Bullet1226 : public BulletBase {
 public:
  void SetTarget(EntityBase* entity, int32_t size) override;
  engine::Vector3 v3;

 protected:
  virtual float CircleTime() const { return 1.2f; }
};

// As 1226 with a shorter warning, a lower arc and a spinning model.
class Bullet1227 : public Bullet1226 {
 protected:
  float CircleTime() const override { return 0.8f; }
  void AwakeInit() override { Parabola_MaxHeight = 3; }
  void UpdateProcess() override;
};

// Stays where it was made and ends runTime seconds later.
class BulletGroundArea : public BulletBase {
 public:
  explicit BulletGroundArea(float runTime, bool grows) : runTime(runTime), grows_(grows) {}
  float startTime = 0;
  float runTime;
  bool needRun = false;
  float maxScale = 2;
  float fadeDuration = 3;
  std::shared_ptr<engine::Tween> _tween;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDeInit() override;

 private:
  bool grows_;
};

class Bullet1204 : public BulletGroundArea {
 public:
  Bullet1204() : BulletGroundArea(4, false) {}

 protected:
  void UpdateBoxColloder(engine::Vector3) override {}
};
class Bullet1206 : public BulletGroundArea {
 public:
  Bullet1206() : BulletGroundArea(2.5f, false) {}

 protected:
  void UpdateBoxColloder(engine::Vector3) override {}
};
class Bullet1304 : public BulletGroundArea {
 public:
  Bullet1304() : BulletGroundArea(3, true) {}
};
class Bullet1331 : public BulletGroundArea {
 public:
  Bullet1331() : BulletGroundArea(3, true) {}
};

// Hurts for the first 0.1 s, then its capsule is switched off; it stays
// until the framework's life rules end it.
class Bullet1219 : public BulletBase {
 public:
  float overTime = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
class Bullet1228 : public Bullet1219 {};

// Hurts only from DelayTimeEnable ms to that plus the window after creation.
class BulletTimedWindow : public BulletBase {
 public:
  BulletTimedWindow(int32_t delay, int32_t window, bool burst) : DelayTimeEnable(delay), t2(window), burst_(burst) {}
  std::unique_ptr<ConditionTime> mCondition1;
  std::unique_ptr<ConditionTime> mCondition2;
  int32_t DelayTimeEnable;
  int32_t t2;

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  bool burst_;
};

class Bullet1229 : public BulletTimedWindow {
 public:
  Bullet1229() : BulletTimedWindow(1500, 200, true) {}
};
class Bullet1230 : public BulletTimedWindow {
 public:
  Bullet1230() : BulletTimedWindow(1100, 200, false) {}
};

// The plain base bullet.
class Bullet1236 : public BulletBase {};
