// The survivor soldiers that do more than walk at the hero: shooters that
// fire between or beside their crowd moves, dashers, a keep-away shooter on
// its own timer, a summoner that alternates summoning and walking, and the
// soldiers that alternate one attack with a crowd move. Lists are built
// once; values drawn at build hold for the monster's life.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ai/AIBase.h"
#include "ai/soldiers/AISoldiers3001To3030.h"
#include "ai/soldiers/AISoldiers3031To3063AndTestAIs.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class BulletBase;
class RedLinesCtrl;
namespace engine {
class GameObject;
class Sequence;
}  // namespace engine

class AISurvivor3505 : public AI3005 {
 protected:
  void OnInit() override;
};

// Walks for `time` seconds, then dashes at the hero unless the hero stands
// near the room's border.
class AISurvivor3506 : public AIBase {
 public:
  virtual float time() const { return 5; }

 protected:
  void OnInit() override;
};
class AISurvivor3519 : public AISurvivor3506 {
 public:
  float time() const override;
};

class AISurvivor3507 : public AI3024 {
 protected:
  void OnInit() override;
};

// Keeps its distance and shoots on its own timer, whatever its list does.
class AISurvivor3508 : public AIBase {
 public:
  float minDis = 6, maxDis = 8;
  float attackTimer = 0;
  float attackFreq = 0;
  void OnUpdate(float delta) override;

 protected:
  void OnInit() override;
};

class AISurvivor3511 : public AIBase {
 protected:
  void OnInit() override;
};
class AISurvivor3512 : public AIBase {
 protected:
  void OnInit() override;
};
class AISurvivor3517 : public AIBase {
 protected:
  void OnInit() override;
};

// Within 12 it alternates a summon of six 3402 round the room's centre and
// a 5 s crowd move.
class AISurvivor3525 : public AIBase {
 public:
  float distance = 12;
  float attackCD = 5;
  bool isInCD = false;
  // True when the flag was clear; flips it.
  bool CheckIsInCD();
  void Summon();

 protected:
  void OnInit() override;
};

class AISurvivor3526 : public AIBase {
 public:
  virtual float time() const { return 5; }

 protected:
  void OnInit() override;
};

// Within 12 it alternates its attack and a 5 s crowd move, attack first.
class AISurvivor3527 : public AIBase {
 public:
  float distance = 12;
  float attackCD = 5;
  bool isInCD = false;

 protected:
  void OnInit() override;
  virtual int32_t Skill() const { return 5310; }
};
class AISurvivor3529 : public AISurvivor3527 {
 public:
  int32_t skill_4 = 5353;

 protected:
  int32_t Skill() const override { return skill_4; }
};

// Within 12: a dash, a fan of two bullets 45 degrees apart about the hero's
// direction, another dash and a crowd move; else it walks within reach.
class AISurvivor3521 : public AIBase {
 public:
  float distance = 12;
  int32_t attack1Count = 4;
  float attack2Freq = 5.5f;
  float angle = 0;
  // The fan step's warnings (when the hero exists) and, later, its shots.
  void Warn();
  void Fire();

 protected:
  void OnInit() override;
};

// Follows the hero from afar; within reach it moves a while, then shoots
// from its left hand. The first move after a follow is cut short.
class AISurvivor3509 : public AI3032 {
 public:
  float distance = 10;
  float followTimestamp = 0;
  float min = 2.5f, max = 3.5f;

 protected:
  void OnInit() override;
  ActionPtr FollowAlways();
  ActionPtr GetMoveBeforeAttack();
};

// Fires a twin shot from both hands, then moves for a fixed while.
class AISurvivor3510 : public AIBase {
 public:
  float minDis = 3, maxDis = 15;
  float min = 5.5f, max = 6.5f;
  void TwinShot();

 protected:
  void OnInit() override;
  ActionPtr MoveAndAttack();
};

// Shows an aim line, shoots along it and moves; backs off when crowded.
class AISurvivor3515 : public AIBase {
 public:
  std::unique_ptr<RedLinesCtrl> mRedLinesCtrl;
  engine::Vector3 pos;
  float minDis = 3, maxDis = 12;
  float min = 3, max = 5;
  AISurvivor3515();
  ~AISurvivor3515() override;
  void ShowAim();
  void ShootAim();

 protected:
  void OnInit() override;
  void OnAIDeInit() override;
  ActionPtr MoveAndAttack();
};

// A shooter that shields itself with a buff every few seconds.
class AISurvivor3518 : public AIBase {
 public:
  engine::Vector3 pos;
  float minDis = 3, maxDis = 15;
  float min = 2.5f, max = 3.5f;
  float shieldFreq = 5, shieldTimer = 0;
  static constexpr int32_t kShieldBuff = 2171;
  void OnUpdate(float delta) override;

 protected:
  void OnInit() override;
};

// Sends out a ring of four bullets that grows, turns and shrinks round it,
// then walks with the crowd while the ring lives.
class AISurvivor3520 : public AIBase {
 public:
  engine::Ref<engine::GameObject> EncircleBallParent;
  std::vector<engine::Ref<BulletBase>> _bulletBases;
  std::shared_ptr<engine::Sequence> seq;
  float spawnDistance = 5, fadeDistance = 2;
  bool isRotate = false;
  float rotateSpeed = 150;
  static constexpr int32_t kRingBullet = 5445;
  // The ring's timeline calls back into the AI: it never outlives it.
  ~AISurvivor3520() override;
  void Attack01();
  void OnUpdate(float delta) override;

 protected:
  void OnInit() override;
  void OnAIDeInit() override;

 private:
  void MoveRing(float distance);
  void EndRing();
};
class AISurvivor3528 : public AISurvivor3520 {
 protected:
  void OnInit() override;
};

// Rains bullets from points round the hero, or shoots it, then walks.
class AISurvivor3522 : public AIBase {
 public:
  float distance = 12;
  float followTimestamp = 0;
  int32_t bullet2Count = 10;
  float attack2Timer = 0;
  float attack2Freq = 5.5f;
  std::vector<engine::Vector3> points;

 protected:
  void OnInit() override;
  ActionPtr Rain();
};
class AISurvivor3530 : public AISurvivor3522 {
 protected:
  void OnInit() override;
};

// A meteor strike round the hero or a cannon shot, then a dash and a walk.
class AISurvivor3523 : public AIBase {
 public:
  float distance = 12;
  int32_t attack1Count = 4;
  float attack1Dis = 5;
  int32_t atk1 = 5448, atk2 = 5449;
  float attack2Freq = 5.5f;
  std::vector<engine::Vector3> points;
  static constexpr int32_t kCastEffect = 6000056;
  void Meteor();
  void MeteorStrike();
  void Cannon();

 protected:
  void OnInit() override;
};
