// The emoji bubble above a room-event object: grows in when the hero comes
// near and shrinks away when he leaves, by playing one clip forward or
// backward; its text is cleared each time.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace engine {
class LegacyAnimation;
class TextMesh;
}  // namespace engine

class GoodsEventEmojiCtrl : public engine::Component {
 public:
  static constexpr std::string_view EventEmojiNear = "EventEmojiNear";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Near();
  void Far();

  // Plays `clip` of `animation` from its start (speed 1) or from its end
  // (speed -1); nothing without the animation or the clip.
  static void PlayDirected(engine::LegacyAnimation* animation, std::string_view clip, float speed);

  engine::TextMesh* text = nullptr;
  engine::LegacyAnimation* ani = nullptr;

 private:
  void ClearText();
};
