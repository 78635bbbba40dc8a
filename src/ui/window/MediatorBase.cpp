/*
 * Forwards window events to the controller found on the panel. The lookup in ctrl() is repeated
 * for each event, so no controller pointer is kept that could outlive its panel, and events
 * without a controller are dropped.
 */
#include "ui/window/MediatorBase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "ui/window/WindowReports.h"

MediatorCtrlBase* MediatorBase::ctrl() {
  engine::GameObject* panel = Panel();
  if (panel == nullptr) return nullptr;
  engine::Transform* node = panel->transform()->Find(kControllerNode);
  MediatorCtrlBase* controller = node != nullptr ? node->gameObject()->GetComponent<MediatorCtrlBase>() : nullptr;
  if (controller == nullptr) {
    // The key carries the mediator's name, so each window reports separately. A missing panel
    // returns earlier, without a report.
    WindowReports::Once("ctrl:" + MediatorName(), "window " + MediatorName() + ": panel '" + UIPath +
                                                      "' has no controller on its node '" + kControllerNode + "'");
    return nullptr;
  }
  controller->Init();
  return controller;
}

void MediatorBase::OnRegisterEvery() {
  if (MediatorCtrlBase* c = ctrl()) c->Open();
}

void MediatorBase::OnRemoveAfter() {
  // Both lookups run Init, so the controller is initialised twice before OnClose.
  if (ctrl() == nullptr) return;
  if (MediatorCtrlBase* c = ctrl()) c->OnClose();
}

void MediatorBase::OnHandleNotification(const Notification& notification) {
  if (MediatorCtrlBase* c = ctrl()) c->OnHandleNotification(notification);
}

void MediatorBase::OnLanguageChange() {
  if (MediatorCtrlBase* c = ctrl()) c->OnLanguageChange();
}

std::any MediatorBase::GetEvent(const std::string& query) {
  if (MediatorCtrlBase* c = ctrl()) return c->OnGetEvent(query);
  return {};
}
