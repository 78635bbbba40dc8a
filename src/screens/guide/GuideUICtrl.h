// The tutorial window (window 10), open while a screen tutorial runs. It has
// no behaviour of its own: the pointer lives under the front mask.
#pragma once

#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

class GuideModuleMediator : public MediatorBase {
 public:
  GuideModuleMediator() : MediatorBase("GuideUIPanel") {}
};

class GuideUICtrl : public MediatorCtrlBase {};
