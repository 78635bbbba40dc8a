// A catalogue weapon whose steps are its shooter's clip events: the events
// it binds reach it only while it stands, and its attack itself does
// nothing (a weapon that acts at its attack moment as well overrides it).
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "attacks/weapons/ClipEvents.h"
#include "weapons/WeaponBase.h"

template <class Base = WeaponBase>
class ClipEventWeapon : public Base {
 public:
  ~ClipEventWeapon() override { *alive_ = false; }

 protected:
  void OnAttack(const std::vector<std::any>& /*args*/) override {}
  // Ties `step` to the shooter's clip event `name` while the weapon stands.
  void BindClip(const std::string& name, std::function<void()> step) {
    ClipEvents::Bind(this->m_Entity, name, alive_, std::move(step));
  }
  // Whether the weapon still stands, for steps that run after the event.
  std::weak_ptr<bool> Alive() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
