/*
 * Converts preferences between the in-memory map and JSON text that has one object per kind:
 * "int", "float" and "string". Parse is all or nothing: a bad section or value fails the whole
 * text with a cause, while a key found under two kinds gives a warning. The section records each
 * value's kind, so a whole-number float comes back as a float.
 */
#include "platform/prefs/PrefsFile.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
using Json = nlohmann::json;

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";
}  // namespace

std::optional<PrefsFile::Entries> PrefsFile::Parse(std::string_view text, std::string* error, std::string* warning) {
  auto fail = [&](std::string cause) -> std::optional<Entries> {
    if (error) *error = std::move(cause);
    return std::nullopt;
  };
  // With exceptions off, a syntax error yields a discarded value, tested on the next line.
  Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return fail("not valid JSON");
  if (!root.is_object()) return fail("the top level is not an object");

  Entries entries;
  std::string clashes;
  auto add = [&](const std::string& key, Value value) {
    // emplace does not overwrite, so the first kind read stays: a key under both "int" and "float"
    // keeps its int.
    if (!entries.emplace(key, std::move(value)).second) {
      if (!clashes.empty()) clashes += ", ";
      clashes += "\"" + key + "\"";
    }
  };

  for (const auto& [section, values] : root.items()) {
    if (section != kInt && section != kFloat && section != kString) {
      return fail("unknown section \"" + section + "\"");
    }
    // Checked before the loops below, which take their items as key and value pairs. Absent
    // sections are allowed.
    if (!values.is_object()) return fail("section \"" + section + "\" is not an object");
  }
  // Fixed section order, so which of two clashing entries wins does not
  // depend on the order the file lists them in.
  if (auto it = root.find(kInt); it != root.end()) {
    for (const auto& [key, v] : it->items()) {
      // A number written with a fraction counts as a float here, so even 1.0 is refused.
      if (!v.is_number_integer()) return fail("int \"" + key + "\" is not an integer");
      long long n = 0;
      if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        // Compared while unsigned, because the cast to a signed type could wrap:
        // 18446744073709551615 would become -1 and pass the range check below.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
          return fail("int \"" + key + "\" is out of range");
        n = static_cast<long long>(u);
      } else {
        n = v.get<long long>();
      }
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        return fail("int \"" + key + "\" is out of range");
      }
      add(key, static_cast<int>(n));
    }
  }
  if (auto it = root.find(kFloat); it != root.end()) {
    for (const auto& [key, v] : it->items()) {
      if (!v.is_number()) return fail("float \"" + key + "\" is not a number");
      double d = v.get<double>();
      // Checked as a double, since narrowing a value outside float's range is undefined; 1e39 is
      // refused.
      if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        return fail("float \"" + key + "\" is out of range");
      }
      add(key, static_cast<float>(d));
    }
  }
  if (auto it = root.find(kString); it != root.end()) {
    for (const auto& [key, v] : it->items()) {
      if (!v.is_string()) return fail("string \"" + key + "\" is not a string");
      add(key, v.get<std::string>());
    }
  }
  if (!clashes.empty() && warning) *warning = "keys stored under two kinds, first kept: " + clashes;
  return entries;
}

std::string PrefsFile::Serialize(const Entries& entries) {
  Json root = {{kInt, Json::object()}, {kFloat, Json::object()}, {kString, Json::object()}};
  for (const auto& [key, value] : entries) {
    if (const int* i = std::get_if<int>(&value)) {
      root[kInt][key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      // Widening to double is exact, so the value written narrows back to the same float.
      root[kFloat][key] = static_cast<double>(*f);
    } else {
      // Assumes a text once int and float are ruled out; a new kind needs its own branch, or
      // std::get throws.
      root[kString][key] = std::get<std::string>(value);
    }
  }
  // Invalid UTF-8 in a stored text is written replaced rather than throwing.
  return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace engine
