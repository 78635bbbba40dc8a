#include "tables/Weapon_weapon.h"

#include "tables/TableLinks.h"

namespace TableTool {

std::unique_ptr<Weapon_weapon> Weapon_weapon::Copy() const {
  auto copy = std::make_unique<Weapon_weapon>();
  CopyColumnsTo(*copy);
  return copy;
}

void Weapon_weapon::InitSpecial() {
  if (specialDecoded_) return;
  specialDecoded_ = true;
  flag1_ = flag2_ = flag4_ = flag8_ = flag16_ = flag32_ = false;
  // Each test subtracts only its own value, so 64 and above set every flag.
  int64_t v = SpecialAttribute;
  if (v > 31) {
    flag32_ = true;
    v -= 32;
  }
  if (v > 15) {
    flag16_ = true;
    v -= 16;
  }
  if (v > 7) {
    flag8_ = true;
    v -= 8;
  }
  if (v > 3) {
    flag4_ = true;
    v -= 4;
  }
  if (v > 1) {
    flag2_ = true;
    v -= 2;
  }
  if (v > 0) flag1_ = true;
}

bool Weapon_weapon::bCache() {
  InitSpecial();
  return flag1_;
}
bool Weapon_weapon::bThroughWall() {
  InitSpecial();
  return flag2_;
}
bool Weapon_weapon::bThroughEntity() {
  InitSpecial();
  return flag4_ || flag1_;
}
bool Weapon_weapon::bThroughInsideWall() {
  InitSpecial();
  return flag8_;
}
bool Weapon_weapon::bMoreHit() {
  InitSpecial();
  return flag16_;
}
bool Weapon_weapon::bThroughOutWall() {
  InitSpecial();
  return flag32_;
}

int Weapon_weapon::GetLayer() {
  InitSpecial();
  if (flag2_)
    mLayer = BulletLayer::eNone;
  else if (flag8_)
    mLayer = BulletLayer::eOnlyOut;
  else if (flag32_)
    mLayer = BulletLayer::eOnlyInside;
  else
    mLayer = BulletLayer::eAll;
  return TableLinks::GetBullet(mLayer);
}

}  // namespace TableTool
