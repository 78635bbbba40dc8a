// The older floating HP-change text: one text part that drifts for 14 frames
// and follows its entity, animated over its life by three curves of its hit
// type (height, scale, opacity), and returned to the effect pool when its
// time is up. The battle shows its numbers through HpChangerMono; this one
// shows a number only when something initialises it.
#pragma once

#include <map>

#include "entities/HitStruct.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;

namespace engine {
class AnimationCurve;
class CanvasGroup;
class Text;
class Transform;
}  // namespace engine

class HPChanger : public engine::Component {
 public:
  void Awake() override;
  // Each frame after the frame's other work.
  void LateUpdate() override;

  // Starts one number of `hit` over `entity`.
  void Init(EntityBase* entity, const HitStruct& hit);
  void Despawn();

  // Seconds a number lives, by hit type.
  static const std::map<HitType, float> mTimes;

  engine::Transform* mTransform = nullptr;
  engine::Ref<EntityBase> m_Entity;
  engine::Vector3 entitypos;
  engine::Vector3 entitybodypos;
  engine::Text* text = nullptr;
  float OffsetX = 0, OffsetY = 0;
  engine::Vector3 MovePer, MoveAll;
  int CurrentMoveCount = 0;
  int FontSize = 0;
  float CritFontScale = 2;
  float HeadShotFontScale = 1.5f;
  float starttime = 0;
  engine::CanvasGroup* mCanvasGroup = nullptr;
  HitType mHitType = HitType::Normal;
  const engine::AnimationCurve* curve_pos = nullptr;
  const engine::AnimationCurve* curve_scale = nullptr;
  const engine::AnimationCurve* curve_alpha = nullptr;
  engine::Vector3 screens;
  float percent = 0;

 private:
  bool running_ = false;
};
