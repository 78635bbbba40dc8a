// View: one core's mediators and the listener lists of its notification
// names. Delivery walks a copy of a list, so mediators registered during a
// delivery miss it and mediators removed during it still get it.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ui/mvc/Mediator.h"
#include "ui/mvc/Observer.h"

class View {
 public:
  static constexpr const char* kPublicNotification = "PUB_NOTIFICATION";

  // The view of a key, made on first use.
  static std::shared_ptr<View> GetInstance(const std::string& key);
  // Makes the view of a key; throws std::logic_error "View instance for this
  // Multiton key already constructed!" when the key has one.
  static std::shared_ptr<View> Create(const std::string& key);
  // Disposes and forgets the view of a key.
  static void RemoveView(const std::string& key);

  const std::string& MultitonKey() const { return multitonKey_; }

  // Appends (a name listed twice gets two entries).
  void RegisterObserver(const std::string& name, std::shared_ptr<Observer> observer);
  // Removes the first observer of `name` whose context is `context`; drops the
  // name when its list becomes empty.
  void RemoveObserver(const std::string& name, const void* context);
  void NotifyObservers(const Notification& notification);

  // A taken name is ignored (its OnRegister does not run).
  void RegisterMediator(const std::shared_ptr<Mediator>& mediator);
  std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const;
  // The removed mediator, or null when the name is not registered.
  std::shared_ptr<Mediator> RemoveMediator(const std::string& name);
  bool HasMediator(const std::string& name) const;
  std::vector<std::string> ListMediatorNames() const;
  void Dispose();

  explicit View(std::string key) : multitonKey_(std::move(key)) {}

 private:
  std::string multitonKey_;
  std::map<std::string, std::shared_ptr<Mediator>> mediatorMap_;
  std::map<std::string, std::vector<std::shared_ptr<Observer>>> observerMap_;
  mutable std::recursive_mutex mediatorLock_;
  std::mutex observerLock_;
};
