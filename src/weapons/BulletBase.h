// What the entities read and mark on a bullet that hits them: its yaw, its
// snapshot of the shooter's numbers, its light flags, its debuff arguments
// and the per-sweep hit cache. The weapons build their bullets on it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "entities/HittedData.h"

namespace TableTool {
class Weapon_weapon;
}

// The shooter's numbers a bullet carries from the moment it was fired.
class BulletTransmit {
 public:
  float CritRate = 0;
  float bulletCritValue = 0;
  float fireStatusPlus = 0;
};

class BulletBase {
 public:
  virtual ~BulletBase() = default;
  // The weapon row the bullet was fired with.
  TableTool::Weapon_weapon* weapon = nullptr;
  // Yaw in degrees about the vertical axis.
  float yaw = 0;
  BulletTransmit mBulletTransmit;
  bool bLight45 = false;
  bool throughByCrit = false;
  // Set for one sweep when the weapon row's SpecialAttribute is above 15.
  bool isHitCache = false;
  std::map<int32_t, HitCacheStruct> hitCacheList;
  virtual std::optional<std::vector<float>> GetBuffArgs() const { return std::nullopt; }
};
