// Feeds outside bytes to the table reader as the file of a table with one
// column of every kind, then reads every row back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"
#include "tables/TableSource.h"
#include "tables/generated/Test_AttrValueModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = [] {
    engine::Log::SetConsole(false);
    return true;
  }();
  (void)once;
  const std::vector<uint8_t> bytes(data, data + size);
  TableTool::TableSource::Get().Load = [&bytes](const std::string&) -> std::optional<std::vector<uint8_t>> {
    return bytes;
  };
  TableTool::Test_AttrValueModel model;
  size_t cells = 0;
  for (const auto& row : model.GetAllBeans()) {
    cells += row->TypeId.size() + row->Testarraystring.size() + row->Testarraybool.size();
    if (model.GetBeanById(row->TypeId) == nullptr) __builtin_trap();
  }
  return cells == SIZE_MAX ? 1 : 0;
}
