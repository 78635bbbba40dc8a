// The rating window (window 25): at the end of a run it asks the player to
// rate the game in the store. It holds one count of the game's pause while
// it is up; either button closes it, the OK button then opens the game's
// store page, and once it is gone the game-over window opens.
#pragma once

#include "platform/core/Ref.h"
#include "ui/window/WindowMediator.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class ButtonCtrl;

class RateModuleMediator : public WindowMediator {
 public:
  RateModuleMediator() : WindowMediator("RateUIPanel") {}
  static void CloseRate();

  // The widgets, found on the panel once and kept while it lives.
  static inline engine::Ref<engine::Text> Text_Title;
  static inline engine::Ref<ButtonCtrl> Button_OK;
  static inline engine::Ref<ButtonCtrl> Button_Refuse;
  static inline engine::Ref<engine::Text> Text_OK;
  static inline engine::Ref<engine::Text> Text_Cancel;
  static inline engine::Ref<engine::Animator> TitleAni;
  static inline engine::Ref<engine::Animator> OKAni;
  static inline engine::Ref<engine::Animator> RefuseAni;
  // Times the widgets were looked up (a panel made again is looked up again).
  static inline int lookups = 0;

 protected:
  void OnRegisterEvery() override;
  void OnRemoveAfter() override;
  void OnLanguageChange() override;

 private:
  void FindWidgets();
};
