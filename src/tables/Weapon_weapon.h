// One weapon: its columns, the six flags decoded once from SpecialAttribute,
// and the wall rule its bullets follow.
#pragma once

#include <memory>
#include <string>

#include "tables/BulletLayer.h"
#include "tables/generated/Weapon_weaponColumns.h"

namespace TableTool {

class Weapon_weapon final : public Weapon_weaponColumns {
 public:
  std::unique_ptr<Weapon_weapon> Copy() const;

  // Flag 1: a hit does not end the bullet.
  bool bCache();
  // Flag 2: the bullet passes all walls.
  bool bThroughWall();
  // Flag 4 or flag 1: the bullet passes through entities.
  bool bThroughEntity();
  // Flag 8: the bullet passes a room's inner walls.
  bool bThroughInsideWall();
  // Flag 16: the bullet may hit more than once.
  bool bMoreHit();
  // Flag 32: the bullet passes the outer walls.
  bool bThroughOutWall();

  // Decodes SpecialAttribute into the six flags, once per record.
  void InitSpecial();
  // The layer mask of the bullet's wall rule; the rule is kept in mLayer.
  int GetLayer();

  // Why a bullet of this row could never end by its own flight, naming the
  // column at fault, or empty: a built-in flight kind that does not move
  // toward a range above 0 and has no life timer (flag 1 with an AliveTime).
  std::string FlightProblem() const;

  BulletLayer mLayer = BulletLayer::eAll;

 private:
  bool specialDecoded_ = false;
  bool flag1_ = false;
  bool flag2_ = false;
  bool flag4_ = false;
  bool flag8_ = false;
  bool flag16_ = false;
  bool flag32_ = false;

  // The six flags of a SpecialAttribute value, in the order 1, 2, 4, 8, 16, 32.
  struct Flags {
    bool f1 = false, f2 = false, f4 = false, f8 = false, f16 = false, f32 = false;
  };
  static Flags Decode(int64_t special);
};

}  // namespace TableTool
