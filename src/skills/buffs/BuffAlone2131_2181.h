// The thunder chains that jump from the struck enemy to those around it, the
// opening hits of thunder, fire and ice scaled by the sender's attack, and
// the burn whose ticks and length grow with the sender's fire tags.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/tween/Sequence.h"
#include "skills/buffs/BuffAloneBase.h"

// A chain of jumps 0.2 s apart to the enemies around the holder, each
// dealing a falling share of the command's hit.
class BuffAlone2143 : public BuffAloneBase {
 public:
  void Excute_Thunder() override;
  float selfAttack = 0.5f;  // not read
  float range = 3;
  bool isAttackReduce = false;  // not read
  int32_t targetInitNum = 3;
  std::array<float, 3> otherHurts = {0.5f, 0.3f, 0.2f};
  float attackBase = 0;
  bool isHurtSame = false;
  engine::SequencePtr seq;
};

// One jump, at once, to the first enemy around the holder when it stands
// within 5 of it.
class BuffAlone2181 : public BuffAloneBase {
 public:
  void Excute_Thunder() override;
  float selfAttack = 0.5f;  // not read
  float range = 4;
  bool isAttackReduce = false;  // not read
  int32_t targetNum = 1;
  std::array<float, 3> otherHurts = {0.5f, 0.3f, 0.2f};
  float attackBase = 0;
  bool isHurtSame = false;
};

// The thunder opening hit: (0.2 + tag) of the source's base attack.
class BuffAlone2141 : public BuffAloneBase {
 public:
  void Excute_Thunder() override;
  float attackPlus = 0.2f;
};

// The fire opening hit: the row's first effect share (+ tag) of the source's
// base attack; the row's other first effects are not run.
class BuffAlone2131 : public BuffAloneBase {
 public:
  void ExcuteFirstEffects() override;
  void ExcuteEffectsMotify() override {}
  float attackPlus = 0.15f;
};

// The ice opening hit: (0.15 + tag) of the source's base attack, with a
// flash on the holder's effect node.
class BuffAlone2151 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteFirstEffects() override;
  float attackPlus = 0.15f;
};

// A burn dealing `damageAdd` of the hit type's base per tick, longer by the
// source's fire time tag from its first refresh on.
class BuffAlone2132 : public BuffAloneBase {
 public:
  void OnStart() override;
  float GetEndTimeAdd(float endtime) override;
  BuffData DealBuffData(const BuffData& data) override;
  void OnRemove() override {}
  float damageAdd = 0.5f;
  float addTime = 0;
};
