// The resume prompt (window 52): at start, when a run was interrupted, asks
// whether to continue it (resumed from the run snapshot behind the loading
// screen) or to give it up (the snapshot is cleared for good).
#pragma once

#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class CheckBattleInMediator : public MediatorBase {
 public:
  CheckBattleInMediator() : MediatorBase("CheckBattleInUIPanel") {}
};

class CheckBattleInUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnLanguageChange() override;

  engine::Text *Text_Title = nullptr, *Text_Content = nullptr, *Text_Sure = nullptr, *Text_Refuse = nullptr;
  engine::Button *Button_Sure = nullptr, *Button_Refuse = nullptr;
};
