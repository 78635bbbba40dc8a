// The shield effect bases: a shield that blocks a number of hits (count
// shield, with its look while the count is above 0) and a shield of hit
// points (value shield); both read the shield size from skill argument 0.
#pragma once

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/effects/SkillAloneBase.h"

class SkillAloneShieldCountBase : public SkillAloneBase {
 public:
  static constexpr const char* kShieldPath = "Game/SkillPrefab/SkillAlone1038";

  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void ResetShieldCount();
  // The count event: the look shows at 1 or more and goes back at 0.
  void OnShieldCount(int64_t count);

  int64_t shieldcount = 0;
  engine::Ref<engine::GameObject> mShieldObj;

 private:
  bool hooked_ = false;
};

class SkillAloneShieldValueBase : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void ResetShieldHitValue();

  int64_t shieldvalue = 0;

 private:
  bool applied_ = false;
};

// Reads skill argument k as a whole 64-bit number, strictly: false (and the
// effect reported under its class name) when it is missing or not one.
bool ReadSkillArgInt64(const AttributeCtrlBase& effect, const std::string* text, int64_t& out);
