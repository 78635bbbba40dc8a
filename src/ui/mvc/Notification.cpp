/*
 * Turns a notification and its body into readable text and fills in the debug fields.
 */
#include "ui/mvc/Notification.h"

#include <cstdint>

#include "framework/util/Utils.h"

std::string NotificationBodyText(const std::any& body) {
  if (!body.has_value()) return "null";
  // any_cast matches the exact stored type, so each supported type has its own line. An unsigned
  // int, for example, matches none of them and ends up as its type name.
  if (const auto* s = std::any_cast<std::string>(&body)) return *s;
  if (const auto* c = std::any_cast<const char*>(&body)) return *c;
  if (const auto* i = std::any_cast<int32_t>(&body)) return std::to_string(*i);
  if (const auto* l = std::any_cast<int64_t>(&body)) return std::to_string(*l);
  if (const auto* f = std::any_cast<float>(&body)) return Zek::Util::Utils::FormatString("{0}", *f);
  if (const auto* d = std::any_cast<double>(&body)) return Zek::Util::Utils::FormatString("{0}", *d);
  if (const auto* b = std::any_cast<bool>(&body)) return *b ? "True" : "False";
  return body.type().name();
}

std::string Notification::ToString() const {
  using Zek::Util::Utils;
  // A notification "Open" with the int body 5 and no type gives the lines "Notification Name:
  // Open", "Body:5" and "Type:null".
  std::string text = Utils::FormatString("Notification Name: {0}", Name);
  text += Utils::FormatString("{0}Body:{1}", "\n", NotificationBodyText(Body));
  text += Utils::FormatString("{0}Type:{1}", "\n", Type ? *Type : std::string("null"));
  return text;
}

void Notification::getDebugInfo(const char* file, const char* function, int line) {
  FileName = file;
  FuncName = function;
  LineNumber = line;
}
