// The telegraphed attack objects: an aiming pose, aim lines that follow the
// target for a while (none for 1222), and the shot only after a fixed aiming
// time. EntityAttackAimBase holds what the two families share.
#pragma once

#include <memory>
#include <string>

#include "ai/EntityAttackBase.h"
#include "framework/actions/ActionBattle.h"
#include "weapons/RedLineCtrl.h"

class EntityAttackAimBase : public EntityAttackBase {
 public:
  float linetimemax = 1;
  int32_t count = 1;
  float perangle = 0;
  int32_t ReboundCount = 2;
  bool ThroughWall = false;

  ActionBattle action;
  bool bInstall = false;
  float delaytime = 0.65f;
  // The fan of aim lines while they are shown.
  std::unique_ptr<RedLinesCtrl> mRedLinesCtrl;

  void DeInit() override { RedLineDeInit(); }
  void UpdateProcess(float delta) override;
  void RedLineDeInit();

 protected:
  void OnInit() override;
  // Lines are shown, the effect played and the stick pressed by 1007 only.
  virtual bool Fires() const = 0;
  void AttackEnd();
  void OnUnInstalls();

 private:
  std::string skillClip_;
};

class EntityAttack1007 : public EntityAttackAimBase {
 protected:
  bool Fires() const override { return true; }
};

class EntityAttack1013 : public EntityAttack1007 {};
// The tusker's shard, aimed as the family's base: one line, then the shot.
class EntityAttack1011 : public EntityAttack1007 {};
class EntityAttack1078 : public EntityAttack1007 {
 public:
  EntityAttack1078() {
    linetimemax = 0.8f;
    count = 3;
    perangle = 60;
  }
};
class EntityAttack1235 : public EntityAttack1007 {};
class EntityAttack5012 : public EntityAttack1007 {
 public:
  EntityAttack5012() { linetimemax = 0.5f; }
};
class EntityAttack5013 : public EntityAttack1007 {
 public:
  EntityAttack5013() {
    linetimemax = 0.5f;
    count = 3;
    perangle = 45;
    ReboundCount = 1;
  }
};
class EntityAttack5014 : public EntityAttack1007 {
 public:
  EntityAttack5014() { linetimemax = 0.5f; }
};
class EntityAttack5210 : public EntityAttack1007 {};

class EntityAttack1222 : public EntityAttackAimBase {
 public:
  EntityAttack1222() {
    linetimemax = 0.4f;
    ReboundCount = 0;
  }

 protected:
  bool Fires() const override { return false; }
};
