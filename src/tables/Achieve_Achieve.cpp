/*
 * Copies an achievement record and turns its "id:count" reward texts into currency drops.
 * GetRewards splits each entry at the colons, converts the parts with a strict integer parser,
 * reports malformed ones and caches the result in the object. The cache is not among the columns,
 * so a copy parses its own rewards.
 */
#include "tables/Achieve_Achieve.h"

#include <charconv>
#include <string>
#include <string_view>

#include "tables/TableReport.h"

namespace TableTool {

namespace {

// A decimal integer with optional blanks around it and an optional sign.
bool ParseInt(std::string_view s, int& out) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  // from_chars accepts a minus sign but not a plus, so the plus is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The end check rejects trailing text, but "12x" has by then written 12 to out, which is why
  // callers reset their value on failure.
  return ec == std::errc() && ptr == s.data() + s.size();
}

std::string WithId(const char* format, int id) {
  std::string text(format);
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(id));
  return text;
}

}  // namespace

std::unique_ptr<Achieve_Achieve> Achieve_Achieve::Copy() const {
  auto copy = std::make_unique<Achieve_Achieve>();
  CopyColumnsTo(*copy);
  return copy;
}

std::vector<Drop_DropModel::DropData>& Achieve_Achieve::GetRewards() {
  // Emptiness is the only sign of unparsed rewards, so a record that yields none is parsed, and
  // its bad entries reported, on every call.
  if (!rewards_.empty()) return rewards_;
  static const std::string kTag = "LocalSave_Achieve.Achieve_Achieve";
  for (const std::string& entry : Rewards) {
    std::vector<std::string_view> parts;
    std::string_view rest(entry);
    for (;;) {
      const auto colon = rest.find(':');
      parts.push_back(rest.substr(0, colon));
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
    // An entry with extra parts is reported but still used: "1:50:9" gives id 1 and count 50.
    if (parts.size() != 2) {
      TableReport::Bugly_Report(kTag, WithId("achieveid:[{0}] Rewards.Length != 2 !!!", ID), "");
      // Without a second part there is no count to read: the entry is skipped.
      if (parts.size() < 2) continue;
    }
    int id = 0;
    int count = 0;
    if (!ParseInt(parts[0], id)) {
      TableReport::Bugly_Report(kTag, WithId("achieveid:[{0}] id is not a int type!!! ", ID), "");
      id = 0;
    }
    if (!ParseInt(parts[1], count)) {
      TableReport::Bugly_Report(kTag, WithId("achieveid:[{0}] count is not a int type!!! ", ID), "");
      count = 0;
    }
    Drop_DropModel::DropData data;
    data.type = PropType::eCurrency;
    data.id = id;
    data.count = count;
    rewards_.push_back(std::move(data));
  }
  return rewards_;
}

}  // namespace TableTool
