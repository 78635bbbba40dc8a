/*
 * Holds one cause text for the process: the first non-empty one noted stays until Reset.
 */
#include "maps/RoomContentFault.h"

#include "platform/core/ResetRegistry.h"

namespace {

std::string& Stored() {
  // Built on first use, so it is ready even during static initialization.
  static std::string cause;
  return cause;
}

const engine::ResetRegistry::Entry kRoomContentFaultReset("maps.RoomContentFault", &RoomContentFault::Reset);

}  // namespace

void RoomContentFault::Note(const std::string& cause) {
  if (Stored().empty()) Stored() = cause;
}

const std::string& RoomContentFault::First() { return Stored(); }

void RoomContentFault::Reset() { Stored().clear(); }
