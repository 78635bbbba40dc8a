// The three full-screen windows of the front mask layer with no logic beyond
// the window mediator's: the input-blocking mask (which goes above every
// panel of its layer at each showing), the start-up loading screen and the
// video screen (a controller-driven window).
#pragma once

#include "ui/window/MediatorBase.h"
#include "ui/window/WindowMediator.h"

class MaskModuleMediator : public WindowMediator {
 public:
  MaskModuleMediator() : WindowMediator("MaskUIPanel") {}

 protected:
  void OnRegisterEvery() override;
  void OnLanguageChange() override {}
};

class LoadingModuleMediator : public WindowMediator {
 public:
  LoadingModuleMediator() : WindowMediator("LoadingUIPanel") {}

 protected:
  void OnLanguageChange() override {}
};

class VideoMediator : public MediatorBase {
 public:
  VideoMediator() : MediatorBase("VideoUIPanel") {}
};
