// Effects that answer the owner's critical hits with bullets on the ground:
// fire stones dropped on random enemies in view, and mines laid on a free
// cell beside the struck enemy (plain and fire), swept away at the next room
// or the end of a survivor wave.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "entities/HitStruct.h"
#include "framework/actions/ActionBasic.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "skills/SkillRoomToken.h"
#include "skills/effects/SkillAloneBase.h"

class BulletBase;
class EntityBase;

// A critical hit drops "FireBallAddStone" + 1 fire stones (bullet 1165) on
// random enemies in view, then rests `attack_cd` seconds.
class SkillAlone1165 : public SkillAloneBase {
 public:
  // Stops its timer and pending stones even when dropped without an
  // uninstall.
  ~SkillAlone1165() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  int64_t clockindex = 0;
  float updateTime = 0.1f;
  float attack_cd = 6;
  float curTime = 0;
  bool isInCD = false;
  float hitratio = 2;

 private:
  void Tick();
  void OnCrit(EntityBase* hit, const HitStruct& data);
  void Stone(engine::Vector3 pos);
  // The first enemy of a fresh query, or none.
  bool FirstTarget(engine::Vector3& pos);
  std::vector<EntityBase*> Targets(int32_t count);
  void StopQueues();

  bool hooked_ = false;
  // One queue per trigger with deferred stones; each ends after its last.
  std::vector<std::unique_ptr<ActionBasic>> queues_;
};

// A critical hit lays one mine (bullet `mineId`) on a free cell within 3
// cells of the struck enemy, at most one a second.
class SkillAloneMineBase : public SkillAloneBase {
 public:
  ~SkillAloneMineBase() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  // Every mine still lying is ended through its own death.
  void Sweep();

  int64_t clockindex = 0;
  float updateTime = 1;
  bool isInCD = false;
  std::vector<engine::Ref<BulletBase>> BulletList;
  float hitratio = 1;

  // Where a mine goes for a target at `target`: a random free cell near it,
  // kept inside the room.
  static engine::Vector3 MinePlace(engine::Vector3 target);

 protected:
  virtual bool Accepts(const HitStruct& data) const = 0;
  virtual void Prepare(BulletBase* mine) = 0;
  virtual const char* ClockName() const = 0;
  virtual bool SkipsDying() const = 0;
  int32_t mineId = 1167;
  float mineRadius = 3;

 private:
  void OnCrit(EntityBase* hit, const HitStruct& data);
  bool hooked_ = false;
  SkillRoomToken room_;
};

class SkillAlone1167 : public SkillAloneMineBase {
 public:
  SkillAlone1167() {
    mineId = 1167;
    mineRadius = 3;
  }

 protected:
  bool Accepts(const HitStruct&) const override { return true; }
  void Prepare(BulletBase*) override {}
  const char* ClockName() const override { return "SkillAlone1016"; }
  bool SkipsDying() const override { return true; }
};

// The fire mine: always critical, and laid only by hits of other bullets.
class SkillAlone1171 : public SkillAloneMineBase {
 public:
  SkillAlone1171() {
    mineId = 1171;
    mineRadius = 3.5f;
  }

 protected:
  bool Accepts(const HitStruct& data) const override;
  void Prepare(BulletBase* mine) override;
  const char* ClockName() const override { return "SkillAlone1171"; }
  bool SkipsDying() const override { return false; }
};
