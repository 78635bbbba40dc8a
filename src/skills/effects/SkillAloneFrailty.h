// SkillAloneFrailty: base of effects that act when the owner attacks a
// target that is slowed below its row's speed, stunned or marked frail.
#pragma once

#include "skills/effects/SkillAloneBase.h"

class SkillAloneFrailty : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  // ---- Virtual operations after the inherited ones ----------------------------------------
  virtual void InFrailty() {}

 private:
  void OnAttack();
};
