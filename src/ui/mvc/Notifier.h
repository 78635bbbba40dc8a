// Notifier: the base of the facade, mediators, proxies and commands. It
// knows the key of the core it belongs to and sends notifications through
// that core's facade.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

class Facade;

class Notifier {
 public:
  virtual ~Notifier() = default;

  // The key of the core; empty until InitializeNotifier.
  const std::string& MultitonKey() const { return multitonKey; }
  virtual void InitializeNotifier(const std::string& key) {
    multitonKey = key;
    hasKey = true;
  }
  // The facade of the core; throws std::logic_error "Multiton key for this
  // Notifier not yet initialized!" before InitializeNotifier.
  std::shared_ptr<Facade> GetFacade() const;

  virtual void SendNotification(const std::string& name) { SendNotification(name, std::any{}, std::nullopt); }
  virtual void SendNotification(const std::string& name, std::any body) {
    SendNotification(name, std::move(body), std::nullopt);
  }
  virtual void SendNotification(const std::string& name, std::any body, std::optional<std::string> type);

 protected:
  std::string multitonKey;
  bool hasKey = false;
};
