// Numbered buffs around the holder: 6001 strikes every entity in its radius
// with thunder (no jump cap, the row's own look on each), 6002 and 6004 hand
// a second buff to the other side around the holder on every firing.
#pragma once

#include "skills/buffs/BuffAloneBase.h"

class BuffAlone6001 : public BuffAloneBase {
 public:
  void Excute_Thunder() override;
};

// The pulses read their row in OnStart, which the base runs after the
// first effects: the start pulse reads it first itself, so it reaches the
// entities around the holder rather than none.
class BuffAlone6002 : public BuffAloneBase {
 public:
  void OnStart() override;
  // Replaces every first and periodic amount with the pulse.
  void ExcuteBuff(const BuffData& data) override;

  float range = 0;
  float odds = 0;  // read from the row, not used

 private:
  bool read_ = false;
};

class BuffAlone6004 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;

  float range = 0;
  float odds = 0;  // read from the row, not used
  float outRadius = 5;
  float inRadius = 3;

 private:
  bool read_ = false;
};
