// Small stand-in for the platform services' reporting entry point: error
// reports become engine log lines; nothing leaves the device.
#pragma once

#include <string_view>

class SdkManager {
 public:
  // Writes "ErrName:" + name + " Msg:" + message (+ " StackTrace:" + stack
  // when the stack text is not empty) as an error line. Never fails.
  static void Bugly_Report(std::string_view name, std::string_view message, std::string_view stack = {});
};
