// The chest chooser (window 4): a titled panel whose chest buttons each
// offer one chest type for a gold price, with a free-time countdown after
// which the chest can be taken for free. BoxChooseButtonCtrl is one button;
// the window offers the two diamond chests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Text;
}
class ButtonCtrl;
class GoldTextCtrl;

class BoxChooseButtonCtrl : public engine::Component {
 public:
  // Finds "Button/fg/Text_Get", "Button/fg/Text_FreeGet",
  // "Button/Text_FreeTime", "Button/fg/ResourceText" and "Button".
  void Awake() override;
  void Update() override;
  void Init(int32_t type);
  void UpdateBoxChooseTime();
  void SetTextGetShow(bool show);
  void SetFreeTimeShow(bool show);
  void SetGoldShow(bool show);
  // Takes the chest: free once its period ran out, else for its gold
  // price; the scripts then roll it (message kPickMessage with the drop id)
  // and the chest button opens it.
  void OnClickButton();
  // The chest of that type again from inside the chest window, for the
  // diamond price of the open count `count`.
  static void Retry(int32_t type, int32_t count);
  // {"funcid":61,"drop":D}: a chest was picked; the scripts roll drop D.
  static constexpr int32_t kPickMessage = 61;

  engine::Text* Text_Get = nullptr;
  engine::Text* Text_FreeGet = nullptr;
  engine::Text* Text_FreeTime = nullptr;
  GoldTextCtrl* mGoldCtrl = nullptr;
  ButtonCtrl* mButton = nullptr;
  int32_t chooseType = 0;
  bool bInit = false;
  int64_t localtime = 0;
  int64_t needtime = 0;
  int32_t needgold = 0;
  bool textgetshow = true, freetimeshow = true, goldshow = true;
};

class BoxChooseMediator : public MediatorBase {
 public:
  BoxChooseMediator() : MediatorBase("BoxChooseUIPanel") {}
  std::vector<std::string> RequiredNodes() const override { return {"offset/Text_Title", "offset/Button_Close"}; }
};

class BoxChooseUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  engine::Text* Text_Title = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  ButtonCtrl* Button_Shadow = nullptr;
  std::vector<BoxChooseButtonCtrl*> mButtons;
};
