// The one-time hits of thunder and extra-damage skills: the thunder spreader
// and its hit, the thunder hit with a storm, the buff that calls the storm
// down on every second application, and the extra damage that depends on how
// much HP the source's target has left.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/MathTypes.h"
#include "skills/buffs/BuffAloneBase.h"

// Buff 2046 to the first few enemies around the holder.
class BuffAlone2045 : public BuffAloneBase {
 public:
  void OnStart() override;
  void ExcuteBuff(const BuffData& data) override;
  float range = 0;
  float odds = 0;  // read from the row, not used
  int32_t count = 3;
};

// The thunder hit: 1.2 times the source's attack base, plus its tag.
class BuffAlone2046 : public BuffAloneBase {
 public:
  void ExcuteFirstEffects() override;
  float attackPlus = 1.2f;
};

// A thunder hit and, with the source's storm tag, an explosion around the
// holder.
class BuffAlone3229 : public BuffAloneBase {
 public:
  void Excute_Thunder() override;
  void Explosion(engine::Vector3 pos, float radius);
  float attackPlus = 1;
};

// Every second application calls buff 3229 down on the holder.
class BuffAlone3300 : public BuffAloneBase {
 public:
  void OnResetBuffTime() override;
  int32_t exCount = 0;
  bool flag = true;  // not read
};

// Extra damage while the source's target has at least k of its HP.
class BuffAlone2043 : public BuffAloneBase {
 public:
  float getExtraDamage(float damage, const std::vector<float>& args) override;
};

// Extra damage while the source's target has at most k of its HP.
class BuffAlone2044 : public BuffAloneBase {
 public:
  float getExtraDamage(float damage, const std::vector<float>& args) override;
};

class BuffAlone2062 : public BuffAloneBase {
 public:
  float getExtraDamage(float damage, const std::vector<float>& args) override;
  void ExcuteBuff(const BuffData& data) override { BuffAloneBase::ExcuteBuff(data); }
};

// As 2062, and the holder is frail while it lasts.
class BuffAlone2095 : public BuffAloneBase {
 public:
  void OnStart() override;
  void OnRemove() override;
  void CreateEffect() override;
  float getExtraDamage(float damage, const std::vector<float>& args) override;
  void ExcuteBuff(const BuffData& data) override { BuffAloneBase::ExcuteBuff(data); }

 private:
  bool frailtyFound_ = false;  // the holder's frailty before this buff
  bool frailtySet_ = false;
};
