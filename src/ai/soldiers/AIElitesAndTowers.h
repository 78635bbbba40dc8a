// AIs without a walking list: the tether elite that keeps a line to the hero
// and bursts on death, the wave tower whose rings follow the wave number,
// and the button towers that fire three shots whenever the hero steps on a
// floor button.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ai/AIBase.h"
#include "framework/actions/ActionBattle.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

class AI4001 : public AIBase {
 public:
  engine::GameObject* lineGo = nullptr;
  std::vector<engine::LineRenderer*> lines;
  void OnUpdate(float delta) override;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override;
  void OnDeadBefore() override;
};

class AI8001 : public AIBase {
 public:
  ActionBattle action;
  int32_t waveid = 0;
  std::function<void(int32_t)> onWaveUpdate;
  void OnWaveUpdate(int32_t wave);
  void CreateWave1();
  void CreateWave2();
  void CreateWave3();
  void CreateBullets1_0() { Ring(4); }
  void CreateBullets2_0() { Ring(8); }
  void CreateBullets3_0() { Ring(16); }

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override { action.DeInit(); }

 private:
  void Ring(int32_t n);
};

class AI8002 : public AIBase {
 public:
  ActionBasic action;
  virtual float BulletAngle() const { return 270; }
  void OnAttack();
  void CreateBullet();

 protected:
  void OnInit() override;
  void OnAIDeInit() override;

 private:
  // Cleared at the end, so that a press after it reaches nothing.
  std::shared_ptr<bool> alive_;
};

class AI8003 : public AI8002 {
 public:
  float BulletAngle() const override { return 90; }
};
class AI8004 : public AI8002 {
 public:
  float BulletAngle() const override { return 180; }
};
class AI8005 : public AI8002 {
 public:
  float BulletAngle() const override { return 0; }
};
