// Facade: the registry of one core's mediators, proxies and commands, and the
// way notifications are sent. The game uses one core, the default one
// (Facade::Instance); every notification it delivers then goes on to the
// scripts as message 999 with a copy of the notification.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/mvc/Controller.h"
#include "ui/mvc/Mediator.h"
#include "ui/mvc/Model.h"
#include "ui/mvc/Notifier.h"
#include "ui/mvc/Proxy.h"
#include "ui/mvc/View.h"

class Facade : public Notifier, public std::enable_shared_from_this<Facade> {
 public:
  static constexpr const char* DEFAULT_KEY = "RoomfallCore";

  ~Facade() override = default;

  // The default core.
  static std::shared_ptr<Facade> Instance() { return GetInstance(DEFAULT_KEY); }
  // The core of a key; a plain facade is made for a key that has none.
  static std::shared_ptr<Facade> GetInstance(const std::string& key);
  // Makes a core of kind T for a key: it enters the core map (replacing an
  // earlier core of the key, whose model, controller and view it shares),
  // then sets up its model, controller and view.
  template <class T = Facade>
  static std::shared_ptr<T> Make(const std::string& key = DEFAULT_KEY) {
    std::shared_ptr<T> facade(new T());
    Enter(facade, key);
    return facade;
  }
  static bool HasCore(const std::string& key);
  // Removes the key's core, disposes it and removes its model, controller and
  // view; nothing for an unknown key.
  static void RemoveCore(const std::string& key);
  static std::vector<std::string> ListCore();
  // NotifyObservers of every core, in the core map's order.
  static void BroadcastNotification(const Notification& notification);
  static void BroadcastNotification(const std::string& name, std::any body = {},
                                    std::optional<std::string> type = std::nullopt);

  // ---- Proxies, commands, mediators ------------------------------------------
  void RegisterProxy(const std::shared_ptr<Proxy>& proxy) { model_->RegisterProxy(proxy); }
  std::shared_ptr<Proxy> RetrieveProxy(const std::string& name) { return model_->RetrieveProxy(name); }
  template <class T>
  std::shared_ptr<T> RetrieveProxy(const std::string& name) {
    return std::dynamic_pointer_cast<T>(model_->RetrieveProxy(name));
  }
  std::shared_ptr<Proxy> RemoveProxy(const std::string& name) { return model_->RemoveProxy(name); }
  bool HasProxy(const std::string& name) { return model_->HasProxy(name); }

  void RegisterCommand(const std::string& name, CommandEntry command) {
    controller_->RegisterCommand(name, std::move(command));
  }
  template <class T>
  void RegisterCommand(const std::string& name) {
    controller_->RegisterCommand<T>(name);
  }
  void RemoveCommand(const std::string& name) { controller_->RemoveCommand(name); }
  bool HasCommand(const std::string& name) { return controller_->HasCommand(name); }

  void RegisterMediator(const std::shared_ptr<Mediator>& mediator) { view_->RegisterMediator(mediator); }
  std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) { return view_->RetrieveMediator(name); }
  std::shared_ptr<Mediator> RemoveMediator(const std::string& name) { return view_->RemoveMediator(name); }
  bool HasMediator(const std::string& name) { return view_->HasMediator(name); }

  // ---- Notifications ------------------------------------------------------------
  using Notifier::SendNotification;
  void SendNotification(const std::string& name, std::any body, std::optional<std::string> type) override;
  // Delivery to the mediators and commands, then the copy (same name and
  // body, no type) to the scripts as {"funcid":999}.
  virtual void NotifyObservers(const Notification& notification);
  // Drops the view and leaves the core map.
  virtual void Dispose();

 protected:
  Facade() = default;
  virtual void InitializeFacade();
  virtual void InitializeModel();
  virtual void InitializeController();
  virtual void InitializeView();

  std::shared_ptr<Model> model_;
  std::shared_ptr<Controller> controller_;
  std::shared_ptr<View> view_;

 private:
  static void Enter(const std::shared_ptr<Facade>& facade, const std::string& key);
};

// The application's facade: always the default core. Its view set-up also
// makes the first-run step (the "first_cg" setting).
class AppFacade : public Facade {
 public:
  static std::shared_ptr<AppFacade> Create() { return Make<AppFacade>(DEFAULT_KEY); }

 protected:
  friend class Facade;
  AppFacade() = default;
  void InitializeView() override;
};
