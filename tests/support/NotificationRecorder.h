// The default core of the window system, handing every notification it
// delivers (name and body) to a test before delivering it as the game's
// core does. Made after each engine reset, which removes the core.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/mvc/Facade.h"
#include "ui/mvc/Notification.h"

namespace roomfall::test {

class RecordingFacade : public Facade {
 public:
  using Sink = std::vector<std::pair<std::string, std::any>>;
  using Seen = std::function<void(const std::string& name, const std::any& body)>;
  RecordingFacade() = default;
  // Makes the default core hand its notifications to `seen`.
  static void Install(Seen seen) { Facade::Make<RecordingFacade>()->seen_ = std::move(seen); }
  // Makes the default core record them into `sink`.
  static void Install(Sink& sink) {
    Install([&sink](const std::string& name, const std::any& body) { sink.emplace_back(name, body); });
  }
  void NotifyObservers(const Notification& notification) override {
    if (seen_) seen_(notification.Name, notification.Body);
    Facade::NotifyObservers(notification);
  }

 private:
  Seen seen_;
};

}  // namespace roomfall::test
