/*
 * Logs a text only when its key is new to a static set; a known key with another text stays
 * silent.
 */
#include "ui/window/WindowReports.h"

#include <set>

#include "platform/core/Log.h"

namespace {
std::set<std::string>& Reported() {
  static std::set<std::string> keys;
  return keys;
}
}  // namespace

void WindowReports::Once(const std::string& key, const std::string& text) {
  if (Reported().insert(key).second) engine::Log::Error(text);
}

void WindowReports::Clear() { Reported().clear(); }
