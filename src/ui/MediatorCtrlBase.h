// The controller component of a window's panel: initialised once, closed
// when its window goes, and answering the notifications and named queries
// its mediator passes on. Panels derive their own.
#pragma once

#include <any>
#include <string>

#include "platform/core/Component.h"

class MediatorCtrlBase : public engine::Component {
 public:
  void Init() {
    if (inited_) return;
    inited_ = true;
    OnInit();
  }
  void Close() { OnClose(); }
  bool Inited() const { return inited_; }

  virtual void OnHandleNotification(const std::string&, const std::any&) {}
  virtual void OnLanguageChange() {}
  virtual std::any OnGetEvent(const std::string&) { return {}; }

 protected:
  virtual void OnInit() {}
  virtual void OnClose() {}

 private:
  bool inited_ = false;
};
