/*
 * Fills the notice on each opening and fits the scroll content to it; the button's click goes back
 * through NetWindows to close the window.
 */
#include "save/netwindows/TestNoticeUICtrl.h"

#include "platform/widgets/RectTransform.h"
#include "save/netwindows/NetWindows.h"

namespace Zek::Net {

void TestNoticeUICtrl::OnInit() {
  if (Button_Sure != nullptr)
    Button_Sure->onClick().AddListener([] { NetWindows::CloseWindow(NetWindows::WindowID_TestNotice); });
}

void TestNoticeUICtrl::OnOpen() {
  const auto& text = NetWindows::Text();
  if (Text_Title != nullptr) Text_Title->SetText(text("common_notice"));
  if (Text_Sure != nullptr) Text_Sure->SetText(text("popwindow_sure"));
  if (Text_Content == nullptr) return;
  // The text must be set before preferredHeight is read, or the content would be sized for the
  // earlier text.
  Text_Content->SetText(text("mail_first_test"));
  engine::RectTransform* content = mScrolRect != nullptr ? mScrolRect->content() : nullptr;
  if (content != nullptr) content->SetSizeDelta({content->sizeDelta().x, Text_Content->preferredHeight()});
}

}  // namespace Zek::Net
