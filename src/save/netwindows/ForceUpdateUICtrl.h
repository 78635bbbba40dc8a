// The forced-update notice's panel: a warning that the app must be updated
// and a button to the app's store page. The window never closes, so the
// player cannot go on with this version.
#pragma once

#include "platform/core/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace Zek::Net {

class ForceUpdateUICtrl : public engine::Component {
 public:
  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Content = nullptr;
  engine::Text* Text_Sure = nullptr;
  engine::Button* Button_Sure = nullptr;

  void OnInit();
  void OnLanguageUpdate();
};

}  // namespace Zek::Net
