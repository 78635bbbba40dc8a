// The proximity buffs: auras that hand their buff, with a marker effect, to
// the hero's side while it stands near the holder; the room buff that keeps
// giving a buff while the room is not cleared; and the life line that drains
// the nearest enemy and heals the holder's side through a drawn beam.
#pragma once

#include <cstdint>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/buffs/BuffAloneBase.h"

class EntityBabyBase;
class LifeLineCtrl;

// Aura for the hero and its pets: a near member gets the buff at every
// firing and a marker the first time.
class BuffAlone3031 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  virtual int32_t effectId() const { return 4000057; }

  virtual void AddValue();
  void AddBuffAndEffectToEntity(EntityBase* e);
  engine::GameObject* AddBuffEffect(EntityBase* e);

  int32_t buffId = 0;
  int32_t distance = 3;
  std::map<EntityBase*, engine::Ref<engine::GameObject>> effsDict;
};

class BuffAlone3032 : public BuffAlone3031 {
 public:
  int32_t effectId() const override { return 4000055; }
};

class BuffAlone3033 : public BuffAlone3031 {
 public:
  int32_t effectId() const override { return 4000054; }
};

// The hero-only aura, applied at once on start as well.
class BuffAlone3038 : public BuffAlone3031 {
 public:
  void OnStart() override;
  int32_t effectId() const override { return 4000056; }
  void AddValue() override;
  float frequence = 0.4f;
  float timer = 0;
};

// Gives the holder a buff while the room may not open yet.
class BuffAlone3037 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  int32_t buffId = 0;

 private:
  void SendWhileClosed();
};

// The life line: drains the nearest enemy in range and heals the holder, or
// a pet holder's owner, while a beam joins the two.
class BuffAlone1016 : public BuffAloneBase {
 public:
  ~BuffAlone1016() override;
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  void OnRemove() override {}
  void CreateLine(EntityBase* enemy);
  void RemoveLine();
  void CacheEvent();

  float range = 0;
  float hprecoverratio = 0;
  float attackratio = 0;
  int32_t hit = 0;
  int32_t hprecover = 0;
  engine::Ref<engine::GameObject> line;
  LifeLineCtrl* mLineCtrl = nullptr;
  EntityBabyBase* m_EntityBaby = nullptr;
};

// The life line's rows, each with its own arguments.
class BuffAlone10601 : public BuffAlone1016 {};
class BuffAlone10602 : public BuffAlone1016 {};
class BuffAlone10603 : public BuffAlone1016 {};
class BuffAlone10604 : public BuffAlone1016 {};
class BuffAlone10605 : public BuffAlone1016 {};
class BuffAlone10606 : public BuffAlone1016 {};
class BuffAlone10607 : public BuffAlone1016 {};
class BuffAlone10608 : public BuffAlone1016 {};
class BuffAlone10609 : public BuffAlone1016 {};
class BuffAlone10610 : public BuffAlone1016 {};
