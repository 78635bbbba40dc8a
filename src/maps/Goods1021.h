// Goods that break when the hero stays on them long enough: 1021 counts 90
// steps (at most one per engine frame), 1025 waits 1.5 s on the battle
// clock. Leaving early undoes the count; breaking disables the goods'
// colliders, sprays an experience orb of 10 and removes the goods.
#pragma once

#include "maps/GoodsBase.h"

class Goods1021 : public GoodsBase {
 public:
  Goods1021() : GoodsBase(1021) {}
  void ChildTriggerEnter(engine::GameObject* other) override;
  void ChildTriggetExit(engine::GameObject* other) override;
  // One pause-aware step of the count.
  void Step();
  // The progress bar's value: 100 at the start down to 50.
  float Progress() const { return 50.0f + 50.0f * static_cast<float>(trapTime) / static_cast<float>(lifeTime); }
  bool Broken() const { return broken; }

  bool bStartCheck = false;
  int trapTime = 90;
  int lifeTime = 90;
  int framecount = -1;
  bool broken = false;

 protected:
  void Init() override;
  void UpdateProcess() override { Step(); }
};

class Goods1025 : public GoodsBase {
 public:
  Goods1025() : GoodsBase(1025) {}
  void ChildTriggerEnter(engine::GameObject* other) override;
  void ChildTriggetExit(engine::GameObject* other) override;
  void Step();
  float Progress() const;
  bool Broken() const { return broken; }

  bool bStartCheck = false;
  float trapTime = 0;  // the end time on the battle clock
  float lifeTime = 1.5f;
  int framecount = -1;
  bool broken = false;

 protected:
  void Init() override;
  void UpdateProcess() override { Step(); }
};

// The shared break of the hold goods: colliders off, the experience of 10
// sprayed from the grandparent object with radius 1, the grandparent gone.
void BreakHoldGoods(GoodsBase& goods);
