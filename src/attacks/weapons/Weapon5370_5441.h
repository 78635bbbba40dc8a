// Weapons of boss 5021: three aimed shots fired from a looping attack clip,
// two short lunges each throwing a bullet that rides on the body, an
// untouchable dash that lands past the hero and slams, and a cannon that
// keeps the boss turned to the hero while its clip fires two kinds of shot.
// The clips' named events drive every step; the attacks themselves do
// nothing.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/ClipEventWeapon.h"
#include "attacks/weapons/TunedWeapon.h"
#include "platform/core/MathTypes.h"
#include "weapons/WeaponBase.h"
#include "weapons/WepaonSprint.h"

namespace engine {
class Sequence;
class Transform;
}  // namespace engine

// The shared reach of the boss's weapons: its body's bullet node i (the
// front of the body where it lists fewer).
engine::Transform* Weapon5370BulletNode(EntityBase* e, size_t i);

// "Sk1_Atk1_Start" shoots, "Sk1_Atk1_End" ends the loop after the third
// shot. A loop whose clip stops raising its events ends after
// kFinishTimeout all the same.
class Weapon5370 : public TunedWeapon<ClipEventWeapon<>, AIProperties::Comps::AIProperty5021> {
 public:
  static constexpr float kFinishTimeout = 6.0f;
  ~Weapon5370() override;
  bool UseLoopAnimation() const override { return true; }
  bool IsFinished() const override { return isFinished; }
  void BeforeLoopAttack() override {}
  void Shot();
  void End();
  bool isFinished = false;
  int32_t count = 0;

 protected:
  void OnInit() override;
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  std::shared_ptr<engine::Sequence> timeout_;
};

// The boss's other looped shot, firing its own bullet.
class Weapon5441 : public Weapon5370 {};

// "Sk2_Sprint01" and "Sk2_Sprint02": a lunge of sk2_attackSprintDis each. A
// body whose clip raises no lunge events lunges at its attack moment, the
// second lunge once the first has had its time.
class Weapon5372 : public TunedWeapon<ClipEventWeapon<WepaonSprint>, AIProperties::Comps::AIProperty5021> {
 public:
  void Sprint01();
  void Sprint02();
  // One cast against stones and the outer wall together (none when flying),
  // the bullet aimed at the target and an optional completion callback. A
  // way other than the two known ones is reported and dashes nowhere.
  void SprintAttack(int32_t bulletId, SprintWay sprintWay, engine::Vector3 targetPos, engine::Transform* startNode,
                    bool isFly, float sprintDistance, float sprintSpeed, bool isSpawnBullet,
                    std::function<void()> onSprintFinished);

 protected:
  void OnInit() override;
  void OnAttack(const std::vector<std::any>& args) override;
  void OnUnInstall() override;

 private:
  void Lunge(size_t node, int32_t fx, int32_t bulletId);
};

// "Sk3_SprintStart" dashes out of reach to 2 past the hero and slams 0.3 s
// after landing; "Sk3_SprintEnd" lets the boss be hit again.
class Weapon5373 : public TunedWeapon<ClipEventWeapon<WepaonSprint>, AIProperties::Comps::AIProperty5021> {
 public:
  void SprintStart();
  void SprintEnd();
  engine::Vector3 dashPoint;
  bool CollidersDown() const { return collidersDown_; }

 protected:
  void OnInit() override;
  // A dash cut short leaves the boss neither out of reach nor without its
  // colliders.
  void OnUnInstall() override;

 private:
  void Fx(int32_t id, size_t node, bool child);
  bool untouchable_ = false;
  bool collidersDown_ = false;
};

// Turned to the hero every frame while installed; "Sk4_Atk01" and
// "Sk4_Atk02" fire its two shots.
class Weapon5374 : public TunedWeapon<ClipEventWeapon<>, AIProperties::Comps::AIProperty5021> {
 public:
  ~Weapon5374() override;
  void Atk01();
  void Atk02();

 protected:
  void OnInit() override;
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  void Track(float delta);
  bool tracking_ = false;
};
