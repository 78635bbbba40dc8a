// Weapons of the summoner boss 5020 and of the elites it summons: the fan
// shot and turning lunge of 3050, the spinning blade of 3051, the lunges and
// shots of 3048, the sweeping flame of 3049, and the boss's summons and its
// lunge with a riding strike. Each reads its numbers from the tuning
// component on its shooter and fires nothing without it.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/ClipEventWeapon.h"
#include "attacks/weapons/TunedWeapon.h"
#include "framework/driver/FrameStep.h"
#include "weapons/WeaponBase.h"
#include "weapons/WepaonSprint.h"

namespace engine {
class Transform;
}

// Shared pieces of the family: turning the body, warnings and a shot along
// a node.
class SummonerWeaponKit {
 public:
  // Turns the body (or the entity where it has none) about its up axis.
  static void TurnBody(EntityBase* e, float degrees);
  // Shows (or hides) the shooter's adjustable fan warning.
  static void Fan(EntityBase* e, bool show, float angle, float scale);
  // Shows (or hides) the shooter's adjustable ring warning.
  static void Ring(EntityBase* e, bool show, float inner, float scale);
  // One bullet of the weapon from the node's position along its forward.
  static BulletBase* FireAlong(WeaponBase& w, engine::Transform* node);
};

// Elite 3050's aimed shot under a fan warning; the attack clip's two events
// place its two effects.
class Weapon5342 : public TunedWeapon<ClipEventWeapon<>, AIProperties::Comps::AIProperty3050> {
 protected:
  void OnInit() override;
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

// Elite 3050's lunge toward a random point near itself, turning slowly for
// rotateDuration seconds from the attack on.
class Weapon5343 : public TunedWeapon<WepaonSprint, AIProperties::Comps::AIProperty3050> {
 public:
  bool isStartRotate = false;
  float timer = 0;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void OnUpdate(float delta);
  Zek::Util::FrameStep step_{"Weapon5343"};
};

// Elite 3051's spinning blade: one blade where it stands and the elite
// spinning with it until it has turned attackAngle degrees.
class Weapon5344 : public TunedWeapon<ClipEventWeapon<>, AIProperties::Comps::AIProperty3050> {
 public:
  bool isStartRotate = false;
  float rotated = 0;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void OnUpdate(float delta);
  Zek::Util::FrameStep step_{"Weapon5344"};
};

// A lunge weapon whose attack does nothing.
class Weapon5345 : public WepaonSprint {};

// Elite 3048's flying lunge at the hero, leaving its strike from skill1_Trans.
class Weapon5346 : public TunedWeapon<WepaonSprint, AIProperties::Comps::AIProperty3048> {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Elite 3048's shot from skill2_Trans along its forward.
class Weapon5347 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty3048> {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Elite 3048's plain volley (also its death burst).
class Weapon5348 : public WeaponBase {};

// Elite 3049's flame: glued to fireTransform while the elite turns at
// fireRotateSpeed for fireDuration seconds.
class Weapon5349 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty3049> {
 public:
  bool isStartRotate = false;
  float timer = 0;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void OnUpdate(float delta);
  Zek::Util::FrameStep step_{"Weapon5349"};
};

// Boss 5020's opening summon: one monster 3048 sk1_distance ahead of it.
class Weapon5350 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5020> {
 public:
  // Summons `id` at (x, z) and plays the summon effect there at ground level.
  void Summon(int32_t id, float x, float z);

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
  // Queues one summon per random room point, createFreq seconds apart; the
  // monster of each comes from `pick`.
  void SummonAtRandomPoints(int32_t count, const std::function<int32_t()>& pick);
};

// sk2_count monsters 3049 at random room points.
class Weapon5351 : public Weapon5350 {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// sk3_count monsters at random room points, each 3050 or 3051 by a coin of
// 49 in 100 for 3050.
class Weapon5352 : public Weapon5350 {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Boss 5020's flying lunge at the hero with a strike riding on sk4_Point.
class Weapon5353 : public TunedWeapon<WepaonSprint, AIProperties::Comps::AIProperty5020> {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
