// Goods that break when the hero stays on them long enough: 1021 counts 90
// steps (at most one per engine frame); 1025 (1.5 s), 1026 (a crystal, 3 s)
// and 2999 (the parkour door switch, 3 s) wait on the battle clock. Leaving
// early undoes the count. 1021 and 1025 show a progress bar from 100 down to
// 50, 1026 a dig effect and a pulse, 2999 the door tip. Breaking disables
// the goods' colliders and sprays the reward (an experience orb of 10, one
// survivor gold piece) or opens the parkour door.
#pragma once

#include <memory>
#include <vector>

#include "maps/BattleDropData.h"
#include "maps/GoodsBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class Sequence;
}

// The progress bar over a hold goods, made on first use and destroyed with
// the goods.
class HoldProgressBar {
 public:
  // Shows the bar over the goods' grandparent object at `value` (100..50).
  void Show(GoodsBase& goods, float value);
  void Hide();
  void Destroy();
  static float Value(float remaining, float total) { return 50.0f + 50.0f * remaining / total; }

  engine::Ref<engine::GameObject> sliderObject;
};

class Goods1021 : public GoodsBase {
 public:
  Goods1021() : GoodsBase(1021) {}
  void ChildTriggerEnter(engine::GameObject* other) override;
  void ChildTriggetExit(engine::GameObject* other) override;
  // One pause-aware step of the count.
  void Step();
  // The progress bar's value: 100 at the start down to 50.
  float Progress() const { return HoldProgressBar::Value(static_cast<float>(trapTime), static_cast<float>(lifeTime)); }
  bool Broken() const { return broken; }

  bool bStartCheck = false;
  int trapTime = 90;
  int lifeTime = 90;
  int framecount = -1;
  bool broken = false;
  HoldProgressBar bar;

 protected:
  void Init() override;
  void UpdateProcess() override { Step(); }
  void OnDestroy() override { bar.Destroy(); }
};

// The hold on the battle clock shared by 1025, 1026 and 2999: the hero
// (alive) touching it while not counting starts the count to the battle
// clock + lifeTime; the hero leaving before it resets it; the step breaks
// the goods once the end time is reached.
class GoodsHoldOnClock : public GoodsBase {
 public:
  void ChildTriggerEnter(engine::GameObject* other) override;
  void ChildTriggetExit(engine::GameObject* other) override;
  void Step();
  bool Broken() const { return broken; }

  bool bStartCheck = false;
  float trapTime = 0;  // the end time on the battle clock
  float lifeTime = 0;
  int framecount = -1;
  bool broken = false;

 protected:
  GoodsHoldOnClock(int32_t id, float life, bool oncePerFrame)
      : GoodsBase(id), lifeTime(life), oncePerFrame_(oncePerFrame) {}
  void Init() override;
  void UpdateProcess() override { Step(); }
  virtual void OnCountStart() {}
  virtual void OnCounting() {}
  virtual void OnLeftEarly() {}
  virtual void OnBreak() = 0;

 private:
  bool oncePerFrame_;
};

class Goods1025 : public GoodsHoldOnClock {
 public:
  Goods1025() : GoodsHoldOnClock(1025, 1.5f, true) {}
  float Progress() const;
  HoldProgressBar bar;

 protected:
  void OnCountStart() override { OnCounting(); }
  void OnCounting() override { bar.Show(*this, Progress()); }
  void OnLeftEarly() override { bar.Hide(); }
  void OnBreak() override;
  void OnDestroy() override { bar.Destroy(); }
};

// A crystal: its hold time is shortened by the crystal speed-up; breaking
// sprays one survivor gold piece (pickup foodOneType).
class Goods1026 : public GoodsHoldOnClock {
 public:
  static constexpr float kLifeTime = 3;
  Goods1026() : GoodsHoldOnClock(1026, kLifeTime, false) {}

  int32_t foodOneType = 3003;
  bool bPlayDig = false;
  engine::Ref<engine::GameObject> sliderObject;  // the dig effect
  std::shared_ptr<engine::Sequence> animationSequence;
  engine::Vector3 initialScale{1, 1, 1};

 protected:
  void Awake() override;
  void Init() override;
  void OnCountStart() override;
  void OnLeftEarly() override;
  void OnBreak() override;
  void OnDestroy() override;

 private:
  void StopPulse();
};

// The parkour door switch: shows the door tip while counting and opens the
// current parkour room's door once held for 3 s.
class Goods2999 : public GoodsHoldOnClock {
 public:
  Goods2999() : GoodsHoldOnClock(2999, 3, true) {}
  bool isDoneOpen = false;
  engine::Ref<engine::GameObject> effObjectBefore, effObject, tipObj;

  void ChildTriggerEnter(engine::GameObject* other) override {
    if (!isDoneOpen) GoodsHoldOnClock::ChildTriggerEnter(other);
  }
  void ChildTriggetExit(engine::GameObject* other) override {
    if (!isDoneOpen) GoodsHoldOnClock::ChildTriggetExit(other);
  }

 protected:
  void Start() override;
  void OnCountStart() override;
  void OnLeftEarly() override;
  void OnBreak() override;
};

// The shared start of a hold goods' break: every collider under the goods'
// parent off; answers the grandparent object the reward comes from.
engine::Transform* BreakHoldGoods(GoodsBase& goods);
// The break of the goods that leave a reward: the reward sprayed from the
// grandparent object with radius 1, then the grandparent removed.
void BreakAndSpray(GoodsBase& goods, std::vector<BattleDropData> reward);
