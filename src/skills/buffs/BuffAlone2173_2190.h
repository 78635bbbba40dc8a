// The ball volleys a running buff fires around or from its holder: the poison
// rain on the nearest enemies, and the two ice rings that spin round the
// holder and fly outward. Each volley is announced before it is fired so the
// hero's skill effects can change it, and each shot is reported after.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "skills/SkillRoomToken.h"
#include "skills/buffs/BuffAloneBase.h"

class BulletBase;

namespace GameEvents::Msgs {
class MsgOnSkillBeforePoison;
}

// Poison rain: arrows one every 0.2 s at the nearest enemies; ends at the
// next room.
class BuffAlone2173 : public BuffAloneBase {
 public:
  ~BuffAlone2173() override;
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  void OnRemove() override;

  void CreateBullet();
  void CreatePoisonBullet(EntityBase* target, const GameEvents::Msgs::MsgOnSkillBeforePoison& msg);
  void Clear();
  void OnEnterRoom();

  int32_t bulletId = 5476;
  int32_t bulletCount = 1;
  float scale = 1;
  float crit = 0;
  float damageMul = 1;
  engine::Vector3 mPos;
  engine::SequencePtr seq;

 private:
  void Unsubscribe();
  SkillRoomToken room_;
};

// Ice ring: balls spin round the holder and fly outward for `duration`
// seconds, then go; the buff runs on across rooms, losing its balls at each.
class BuffAlone2174 : public BuffAloneBase {
 public:
  ~BuffAlone2174() override;
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  void OnRemove() override;
  void OnBuffUpdate(float delta) override;

  void CreateBullet();
  void Clear();
  void OnEnterRoom();

  int32_t bulletId = 5483;
  float crit = 0;
  float angleSpeed = 360;
  float radiusInit = 1;
  float bulletHeight = 2;
  int32_t bulletCount = 2;
  float duration = 4;
  float radiusAdd = 2;
  float damageMul = 1;
  engine::SequencePtr seq;
  engine::Ref<engine::GameObject> EncircleBallParent;
  std::vector<engine::Ref<BulletBase>> _bulletBases;
  float initAngle = 180;

 private:
  void Unsubscribe();
  void KillMoves();
  SkillRoomToken room_;
  std::vector<engine::TweenPtr> moves_;  // the current volley's flights
};

// Ice ring on its own turning clock, each ball with its own flight; the
// hero's ice tags set its count, flight time and damage; ends at the next
// room.
class BuffAlone2190 : public BuffAloneBase {
 public:
  ~BuffAlone2190() override;
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  void OnRemove() override;
  void OnBuffUpdate(float) override {}

  void CreateBullet();
  void Clear();
  void OnEnterRoom();
  void StartEncircl();

  int32_t bulletId = 5483;
  float crit = 0;
  float angleSpeed = 360;
  float radiusInit = 1;
  float bulletHeight = 2;
  int32_t bulletCount = 2;
  float duration = 2;
  float radiusAdd = 5;
  float damageMul = 1;
  float initAngle = 180;
  engine::Ref<engine::GameObject> encircleBallParent;
  std::vector<engine::Ref<BulletBase>> _bulletBases;
  float encircleTime = 0;
  float encircleDeltaTime = 0.0167f;
  int64_t encircleClockIndex = 0;

 private:
  void Unsubscribe();
  void KillBallSequences();
  SkillRoomToken room_;
  std::vector<engine::SequencePtr> ballSeqs_;
};
