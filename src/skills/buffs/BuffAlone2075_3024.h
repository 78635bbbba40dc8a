// Layer buffs: counts kept on the holder and turned into attribute bonuses
// that grow with volleys, quiet time, hits made, kills or lost HP and shrink
// with time or hits; and a buff that cycles two follow-up buffs.
#pragma once

#include <cstdint>

#include "entities/HitStruct.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/SkillRoomToken.h"
#include "skills/buffs/BuffAloneBase.h"

// War path: each volley adds a layer (at most 10), each firing takes two;
// attack and attack speed grow by `PerLayerAdd` percent per layer, with a
// layer effect by count.
class BuffAlone2104 : public BuffAloneBase {
 public:
  ~BuffAlone2104() override;
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& data) override;
  virtual int32_t PerLayerAdd() const { return 1; }
  void OnAttack();
  void CalculateDamage();
  void ExcuteFX(int32_t n);
  void ClearFx();

  int32_t layerCount = 0;
  int32_t lastAdd = 0;
  int32_t fxLv1 = 4000027;
  int32_t fxLv2 = 4000028;
  int32_t fxLv3 = 4000029;
  int32_t lastFx = 0;
  engine::Ref<engine::GameObject> fxTemp;

 private:
  bool subscribed_ = false;
};

// War path at two percent a layer.
class BuffAlone2105 : public BuffAlone2104 {
 public:
  int32_t PerLayerAdd() const override { return 2; }
};

// Damage resistance that builds a layer per firing while the holder is not
// hurt; a hurt takes it all.
class BuffAlone3012 : public BuffAloneBase {
 public:
  ~BuffAlone3012() override;
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& data) override;
  void OnHitted();
  float dmgMinus = 3;
  int32_t maxLayerCount = 10;
  int32_t layerCount = 0;
  int32_t last = 0;

 private:
  bool subscribed_ = false;
};

class BuffAlone3013 : public BuffAlone3012 {};

// Attack that builds with every damaging hit the holder makes, taken back
// at removal.
class BuffAlone3024 : public BuffAloneBase {
 public:
  ~BuffAlone3024() override;
  void OnStart() override;
  void OnRemove() override;
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
  void AddValue();
  void ResetValue();
  float v = 3;
  int32_t layerCount = 0;
  int32_t last = 0;
  int32_t maxLayerCount = 2147483647;

 private:
  bool subscribed_ = false;
};

// A kill streak: +5 "AttackValue%" per kill up to 10, lost after five
// firings without a kill.
class BuffAlone2075 : public BuffAloneBase {
 public:
  ~BuffAlone2075() override;
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& data) override;
  void DeadAction(EntityBase* dead);
  float t = 0;
  bool flag = false;
  int32_t count = 0;
  int32_t last = 0;

 private:
  bool subscribed_ = false;
};

// Attack and move speed growing as the holder's HP falls.
class BuffAlone3014 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float perReduce = 0.02f;  // not read further
  float maxReduce = 0.2f;
  float valueAdd = 0;
  float last = 0;
};

// Critical rate growing as the holder's HP falls.
class BuffAlone3019 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float mul = 0.5f;
  float valueAdd = 0;
  float last = 0;
};

// Buffs 2108 and 2109 in turn, 2108 again at each new room.
class BuffAlone2103 : public BuffAloneBase {
 public:
  ~BuffAlone2103() override;
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& data) override;
  void FirstInit();
  void ReClear();
  void OnGotoNextRoom();
  bool isFirstInit = false;
  bool isExcuted = false;
  int32_t attackAdd = 0;
  int32_t loopAdd01 = 10;
  int32_t loopAdd02 = 5;

 private:
  void Unsubscribe();
  SkillRoomToken room_;
};
