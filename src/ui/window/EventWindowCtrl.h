// The room-event object in the least form the rooms need: entering it asks
// its emoji bubble to come near, opens its window and plays its miss
// animation forward; enabling it plays that animation backward from its end.
// Each event names its own miss animation.
#pragma once

#include <string>

#include "maps/GoodsEventEmojiCtrl.h"
#include "platform/core/Component.h"

namespace engine {
class LegacyAnimation;
}

class EventWindowCtrl : public engine::Component {
 public:
  // The animation the object plays when it shows up and when it is entered.
  virtual std::string MissAction() const { return {}; }

  void OnEnable() override { GoodsEventEmojiCtrl::PlayDirected(ani, MissAction(), -1); }
  // The hero entered the event.
  void OnHeroEnter() {
    if (emoji != nullptr) emoji->Near();
    OpenWindow();
    GoodsEventEmojiCtrl::PlayDirected(ani, MissAction(), 1);
  }

  GoodsEventEmojiCtrl* emoji = nullptr;
  engine::LegacyAnimation* ani = nullptr;

 protected:
  // Opens the event's own window; the window system fills it per event.
  virtual void OpenWindow() {}
};
