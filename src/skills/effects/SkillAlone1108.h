// SkillAlone1108: the kill-count shield. Every monster death of the run,
// whoever killed it, counts; each time the count reaches its target the
// owner's count shield is renewed to one and its look shows. The count
// lives in the run snapshot, so a resumed run goes on from it.
#pragma once

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/effects/SkillAloneBase.h"

// Arguments: 0 the deaths needed in a normal run, 1 in a survivor-style run.
class SkillAlone1108 : public SkillAloneBase {
 public:
  static constexpr int32_t kLook = 3400001;

  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void MonMonsterDead();
  void LoseShield(int64_t count);
  void CountClear(EntityBase* killed);
  // Shows the shield's look, making it the first time.
  void ShowLook();

  int32_t targetCount = 0;
  int32_t targetCountNormal = 0;
  int32_t targetCountSurvivor = 0;
  int32_t curCount = 0;
  engine::Ref<engine::GameObject> mLook;
  bool isStar = false;
  bool bInit = false;
};
