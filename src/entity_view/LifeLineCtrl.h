// LifeLineCtrl: a scrolling beam between a source and a target entity while
// a life-draining buff links them. It ends itself (calling its buff's
// routine once) when either end is missing or dead.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class LineRenderer;
}
class EntityBase;

class LifeLineCtrl : public engine::Component {
 public:
  // One texture repeat per this many units; repeats scrolled per second.
  static constexpr float kUnitsPerRepeat = 3;
  static constexpr float kScrollSpeed = 8;

  void UpdateEntity(EntityBase* source, EntityBase* target);
  // Stops drawing and goes back to the effect pool.
  void Cache();

  engine::Ref<engine::GameObject> mStartObj, mEndObj;
  engine::Ref<engine::LineRenderer> line;
  float textureLengthScale = 3;
  float textureScrollSpeed = 8;
  engine::Ref<EntityBase> m_Entity;
  engine::Ref<EntityBase> entity;
  std::function<void()> mCacheEvent;
  bool bStart = false;

 protected:
  void Awake() override;
  void Update() override;
};
