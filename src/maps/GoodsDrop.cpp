/*
 * Moves a pickup in a straight line over the ground from its spawn point to its landing point, and
 * then makes it touchable. DropInitLast records the start, the offset and the clock, and
 * DropUpdateProcess, run from Update, works out each position from the elapsed share of the hop.
 * Two flags carry the state: Drop_Update while the hop runs, then bDelay until the landing delay
 * is over. The collider goes off at the start and comes back only when that delay ends.
 */
#include "maps/GoodsDrop.h"

#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

using Zek::Util::Updater;

void GoodsDrop::SetColliderEnabled(bool enabled) {
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
}

void GoodsDrop::DropInitLast(engine::Vector3 start, engine::Vector3 end) {
  // Comes first so that a subclass can set its own hop time, as EquipDrop does with 0.3 seconds.
  OnInit();
  SetColliderEnabled(false);
  // The fields named y hold the world z axis, since the hop is planned on the ground plane.
  Drop_x = end.x - start.x;
  Drop_y = end.z - start.z;
  Drop_StartTime = Updater::AliveTime();
  Drop_startx = start.x;
  Drop_starty = start.z;
  transform()->SetPosition({start.x, 0, start.z});
  bDelay = false;
  bDropEndAction = false;
  Drop_Update = true;
}

void GoodsDrop::DropUpdateProcess() {
  if (Drop_Update) {
    // A hop time of 0 or less gives 2, which is past the end, so the pickup lands on its first
    // update instead of dividing by zero.
    percent = Drop_jumpTime > 0 ? (Updater::AliveTime() - Drop_StartTime) / Drop_jumpTime : 2.0f;
    // The flag makes the action fire once per hop. A long frame that jumps from 0.7 to 1.2 still
    // fires it, just before the landing below.
    if (percent > 0.8f && !bDropEndAction) {
      bDropEndAction = true;
      if (mDropEndAction) mDropEndAction();
    }
    if (percent <= 1.0f) {
      const engine::Vector3 p = transform()->position();
      // Positions are computed from the start point and not added up, so frame length causes no
      // drift. The height is left as it is until the landing sets it to 0.
      transform()->SetPosition({Drop_startx + Drop_x * percent, p.y, Drop_starty + Drop_y * percent});
    } else {
      transform()->SetPosition({Drop_startx + Drop_x, 0, Drop_starty + Drop_y});
      Drop_Update = false;
      bDelay = true;
      Delay_Time = Updater::AliveTime();
    }
  }
  // The comparison is strict: with a delay of 0 the collider comes back on the first update after
  // the clock has moved past the landing time.
  if (bDelay && Updater::AliveTime() - Delay_Time > AbsorbDelay) {
    bDelay = false;
    SetColliderEnabled(true);
  }
}
