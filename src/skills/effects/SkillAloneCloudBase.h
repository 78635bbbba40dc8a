// SkillAloneCloudBase: the skill effects that leave a cloud where one of the
// owner's kills fell. Each kill takes the cloud object "Game/SkillPrefab/" +
// the class name from the effect pool, places it on the corpse and starts it
// with the skill row's arguments; a cloud ends when its life time is over or
// when the run moves to the next room, and goes back to the pool.
// SkillAlone1003's cloud strikes the nearest enemy with lightning, the
// cloud of its alias SkillAlone1012 carries the rotating fire beam, and that
// of SkillAlone1022 slows the enemies that touch it.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "skills/SkillRoomToken.h"
#include "skills/effects/SkillAloneBase.h"

class EntityBase;
class SkillCreateBase;

class SkillAloneCloudBase : public SkillAloneBase {
 public:
  ~SkillAloneCloudBase() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  void DeadAction(EntityBase* dead);
  // The cloud component of a fresh cloud object, or null (the object goes
  // back to the pool) when the template has none.
  SkillCreateBase* GetCloud();
  void CloudTimeOver(SkillCreateBase* cloud);
  void OnGotoNextRoom();

  // Weak handles: a cloud object may be destroyed with its scene first.
  std::vector<engine::Ref<SkillCreateBase>> mClouds;

 private:
  bool hooked_ = false;
  SkillRoomToken room_;
};

class SkillAlone1003 : public SkillAloneCloudBase {};
class SkillAlone1012 : public SkillAlone1003 {};
class SkillAlone1022 : public SkillAlone1003 {};
