// Moves 1086, 1305, 1306, 1310 and 1311: chases of the hero along found
// paths that stop once near (a clear line for walkers, distance alone for
// flyers), stand 0.2 s and end. 1305 runs faster by a speed bonus, 1306 also
// ends at a time limit, 1310 and 1311 play their own run clip and re-path
// faster. The chase loop here is shared by the shielded and sprint chases.
#pragma once

#include <cstdint>
#include <vector>

#include "ai_moves/AIMoveBase.h"

class AIMove1086 : public AIMoveBase {
 public:
  AIMove1086(EntityBase* entity, float nearpos, bool isfly, const char* className = "AIMove1086");

  EntityBase* target = nullptr;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;
  float findTime = 0;
  float findDelay = 0;
  bool bNear = false;
  bool isFly = false;
  float neardelaytime = 0;
  float NearPos = 0;
  engine::Vector3 dir;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  // An end from outside (a stun, the AI) stops the walk as well, so the
  // entity does not slide on at its last velocity.
  void OnEnd() override;

  // The chase start: hero, settle time, find delay, first find, controller start.
  void ChaseStart(float delayMin, float delayMax, bool parkour = false);
  // The hero while it is the chased target, else none.
  EntityBase* LiveTarget() const;
  void Find(bool parkour = false);
  // Re-finds once `findDelay` has passed, aims at the next point and steers.
  void SteerTick(bool parkour = false);
  void NextPoint(bool parkour = false);
  bool IsNear();
  // Counts the settle time down; true once it ran out (the caller ends).
  bool Settled();
  // The stop once near: the controller stops, then "Idle" for this chase.
  virtual void NearStop();
};

class AIMove1305 : public AIMove1086 {
 public:
  AIMove1305(EntityBase* entity, float speedadd, float nearpos, bool isfly);

  float speedAdd = 0;
  int64_t speedRate = 0;

 protected:
  void OnInitBase() override;
  void NearStop() override;
};

class AIMove1306 : public AIMove1086 {
 public:
  AIMove1306(EntityBase* entity, float nearpos, int32_t maxtime, bool isfly);

  float updatetime = 0;
  float starttime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void NearStop() override { StopCtrl(); }
};

class AIMove1310 : public AIMove1086 {
 public:
  AIMove1310(EntityBase* entity, float nearpos, bool isfly, const char* className = "AIMove1310");

 protected:
  void OnInitBase() override;
  void OnEnd() override;
  void NearStop() override { StopCtrl(); }
  // The run clip of this chase and whether it shows the start effect.
  virtual const char* RunClip() const { return "Skill01_02"; }
  virtual bool ShowsStartEffect() const { return true; }
};

class AIMove1311 : public AIMove1310 {
 public:
  AIMove1311(EntityBase* entity, float nearpos, bool isfly) : AIMove1310(entity, nearpos, isfly, "AIMove1311") {}

 protected:
  const char* RunClip() const override { return "Skill02_02"; }
  bool ShowsStartEffect() const override { return false; }
};
