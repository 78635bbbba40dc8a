// A catalogue weapon that reads its numbers from one tuning component on its
// shooter: `Property()` finds it (and keeps it once found), or answers null
// while the shooter has none.
#pragma once

#include "ai/AIProperties.h"

template <class Base, class Tuning>
class TunedWeapon : public Base {
 public:
  Tuning* Property() { return tuning_.Get(this->m_Entity); }

 private:
  AIProperties::AIPropertyCache<Tuning> tuning_;
};
