// Effects that change a state of the owner rather than its volleys: attack
// that grows as HP falls, attack per level gained in the run, critical
// bullets that pass through, a hidden HP bar, a look on the circling ice
// balls, a pet summoned by the skill and a pet's weapon upgrade.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/effects/SkillAloneBabyBase.h"
#include "skills/effects/SkillAloneBase.h"

// Each ice ball the owner holds at install gets the break look.
class SkillAlone1168 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  std::string ballType = "IceBall";
};

// A pet's weapon upgraded to skill argument 0; a higher weapon already held
// stays.
class SkillAlone1200 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
};

// The pet of skill argument 0 fights beside the owner while the skill lasts.
class SkillAlone1217 : public SkillAloneBabyBase {
 public:
  using SkillAloneBabyBase::OnInstall;
  void OnInstall() override;
};

// The owner's HP bar is hidden while any such effect lasts.
class SkillAlone2001 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  bool applied_ = false;
};

// Critical bullets pass through the entity they hit (a switch, not a
// counter).
class SkillAlone2005 : public SkillAloneBase {
 public:
  void OnInstall(const SkillArgs& args) override;
  void OnInstall() override;
  void OnUninstall() override;
};

// Attack percent by HP band: skill arguments 1..3 are the bonuses at or
// below 10 %, 30 % and 80 % of max HP; a band's look shows on the owner.
class SkillAlone2021 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void OnChangeHP(int64_t current, int64_t max, float ratio, int64_t change);

  int64_t curAddHp = 0;
  std::array<int32_t, 3> hpAddList{0, 0, 0};
  std::array<float, 3> thresholds{0.1f, 0.3f, 0.8f};
  std::array<int32_t, 3> fxIds{4000023, 4000022, 4000021};
  engine::Ref<engine::GameObject> curEffect;

 private:
  void HideEffect();
  bool hooked_ = false;
};

// Skill argument 1 percent attack per level the hero gains in the run.
class SkillAlone2022 : public SkillAloneBase {
 public:
  // Unhooks its look timer even when dropped without an uninstall.
  ~SkillAlone2022() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void OnLevelUp(int32_t level);

  int64_t totalAddDamage = 0;
  int64_t damagePerLevelUp = 0;
  std::array<int32_t, 3> fxIds{4000023, 4000022, 4000021};
  engine::Ref<engine::GameObject> curEffect;
  int32_t playerlevel = 0;

 private:
  void LookStep(float delta);
  void HideEffect();
  float lookLeft_ = 0;
  bool lookHooked_ = false;
  bool hooked_ = false;
};
