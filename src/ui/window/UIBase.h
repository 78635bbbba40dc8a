// UIBase: a sub-page that is not a window (the pages of a menu): the same
// kind of hooks as a window controller, on a scene object of its own under a
// parent node; the page's owner decides when each runs.
#pragma once

#include <any>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/mvc/Notification.h"

class UIBase {
 public:
  explicit UIBase(engine::GameObject* parent) : mParent(parent) {}
  virtual ~UIBase() = default;

  void InitBefore() { OnInitBefore(); }
  void Init() { OnInit(); }
  void DeInit() { OnDeInit(); }
  void Open() { OnOpen(); }
  void Close() { OnClose(); }
  void HandleNotification(const Notification& notification) { OnHandleNotification(notification); }

  virtual void OnInitBefore() {}
  virtual void OnInit() = 0;
  virtual void OnDeInit() = 0;
  virtual void OnOpen() = 0;
  virtual void OnClose() = 0;
  virtual void OnHandleNotification(const Notification& notification) = 0;
  virtual void OnLanguageChange() = 0;
  virtual std::any OnGetEvent(const std::string& /*query*/) { return {}; }

  engine::Ref<engine::GameObject> mView;
  engine::Ref<engine::GameObject> mParent;
};
