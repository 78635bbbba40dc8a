// A notification: a name, an optional body of any type and an optional type
// text, with debug fields that tell where it was made. The facade hands one
// to every mediator that listed the name, then a copy to the scripts.
#pragma once

#include <any>
#include <optional>
#include <string>

class Notification {
 public:
  explicit Notification(std::string name) : Name(std::move(name)) {}
  Notification(std::string name, std::any body) : Name(std::move(name)), Body(std::move(body)) {}
  Notification(std::string name, std::any body, std::optional<std::string> type)
      : Name(std::move(name)), Body(std::move(body)), Type(std::move(type)) {}

  // "Notification Name: <name>", then the body's text and the type on their
  // own lines ("null" for either when absent).
  std::string ToString() const;
  // Fills the debug fields from the place that asks.
  void getDebugInfo(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                    int line = __builtin_LINE());

  std::string Name;
  std::any Body;
  std::optional<std::string> Type;
  std::string FileName, FuncName;
  int LineNumber = 0;
};

// The text of a notification body: strings and numbers as themselves,
// "null" for no body, the type's name otherwise.
std::string NotificationBodyText(const std::any& body);
