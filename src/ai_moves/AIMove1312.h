// Moves 1312, 1313 and 1314: path chases of the hero with a speed bonus that
// end in a sprint once near. 1312 sprints in 1 s to the hero's latest point,
// cut at a stone, while its sprint clip's events fire two following bullets;
// 1313 sprints a short fixed distance in 0.3 s and tells its AI when the
// sprint starts and ends; 1314 sprints onto the hero's point in 0.7 s. Each
// ends a fixed time after its sprint tween completed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ai_moves/AIMove1086.h"

namespace engine {
class GameObject;
class Transform;
class Tween;
}  // namespace engine
class BulletBase;

class AIMove1312 : public AIMove1086 {
 public:
  AIMove1312(EntityBase* entity, float speedadd, float nearpos, bool isfly, const char* className = "AIMove1312");
  ~AIMove1312() override;

  std::shared_ptr<engine::Tween> moveTween;
  float speedAdd = 2;
  int64_t speedRate = 0;
  float timer01 = 0;
  bool isTimer01Start = false;
  float dur = 1;
  engine::GameObject* fx01 = nullptr;
  engine::GameObject* fx02 = nullptr;

  virtual void AISprint();
  virtual void MyAttack2_1();
  virtual void MyAttack2_2();
  virtual void SetBullet(BulletBase* bullet, engine::Transform* point);

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

  // The chase start with the bonus; `parkour` shifts the path points.
  void StagesStart(bool parkour);
  // The tick: settle, sprint once near, else chase; then the end wait on
  // the named sprint clip.
  void StagesTick(const char* clip, float sprintTime, bool parkour);
  // Binds a body animation event to an operation of this run; a binding
  // left on the body after the run's end does nothing.
  void Bind(const char* event, void (AIMove1312::*op)());
  // The sprint's stop: the controller stops and the bonus is taken back.
  void SprintStop();
  // The hero as the entity's hatred target, else none.
  class EntityHero* HatredHero() const;
  // Moves the entity's object to `end` in `seconds`; `done` runs after the
  // end wait is armed.
  void SprintTween(engine::Vector3 end, float seconds, std::function<void()> done = {});
  // Effect at the entity with the body's rotation and a bullet at the body's
  // bullet point `index`, kept on that point when it follows.
  void Attack(int32_t fxId, engine::GameObject*& fx, int32_t bulletId, size_t index);
  engine::Transform* BulletPoint(size_t index) const;

  bool bonusOn_ = false;
  bool sprinted_ = false;
  std::shared_ptr<bool> run_;
  // The sprint tween's end tells the run it belongs to by number: the tween
  // never outlives this move (the move kills it at every run's start and
  // end and when it goes), so the end handler holds only that number and
  // `this`, which the function wrapper keeps without the heap.
  uint32_t runSerial_ = 0;
  bool runLive_ = false;
  std::function<void()> sprintDone_;
};

class AIMove1313 : public AIMove1312 {
 public:
  AIMove1313(EntityBase* entity, float speedadd, float nearpos, bool isfly, std::function<void()> onstart = {},
             std::function<void()> onfinished = {});

  float sprintDistance = 4.5f;
  float sprintTime = 0.3f;
  std::function<void()> onSprintStart;
  std::function<void()> onSprintFinished;

  void AISprint() override;
  // A step of its own, beside the base's MyAttack2_1 (not an override of it).
  virtual void MyAttack1_1();  // NOLINT(bugprone-virtual-near-miss)

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};

class AIMove1314 : public AIMove1312 {
 public:
  AIMove1314(EntityBase* entity, float speedadd, float nearpos, bool isfly)
      : AIMove1312(entity, speedadd, nearpos, isfly, "AIMove1314") {}

  float sprintTime = 0.7f;

  void AISprint() override;
  void MyAttack2_1() override;
  void MyAttack2_2() override;
};
