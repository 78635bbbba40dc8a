// The pets' weapons: a timed burst on the weapon's action queue in place of
// the plain volley, with the pet's "Attack" clip, the muzzle fire on both of
// its bullet nodes and as many shots as the pet's bullet number.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "weapons/WeaponBase.h"

namespace engine {
class GameObject;
}
class EntityBabyBase;

class Weapon9001 : public WeaponBase {
 public:
  // The owner as a pet, or null.
  EntityBabyBase* babyEntity() const;
  // Makes both fire effects, hidden, under the right and left bullet nodes.
  void CreateFireEffect();
  // One fire effect under `parent`, hidden; null without one.
  engine::GameObject* CreateFireEffect(engine::Ref<engine::GameObject>& obj, engine::Transform* parent);

  engine::Ref<engine::GameObject> Left_FireEffect;
  engine::Ref<engine::GameObject> Right_FireEffect;
  int32_t FireEffectId = 9000001;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
  // The pet's bullet number when the burst is queued, at least 1.
  int32_t BurstCount() const;
  void ShowFireEffects(bool show);
  void PlayAttackClip();
  engine::Transform* BodyNode(bool right) const;
};

class Weapon9002 : public Weapon9001 {
 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void ShowExtraNode(bool show);
};

class Weapon9003 : public WeaponBase {
 protected:
  void OnInstall() override {}
  void OnUnInstall() override {}
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon9004 : public Weapon9001 {
 protected:
  void OnInstall() override;
  void OnUnInstall() override { Weapon9001::OnUnInstall(); }
  void OnAttack(const std::vector<std::any>& args) override;
};

// The explosion of pet 9004's lob: the plain volley, nothing on install.
class Weapon900401 : public WeaponBase {
 protected:
  void OnInstall() override {}
  void OnUnInstall() override {}
};
