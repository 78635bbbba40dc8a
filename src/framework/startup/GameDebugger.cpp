/*
 * Builds prefixed lines and passes them to Write, which sends them to the engine log as
 * information. The enable switch is tested by the callers and not in Write, so tagged lines still
 * appear while it is off.
 */
#include "framework/startup/GameDebugger.h"

#include <string>

#include "platform/core/Log.h"

void GameDebugger::Write(const std::string& line) { engine::Log::Info(line); }

void GameDebugger::Log(std::string_view text) {
  if (enable) Write("haha2Pelmora:" + std::string(text));
}

void GameDebugger::Log(std::string_view tag, std::string_view text) {
  Write(Zek::Util::Utils::FormatString("Pelmora {0} : {1}", tag, text));
}

void GameDebugger::Log(Tag tag, std::string_view text) {
  Write(Zek::Util::Utils::FormatString("hehePelmora:{0} : {1}", TagName(tag), text));
}

std::string_view GameDebugger::TagName(Tag tag) {
  switch (tag) {
    case Tag::eHTTP:
      return "eHTTP";
    case Tag::ePurchase:
      return "ePurchase";
    case Tag::eTest:
      return "eTest";
  }
  // Covers a number cast to Tag that matches no enumerator.
  return "Unknown";
}
