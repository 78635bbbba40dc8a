// Moves 1201, 1303, 1202 and 1203: holds in place. 1201 and 1303 do nothing
// until their AI, a timed end or a stun ends them; 1202 plays "Skill" and
// 1203 keeps sending "Call" until a fixed time from their construction.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1201 : public AIMoveBase {
 public:
  explicit AIMove1201(EntityBase* entity, const char* className = "AIMove1201") : AIMoveBase(entity, className) {}

 protected:
  void OnInitBase() override {}
};

class AIMove1303 : public AIMove1201 {
 public:
  explicit AIMove1303(EntityBase* entity) : AIMove1201(entity, "AIMove1303") {}
};

class AIMove1202 : public AIMoveBase {
 public:
  // `ms`: the hold in milliseconds, counted from construction.
  AIMove1202(EntityBase* entity, int32_t ms, const char* className = "AIMove1202");

  float t = 0;
  float DurationTime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};

class AIMove1203 : public AIMove1202 {
 public:
  AIMove1203(EntityBase* entity, int32_t ms) : AIMove1202(entity, ms, "AIMove1203") {}

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};
