// The preference file format: one JSON object with a section per value kind,
//   {"int": {"key": 3}, "float": {"key": 0.5}, "string": {"key": "text"}}
// Reading never throws; a file that is not this shape is refused whole with
// the cause, so a damaged file never yields half a store.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefsFile {
 public:
  // A stored value is exactly one of the three kinds.
  using Value = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  // Parses the file's text. On failure returns nothing and sets `error` to
  // the cause. A key found in two sections keeps the first one read (int,
  // float, then string) and the clash is reported in `warning`.
  static std::optional<Entries> Parse(std::string_view text, std::string* error, std::string* warning = nullptr);

  // The file's text for the entries (stable: keys sorted within a section).
  static std::string Serialize(const Entries& entries);
};

}  // namespace engine
