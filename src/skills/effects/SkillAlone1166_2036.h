// Effects that answer the owner's kills: poison pools left where the enemy
// died (always, or by chance), the poison cloud that marks the enemies its
// pools touch and may burst them, and a burst object placed on the spot of
// each kill. Every pool still lying goes when the hero enters the next room.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "entities/HitStruct.h"
#include "framework/actions/ActionBasic.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "skills/SkillRoomToken.h"
#include "skills/effects/SkillAloneBase.h"

class BulletBase;
class EntityBase;

// The pools an effect has made (bullet 1166), hooked to the owner's kills
// and cleared at each room change.
class SkillAlonePoolBase : public SkillAloneBase {
 public:
  static constexpr int32_t kPool = 1166;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  // Every pool of the list still lying is destroyed; the list is emptied.
  void ClearPools();

  std::vector<engine::Ref<BulletBase>> bullets;

 protected:
  virtual void ReadArgs() {}
  virtual void OnKill(EntityBase* killed) = 0;
  virtual void HookMore() {}
  virtual void UnhookMore() {}
  // A poison pool of the owner at that place, kept in the list.
  BulletBase* MakePool(engine::Vector3 at);

 private:
  void OnMonsterDead(EntityBase* killed) { OnKill(killed); }
  bool hooked_ = false;
  SkillRoomToken room_;
};

// Every kill leaves a pool worth `hitratio` of the owner's attack.
class SkillAlone1166 : public SkillAlonePoolBase {
 public:
  float hitratio = 0.3f;

 protected:
  void ReadArgs() override;
  void OnKill(EntityBase* killed) override;
};

// A kill leaves a pool by chance `hitratio`, worth `damageMul` of the
// owner's base attack.
class SkillAlone2036 : public SkillAlonePoolBase {
 public:
  float hitratio = 0.3f;
  float damageMul = 0.3f;

 protected:
  void ReadArgs() override;
  void OnKill(EntityBase* killed) override;
};

// The poison cloud: a pool's first touch marks an enemy (buff 2162); later
// touches may burst it (bullet 5491), each pool at most once a second per
// enemy. An enemy killed while it holds buff 2163 leaves a pool that lasts
// "PoisonCloudTime" seconds.
class SkillAlone1215 : public SkillAlonePoolBase {
 public:
  static constexpr int32_t kMark = 2162;
  static constexpr int32_t kBurstMark = 2163;
  static constexpr int32_t kBurst = 5491;
  static constexpr int kMostBursts = 4;
  ~SkillAlone1215() override;
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);

  float hitRatio = 0;
  std::map<BulletBase*, std::vector<engine::Ref<EntityBase>>> bulletEntityDic;

 protected:
  void ReadArgs() override;
  void OnKill(EntityBase* killed) override;
  void HookMore() override;
  void UnhookMore() override;

 private:
  void Burst(EntityBase* target);
  void Forget(BulletBase* pool, EntityBase* target);
  ActionBasic& NewQueue();
  std::vector<std::unique_ptr<ActionBasic>> queues_;
};

// Each kill places, a tenth of a second later, the effect's burst object
// ("Game/SkillPrefab/" + its class name) on the spot, which hurts the
// enemies that touch it and goes at the next room.
class SkillAlone1223 : public SkillAloneBase {
 public:
  static constexpr float kDelay = 0.1f;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  float hitratio = 1;
  ActionBasic action;

 private:
  void OnKill(EntityBase* killed);
  bool hooked_ = false;
};
