// Buffs that act on an event of their holder while they run: a shield on
// the active skill, a heal or a follow-up buff on a volley, goods on a
// kill, harder hits from the hero, a share of the hero's damage taken over,
// a buff to the source on a hit, and buffs per kill.
#pragma once

#include <cfloat>
#include <cstdint>

#include "entities/HitStruct.h"
#include "platform/core/Ref.h"
#include "skills/buffs/BuffAloneBase.h"

// A shield of `shildPercent` of the holder's maximum HP at each active skill.
class BuffAlone3015 : public BuffAloneBase {
 public:
  ~BuffAlone3015() override;
  void OnStart() override;
  void OnRemove() override;
  void OnSkillExcuted();
  float shildPercent = 0.1f;

 private:
  bool subscribed_ = false;
};

class BuffAlone3016 : public BuffAlone3015 {};

// A chance to heal at a volley, at most once per `frequence` of update time.
class BuffAlone3018 : public BuffAloneBase {
 public:
  ~BuffAlone3018() override;
  void OnStart() override;
  void OnRemove() override;
  void OnBuffUpdate(float delta) override { timer += delta; }
  void OnAttack();
  float percent = 0.1f;
  int32_t recover = 3;
  float frequence = 3;
  float timer = FLT_MAX;

 private:
  bool subscribed_ = false;
};

// A chance of buff 3021 at a volley, tried once per `frequence`.
class BuffAlone3020 : public BuffAloneBase {
 public:
  ~BuffAlone3020() override;
  void OnStart() override;
  void OnRemove() override;
  void OnBuffUpdate(float delta) override { timer += delta; }
  void OnAttack();
  float percent = 0.2f;
  float frequence = 15;
  float timer = 0;

 private:
  bool subscribed_ = false;
};

// A chance of extra goods somewhere in the room at a kill, at most once per
// `duration`.
class BuffAlone3022 : public BuffAloneBase {
 public:
  ~BuffAlone3022() override;
  void OnStart() override;
  void OnRemove() override;
  void OnBuffUpdate(float delta) override { timer += delta; }
  void DeadAction(EntityBase* dead);
  float percent = 0.2f;
  float duration = 10;
  float timer = 99;

 private:
  bool subscribed_ = false;
};

// The hero's hits on the holder grow by `v`.
class BuffAlone3025 : public BuffAloneBase {
 public:
  ~BuffAlone3025() override;
  void OnStart() override;
  void OnRemove() override;
  void CreateEffect() override;
  HitStruct OnHittedWithData(HitStruct hit);
  float v = 0.2f;

 private:
  bool subscribed_ = false;
};

// Buff 3027 to the holder at its start and at every firing.
class BuffAlone3026 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
};

// The holder takes a fifth of the damage the hero takes.
class BuffAlone3027 : public BuffAloneBase {
 public:
  ~BuffAlone3027() override;
  void OnStart() override;
  void OnRemove() override;
  void CreateEffect() override;
  HitStruct OnHittedWithData(HitStruct hit);

 private:
  void Unsubscribe();
  engine::Ref<EntityBase> hero_;  // whose chain it joined
};

// Buff 2078 to the source when the holder hits while its last attacker
// still has more than `index` of its HP.
class BuffAlone2069 : public BuffAloneBase {
 public:
  ~BuffAlone2069() override;
  void OnStart() override;
  // Leaves the hit handler, which would otherwise outlive the buff.
  void OnRemove() override;
  void OnHitTarget();
  float index = 0;

 private:
  bool subscribed_ = false;
};

// The command's buffs to the holder at each kill, and half a second more.
class BuffAlone2081 : public BuffAloneBase {
 public:
  ~BuffAlone2081() override;
  void OnStart() override;
  void OnRemove() override;
  void DeadAction(EntityBase* dead);

 private:
  bool subscribed_ = false;
};

class BuffAlone2088 : public BuffAlone2081 {};
class BuffAlone2089 : public BuffAlone2081 {};
