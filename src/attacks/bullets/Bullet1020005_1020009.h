// The room hazards of challenge rooms, bullets without a shooter: the field
// that debuffs whoever touches it, the tornado that drifts at the hero, the
// thunder cloud that hunts it and the fire balls that roll across the room
// after a warning strip. All but the field park out of reach once the room
// may open its door.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "weapons/BulletBase.h"

namespace engine {
class GameObject;
}

// Shared by the hazards: the row's debuff on a touched entity (once per use
// unless the row allows repeated hits), the parking place and the check
// that the room is cleared.
class RoomHazardBullet : public BulletBase {
 public:
  static constexpr float kParked = 3000;
  // True (and parked) once the room may open its door.
  bool ParkWhenCleared();
  // The stage factor of the current level: its first attribute's value /
  // 10000, 0 outside a chapter level.
  static float StageFactor();
  // The factor of a level's attribute list: its first attribute's value /
  // 10000, 0 for an empty list.
  static float StageFactorOf(const std::vector<std::string>& attributes);

 protected:
  // The entity of a contact, null when there is none or it was debuffed.
  EntityBase* DebuffTarget(engine::Collider* o);
  void SendDebuff(EntityBase* entity);
};

// Puts its row's debuff on any entity it touches until the room is cleared.
class Bullet1020005 : public RoomHazardBullet {
 protected:
  void TriggerExtra(engine::Collider* o) override;
};

class Bullet1020006 : public RoomHazardBullet {
 public:
  static constexpr float kStep = 0.07f;
  float rotationCd = 0;
  float offsetCd = 1;
  float waitTime = 1;
  float waitCd = 0;
  bool resetSwitch = false;

 protected:
  void OnInit() override;
  void UpdateProcess() override;
  void TriggerExtra(engine::Collider* o) override;
};

// Counted like the tornado; its own timers are never read.
class Bullet1020007 : public Bullet1020006 {
 public:
  int32_t state = 0;
  float waitTimer = 0, moveTimer = 0, moveCd = 0, moveSpeed = 0;
};

class Bullet1020008 : public RoomHazardBullet {
 public:
  static constexpr int32_t kSpeedConfig = 2005;
  // The row whose attack the cloud strikes with.
  static constexpr int32_t kAttackRow = 1020009;
  int32_t state = 3;
  engine::Vector3 startPos;
  float waitTimer = 0, waitCd = 5, moveTimer = 0, moveCd = 5, moveSpeed = 0;

  virtual void BattleEndEvent() {}
  virtual void ResetEvent();
  virtual void WaitEvent();
  virtual void MoveEvent();
  virtual void HitEntityEvent(EntityBase* entity);

 protected:
  void OnInit() override;
  void UpdateProcess() override;
  void TriggerExtra(engine::Collider* o) override;
  // -(the integer part of (1 + the stage factor) x the row's attack).
  void StrikeHero(EntityBase* entity, int32_t row);
  void ShowFirstChild(bool show);
};

class Bullet1020009 : public Bullet1020008 {
 public:
  static constexpr int32_t kSpeedConfig = 2006;
  static constexpr int32_t kAttackRow = 1020008;
  static constexpr float kEndX = -25;
  engine::Vector3 startPos;
  float waitTimer = 0, waitCd = 4, moveTimer = 0, moveCd = 4, moveSpeed = 0;
  engine::Ref<engine::GameObject> go;

  void BattleEndEvent() override;
  void ResetEvent() override;
  void WaitEvent() override;
  void MoveEvent() override;
  void HitEntityEvent(EntityBase* entity) override;

 protected:
  void OnInit() override;
};
