// The first reason the content could not make a room: the layout of a room
// could not be read (the first room's stands in), nor even the first room's,
// or the chapter lists no rooms. The game goes on with its fallback room; a
// headless run stops on it with the cause instead of walking rooms that the
// content does not hold (and clearing a chapter it never fought).
#pragma once

#include <string>

class RoomContentFault {
 public:
  // Keeps `cause` when no fault is noted yet (the first one explains the rest).
  static void Note(const std::string& cause);
  // The first noted cause, or empty.
  static const std::string& First();
  // Forgets it (an engine reset does this).
  static void Reset();
};
