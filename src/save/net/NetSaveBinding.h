// Plugs the protocol's save link into the real local save: the request head
// ids from LocalSave, a device id kept in the preferences, transaction ids
// and bag steps from the save's parts, and the queue files through the save
// codec (JSON, AES, Base64, atomic replace) in the save folder.
#pragma once

#include <functional>

namespace GameProtocol {
class CRespItemPacket;
}  // namespace GameProtocol

namespace Zek::Net {

class NetSaveBinding {
 public:
  // The preference that holds the device id once one was made.
  static constexpr const char* kDeviceIdKey = "NetSaveBinding_DeviceID";

  // Replaces the link's hooks with the ones below (the game's install list);
  // NetSaveLink::Reset goes back to the plain defaults. Each hook serves the
  // save model of the moment: without one the ids are the defaults' and the
  // bag steps report what they could not add.
  static void Install();

  // Appends an accepted item reply to the bag (LocalSaveParts::SetEquips);
  // without a bag it reports the items it could not add, so none vanish
  // silently.
  static std::function<void(const GameProtocol::CRespItemPacket&)>& AppendReplyToBag();
};

}  // namespace Zek::Net
