// Buffs that act on their own holder: a follow-up buff at the start or at
// each firing, given under a condition (no enemy near, several near, standing
// still), a hurt for a target that comes close, attack from the distance to
// the target, an extra slow while the hero has a given skill, and a one-time
// HP change by the current room's map value.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/MathTypes.h"
#include "skills/buffs/BuffAloneBase.h"

// Follow-up buffs at the start.
class BuffAlone2011 : public BuffAloneBase {
 public:
  void OnStart() override;
};
class BuffAlone2012 : public BuffAloneBase {
 public:
  void OnStart() override;
};
class BuffAlone2023 : public BuffAloneBase {
 public:
  void OnStart() override;
};
class BuffAlone2024 : public BuffAloneBase {
 public:
  void OnStart() override;
};

// Keeps the run's task counters in the snapshot; buff 2056 at each firing.
class BuffAlone2055 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
};

// Buff 2065 (2066: 2067) while no enemy is within range.
class BuffAlone2064 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
};
class BuffAlone2066 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
};

// Buff 2065 while more than one enemy is within range.
class BuffAlone2068 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
};

// Attack that grows with the distance to the target beyond 5.
class BuffAlone2070 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;  // not read further
  std::string buffdata;
};

// Buff 2073 while the holder stands still with a target.
class BuffAlone2072 : public BuffAloneBase {
 public:
  void ExcuteBuff(const BuffData& data) override;
  engine::Vector3 oldpos;
};

// The holder's target loses 100 HP while within 6.
class BuffAlone2083 : public BuffAloneBase {
 public:
  void ExcuteBuff(const BuffData& data) override;
};

// An extra slow while the hero has skill 1150010.
class BuffAlone2021 : public BuffAloneBase {
 public:
  void ExcuteEffectsMotify() override;
};

// A one-time HP change by the current room's map value: the hero loses,
// any other holder gains.
class BuffAlone3004 : public BuffAloneBase {
 public:
  void OnStart() override;
  void CreateBuff();
  // The value of the first map attribute string of that chapter's level
  // ("%" names divide by 100); false when the level has none.
  static bool MapValue(int32_t chapter, int32_t level, float& value);
  // The value of the run's current room.
  static bool CurrentMapValue(float& value);
  float offset = 0;
  float baseDamage = 0;
  int32_t resetCount = 0;
};

// The hero loses HP once by the current room's map value.
class BuffAlone3005 : public BuffAloneBase {
 public:
  void InitEffects() override;
  float offset = 0;
};
