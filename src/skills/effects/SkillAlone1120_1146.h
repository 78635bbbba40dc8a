// Effects that lay a buff when something happens to their owner - a new
// room, a critical hit, an attack, a warpath, an attack on a weakened
// target - or when they are taken away (a buff on every monster, a hurting
// area at the owner's feet).
#pragma once

#include <cstdint>
#include <vector>

#include "skills/SkillRoomToken.h"
#include "skills/effects/SkillAloneBase.h"
#include "skills/effects/SkillAloneFrailty.h"

class EntityBase;
namespace engine {
class GameObject;
}

// A room-change subscription shared by the room effects.
class SkillAloneRoomHook : public SkillAloneBase {
 protected:
  void SubscribeRoom();
  void UnsubscribeRoom();
  virtual void OnGotoNextRoom() {}

 private:
  SkillRoomToken room_;
};

// Buff `buffId` (the first argument) on the owner at every room change.
class SkillAlone1120 : public SkillAloneRoomHook {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override { UnsubscribeRoom(); }
  int32_t buffId = 0;

 protected:
  void OnGotoNextRoom() override;
};

// Buff 2110 on the owner at every room change, only when installed with
// installer arguments.
class SkillAlone1129 : public SkillAloneRoomHook {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall(const SkillArgs& args) override;
  void OnUninstall() override { UnsubscribeRoom(); }

 protected:
  void OnGotoNextRoom() override;
};

// Buff `buffId` on the hero and then each of its pets at every room change.
class SkillAlone1146 : public SkillAloneRoomHook {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override { UnsubscribeRoom(); }
  int32_t buffId = 3030;

 protected:
  void OnGotoNextRoom() override;
};

// Buff 2094 on the source of the owner's critical hit.
class SkillAlone1123 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void Crit(EntityBase* source, EntityBase* target);
  int32_t index = 0;
};

// Buff 2095 on the target of the owner's critical hit.
class SkillAlone1127 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void Crit(EntityBase* source, EntityBase* target);
  int32_t index = 0;
};

// Buff 2096 on the owner at its critical hit.
class SkillAlone1124 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void Crit(int64_t damage);
  int32_t index = 0;
};

// Buff 2106 on the owner at its warpath.
class SkillAlone1128 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void Warpath();
};

// Buff 2062 on the owner's target when it attacks a weakened one.
class SkillAlone1125 : public SkillAloneFrailty {
 public:
  void InFrailty() override;
};

// Buff 2102 on the owner when it attacks a weakened target.
class SkillAlone1126 : public SkillAloneFrailty {
 public:
  void InFrailty() override;
};

// By chance at an attack, at most once per `time` seconds of engine time:
// buff `buffId` on the owner and on the hero.
class SkillAlone1145 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void FireOnce();

  int32_t buffId = 0;
  float percent = 0.3f;
  float time = 10;
  float timer = 0;
};

// At its removal: buff `buffid` on every monster of the registry but bosses
// and character 3009.
class SkillAlone1121 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override { DeadAction(); }
  void DeadAction();

  int32_t buffid = 0;
  std::vector<float> args;
};

// At its removal: the hurting area bullet `bulletId` of radius `range` at
// the owner's feet.
class SkillAlone1122 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override { DeadAction(); }
  void DeadAction();
  engine::GameObject* CreateBullet(int32_t id);

  int32_t bulletId = 0;
  float range = 0;
};
