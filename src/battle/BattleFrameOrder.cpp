/*
 * Assigns the battle's component classes to the numbered groups of the header, from -50 for the
 * driver up to -10 for the room. Install only declares the order and updates nothing itself.
 */
#include "battle/BattleFrameOrder.h"

#include "battle/RoomControl.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "maps/GoodsColliderBase.h"
#include "maps/GoodsCreateBase.h"
#include "maps/GoodsDrop.h"
#include "maps/RVOManager.h"
#include "maps/SpatialIndexManager.h"
#include "maps/WaveControl.h"
#include "platform/core/UpdateGroups.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletLineCtrl.h"
#include "weapons/WeaponActor.h"

void BattleFrameOrder::Install() {
  using engine::UpdateGroups;
  UpdateGroups::Set<Zek::Util::Updater>(Driver);
  UpdateGroups::Set<EntityBase>(Entities);
  // EntityBase and EntityManager share -40, so this table sets no order between them; a class that
  // must run before another needs a lower group.
  UpdateGroups::Set<EntityManager>(Entities);
  UpdateGroups::Set<BulletBase>(Bullets);
  UpdateGroups::Set<BulletLineCtrl>(Bullets);
  UpdateGroups::Set<WeaponActor>(Bullets);
  UpdateGroups::Set<RVOManager>(Crowd);
  UpdateGroups::Set<SpatialIndexManager>(Crowd);
  UpdateGroups::Set<RoomControlBase>(Room);
  UpdateGroups::Set<WaveControl>(Room);
  UpdateGroups::Set<GoodsCreateBase>(Room);
  UpdateGroups::Set<GoodsDrop>(Room);
  UpdateGroups::Set<GoodsColliderBase>(Room);
}
