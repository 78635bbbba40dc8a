// Small buffs reacting to hits, attacks and ticks: the poison that turns
// into an exploding poison, a slow by the hero's tag, a one-hit shield, an
// aura, a strike on a visible enemy, speed from one weapon's hits and layers
// of attack and speed that vanish when hit.
#pragma once

#include <cstdint>

#include "entities/HitStruct.h"
#include "platform/core/Ref.h"
#include "skills/buffs/BuffAloneBase.h"

// Its first tick hands over, once, to the exploding poison 2163.
class BuffAlone2162 : public BuffAloneBase {
 public:
  void ExcuteBuff(const BuffData& data) override;
  bool flag = true;
  float damageAdd = 0.2f;  // not read
};

// A poison whose ticks deal `damageAdd` of the hit type's base and that
// explodes every few ticks or on the hero's attacks by its tags.
class BuffAlone2163 : public BuffAloneBase {
 public:
  ~BuffAlone2163() override;
  void OnStart() override;
  void OnRemove() override;
  BuffData DealBuffData(const BuffData& data) override;
  void ExcuteBuff(const BuffData& data) override;
  void OnAttack();
  void PoisonExplosion();
  void RemovePoisonBuff();
  float damageAdd = 0.2f;
  float addTime = 0;  // not read
  int32_t index = 0;

 private:
  void Unsubscribe();
  engine::Ref<EntityBase> hero_;  // whose attacks it listens to
};

// The first damaging hit is absorbed whole and ends the buff.
class BuffAlone2171 : public BuffAloneBase {
 public:
  ~BuffAlone2171() override;
  void OnStart() override;
  void OnRemove() override;
  HitStruct OnHittedWithData(HitStruct hit);

 private:
  bool subscribed_ = false;
};

// Each tick: the row's amount, then buff 2177 to everything within `range`.
class BuffAlone2176 : public BuffAloneBase {
 public:
  void ExcuteBuff(const BuffData& data) override;
  float range = 4;
};

// Move speed from the hits of weapon 1000247, lost after ticks without a hit.
class BuffAlone2178 : public BuffAloneBase {
 public:
  ~BuffAlone2178() override;
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& data) override;
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
  void AddEffect(float v);
  void MinusEffect(float v);
  float speedAdd = 5;
  float duration = 3;
  int32_t maxCount = 5;
  int32_t level = 0;
  int32_t lastLevel = 0;
  float timer = 0;
  bool isCounter = false;

 private:
  bool subscribed_ = false;
};

// Each tick strikes the first visible enemy within 99 with buff 6003.
class BuffAlone2179 : public BuffAloneBase {
 public:
  void ExcuteBuff(const BuffData& data) override;
};

// Attack and move speed layers building each tick, gone at a hit.
class BuffAlone2187 : public BuffAloneBase {
 public:
  ~BuffAlone2187() override;
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& data) override;
  void OnHitted();
  float dmgMinus = 10;
  int32_t maxLayerCount = 4;
  int32_t layerCount = 0;
  int32_t last = 0;

 private:
  bool subscribed_ = false;
};

// A slow of all speeds by the hero's tag while it lasts.
class BuffAlone2191 : public BuffAloneBase {
 public:
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData&) override {}
};
