// Late weapons of boss 5011: feathers falling in three waves on points
// spread round the room's middle, each bursting where it lands, and six
// bouncers that wander the room from points away from the hero. Its three
// rings are Weapon5470's.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/TunedWeapon.h"
#include "attacks/weapons/WeaponLife.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "weapons/WeaponBase.h"

namespace engine {
class GameObject;
class Sequence;
}  // namespace engine

// The sequence every late weapon of the boss kills at install, at removal
// and on call.
class Weapon5468SequenceHolder : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5011> {
 public:
  ~Weapon5468SequenceHolder() override { KillSequence(); }
  std::shared_ptr<engine::Sequence> seq;
  void KillSequence();

 protected:
  void OnInstall() override { KillSequence(); }
  void OnUnInstall() override { KillSequence(); }
};

// A new attack starts its own three waves beside those of an attack before
// it; only the latest is the weapon's to kill.
class Weapon5468 : public WeaponLife<Weapon5468SequenceHolder> {
 public:
  static constexpr int32_t kPoints = 18;
  // Points at least 3 apart round the origin within half the room's height
  // (in x) and width (in z) in cells, each capped at 20; a point that finds
  // no room after kTries draws is taken as drawn.
  static constexpr int32_t kTries = 64;
  std::vector<engine::Vector3> FeatherPoints() const;
  std::vector<engine::Ref<engine::GameObject>> fxs;

 protected:
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  // The waves of an earlier attack still falling when the weapon goes fall
  // no more.
  void Wave(const std::vector<engine::Vector3>& points, size_t first);
};

class Weapon5471 : public Weapon5468SequenceHolder {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
