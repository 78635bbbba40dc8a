// Moves 1083, 1087, 1204, 1205 and 1122: straight charges at the hero's
// position with the entity's contact damage raised while it charges. They
// move the entity by offsets themselves (the hero's start point is the move
// target, so no charge passes it). 1083 winds up 0.6 s and crosses stones and
// water; 1087 is cut at walls, shows its length on the distance marker, sends
// buff 2083 and a charge sound; 1204 and 1205 start at once, charge at least
// 5 and play an end clip; 1122 flies a fixed length firing a 16-shot burst.
#pragma once

#include <cstdint>

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

class AIMove1083 : public AIMoveBase {
 public:
  // steplen: the charge length; speedrate: the charge speed as a multiple of
  // the move speed.
  AIMove1083(EntityBase* entity, int32_t steplen, float speedrate, const char* className = "AIMove1083");

  float movedis = 0;
  float alldis = 0;
  EntityBase* target = nullptr;
  engine::Vector3 startPos;
  engine::Vector3 targetPos;
  int32_t stepLen = 0;
  float speedRate = 0;
  float prevWaitTime = 0.6f;
  float waitTime = 0.2f;
  float startTime = 0;
  float dis = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  // Start point, aimed point (the hero's position), clock and distance.
  void StartRun();
  // Aims the record at targetPos, turns, and makes it the move target.
  void Aim();
  // Cuts the charge at a wall ahead: a sphere of `radius` from 0.1 behind.
  void ShortenAtWalls(float radius);
  // One charge step with raised contact damage; true once the whole length
  // has been counted.
  bool ChargeStep();
  void BodyHit(bool on);
  EntityBase* LiveTarget() const { return targetRef_.Get(); }

 private:
  engine::Ref<EntityBase> targetRef_;
};

class AIMove1087 : public AIMove1083 {
 public:
  AIMove1087(EntityBase* entity, int32_t steplen, float speedrate)
      : AIMove1083(entity, steplen, speedrate, "AIMove1087") {}

  float timeAudioDelay = 0;
  float timer = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
};

class AIMove1204 : public AIMove1083 {
 public:
  AIMove1204(EntityBase* entity, int32_t steplen, float speedrate, const char* className = "AIMove1204")
      : AIMove1083(entity, steplen, speedrate, className) {}

  bool endPos = false;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  // The start clip of the charge.
  virtual void StartClip();
};

class AIMove1205 : public AIMove1204 {
 public:
  AIMove1205(EntityBase* entity, int32_t steplen, float speedrate)
      : AIMove1204(entity, steplen, speedrate, "AIMove1205") {}

 protected:
  void StartClip() override;
};

class AIMove1122 : public AIMove1083 {
 public:
  AIMove1122(EntityBase* entity, int32_t steplen, float speedrate)
      : AIMove1083(entity, steplen, speedrate, "AIMove1122") {}

  float shootTime = 0;
  int32_t shootCount = 0;
  int32_t clipId = 2001093;
  float shootAudioDelayTime = 0.5f;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void shootBullet();

 private:
  // The shoot sound waits 0.5 s of game time from the start; an end before
  // that cancels it.
  bool soundPending_ = false;
  float soundWait_ = 0;
  bool flying_ = false;
};
