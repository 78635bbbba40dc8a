// The owner's answers to what happens to it: buffs at a dodge or a blow taken,
// a ring of bullets at a dodge, debuffs on the one that hit it, the last
// stand, and attribute bonuses switched on and off by its share of HP or by
// walking and standing, with the walking buff that stacks while it walks.
#pragma once

#include <cstdint>
#include <string>

#include "framework/clocks/SequencePool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/effects/SkillAloneBase.h"
#include "tables/queries/GoodsData.h"

class EntityBase;

// An attribute string applied once when its condition turns true and taken
// back once when it turns false again.
class SkillAloneAttrSwitch : public SkillAloneBase {
 public:
  // Parses the string into the bonus and its negated copy; false when it
  // does not parse.
  bool SetAttribute(const std::string& text);
  // Applies or takes back the bonus as the condition says, never twice in a row.
  void Switch(bool on);
  bool Added() const { return bAdded; }

  std::string addatt;
  TableTool::GoodsData::GoodData data_add;
  TableTool::GoodsData::GoodData data_remove;

 protected:
  bool bAdded = false;
  bool bInit = false;
};

// A dodge gives the owner the buff (strict id).
class SkillAlone1002 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t buffid = 0;

 private:
  bool hooked_ = false;
  void OnMiss();
};

// A dodge fires four bullets 3010 around the owner.
class SkillAlone1004 : public SkillAloneBase {
 public:
  static constexpr int32_t kBullet = 3010;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  void OnMiss();
};

// The one that hit the owner gets buff 1022 from it.
class SkillAlone1057 : public SkillAloneBase {
 public:
  static constexpr int32_t kBuff = 1022;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  void OnHitted(EntityBase* hitter, int64_t value);
};

// The one that hit the owner gets the debuff, without a source.
class SkillAlone1066 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t debuffid = 0;

 private:
  bool hooked_ = false;
  void OnHitted(EntityBase* hitter, int64_t value);
};

// Each blow taken sends eight bullets 3009 around the owner, each after a
// random wait of up to half a second.
class SkillAlone1052 : public SkillAloneBase {
 public:
  static constexpr int32_t kBullet = 3009;
  ~SkillAlone1052() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  Zek::Util::SequencePool action;
  void OnHitted(EntityBase* hitter, int64_t value);
};

// The owner's hit interval grows by the seconds; each blow shows a look for
// that long.
class SkillAlone1053 : public SkillAloneBase {
 public:
  static constexpr const char* kLook = "Game/SkillPrefab/SkillAlone1053";
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float time = 0;

 private:
  bool hooked_ = false;
  void OnHitted(EntityBase* hitter, int64_t value);
};

// A bonus while the owner's HP is below a share (argument 0 in percent).
class SkillAlone1081 : public SkillAloneAttrSwitch {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float hppercent = 0;

 private:
  void OnChangeHP(int64_t current, int64_t max, float share, int64_t change);
};

// A bonus while the owner's HP is above (direction >= 1) or below (< 0) a
// share; direction 0 never.
class SkillAlone1106 : public SkillAloneAttrSwitch {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  static bool Holds(int32_t type, float share, float hppercent);
  int32_t type = 0;
  float hppercent = 0;

 private:
  void OnChangeHP(int64_t current, int64_t max, float share, int64_t change);
};

// A bonus while enemies are left and the owner walks (direction >= 0) or
// stands (< 0).
class SkillAlone1107 : public SkillAloneAttrSwitch {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t type = 0;

 private:
  void MoveEvent(bool moving);
};

// The second and third blows that would have killed the owner give it
// buff 2079.
class SkillAlone1103 : public SkillAloneBase {
 public:
  static constexpr int32_t kBuff = 2079;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t index = 0;

 private:
  void OnHitTarget();
};

// The hit aura: each HP loss of the owner gives every enemy within range
// (skill argument 0) the aura's buff, and heals the owner once per enemy by
// the share of its max HP that its BeHittedAddHP names. Its look stays on
// the owner; each loss shows a pulse as wide as the range.
class SkillAlone1087 : public SkillAloneBase {
 public:
  static constexpr int32_t kLook = 3000019;
  static constexpr int32_t kPulseLook = 3000020;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t buffID = 0;
  float range = 0;
  engine::Ref<engine::GameObject> effect;
  engine::Ref<engine::GameObject> effect2;

 protected:
  virtual int32_t AuraBuff() const { return 2053; }

 private:
  void OnHitted();
  bool hooked_ = false;
};

// The hit aura with buff 2054.
class SkillAlone1088 : public SkillAlone1087 {
 protected:
  int32_t AuraBuff() const override { return 2054; }
};

// Any HP loss gives the owner the buff.
class SkillAlone1109 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t buffId = 0;

 private:
  bool bInit = false;
  void OnChangeHP(int64_t current, int64_t max, float share, int64_t change);
};

// A dodge gives the owner the buff (tolerant id).
class SkillAlone1110 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t buffId = 0;

 private:
  bool bInit = false;
  void OnMissDamge();
};

// While enemies are left, each cooldown of walking adds one stack of the
// buff up to the limit; stopping or starting restarts the count, and a
// cleared room takes the buff away.
class SkillAlone1112 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float timeCd = 0;
  int32_t BuffId = 0;
  int32_t countLimit = 0;
  float lastTime = 0;
  int32_t countAdd = 0;

 private:
  bool setted = false;
  void MoveEvent(bool moving);
  void KeepMovingEvent();
};
