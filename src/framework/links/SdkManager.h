// The base's face of the platform services' entry point: static calls under
// the services' own name that forward to SdkManagerLink, and the callbacks
// the scripts registered.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/links/SdkManagerLink.h"

namespace Zek::link {

class SdkManager {
 public:
  // The scripts' callbacks, each replaced by a later registration: errors
  // (name, message), JSON step records and breadcrumbs (code, text), and the
  // battle entry (code).
  static inline std::function<void(std::string, std::string)> sdkCShapeErrorCB;
  static inline std::function<void(int32_t, std::string)> logJsonActionCB;
  static inline std::function<void(int32_t, std::string)> logStrActionCB;
  static inline std::function<void(int32_t)> enterBattleCB;

  static void Bugly_Report(std::string_view name, std::string_view message, std::string_view stack = {}) {
    SdkManagerLink::Get().Bugly_Report(name, message, stack);
  }
  static void ReportBug(std::string_view name, std::string_view message, bool force) {
    SdkManagerLink::Get().ReportBug(name, message, force);
  }
};

}  // namespace Zek::link
