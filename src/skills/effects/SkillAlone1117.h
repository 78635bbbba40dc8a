// SkillAlone1117: a pet that wears the player's pet equipment. The skill
// summons the pet of its first argument; once the pet is up, every worn item
// made for that pet hands it its pet attribute strings, the attack numbers
// among them going to the pet's additions.
#pragma once

#include <string_view>

#include "skills/effects/SkillAloneBabyBase.h"

class SkillAlone1117 : public SkillAloneBabyBase {
 public:
  using SkillAloneBabyBase::OnInstall;
  void OnInstall() override;
  void AddBabyState() override { AddBabyEquipState(); }
  void AddBabyEquipState();
  // An attack-number string goes to the pet's additions: true; any other
  // string is declined.
  bool HandleSpecialState(std::string_view text);

  // The pet a pet item belongs to (2001 to 2004), 0 for any other item.
  static int32_t PetOfItem(int32_t equipId);
};
