// Moves 1050 and 1051. 1050 sinks by playing its spawn clip backwards,
// reappears on a random room point and fires a ring of sixteen bullets; an
// end from outside puts it back on the floor with its collider and HP bar.
// 1051 aims at its target with a red aim line and fires one bullet from its
// hand.
#pragma once

#include <memory>

#include "ai_moves/AIMoveBase.h"

class RedLineCtrl;
namespace engine {
class GameObject;
class Sequence;
}  // namespace engine

class AIMove1050 : public AIMoveBase {
 public:
  explicit AIMove1050(EntityBase* entity);
  ~AIMove1050() override;

  EntityBase* target = nullptr;
  engine::Vector3 endpos;
  std::shared_ptr<engine::Sequence> seq;
  int32_t skillendcount = 0;

 protected:
  void OnInitBase() override;
  void OnEnd() override;
  void SetAnimation();
  void OnSkillEnd();
  void DeInitSeq();
  void Unhook();

 private:
  bool hooked_ = false, hiddenHP_ = false, colliderOff_ = false, reversed_ = false, sped_ = false;
  engine::Vector3 sankAt_;
};

class AIMove1051 : public AIMoveBase {
 public:
  AIMove1051(EntityBase* entity, float redshowtime, float delaytime);
  ~AIMove1051() override;

  EntityBase* target = nullptr;
  float redshowtime = 0, delaytime = 0, updatetime = 0;
  std::unique_ptr<RedLineCtrl> mLineCtrl;
  engine::GameObject* effect = nullptr;
  bool bCreateBullet = false;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void EffectCache();
  void LineCache();
};
