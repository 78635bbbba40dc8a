// The two bullet pools of a run, made on first use: the shared pool (every
// shooter but the hero) and the hero's pool, parented under the battle's
// "BulletParent" and "PlayerBullet" nodes. A new run holder starts new pools.
#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}
class BulletBase;
class BulletManager;

class BulletPools {
 public:
  static BulletManager& Bullet();
  static BulletManager& PlayerBullet();
  static engine::GameObject* BulletGet(int32_t id);
  static engine::GameObject* PlayerBulletGet(int32_t id);
  static void BulletCache(int32_t id, engine::GameObject* o);
  // A bullet returns to the pool of its shooter at this moment: the hero's
  // bullets to the hero's pool, all others to the shared pool.
  static void ReturnBullet(BulletBase* bullet);
  // Run tear-down: the shared pool, then the hero's, released and forgotten.
  static void Release();
};
