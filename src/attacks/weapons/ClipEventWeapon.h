// A catalogue weapon whose steps are its shooter's clip events: the events
// it binds reach it only while it stands, and its attack itself does
// nothing (a weapon that acts at its attack moment as well overrides it).
#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "attacks/weapons/ClipEvents.h"
#include "attacks/weapons/WeaponLife.h"
#include "weapons/WeaponBase.h"

template <class Base = WeaponBase>
class ClipEventWeapon : public WeaponLife<Base> {
 protected:
  void OnAttack(const std::vector<std::any>& /*args*/) override {}
  // Ties `step` to the shooter's clip event `name` while the weapon stands.
  void BindClip(const std::string& name, std::function<void()> step) {
    ClipEvents::Bind(this->m_Entity, name, this->Alive(), std::move(step));
  }
};
