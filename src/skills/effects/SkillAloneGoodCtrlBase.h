// SkillAloneGoodCtrlBase: a timed area an effect places in the world. The
// enemies of its owner that enter its trigger are listed (and leave the list
// when they exit); every step lays the effect row's debuffs on each listed
// entity with the owner as source, until the life time from skill argument 1
// is over and the area hands itself back to the effect pool.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/driver/PauseObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/ContactListener.h"

class EntityBase;
class SkillAloneBase;

class SkillAloneGoodCtrlBase : public PauseObject, public engine::ContactListener {
 public:
  void Init(EntityBase* owner, SkillAloneBase* effect);
  // Hands the object back to the effect pool.
  void DeInit();

  void UpdateProcess() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // ---- Virtual operations after the base's step ------------------------------------------
  virtual void OnInit() {}
  virtual bool CanHitEntity(EntityBase* /*entity*/) { return true; }

  SkillAloneBase* mSkillAlone = nullptr;  // read at Init only
  engine::Ref<EntityBase> m_Entity;
  float time = 0;  // seconds
  float starttime = 0;
  std::function<void(SkillAloneGoodCtrlBase*)> OnGoodDeInit;
  std::vector<engine::Ref<EntityBase>> mList;
  std::vector<int32_t> debuffs;

 private:
  EntityBase* EnemyOfBody(engine::Collider* other);
  bool live_ = false;
};
