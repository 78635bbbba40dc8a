// Feeds arbitrary bytes to the save-file decoder and record reader: the
// text cipher, the JSON reader and the filling of a fresh main record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/parts/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto record = SaveFiles::DeserializeObject(SaveFiles::DecodeText(bytes))) {
    LocalSave::SaveData save;
    save.FromJson(*record);
  }
  return 0;
}
