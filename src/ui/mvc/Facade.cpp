/*
 * Keeps the cores in one static map by key and delivers each notification through the core's view,
 * then to the scripts. Setting up a core fetches the model, controller and view of its key, which
 * the registration calls use without a null check. A notifier holds just a key and looks its core
 * up at each send, so sending can itself create a plain core.
 */
#include "ui/mvc/Facade.h"

#include <stdexcept>

#include "framework/data/SoundManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/Log.h"
#include "ui/mvc/NotificationScript.h"

namespace {
std::map<std::string, std::shared_ptr<Facade>>& Cores() {
  static std::map<std::string, std::shared_ptr<Facade>> cores;
  return cores;
}
}  // namespace

std::shared_ptr<Facade> Notifier::GetFacade() const {
  if (!hasKey) throw std::logic_error("Multiton key for this Notifier not yet initialized!");
  return Facade::GetInstance(multitonKey);
}

void Notifier::SendNotification(const std::string& name, std::any body, std::optional<std::string> type) {
  GetFacade()->SendNotification(name, std::move(body), std::move(type));
}

std::shared_ptr<Facade> Facade::GetInstance(const std::string& key) {
  auto it = Cores().find(key);
  if (it != Cores().end()) return it->second;
  return Make<Facade>(key);
}

void Facade::Enter(const std::shared_ptr<Facade>& facade, const std::string& key) {
  facade->InitializeNotifier(key);
  // The key is set before this because the set-up below fetches by it. The map entry comes before
  // the set-up so that code asking for this key meanwhile gets this facade instead of making
  // another.
  Cores()[key] = facade;
  facade->InitializeFacade();
}

bool Facade::HasCore(const std::string& key) { return Cores().count(key) != 0; }

void Facade::RemoveCore(const std::string& key) {
  auto it = Cores().find(key);
  if (it == Cores().end()) return;
  // Keeps the facade alive for Dispose once the map has let go of it.
  std::shared_ptr<Facade> facade = it->second;
  Cores().erase(it);
  facade->Dispose();
  Model::RemoveModel(key);
  Controller::RemoveController(key);
  View::RemoveView(key);
}

std::vector<std::string> Facade::ListCore() {
  std::vector<std::string> keys;
  for (const auto& entry : Cores()) keys.push_back(entry.first);
  return keys;
}

void Facade::BroadcastNotification(const Notification& notification) {
  // A copy: a core may be added or removed by a listener.
  std::vector<std::shared_ptr<Facade>> cores;
  for (const auto& entry : Cores()) cores.push_back(entry.second);
  // A core removed meanwhile still gets its turn, but once its view is dropped only the scripts
  // hear of it. A core added meanwhile is not reached.
  for (const auto& core : cores) core->NotifyObservers(notification);
}

void Facade::BroadcastNotification(const std::string& name, std::any body, std::optional<std::string> type) {
  BroadcastNotification(Notification(name, std::move(body), std::move(type)));
}

void Facade::InitializeFacade() {
  InitializeModel();
  InitializeController();
  InitializeView();
}

void Facade::InitializeModel() {
  // A model that is already set is kept, so a subclass may assign its own before calling this. The
  // controller and view steps work the same way.
  if (!model_) model_ = Model::GetInstance(multitonKey);
}
void Facade::InitializeController() {
  if (!controller_) controller_ = Controller::GetInstance(multitonKey);
}
void Facade::InitializeView() {
  if (!view_) view_ = View::GetInstance(multitonKey);
}

void Facade::SendNotification(const std::string& name, std::any body, std::optional<std::string> type) {
  NotifyObservers(Notification(name, std::move(body), std::move(type)));
}

void Facade::NotifyObservers(const Notification& notification) {
  // After Dispose there is no view, so mediators and commands are skipped while the scripts still
  // get their copy.
  if (view_) view_->NotifyObservers(notification);
  Notification copy(notification.Name, notification.Body);
  NotificationScript::HandToScripts(copy);
}

void Facade::Dispose() {
  view_.reset();
  auto it = Cores().find(multitonKey);
  // Only this facade's own entry is erased: when Make has put a newer core under the key,
  // disposing the old one leaves the new one in place.
  if (it != Cores().end() && it->second.get() == this) Cores().erase(it);
}

void AppFacade::InitializeView() {
  Facade::InitializeView();
  // The presence of the key decides, not its value: the first run stores 0 and stops the music,
  // later runs only log.
  if (PlayerPrefsEncrypt::HasKey("first_cg")) {
    engine::Log::Info("尝试登陆");
    return;
  }
  PlayerPrefsEncrypt::SetInt("first_cg", 0);
  if (SoundManager::Instance != nullptr) SoundManager::Instance->StopBackgroundMusic();
}
