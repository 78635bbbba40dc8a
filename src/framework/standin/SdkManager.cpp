/*
 * Joins a report's name, message and optional stack into one text and writes it with a single
 * engine error call.
 */
#include "framework/standin/SdkManager.h"

#include <string>

#include "platform/core/Log.h"

void SdkManager::Bugly_Report(std::string_view name, std::string_view message, std::string_view stack) {
  std::string line;
  line.reserve(name.size() + message.size() + stack.size() + 24);
  line.append("ErrName:").append(name).append(" Msg:").append(message);
  if (!stack.empty()) line.append(" StackTrace:").append(stack);
  engine::Log::Error(line);
}
