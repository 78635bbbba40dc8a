// MediatorCtrlBase: the base of every window controller, an engine component
// on the panel's "offset" node. Its mediator initialises it again at every
// access (opening, closing, notification, language change, query), so
// OnInitBefore and OnInit must be repeatable: anything that must exist once
// is made behind a flag of the controller's own.
#pragma once

#include <any>
#include <string>

#include "platform/core/Component.h"
#include "ui/mvc/Notification.h"
#include "ui/window/WindowID.h"

class MediatorCtrlBase : public engine::Component {
 public:
  // The UI's design height; the canvas size comes from the battle service.
  static constexpr float kDesignHeight = 750.0f;
  static constexpr float kWideRatio = 1.7777778f;

  // OnInitBefore, the fit to the screen (when bInitSize), OnInit.
  void Init();
  void Open() { OnOpen(); }
  void Close() { OnClose(); }
  void SetArgs(const std::any& args) { OnSetArgs(args); }
  // Logs the components of `node`'s object (a diagnostic).
  static void ForeachAllComponent(engine::GameObject* node);

  virtual void OnInitBefore() {}
  virtual void OnInit() {}
  virtual void OnSetArgs(const std::any& /*args*/) {}
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnHandleNotification(const Notification& /*notification*/) {}
  virtual void OnLanguageChange() {}
  virtual std::any OnGetEvent(const std::string& /*query*/) { return {}; }

  bool bInitSize = true;
  WindowID mWindowID = WindowID::WindowID_Invaild;
};

// The class census counts the windows' controllers apart from the other
// components.
inline const char* ComponentCensusRegistry(const MediatorCtrlBase*) { return "ui_controller"; }
