// Feeds arbitrary bytes to the reader of the equipment bag file: the
// save-file decoder and JSON reader, the filling of a fresh bag, and the
// bag written back out and read again, which must give the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "save/LocalSaveParts.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"

namespace {
// A part's record as the save codec writes it.
template <class Part>
nlohmann::ordered_json AsJson(const Part& part) {
  nlohmann::ordered_json out;
  part.ToJson(out);
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static LocalSaveParts parts;  // the save model the bag's items reach
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto record = SaveFiles::DeserializeObject(SaveFiles::DecodeText(bytes));
  if (!record) return 0;
  LocalSaveParts::EquipData bag;
  bag.FromJson(*record);
  const std::string once = SaveFiles::SerializeObject(AsJson(bag));
  LocalSaveParts::EquipData again;
  again.FromJson(*SaveFiles::DeserializeObject(once));
  if (SaveFiles::SerializeObject(AsJson(again)) != once) std::abort();
  return 0;
}
