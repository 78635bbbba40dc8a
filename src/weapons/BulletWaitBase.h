// Bullets held back by a wait on the game clock before they act: the plain
// wait, the rise-then-wait, the four-way start, the homing back to the
// shooter and the single hit window that ends the bullet after its wait.
// Every wait restarts at each pool use and dies with the bullet's return.
#pragma once

#include "weapons/BulletBase.h"

// Does nothing at all (no flight, no hits) until its wait is over.
class BulletWaitBase : public BulletBase {
 public:
  bool bStart = false;
  float waitTime = 0.5f;

 protected:
  void OnInit() override;
  void UpdateProcess() override;
};

// Rises to its height during the first part of its wait, then waits on.
class BulletUpWaitBase : public BulletBase {
 public:
  bool bStart = false;
  float upTime = 1;
  float upHeight = 1;
  float waitTime = 0.5f;

 protected:
  void OnInit() override;
  void UpdateProcess() override;
};

// Steps but does not fly or hit until its wait is over, then leaves along
// one of the four world axes.
class BulletWaitMove4 : public BulletBase {
 public:
  bool bStart = false;
  float waitTime = 0.5f;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

// Waits, then flies back to its shooter and ends next to it (or at once
// when the shooter is gone).
class BulletWaitFly2Self : public BulletBase {
 public:
  bool bStart = false;
  float waitTime = 0.5f;

 protected:
  void OnInit() override;
  void UpdateProcess() override;
};

// Opens one short hit window and ends when its wait is over.
class BulletWaitOverBase : public BulletBase {
 public:
  bool bStart = false;
  float waitTime = 0.5f;

 protected:
  void OnInit() override;
};
