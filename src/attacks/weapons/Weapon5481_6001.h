// Later weapons of bosses 5020, 5023 and 5024: 5020's bullet fixed to its
// charge anchor and its beam swept through 90 degrees across the hero; 5023's
// spray of splitting shots; 5024's burst of short lobs and its laser that
// the outer walls reflect.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/TunedWeapon.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "weapons/WeaponBase.h"

namespace engine {
class Sequence;
}

// The shared reach of these weapons: the tuned anchor, or the body's front
// where the boss's model places none.
engine::Transform* Weapon5481Anchor(EntityBase* e, engine::Transform* anchor);

class Weapon5489 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5020> {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Turns the boss from 45 degrees on one side of the hero to 45 on the other
// in sk6_freq seconds, carrying its beam; the beam ends with the sweep.
class Weapon5523 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5020> {
 public:
  ~Weapon5523() override;
  virtual void OnUpdate(float delta);
  bool isFinished = false;
  bool isRotating = false;
  bool isHide = false;
  float rotateTimeDelta = 0;
  float rotateSpeed = 45;
  float startAngle = 0;
  engine::Ref<BulletBase> mBullet;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void HideBullet();
  bool updating_ = false;
};

// Queued weapons whose sequence is killed at install, removal and on call.
class Weapon5481SequenceHolder : public WeaponBase {
 public:
  ~Weapon5481SequenceHolder() override { KillSequence(); }
  std::shared_ptr<engine::Sequence> seq;
  void KillSequence();

 protected:
  void OnInstall() override { KillSequence(); }
  void OnUnInstall() override { KillSequence(); }
};

// skill4_bulletNum shots 0.12 s apart, each within 50 degrees of the aim.
class Weapon6001 : public TunedWeapon<Weapon5481SequenceHolder, AIProperties::Comps::AIProperty5023> {
 public:
  int32_t attackCount = 6;

 protected:
  void OnInit() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

// Twenty short lobs 0.025 s apart, each landing 5 to 10 ahead.
class Weapon5481 : public Weapon5481SequenceHolder {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// The hero's position of 0.2 s ago, then refractionNum - 1 reflections off
// the outer wall, each beam 0.3 s after the one before.
class Weapon5482 : public TunedWeapon<Weapon5481SequenceHolder, AIProperties::Comps::AIProperty5024> {
 public:
  // Hits nearer than this to a ray's start are the wall the ray starts on.
  static constexpr float kOnWall = 1e-3f;
  std::array<engine::Vector3, 14> linePos{};
  // The number of beams of the path (2 without the component, at most 13).
  int32_t Beams();
  // Lays the path from the start through the aim point; points 0 .. n.
  void LayPath(engine::Vector3 start, engine::Vector3 aim, int32_t n);

 protected:
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void Beam(int32_t j);
};
