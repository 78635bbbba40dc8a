// MediatorBase: a window mediator whose logic lives in a controller on the
// panel's "offset" node. Every read of the controller initialises it again;
// opening, closing, notifications, language changes and queries go to it.
#pragma once

#include <any>
#include <string>

#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowMediator.h"

class MediatorBase : public WindowMediator {
 public:
  static constexpr const char* kControllerNode = "offset";

  explicit MediatorBase(std::string uiPath) : WindowMediator(std::move(uiPath)) {}

  // The panel's controller, initialised; null while the panel is gone or has
  // no controller on "offset" (reported once per window).
  MediatorCtrlBase* ctrl();

  std::any GetEvent(const std::string& query) override;

 protected:
  void OnRemoveAfter() override;
  void OnRegisterOnce() override {}
  void OnRegisterEvery() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
};
