/*
 * Reads the comma-separated reward texts of the drop table. GetDropOne cuts the text at its commas
 * and gives each piece to ReadPart, and the number of pieces alone decides which fields are
 * filled.
 */
#include "tables/queries/DropText.h"

#include <charconv>
#include <vector>

namespace TableTool {

int32_t DropText::ReadPart(std::string_view part) {
  while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  // The whole part must be a number: " +5 " gives 5, while "12x", an empty part or an overflow
  // gives 0.
  if (ec != std::errc() || ptr != part.data() + part.size()) return 0;
  return value;
}

DropText::DropSaveOneData DropText::GetDropOne(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // "1,7,5" sets min and max to 5 and leaves weight at its default; "1,7,5,8,30" sets the range
  // 5..8 and weight 30. With another number of parts the entry keeps its defaults.
  DropSaveOneData entry;
  if (parts.size() == 3) {
    entry.type = static_cast<PropType>(ReadPart(parts[0]));
    entry.id = ReadPart(parts[1]);
    entry.min = entry.max = ReadPart(parts[2]);
    entry.wellFormed = true;
  } else if (parts.size() == 5) {
    entry.type = static_cast<PropType>(ReadPart(parts[0]));
    entry.id = ReadPart(parts[1]);
    entry.min = ReadPart(parts[2]);
    entry.max = ReadPart(parts[3]);
    entry.weight = ReadPart(parts[4]);
    entry.wellFormed = true;
  }
  return entry;
}

}  // namespace TableTool
