// The build modifiers: effects that, while installed, add to one counter or
// value of the owner's entity data (pass-through, piercing, bullet lines,
// splash, bullet growth and speed, flying over stones and water, vampirism,
// front shield) and take exactly that back at uninstall, or swap the owner's
// weapon for good.
#pragma once

#include <cstdint>

#include "skills/effects/SkillAloneBase.h"

// A modifier that moves one counter of the owner's entity data by +1 at
// install and -1 at uninstall.
class SkillAloneCounterBase : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 protected:
  virtual void Modify(int32_t sign) = 0;

 private:
  bool applied_ = false;
};

// Hit points turned into attack: the ratio grows by effect argument 0.
class SkillAlone1006 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float ratio = 0;

 private:
  bool applied_ = false;
};

// Flies over stones.
class SkillAlone1007 : public SkillAloneCounterBase {
 protected:
  void Modify(int32_t sign) override;
};

// Flies over water.
class SkillAlone1008 : public SkillAloneCounterBase {
 protected:
  void Modify(int32_t sign) override;
};

// The bullets' pass-through count grows by one.
class SkillAlone1009 : public SkillAloneCounterBase {
 protected:
  void Modify(int32_t sign) override;
};

// Kill vampirism: the percent part of KillVampire% grows by effect
// argument 0 (1/10000).
class SkillAlone1010 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t value = 0;

 private:
  bool applied_ = false;
};

// Hit vampirism: the percent part of HitVampire% grows by effect argument 0.
class SkillAlone1011 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int64_t value = 0;

 private:
  bool applied_ = false;
};

// Effects that are only their row's attributes and created effect.
class SkillAlone1018 : public SkillAloneBase {};
class SkillAlone1019 : public SkillAloneBase {};
class SkillAlone1049 : public SkillAloneBase {};
class SkillAlone1068 : public SkillAloneBase {};

// Swaps the owner's weapon for `weaponId` at install; the weapon stays after
// the uninstall. A weapon id with no row is reported and the owner keeps the
// weapon it holds.
class SkillAloneWeaponSwapBase : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  virtual int32_t WeaponId() const = 0;
};
class SkillAlone1020 : public SkillAloneWeaponSwapBase {
 public:
  int32_t WeaponId() const override { return 8004; }
};
class SkillAlone1024 : public SkillAloneWeaponSwapBase {
 public:
  int32_t WeaponId() const override { return 8001; }
};
class SkillAlone1025 : public SkillAloneWeaponSwapBase {
 public:
  int32_t WeaponId() const override { return 8002; }
};
class SkillAlone1026 : public SkillAloneWeaponSwapBase {
 public:
  int32_t WeaponId() const override { return 8003; }
};

// Bullets pierce enemies, each further enemy taking `ratio` of the damage:
// 0.25 when the skill row (or the install) gives exactly one argument, else 1.
class SkillAlone1021 : public SkillAloneBase {
 public:
  void OnInstall(const SkillArgs& args) override;
  void OnInstall() override;
  void OnUninstall() override;
  float ratio = 1;

 private:
  void Apply();
  bool applied_ = false;
};

// A second hit made by each hit: skill argument 0 is its percent.
class SkillAlone1028 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float percent = 0;

 private:
  bool applied_ = false;
};

// Bullets slow to 0.7 of their speed within 20 of the shooter (assigned, not
// added: the uninstall sets ratio 1 and range 0).
class SkillAlone1031 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  bool applied_ = false;
};

// One more bullet line.
class SkillAlone1040 : public SkillAloneCounterBase {
 protected:
  void Modify(int32_t sign) override;
};

// Bullets splash.
class SkillAlone1041 : public SkillAloneCounterBase {
 protected:
  void Modify(int32_t sign) override;
};

// One more turntable.
class SkillAlone1054 : public SkillAloneCounterBase {
 protected:
  void Modify(int32_t sign) override;
};

// Bullets grow.
class SkillAlone1058 : public SkillAloneCounterBase {
 protected:
  void Modify(int32_t sign) override;
};

// Bullets speed up after a hit: effect arguments 0 (ratio) and 1 (seconds).
class SkillAlone1059 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float speed = 0;
  float seconds = 0;

 private:
  bool applied_ = false;
};

// Hits only demons.
class SkillAlone1061 : public SkillAloneCounterBase {
 protected:
  void Modify(int32_t sign) override;
};

// A shield before the owner.
class SkillAlone1063 : public SkillAloneCounterBase {
 protected:
  void Modify(int32_t sign) override;
};
