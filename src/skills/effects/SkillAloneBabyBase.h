// SkillAloneBabyBase: base of pet-summoning effects. Install makes the pet
// of `mBabyID` (set by the subclass before the base install runs) and records
// it as the owner's pet, and the pet calls `AddBabyState` back once it has
// initialised; uninstall takes it back.
#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "skills/effects/SkillAloneBase.h"

class SkillAloneBabyBase : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  // ---- Virtual operations after the inherited ones ----------------------------------------
  // The pet calls it back; empty in the base.
  virtual void AddBabyState() {}

  engine::Ref<EntityBase> baby;
  int32_t mBabyID = 0;
};
