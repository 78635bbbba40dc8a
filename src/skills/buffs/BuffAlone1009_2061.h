// Area buff spreaders: on each firing of its row's effects the holder hands
// a buff, or an attribute change, to the entities around it (every one, those
// carrying certain marks, one at random), or shoots a bullet at the nearest
// enemy. One start-up burst (2056) gives its buff once. What they send lives
// on in its own buffs; none of them keeps anything to undo.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "skills/buffs/BuffAloneBase.h"

class EntityBase;

// Sends one buff to every other-side entity within Args[0] of the holder.
class BuffAlone1009 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
};
class BuffAlone1011 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
};
class BuffAlone1013 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
};
class BuffAlone1039 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
};
class BuffAlone2013 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
};

// Sends its buff to the other-side entities that carry one of some marks.
class BuffAlone2015 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
};
class BuffAlone2017 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
};

// Within 25: buff 2055 to enemies hurt often enough by buff 2019 or 2020;
// both set the run's freeze counter at the start.
class BuffAlone2041 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
};
class BuffAlone2042 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
};

// Within 25: more monster experience on every firing, never taken back.
class BuffAlone2032 : public BuffAloneBase {
 public:
  void ExcuteBuff(const BuffData& data) override;
};
class BuffAlone2038 : public BuffAloneBase {
 public:
  void ExcuteBuff(const BuffData& data) override;
};

// Buff 2048 to one other-side entity, drawn by chance.
class BuffAlone2047 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
  float odds = 0;
};

// Once at the start: buff 2057 to the holder and its side around it.
class BuffAlone2056 : public BuffAloneBase {
 public:
  void OnStart() override;
};

// Buff Args[2] to the holder's side around it, then to the holder.
class BuffAlone2061 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
};

// Bullet 3002 at the nearest findable enemy within Args[0].
class BuffAlone1015 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
};
