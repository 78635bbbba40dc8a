// The base's face of the platform services' entry point: static calls under
// the services' own name that forward to SdkManagerLink.
#pragma once

#include <string_view>

#include "framework/links/SdkManagerLink.h"

namespace Zek::link {

class SdkManager {
 public:
  static void Bugly_Report(std::string_view name, std::string_view message, std::string_view stack = {}) {
    SdkManagerLink::Get().Bugly_Report(name, message, stack);
  }
  static void ReportBug(std::string_view name, std::string_view message, bool force) {
    SdkManagerLink::Get().ReportBug(name, message, force);
  }
};

}  // namespace Zek::link
