// Moves 1301 and 1302: runs that never end by themselves. 1301 runs in a
// random direction, turns away from every wall it touches and drops fire;
// 1302 rams in turns of a 2 s run and a 1.8 s rest, leaves fire, keeps a
// looping sound and a fire effect, and turns about at walls and when stuck.
#pragma once

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

namespace engine {
class Collision;
class GameObject;
class ParticleSystem;
}  // namespace engine
class AutoDespawnSound;

class AIMove1301 : public AIMoveBase {
 public:
  explicit AIMove1301(EntityBase* entity, const char* className = "AIMove1301") : AIMoveBase(entity, className) {}

  engine::Ref<engine::GameObject> mCollision;
  engine::Vector3 moveDirection;
  float timer = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  virtual void CollisionEnter(const engine::Collision& collision);
  // The contact object under the entity, its wall contacts handed to
  // CollisionEnter.
  void MakeContact(const char* name);
  static bool IsWall(const engine::GameObject* other);
  // Turns the record and the entity toward a ground direction.
  void Head(engine::Vector3 direction);
  // Bullet 5065 under the entity every 0.3 s.
  void Fire();
};

class AIMove1302 : public AIMove1301 {
 public:
  explicit AIMove1302(EntityBase* entity) : AIMove1301(entity, "AIMove1302") {}

  float Move_NextX = 0;
  float Move_NextY = 0;
  engine::Ref<engine::GameObject> lastwall;
  engine::Ref<engine::GameObject> fireBullet;
  engine::ParticleSystem* fireParticleSystem = nullptr;
  float audioTimer = 0;
  bool isStart = false;
  float shootAudioDelayTime = 0.5f;
  int32_t soundIdShoot = 2001092;
  engine::Ref<engine::GameObject> despawn;
  float moveTimer = 0;
  float movePauseTimer = 0;
  float maxPauseTime = 0.6f;
  engine::Vector3 lastPoint;
  engine::Vector3 lastDirection;

  void TurnDirection();

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void CollisionEnter(const engine::Collision& collision) override;
};
