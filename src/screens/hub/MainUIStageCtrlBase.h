// MainUIStageCtrlBase: the base of the battle page's controller: a page
// controller with a hook for the start button that does nothing itself.
#pragma once

#include <functional>

#include "ui/window/MediatorCtrlBase.h"

class MainUIStageCtrlBase : public MediatorCtrlBase {
 public:
  void RegPlayButtonEvent(std::function<void()> /*action*/) {}
  void OnLanguageChange() override = 0;
};
