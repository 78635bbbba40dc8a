// The bullets of the hero's card skills whose fields the cards set: the
// spinning blade, the bouncing shot and the locked beam whose kill resets
// its card's wait.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "weapons/BulletBase.h"

class EntityBase;
namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

// Spins about its vertical axis at `rotateSpeed` degrees a second with its
// hit box on for `time` seconds from its start, turning `eff` with it.
class Bullet5472 : public BulletBase {
 public:
  float rotateSpeed = 200;
  float time = 3;
  float timer = 0;
  engine::Ref<engine::GameObject> eff;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDeInit() override;

 private:
  bool spinning_ = false;
};

// After each hit turns toward a random living enemy within `bounceRange`
// while `bounceCount` bounces remain, else ends; a big one also sets off an
// explosion at every hit point.
class Bullet5535 : public BulletBase {
 public:
  void SetBounceCount(int32_t count) { bounceCount = count; }
  void DoBounce(EntityBase* hit);
  void AddBomb() {}

  int32_t bounceCount = 1;
  float bounceRange = 15;
  bool isBig = false;
  bool IsDestory = false;

 protected:
  void OnInit() override;
  void OnHitHero(EntityBase* entity) override;
  void OnOverDistance() override;
  void OnDeInit() override;
};

// Stays where it is made and strikes a locked enemy every `attack_inter`
// seconds for `lifeTime`; a killing strike, with the hero's reset tag,
// hands its card the reset id 888 (and arms a critical next strike).
class Bullet5538 : public BulletBase {
 public:
  static constexpr int32_t kResetId = 888;
  void DoAttack();

  float attack_inter = 0.1f;
  float lifeTime = 3;
  float attackRadio = 0.04f;
  float initRadio = 0.1f;
  float attack_starttime = 0;
  float starttime = 0;
  static constexpr int32_t kLineEffect = 9030125;
  static constexpr int32_t kFireEffect = 90300251;
  engine::Ref<EntityBase> attackTarget;
  bool IsNextCrit = false;
  // The beam effect with its line parts, and the muzzle effect.
  engine::Ref<engine::GameObject> lineGo;
  std::vector<engine::LineRenderer*> lines;
  engine::Ref<engine::GameObject> mCreateEffect;
  void playFireEffect();
  void UpdateLinePos();

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDeInit() override;

 private:
  void FindTarget();
  void ReturnEffects();
};
