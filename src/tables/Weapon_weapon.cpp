/*
 * Turns a weapon row's SpecialAttribute into bullet behaviour. Decode splits the value,
 * InitSpecial keeps the result in the record on first use, and each flag query and GetLayer calls
 * it first, so callers need no set-up. FlightProblem is const and decodes afresh without touching
 * the kept flags.
 */
#include "tables/Weapon_weapon.h"

#include <cmath>

#include "tables/TableLinks.h"

namespace TableTool {

// The copy is a new record whose flags are still undecoded; it decodes its own columns on first
// use.
std::unique_ptr<Weapon_weapon> Weapon_weapon::Copy() const {
  auto copy = std::make_unique<Weapon_weapon>();
  CopyColumnsTo(*copy);
  return copy;
}

// Decode(37) takes 32, then 4, then 1; a value of 0 or less sets no flag.
Weapon_weapon::Flags Weapon_weapon::Decode(int64_t v) {
  // Each test subtracts only its own value, so 64 and above set every flag.
  Flags f;
  if (v > 31) {
    f.f32 = true;
    v -= 32;
  }
  if (v > 15) {
    f.f16 = true;
    v -= 16;
  }
  if (v > 7) {
    f.f8 = true;
    v -= 8;
  }
  if (v > 3) {
    f.f4 = true;
    v -= 4;
  }
  if (v > 1) {
    f.f2 = true;
    v -= 2;
  }
  if (v > 0) f.f1 = true;
  return f;
}

void Weapon_weapon::InitSpecial() {
  if (specialDecoded_) return;
  // SpecialAttribute must be final before this point, as a later change is not decoded again.
  specialDecoded_ = true;
  const Flags f = Decode(SpecialAttribute);
  flag1_ = f.f1;
  flag2_ = f.f2;
  flag4_ = f.f4;
  flag8_ = f.f8;
  flag16_ = f.f16;
  flag32_ = f.f32;
}

std::string Weapon_weapon::FlightProblem() const {
  if (!std::isfinite(Speed)) return "column Speed: the speed is not a number";
  if (!std::isfinite(Distance)) return "column Distance: the range is not a number";
  const bool timed = Decode(SpecialAttribute).f1 && AliveTime > 0;
  if (Speed == 0 && Distance > 0 && !timed && Ballistic >= 0 && Ballistic <= 3)
    return "column Speed: speed 0 never reaches its range, and no AliveTime with SpecialAttribute flag 1 ends it";
  return {};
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
  // The first match wins: flag 2 outranks 8, and 8 outranks 32.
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
