// The messages of the event hub that skills, buffs and entity data send;
// each event name is the class name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/events/EventMessage.h"

class EntityBase;
class BulletBase;

namespace GameEvents::Msgs {

// The element types are the skills subsystem's; carried here as their number.
using EElementType = int32_t;

#define GAME_EVENT_NAME(cls)                           \
  static constexpr std::string_view kEventName = #cls; \
  std::string_view EventName() const override { return kEventName; }

class MSGOnAfterAddElement : public EventMessage {
 public:
  GAME_EVENT_NAME(MSGOnAfterAddElement)
  EElementType Type = 0;
};

class MSGOnAfterAddEncircleBall : public EventMessage {
 public:
  GAME_EVENT_NAME(MSGOnAfterAddEncircleBall)
  EElementType Type = 0;
  std::string addBallString;
};

// Handlers may change the fields before the ball's attack is set up.
class MSGOnBeforeSetEncircleBallInfo : public EventMessage {
 public:
  GAME_EVENT_NAME(MSGOnBeforeSetEncircleBallInfo)
  EElementType type = 0;
  BulletBase* bullet = nullptr;
  float bulletCritDamage = 0;
  float hitratio = 0;
};

class MSGOnEntityAttributeChange : public EventMessage {
 public:
  GAME_EVENT_NAME(MSGOnEntityAttributeChange)
  EntityBase* entity = nullptr;
};

class MSGOnBefore1000168 : public EventMessage {
 public:
  GAME_EVENT_NAME(MSGOnBefore1000168)
  float damageMul = 0;
};

class MSGOnTest : public EventMessage {
 public:
  GAME_EVENT_NAME(MSGOnTest)
  bool testMode = false;
};

#undef GAME_EVENT_NAME

}  // namespace GameEvents::Msgs
