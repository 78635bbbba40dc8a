// A catalogue weapon that hands a flag of its own life to the steps it
// leaves behind (tween callbacks, bullets' hooks, clip events): the flag
// reads false once the weapon is gone, so a step that comes later does
// nothing.
#pragma once

#include <memory>

#include "weapons/WeaponBase.h"

template <class Base = WeaponBase>
class WeaponLife : public Base {
 public:
  ~WeaponLife() override { *alive_ = false; }

 protected:
  // Whether the weapon still stands, for steps that run after it.
  std::weak_ptr<bool> Alive() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
