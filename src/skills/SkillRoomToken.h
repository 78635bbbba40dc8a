// The room-change subscription of one skill or buff: it subscribes to the
// running mode once and lets go when uninstalled or dropped with its holder.
#pragma once

#include <cstdint>
#include <functional>

#include "battle/ReleaseModeManager.h"

class SkillRoomToken {
 public:
  SkillRoomToken() = default;
  SkillRoomToken(const SkillRoomToken&) = delete;
  SkillRoomToken& operator=(const SkillRoomToken&) = delete;
  ~SkillRoomToken() { Unsubscribe(); }

  // Nothing happens without a running mode or while already subscribed.
  void Subscribe(ReleaseModeManager::RoomEvent handler);
  void Subscribe(std::function<void()> handler);
  void Unsubscribe();
  bool Subscribed() const { return token_ != 0; }

 private:
  int32_t token_ = 0;
};
