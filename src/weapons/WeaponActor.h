// The hand-held bow's muzzle: where the hero's bullets start, the muzzle
// flash (and optional cast-off shell) of each shot with its two-frame
// throttle per effect path, and the flash kept on the muzzle every frame.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class WeaponActor : public engine::Component {
 public:
  struct projectile {
    std::string muzzleflare;  // template name of the flash
    std::string shell;        // template name of the shell
    bool hasShells = false;
  };

  void Update() override;
  // The flash for a bullet just placed, and for a shot made by a skill.
  void Fire();
  void FireMuzzle();
  void Fire(const std::string& path);
  // False when the id was played less than two frames ago; else records it.
  bool IsLegalPlayCreateFx(const std::string& id);

  engine::Transform* spawnLocatorMuzzleFlare = nullptr;
  engine::Transform* shellLocator = nullptr;
  std::vector<projectile> bombList;
  int32_t bombType = 0;
  engine::Ref<engine::GameObject> curFlare;
  std::map<std::string, int32_t> bulletCreateFxFrameDict;

 private:
  std::string FlarePath() const;
};

// Turns its flash every frame by rotateSpeed degrees about the vertical.
class WeaponRotate : public engine::Component {
 public:
  void Update() override;
  engine::Ref<engine::GameObject> curFlare;
  float rotateSpeed = 1;
};

// A marker on bow models; does nothing.
class WeaponAttackBase : public engine::Component {};
