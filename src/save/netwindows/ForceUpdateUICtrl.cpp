/*
 * Sets the notice's texts in the current language and sends a click on its button to
 * NetWindows::OpenAppUrl.
 */
#include "save/netwindows/ForceUpdateUICtrl.h"

#include "save/netwindows/NetWindows.h"

namespace Zek::Net {

void ForceUpdateUICtrl::OnInit() {
  if (Button_Sure != nullptr)
    Button_Sure->onClick().AddListener([] {
      // Looked up at the click, so a replaced opener is used and an empty one does nothing.
      if (NetWindows::OpenAppUrl()) NetWindows::OpenAppUrl()();
    });
}

void ForceUpdateUICtrl::OnLanguageUpdate() {
  const auto& text = NetWindows::Text();
  if (Text_Sure != nullptr) Text_Sure->SetText(text("恢复战斗确定"));
  if (Text_Title != nullptr) Text_Title->SetText(text("title_warning"));
  if (Text_Content != nullptr) Text_Content->SetText(text("forceupdate_content"));
}

}  // namespace Zek::Net
