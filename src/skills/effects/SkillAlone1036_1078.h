// Strikes of the owner's own on a clock or on its attacks: shots while it
// walks, lightning and a fire line on the nearest enemy, a turret on its
// shoulder, shots aimed at a random enemy and meteors dropped by chance.
#pragma once

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/effects/SkillAloneBase.h"

class EntityBase;
class FireLineCtrl;
namespace engine {
class Transform;
}

// Every `delaytime` seconds of walking, one bullet 3003 from before the
// owner's body at its aim yaw; standing keeps the remainder for the next walk.
class SkillAlone1036 : public SkillAloneBase {
 public:
  static constexpr int32_t kBullet = 3003;
  ~SkillAlone1036() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float delaytime = 0;
  float time = 0;
  int32_t index = 0;

 private:
  bool hooked_ = false;
  void OnUpdate(float dt);
};

// Every `delaytime` seconds lightning strikes the nearest enemy within
// `range`: a look at its effect node and a skill hit of the ratio times the
// owner's base attack (rounded up).
class SkillAlone1042 : public SkillAloneBase {
 public:
  static constexpr const char* kLook = "Game/SkillPrefab/SkillAlone1042_One";
  ~SkillAlone1042() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float delaytime = 0;
  float hitratio = 0;
  float range = 0;
  int64_t clockindex = 0;

 private:
  void Strike();
};

// A fire line from the owner to the nearest enemy within 10, searched for
// every half second and hurting on its own interval. The first enemy after
// a stretch without one is also given buff 1023.
class SkillAlone1043 : public SkillAloneBase {
 public:
  static constexpr const char* kLine = "Game/SkillPrefab/SkillAlone1043_One";
  static constexpr int32_t kBuff = 1023;
  ~SkillAlone1043() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  engine::Ref<engine::GameObject> line;
  FireLineCtrl* linectrl = nullptr;
  bool bLineShow = true;
  float attack_time = 0;
  float attack_delaytime = 0;
  float find_time = 10.0f;
  float find_delaytime = 0.5f;
  engine::Ref<EntityBase> target;
  float hitratio = 0;
  float range = 0;

 private:
  bool hooked_ = false;
  void OnUpdate(float dt);
  void Show(bool show);
};

// A turret on the owner's effect node that fires bullet 3004 at the nearest
// enemy every `delaytime` seconds.
class SkillAlone1044 : public SkillAloneBase {
 public:
  static constexpr int32_t kBullet = 3004;
  ~SkillAlone1044() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float delaytime = 0;
  engine::Ref<engine::GameObject> good;
  engine::Ref<engine::Transform> child;
  int64_t clockindex = 0;

 private:
  void Shoot();
};

// Every `delaytime` seconds a bullet of the row's id starts a unit from the
// owner on the line to a random enemy it can attack and flies at that enemy.
class SkillAlone1076 : public SkillAloneBase {
 public:
  ~SkillAlone1076() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t bulletid = 0;
  float delaytime = 0;
  float hitratio = 0;
  int64_t clockindex = 0;

 private:
  void Shoot();
};

// By chance at each attack, a slope bullet of the row's id falls from high
// above onto a random free cell near the owner.
class SkillAlone1078 : public SkillAloneBase {
 public:
  static constexpr float kHeight = 21;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t bulletid = 0;
  int32_t createweight = 0;  // chance in percent
  float hitratio = 0;

 private:
  bool hooked_ = false;
  void OnAttack();
};
