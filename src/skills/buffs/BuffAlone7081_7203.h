// Numbered buffs of kills, tag bonuses, shields and heals: 7081 and 7100
// listen to the holder's kills, 7103 to 7106 add an attack bonus scaled by a
// skill tag of the holder, 7202 adds a shield and 7203 a heal, both by the
// holder's maximum HP.
#pragma once

#include <string>

#include "skills/buffs/BuffAloneBase.h"

class EntityBase;

// Each kill by the holder lays the buffs named by the command's arguments on
// the holder and lengthens this buff by 0.5 s.
class BuffAlone7081 : public BuffAloneBase {
 public:
  void OnStart() override;
  void OnRemove() override;

 private:
  void OnKill(EntityBase* killed);
};

// Each kill by the holder gives the hero pet energy; the row deals nothing.
class BuffAlone7100 : public BuffAloneBase {
 public:
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& /*data*/) override {}

 private:
  void OnKill(EntityBase* killed);
};

// The tag bonus: the holder's tag percent x 100 (rounded half to even),
// less an offset, as a percent attribute taken back with the row's own.
class BuffAloneTagBonus : public BuffAloneBase {
 public:
  BuffAloneTagBonus(std::string tag, int32_t offset, std::string prefix)
      : tag_(std::move(tag)), offset_(offset), prefix_(std::move(prefix)) {}
  void ExcuteEffectsMotify() override;

 private:
  std::string tag_;
  int32_t offset_;
  std::string prefix_;
};

class BuffAlone7103 : public BuffAloneTagBonus {
 public:
  BuffAlone7103() : BuffAloneTagBonus("EntryAttackSpeedBoost", 5, "AttackSpeed% + ") {}
};
class BuffAlone7104 : public BuffAloneTagBonus {
 public:
  BuffAlone7104() : BuffAloneTagBonus("EntryAttackBoost", 5, "AttackValue% + ") {}
};
class BuffAlone7105 : public BuffAloneTagBonus {
 public:
  BuffAlone7105() : BuffAloneTagBonus("MissMasterAttack", 0, "AttackValue% + ") {}
};
class BuffAlone7106 : public BuffAloneTagBonus {
 public:
  BuffAlone7106() : BuffAloneTagBonus("RebornAttack", 10, "AttackValue% + ") {}
};

// A shield of the holder's tag "SkillCard5ShieldAdd" percent of its maximum
// HP, added at the start and kept after the buff.
class BuffAlone7202 : public BuffAloneBase {
 public:
  void OnStart() override;
  float shildPercent = 0;
};

// Replaces the first effects with one heal of (|first value| + the source's
// tag "SkillCard6HPRecover" percent) x the holder's maximum HP.
class BuffAlone7203 : public BuffAloneBase {
 public:
  void ExcuteFirstEffects() override;
};
