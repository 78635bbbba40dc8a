// SkillAlone1027: the pet that comes with a worn pet item. The installer
// hands the item over as the one install argument; the effect summons the
// pet of skill argument 0 beside its master, gives it the skill's attribute
// strings and the item's pet attributes and pet skills, keeps an attack
// share of the master's attack up to date and raises the master's per-pet
// bonuses.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "skills/effects/SkillAloneBabyBase.h"

class SkillAlone1027 : public SkillAloneBabyBase {
 public:
  void OnInstall(const SkillArgs& args) override;
  using SkillAloneBabyBase::OnInstall;
  void OnUninstall() override;
  // The master's attack changed: the pet's attack share is applied again.
  void OnAttackUpdate(int64_t value);

  EntityBase* Parent() const { return mParent.Get(); }
  const std::string& AttackParentAtt() const { return attackparentatt; }

 private:
  engine::Ref<EntityBase> mParent;
  std::string attackparentatt;
  // The master's per-pet bonuses given at install, taken back at uninstall.
  int64_t givenAttack_ = 0;
  int64_t givenAttackSpeed_ = 0;
  bool subscribed_ = false;
};
