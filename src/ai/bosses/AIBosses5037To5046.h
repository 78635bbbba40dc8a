// The bosses AI5037 and AI5042 to AI5046: a caster tuned like the boss 5011,
// the sprinter 5010 that lays a trail while it sprints, two bosses that play
// exactly as 5009 and 5001, a burrower that bursts rings as it dives and
// surfaces, and a leaper.
#pragma once

#include <cstdint>
#include <memory>

#include "ai/AIBase.h"
#include "ai/AIGroundBase.h"
#include "ai/AIProperties.h"
#include "ai/AITimeEvent.h"
#include "ai/bosses/AIBosses5001To5006.h"
#include "ai/bosses/AIBosses5007To5009.h"
#include "ai/bosses/AIBosses5010To5012.h"
#include "ai/bosses/BossKit.h"
#include "framework/util/WeightRandomCount.h"

class AI5037 : public AIBase {
 public:
  AIProperties::Comps::AIProperty5011& Property() { return _aiProperty5011.Get(*this, "AIProperty5011"); }

  ActionPtr A1();

 protected:
  void OnInit() override;

 private:
  bosskit::Tuning<AIProperties::Comps::AIProperty5011> _aiProperty5011;
};

class AI5042 : public AI5010 {
 public:
  std::unique_ptr<AITimeEvent> fireEvent;
  // One physics step of the trail logic.
  void TrailStep();
  void TrailStep(float delta);

 protected:
  void OnInit() override;
  void OnAIDeInit() override;

 private:
  bool registered_ = false;
};

class AI5043 : public AI5009 {};
class AI5044 : public AI5001 {};

class AI5045 : public AIGroundBase {
 public:
  Zek::Util::WeightRandomCount weight{1};
  int32_t ran = 0;
  // The six-bullet ring around the boss.
  void RingBurst();

 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

class AI5046 : public AIBase {
 public:
  Zek::Util::WeightRandomCount mWeight{1};
  int32_t movecount = 3;

 protected:
  void OnInitOnce() override;
  void OnInit() override;

 private:
  ActionPtr Leap();
};
