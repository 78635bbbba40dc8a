// Proxy: the data a window is opened with (its input record in Data), and
// the two callbacks the window calls when it closes.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "ui/mvc/Notifier.h"

class Proxy : public Notifier {
 public:
  static constexpr const char* NAME = "Proxy";

  explicit Proxy(std::string name = NAME) : proxyName(std::move(name)) {}
  Proxy(std::string name, std::any data) : Data(std::move(data)), proxyName(std::move(name)) {}

  virtual const std::string& ProxyName() const { return proxyName; }
  virtual void OnRegister() {}
  virtual void OnRemove() {}

  std::any Data;
  std::function<void()> Event_Para0;
  std::function<void(const std::any&)> Event_Para1;

 protected:
  std::string proxyName;
};

// The plain window proxy: default name, no data.
class WindowProxy : public Proxy {};
