/*
 * Puts u16 counts before texts and lists, and marks the writer failed when a size is over 65535.
 */
#include "save/protocol/CustomBinaryWriter.h"

#include <string>

#include "platform/core/Log.h"

namespace GameProtocol {

void CustomBinaryWriter::Write(std::string_view text) {
  if (text.size() > 0xFFFF) {
    engine::Log::Error("CustomBinaryWriter: a text of " + std::to_string(text.size()) +
                       " bytes does not fit its u16 count; the packet is refused");
    MarkFailed();
    return;
  }
  WriteUInt16(static_cast<uint16_t>(text.size()));
  WriteBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void CustomBinaryWriter::WriteCount(std::size_t count) {
  if (count > 0xFFFF) {
    engine::Log::Error("CustomBinaryWriter: a list of " + std::to_string(count) +
                       " records does not fit its u16 count; the packet is refused");
    MarkFailed();
    // The zero takes the count's place in the body; it is the failure mark that makes FramePacket
    // return an empty packet. Callers must leave out the records themselves, as StreamWriter does.
    WriteUInt16(0);
    return;
  }
  WriteUInt16(static_cast<uint16_t>(count));
}

}  // namespace GameProtocol
