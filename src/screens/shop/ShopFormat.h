// Small text helpers of the shop's screens.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/LanguageManager.h"

namespace shopformat {

// A float price as players read it: 55 without a point, 12.9 as 12.9.
inline std::string Price(float value) {
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

inline std::string Tid(std::string_view key, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(key, args);
}

}  // namespace shopformat
