// What the room-event windows share: the hero, the opening sound, the pause
// count, the language texts, and the angel's and demon's hand-over of their
// close to the run's room sequencer.
#pragma once

#include <cstdint>
#include <string>

#include "ui/window/WindowID.h"

class EntityHero;

struct EventRoomWindow {
  static constexpr int32_t kOpenSound = 1000004;

  static EntityHero* Hero();
  static void PlayOpenSound();
  // The opening sound and one pause count.
  static void OpenAndPause();
  static std::string Lang(const char* key);
  // Gives back the pause count and tells the room sequencer that window `id`
  // closed.
  static void CloseToRooms(WindowID id);
};
