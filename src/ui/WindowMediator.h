// The base of the window mediators: each window's mediator names its panel,
// lists the notifications it wants, and is told when its window registers
// (the first time and every time), when the window has been removed, of its
// notifications and of a language change. Its view is the window's panel
// object. The window system drives these calls.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class WindowMediator {
 public:
  explicit WindowMediator(std::string panelName) : panelName_(std::move(panelName)) {}
  virtual ~WindowMediator() = default;
  WindowMediator(const WindowMediator&) = delete;
  WindowMediator& operator=(const WindowMediator&) = delete;

  const std::string& PanelName() const { return panelName_; }
  engine::GameObject* MonoView() const { return view_.Get(); }

  // The window system: the panel is loaded (the first registration also
  // runs OnRegisterOnce), the window is gone, a notification arrives.
  void Register(engine::GameObject* panel);
  void Remove() { OnRemoveAfter(); }
  void HandleNotification(const std::string& name, const std::any& body);
  void LanguageChange() { OnLanguageChange(); }

  // ---- Hooks, in slot order ----
  virtual std::any GetEvent(const std::string&) { return {}; }
  virtual std::vector<std::string> OnListNotificationInterests() { return {}; }
  virtual void OnRemoveAfter() {}
  virtual void OnRegisterOnce() {}
  virtual void OnRegisterEvery() {}
  virtual void OnHandleNotification(const std::string&, const std::any&) {}
  virtual void OnLanguageChange() {}

 private:
  std::string panelName_;
  engine::Ref<engine::GameObject> view_;
  bool registered_ = false;
};
