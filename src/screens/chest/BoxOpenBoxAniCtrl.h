// BoxOpenBoxAniCtrl: the chest that shakes, opens and bursts on the chest
// windows: plays its animator states named for the chest type, swaps its
// lower image for the type and switches its open, opening and burst
// effects.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
}  // namespace engine

class BoxOpenBoxAniCtrl : public engine::Component {
 public:
  enum class BoxState : int32_t { BoxOpenOpen = 101, BoxOpenStand = 102, BoxOpenShow = 103 };
  static constexpr int32_t kLarge = 1023;
  static constexpr int32_t kNormal = 1026;
  static constexpr float kBurstSeconds = 0.2f;

  // "BoxOpenShow_eLarge" and the like: the state's name, an underscore and
  // the chest's suffix (empty for a type that is neither chest).
  static std::string StateName(BoxState state, int32_t type);

  // Finds "Image_Down", "effect_open", "boxshowing", "boxshowone",
  // "child_box", "child_box2d" and the animator, and records the positions.
  void Awake() override;
  void Init();
  void Play(BoxState state, int32_t type);
  void Play(const std::string& name);
  void ShowOpenEffect(bool show);
  void ShowBoxOpeningEffect(bool show);
  void ShowBoxOneEffect(bool show);

  engine::Image* Image_Down = nullptr;
  engine::Animator* Ani_Box = nullptr;
  engine::GameObject* effect_open = nullptr;
  engine::GameObject* boxshowing = nullptr;
  engine::GameObject* boxshowone = nullptr;
  engine::RectTransform* child_box = nullptr;
  engine::RectTransform* child_box2d = nullptr;
  engine::Vector2 boxstartpos, child_boxpos, child_box2dpos;
  engine::RectTransform* mRectTransform = nullptr;
  // The state last asked of the animator (the chest's art may have none).
  std::string playedState;
};
