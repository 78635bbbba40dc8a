// A bullet that bursts into further bullets evenly around the full circle
// when its flight ends and when a wall stops it. Also holds the burst check
// and the creation step every splitting bullet shares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/MathTypes.h"
#include "weapons/BulletBase.h"

class BulletDivideBase : public BulletBase {
 public:
  int32_t DivideID = 0;
  int32_t DivideCount = 0;
  int32_t AngelOffset = 0;
  bool ClearAttribute = true;

  // Whether a burst of `count` bullets of `id` may be made: a zero id or
  // count is reported under `tag` as "<name> <where> DivideID == 0" (or
  // "DivideCount == 0"); a negative count refuses silently.
  static bool CanDivide(std::string_view tag, std::string_view where, const BulletBase& bullet, int32_t id,
                        int32_t count);
  // One new bullet of `id` for the shooter of `from`, through the shared
  // manager's creation step (the hero's own pool for the hero), with no
  // trail clearing and no target; `clear` gives a plain snapshot.
  static BulletBase* CreateDivide(const BulletBase& from, int32_t id, engine::Vector3 pos, float yaw, bool clear);

 protected:
  void OnOverDistance() override { Divide(); }
  void OnHitWall() override { Divide(); }

 private:
  void Divide();
};
