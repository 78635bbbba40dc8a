// A weapon whose wind-up carries its owner forward: after a delay from the
// start of the wind-up the owner dashes a fixed distance straight ahead,
// moved frame by frame, with the weapon's dash model shown on its body.
#pragma once

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "weapons/WeaponBase.h"

class WeaponSprintBase : public WeaponBase {
 public:
  void AttachSprintEffect();

  float distance = 2;
  float delaytime = 0.4f;
  float updatetime = 0.1f;
  bool bStart = false;
  float starttime = 0;
  float percent = 0;
  float x = 0;
  float y = 0;
  engine::Vector3 startpos;
  engine::Vector3 endpos;
  engine::Vector3 currentmove;
  float percentbefore = 0;
  float percentchange = 0;
  engine::Ref<engine::GameObject> mBulletModel;
  bool isDelayEnd = false;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  virtual void OnAttackStartStart();
  // Starts a dash of distance along the owner's heading, delaytime from now
  // on the battle clock: resets the progress and sets the start and end points.
  void BeginDash(EntityBase& owner);
  virtual void OnAttackStartEnd();
  virtual void OnUpdate(float delta);
  virtual void DelaytimeEnd() {}
  virtual void OnUpdateMove(float /*currentdis*/) {}
};
