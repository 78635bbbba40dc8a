// The bosses AI5029 to AI5036. All but AI5030 build their list anew after
// every lap: each build draws one branch from a weighted table that limits
// repeats in a row, and the list holds that branch only.
#pragma once

#include <cstdint>
#include <optional>

#include "ai/AIBase.h"
#include "framework/util/WeightRandomCount.h"
#include "platform/tween/Sequence.h"

// A summoning call, or one of two attacks.
class AI5029 : public AIBase {
 public:
  Zek::Util::WeightRandomCount mWeight{1};

 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

// Four attack groups by weight, each followed by a step away; built once.
class AI5030 : public AIBase {
 protected:
  void OnInit() override;
};

class AI5031 : public AIBase {
 public:
  Zek::Util::WeightRandomCount mWeightRandom{1, 4};
  int32_t ran = 0;

 protected:
  void OnInit() override;
};

// Lays two crossing bullets once, then attacks in pairs.
class AI5032 : public AIBase {
 public:
  Zek::Util::WeightRandomCount weight{1, 4};
  float attackadd = 0.3f;
  void OnUpdate(float delta) override;

 protected:
  void OnInitOnce() override;
  void OnInit() override;

 private:
  // The heading of the first of its two rebounding balls, drawn when the
  // boss is made; the balls leave at its first step (OnInitOnce says why).
  std::optional<float> ballHeading_;
};

// Its bullet storm keeps firing after its step ended.
class AI5033 : public AIBase {
 public:
  Zek::Util::WeightRandomCount weight{2, 4};
  engine::SequencePtr seq;

  // Starts the 30-shot storm.
  void BulletStorm();
  // One shot of the storm around the heading to the target.
  void StormShot();

 protected:
  void OnInit() override;
  void OnAIDeInit() override;
};

class AI5034 : public AIBase {
 public:
  Zek::Util::WeightRandomCount weight{2, 4};

 protected:
  void OnInit() override;

 private:
  ActionPtr Sprint();
};

// Bounces off the walls one more time than its template says.
class AI5035 : public AIBase {
 public:
  Zek::Util::WeightRandomCount weight{1, 3};

 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

// Its table depends on how far the hero stands.
class AI5036 : public AIBase {
 public:
  Zek::Util::WeightRandomCount weightnear{1, 3};
  Zek::Util::WeightRandomCount weightfar{1, 3};

 protected:
  void OnInit() override;
};
