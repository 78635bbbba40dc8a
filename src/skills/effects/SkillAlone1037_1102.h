// Strikes added to the owner's own fire: volleys while it walks, a debuff
// on every live entity each second, a buff of its own on a timer, and buffs
// laid when it attacks a slowed, stunned or frail target or strikes one that
// is still mostly whole.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/clocks/SequencePool.h"
#include "skills/effects/SkillAloneBase.h"
#include "skills/effects/SkillAloneFrailty.h"

class EntityBase;

// Every `delaytime` seconds of walking, three bullets 1001 at the aim yaw and
// 45 degrees either side; standing keeps the remainder for the next walk.
class SkillAlone1037 : public SkillAloneBase {
 public:
  static constexpr int32_t kBullet = 1001;
  ~SkillAlone1037() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float delaytime = 0;
  float time = 0;
  int32_t index = 0;

 private:
  bool hooked_ = false;
  void OnUpdate(float dt);
};

// Every `delaytime` seconds the nearest enemy within `range` gets the
// debuff and a look at its feet.
class SkillAlone1065 : public SkillAloneBase {
 public:
  static constexpr const char* kLook = "Game/SkillPrefab/SkillAlone1065_Effect";
  ~SkillAlone1065() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float delaytime = 0;
  float range = 0;
  int32_t debuffid = 0;

 private:
  int32_t mTime = 0;  // the repeat's index, 0 when none
  void Strike();
};

// Every frame, every entity within `range` of the owner gets the debuff.
class SkillAlone1067 : public SkillAloneBase {
 public:
  ~SkillAlone1067() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float range = 0;
  int32_t debuffid = 0;

 private:
  bool hooked_ = false;
  void OnUpdate(float dt);
};

// Adds a weighted meteorite to the owner's attacks; the entry outlives the
// effect.
class SkillAlone1070 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  int32_t bulletid = 0;
  int32_t createweight = 0;
  float hitratio = 0;
};

// Every `delaytime` seconds a bullet 3012 two units from the owner at a
// random angle, flying a random way.
class SkillAlone1071 : public SkillAloneBase {
 public:
  static constexpr int32_t kBullet = 3012;
  ~SkillAlone1071() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float delaytime = 0;
  float hitratio = 0;

 private:
  Zek::Util::SequencePool seq_;
};

// A 45-degree light hit drops a bullet 3013 on the entity struck, never
// hitting that one.
class SkillAlone1072 : public SkillAloneBase {
 public:
  static constexpr int32_t kBullet = 3013;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float hitratio = 0;

 private:
  bool hooked_ = false;
  void OnLight45(EntityBase* hit);
};

// Each attack sends two bullets 3014 from either side of the owner.
class SkillAlone1046 : public SkillAloneBase {
 public:
  static constexpr int32_t kBullet = 3014;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float angle = 0;

 private:
  void OnAttack();
};

// Each attack with a target sends two curving bullets 3006 from the owner's
// left-hand bullet node, turned far to either side of its facing (by the
// same random 160 to 179 degrees), each bending back toward the target.
class SkillAlone1074 : public SkillAloneBase {
 public:
  static constexpr int32_t kBullet = 3006;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  void OnAttack();
};

// By chance at each attack, a bullet 1119 aimed at the owner's target.
class SkillAlone1086 : public SkillAloneBase {
 public:
  static constexpr int32_t kBullet = 1119;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float chance = 0;

 private:
  void OnAttack();
};

// Every second, the debuff on every entity of the live list.
class SkillAlone1079 : public SkillAloneBase {
 public:
  ~SkillAlone1079() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t debuffid = 0;

 private:
  Zek::Util::SequencePool seq_;
};

// Every `time` seconds, the buff on the owner.
class SkillAlone1082 : public SkillAloneBase {
 public:
  ~SkillAlone1082() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float time = 0;
  int32_t buffid = 0;
  Zek::Util::SequencePool mSeqPool;
};

// An attack on a slowed, stunned or frail target lays buff 2062 on it.
class SkillAlone1094 : public SkillAloneFrailty {
 public:
  static constexpr int32_t kBuff = 2062;
  void InFrailty() override;
};

// An attack on a target slower than its row lays buff 2074 on it.
class SkillAlone1098 : public SkillAloneBase {
 public:
  static constexpr int32_t kBuff = 2074;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  void OnAttack();
};

// Striking a target above 0.75 of its HP gives the owner buff 2078.
class SkillAlone1102 : public SkillAloneBase {
 public:
  static constexpr int32_t kBuff = 2078;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float index = 0;

 private:
  void OnHitTarget();
};
