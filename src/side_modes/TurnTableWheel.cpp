// The shared spin of the in-run wheels.
#include "side_modes/TurnTableWheel.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/data/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {
float TurnTableWheelNow() { return engine::Time::unscaledTime(); }

// One of the four diagonal offsets (±a, ±a, 0), picked uniformly.
engine::Vector3 TurnTableWheelShake(float a) {
  const int32_t pick = GameLogic::Random(0, 4);
  return {(pick & 1) != 0 ? a : -a, (pick & 2) != 0 ? a : -a, 0};
}
}  // namespace

void TurnTableWheel::Init() {
  // 2. Spin start.
  bStart = true;
  bDelayTurnEnd = false;
  speed = kFullSpeed;
  starttime = TurnTableWheelNow();
  const SpinShape shape = Shape();
  speedtime = GameLogic::Random(shape.fullMin, shape.fullMax);
  angle_ = 0;
  if (child != nullptr) child->SetLocalEulerAngles({0, 0, 0});
  offset = 5;
  rotateangle = 0;
}

float TurnTableWheel::GetMinAngle(float angle) {
  return std::min({std::fabs(angle), std::fabs(angle + 360), std::fabs(angle - 360)});
}

int32_t TurnTableWheel::NearestSlot(const std::vector<float>& angles) {
  int32_t best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < angles.size(); ++i) {
    const float d = GetMinAngle(angles[i]);
    if (best < 0 || d < bestDistance) {
      best = static_cast<int32_t>(i);
      bestDistance = d;
    }
  }
  return best;
}

void TurnTableWheel::Update() {
  // The queue steps here, not on the per-frame driver: the driver stands
  // still while the game is paused, and the wheel's window pauses it.
  if (queueStarted_) action.OnUpdate(0);
  // 1. The spin, then the report once the wheel has stood for 0.4 s.
  if (bStart) RotateAction();
  if (bDelayTurnEnd && TurnTableWheelNow() - turnendstarttime > turnendupdatetime) {
    bDelayTurnEnd = false;
    Report();
  }
}

void TurnTableWheel::RotateAction() {
  // 3. One rotation step.
  bool stopped = false;
  if (TurnTableWheelNow() - starttime < speedtime) {
    angle_ += speed;
  } else {
    const SpinShape shape = Shape();
    const float s = std::fabs(speed);
    const float f = s >= 3 ? shape.slowFast : (s >= 0.5f ? shape.slowMid : shape.slowLast);
    speed *= f;
    offset *= f;
    angle_ += speed;
    stopped = std::fabs(speed) < kStopSpeed;
  }
  angle_ = std::fmod(angle_, 360.0f);
  if (child != nullptr) child->SetLocalEulerAngles({0, 0, angle_});
  if (stopped) {
    bStart = false;
    bDelayTurnEnd = true;
    turnendstarttime = TurnTableWheelNow();
    CheckResult();
  }
  // One tick a 60 degrees turned, at most one a frame, the stopping frame too.
  rotateangle -= speed;
  if (rotateangle >= kTickAngle) {
    rotateangle -= kTickAngle;
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(kTickSound);
  }
  if (stopped) return;  // the stopping frame has no shake
  if (child != nullptr) child->SetLocalPosition(TurnTableWheelShake(offset));
  if (arrow != nullptr) arrow->SetLocalPosition(TurnTableWheelShake(offset * 0.5f));
}

void TurnTableWheel::CheckResult() {
  // 4.1 The pick.
  std::vector<float> angles;
  for (engine::Transform* slot : SlotTransforms()) {
    const float z = slot != nullptr ? slot->eulerAngles().z : 0;
    angles.push_back(std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f));
  }
  const int32_t won = NearestSlot(angles);
  if (won < 0) return;
  // 4.2 and 4.3: the reward, then the slot shows its tick.
  OnWin(won);
  ++playCount;
  // 4.4 Extra spins, reported only after the last.
  if (playCount <= ExtraSpins()) {
    bDelayTurnEnd = false;
    StartQueue();
    engine::Ref<TurnTableWheel> self(this);
    action.AddActionIgnoreWaitDelegate(kExtraSpinWait, [self] {
      if (TurnTableWheel* w = self.Get()) w->Init();
    });
  }
}

int32_t TurnTableWheel::ExtraSpins() {
  engine::GameObject* self = GameLogic::Self();
  EntityHero* hero = self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
  return hero != nullptr && hero->m_EntityData ? hero->m_EntityData->TurnTableCount : 0;
}

void TurnTableWheel::StartQueue() { queueStarted_ = true; }

void TurnTableWheel::StopQueue() {
  queueStarted_ = false;
  action.ActionClear();
}
