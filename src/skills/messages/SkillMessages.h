// The typed messages skills, buffs and skill projectiles exchange through
// the event hub, each under its class name. "Before" messages are parameter
// records listeners overwrite while the sender dispatches them, "after"
// messages report one projectile made, and the empty "marker" messages let a
// skill install as a single copy (a handler under the marker's name).
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/events/EventMessage.h"
#include "platform/core/MathTypes.h"

class EntityBase;

namespace GameEvents::Msgs {

#define SKILL_EVENT_NAME(cls)                          \
  static constexpr std::string_view kEventName = #cls; \
  std::string_view EventName() const override { return kEventName; }

// A keyed buff left its holder (removed by id or ended by time).
class MsgOnRemoveBuff : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnRemoveBuff)
  EntityBase* entity = nullptr;
  int32_t buffId = 0;
};

class MsgOnSkillBeforeFireBall : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillBeforeFireBall)
  int32_t bulletId = 0;
  int32_t bulletCount = 0;
  float scale = 0;
  float crit = 0;
  float damageMul = 0;
};

class MsgOnSkillAfterFireBall : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillAfterFireBall)
  engine::Vector3 bulletPosition;
};

class MsgOnSkillBeforeFireBallMagma : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillBeforeFireBallMagma)
  int32_t bulletId = 0;
  float scale = 0;
  float crit = 0;
};

class MsgOnSkillBeforeIceBall : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillBeforeIceBall)
  int32_t bulletCount = 0;
  float duration = 0;  // seconds
  float damageMul = 0;
};

class MsgOnSkillAfterIceBall : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillAfterIceBall)
  engine::Vector3 bulletPosition;
  float angle = 0;
};

class MsgOnSkillIceBallHitEnemy : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillIceBallHitEnemy)
  EntityBase* targetEntity = nullptr;
  bool isHitBossOrElite = false;
};

class MsgOnSkillBeforePoison : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillBeforePoison)
  int32_t bulletCount = 0;
  float scale = 0;
  float crit = 0;
  float damageMul = 0;
};

class MsgOnSkillAfterPoison : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillAfterPoison)
  engine::Vector3 bulletPosition;
  float angle = 0;  // yaw in degrees
};

class MsgOnSkillBeforePoisonArea : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillBeforePoisonArea)
  int32_t bulletId = 0;
  float scale = 0;
  float crit = 0;
};

class MsgOnSkillBeforeThunderBall : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillBeforeThunderBall)
  bool isSplitMode = false;
  float damageMul = 0;
  int32_t bulletCount = 0;
  bool isDamageAttenuate = false;
};

class MsgOnSkillBeforeThunderSplitBall : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillBeforeThunderSplitBall)
  float damageMul = 0;
  float damageAttenuate = 0;
};

class MsgOnSkillThunderBallBeforeHitEnemy : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillThunderBallBeforeHitEnemy)
  EntityBase* targetEntity = nullptr;
  float damageReduce = 0;
  int32_t hitCount = 0;
  float dizziness = 0;
  float dizzinessTime = 0;
  float dizzinessAttenuate = 0;
  int32_t id = 0;
};

class MsgOnSkillExtraNum : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillExtraNum)
  int32_t bulletCount = 0;
};

class MsgOnBeforeSimpleFire3Bomb : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnBeforeSimpleFire3Bomb)
  float radius = 0;
};

// Single-copy markers: never dispatched, only registered under.
class MsgOnSkillAlone2034 : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillAlone2034)
};
class MsgOnSkillAlone2038 : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillAlone2038)
};
class MsgOnSkillAlone2040 : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillAlone2040)
};
class MsgOnSkillAlone2042 : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillAlone2042)
};
class MsgOnSkillAlone2043 : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillAlone2043)
};
class MsgOnSkillAlone2044 : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillAlone2044)
};
class MsgOnSkillAlone2045 : public EventMessage {
 public:
  SKILL_EVENT_NAME(MsgOnSkillAlone2045)
};

#undef SKILL_EVENT_NAME

}  // namespace GameEvents::Msgs
