// The test notice's panel: a notice text in a scroll view sized to the text,
// and a button that closes the window.
#pragma once

#include "platform/core/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"

namespace Zek::Net {

class TestNoticeUICtrl : public engine::Component {
 public:
  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Content = nullptr;
  engine::Text* Text_Sure = nullptr;
  engine::ScrollRect* mScrolRect = nullptr;
  engine::Button* Button_Sure = nullptr;

  void OnInit();
  void OnOpen();
};

}  // namespace Zek::Net
