/*
 * Builds the message texts by plain concatenation; nothing is escaped or checked, so callers must
 * pass text that is already valid JSON.
 */
#include "framework/startup/LuaMessage.h"

#include "framework/util/Utils.h"

// For example, eResume gives {"funcid":8}.
std::string LuaMessage::Plain(LuaMessageId id) { return "{\"funcid\":" + std::to_string(static_cast<int>(id)) + "}"; }

std::string LuaMessage::GameOver() { return "{\"funcid\":1,\"params\":{\"id\":1,\"bala\":0}}"; }

std::string LuaMessage::ShowJoy(bool show) {
  return std::string("{\"funcid\":3,\"show\": ") + (show ? "true" : "false") + "}";
}

std::string LuaMessage::BossHP(float fraction) {
  return "{\"funcid\":6,\"body\":" + Zek::Util::Utils::FormatString("{0}", fraction) + "}";
}

std::string LuaMessage::ShowHP(bool show) {
  return std::string("{\"funcid\":12,\"show\":") + (show ? "true" : "false") + "}";
}

// A string needs its own quotes: name "\"open\"" with an empty param gives
// {"funcid":998,"params":{"name":"open","param":null}}.
std::string LuaMessage::UIAniEvent(std::string_view name, std::string_view param) {
  std::string text = "{\"funcid\":998,\"params\":{\"name\":";
  text += name.empty() ? std::string_view("\"end\"") : name;
  text += ",\"param\":";
  // Without a parameter the text would not be JSON at all.
  text += param.empty() ? std::string_view("null") : param;
  text += "}}";
  return text;
}
