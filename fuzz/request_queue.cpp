// Feeds arbitrary bytes to the reader of the unsent-request queue file: the
// save-file decoder, the queue's entry parser (with and without an owner
// required) and the stored fields of every request it rebuilds.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "save/SaveFiles.h"
#include "save/net/NetCacheOne.h"
#include "save/net/NetCaches.h"
#include "save/protocol/CProtocolBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = SaveFiles::DecodeText(std::string_view(reinterpret_cast<const char*>(data), size));
  for (bool requireOwner : {false, true}) {
    for (const auto& entry : Zek::Net::NetCaches::ParseEntries(text, "player-1", requireOwner)) {
      nlohmann::ordered_json fields = nlohmann::ordered_json::object();
      if (entry->data) entry->data->ToJson(fields);
      (void)fields.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
  }
  return 0;
}
