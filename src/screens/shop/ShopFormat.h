// Small text helpers of the shop's screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/data/LanguageManager.h"

namespace shopformat {

inline std::string Tid(std::string_view key, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(key, args);
}

}  // namespace shopformat
