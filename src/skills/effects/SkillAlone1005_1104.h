// Shields and room entries: count shields kept, or reset to one at each room
// or boss room, value shields refilled at each room or when the angel's
// window closes, a bonus that lasts a while after each room entry, and buffs
// laid at each new room.
#pragma once

#include <cstdint>
#include <string>

#include "framework/clocks/SequencePool.h"
#include "skills/SkillRoomToken.h"
#include "skills/effects/SkillAloneBase.h"
#include "skills/effects/SkillAloneShieldBases.h"
#include "tables/queries/GoodsData.h"

// The count shield only.
class SkillAlone1005 : public SkillAloneShieldCountBase {};

// The count shield, reset to one at each room entry.
class SkillAlone1038 : public SkillAloneShieldCountBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  SkillRoomToken room_;
};

// The value shield, refilled at each room entry.
class SkillAlone1039 : public SkillAloneShieldValueBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  SkillRoomToken room_;
};

// The value shield, refilled when the angel's window closes.
class SkillAlone1050 : public SkillAloneShieldValueBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  void OnMissAngel() { ResetShieldHitValue(); }
};

// The count shield, reset to one on entering a boss room.
class SkillAlone1051 : public SkillAloneShieldCountBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  void OnInBossRoom() { ResetShieldCount(); }
};

// An attribute bonus for `time` seconds after each room entry (one copy at
// most), and an optional buff at each entry.
class SkillAlone1084 : public SkillAloneBase {
 public:
  ~SkillAlone1084() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void OnGotoNextRoom();

  float time = 0;
  TableTool::GoodsData::GoodData data_add;
  TableTool::GoodsData::GoodData data_remove;
  bool bAddAttribute = false;
  Zek::Util::SequencePool mSeqPool;

 private:
  bool hooked_ = false;
  SkillRoomToken room_;
  void TakeBack();
};

// Buff 2071 from the owner's target at each room entry.
class SkillAlone1096 : public SkillAloneBase {
 public:
  static constexpr int32_t kBuff = 2071;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  SkillRoomToken room_;
};

// At each room entry, +10 % attack value once for each of four listed skills
// the owner holds. The once-only flags belong to the process, as the bonus
// does to the hero that keeps it.
class SkillAlone1099 : public SkillAloneBase {
 public:
  static constexpr int32_t kListed[4] = {1000156, 1000165, 1000172, 1000182};
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void OnGotoNextRoom();
  static inline bool granted[4] = {false, false, false, false};

 private:
  SkillRoomToken room_;
};

// Buff 2029 on the owner at each room entry.
class SkillAlone1104 : public SkillAloneBase {
 public:
  static constexpr int32_t kBuff = 2029;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  SkillRoomToken room_;
};
