// The outcome of a call into the scripts: the typed first result (empty when
// the script returned nothing or nil) or the error message with its traceback.
#pragma once

#include <optional>
#include <string>

namespace engine {

template <typename T>
struct LuaResult {
  std::optional<T> value;
  std::string error;      // empty on success
  std::string traceback;  // "stack traceback:\n..." when the script failed

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
  static LuaResult Failure(std::string text) {
    LuaResult r;
    r.error = std::move(text);
    return r;
  }
  T value_or(T fallback) const { return value ? *value : std::move(fallback); }
};

template <>
struct LuaResult<void> {
  std::string error;
  std::string traceback;

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
  static LuaResult Failure(std::string text) {
    LuaResult r;
    r.error = std::move(text);
    return r;
  }
};

}  // namespace engine
