// The smallest buff behaviours: a sound at each (re)start or once at the
// start, amounts scaled by the command's first argument, the ice look on the
// holder's body, effects on the first two bullet nodes of the holder's body,
// a row whose amounts deal nothing, and the ids whose row alone decides.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/buffs/BuffAloneBase.h"

namespace engine {
class Transform;
}

// Battle sound 5000012 each time the buff's time starts again.
class BuffAlone1002 : public BuffAloneBase {
 public:
  void OnResetBuffTime() override;
};

// Every amount times the first argument of the command, when there is one.
class BuffAlone1006 : public BuffAloneBase {
 public:
  float OnValue(float amount) override;
};

// Battle sound 5000011 once at the start.
class BuffAlone1008 : public BuffAloneBase {
 public:
  void OnStart() override;
};
class BuffAlone1017 : public BuffAlone1008 {};

// The ice look on the holder's body while the buff lasts.
class BuffAlone1047 : public BuffAloneBase {
 public:
  void OnStart() override;
  void OnBuffUpdate(float delta) override;
  void OnRemove() override;
};

// Amounts that deal nothing; the rest of the row works.
class BuffAlone2076 : public BuffAloneBase {
 public:
  void ExcuteBuff(const BuffData& /*data*/) override {}
  void OnStart() override {}
  void OnRemove() override {}
};

class BuffAlone2087 : public BuffAloneBase {
 public:
  void OnStart() override {}
  void OnRemove() override {}
};

class BuffAlone2106 : public BuffAloneBase {};
class BuffAlone3039 : public BuffAloneBase {};

// The row's effect on the holder's first two bullet nodes, and nothing of
// the base's start.
class BuffAlone2110 : public BuffAloneBase {
 public:
  void InitEffects() override {}
  void OnStart() override;
  void OnRemove() override;

  engine::Ref<engine::GameObject> fxCache1;
  engine::Ref<engine::GameObject> fxCache2;

 private:
  void TryPlayFx();
  void ClearFx();
  engine::Ref<engine::GameObject> AttachFX(int32_t fxId, engine::Transform* node);
};
