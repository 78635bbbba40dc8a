/*
 * Fills a mail row and reports clicks on it to whoever set OnClickButton. Awake finds the parts
 * and wires the button, Init gives the row a mail, and UpdateMail redraws just the mark from
 * mData. The row keeps its own copy of the mail, so code that changes a mail elsewhere must also
 * set the flag here or call Init again.
 */
#include "screens/hub/MailOneCtrl.h"

#include "screens/hub/HubParts.h"

#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"

namespace {
using hubparts::Part;
}  // namespace

void MailOneCtrl::Awake() {
  Text_Name = Part<engine::Text>(transform(), "Text_Name");
  Text_Info = Part<engine::Text>(transform(), "Text_Info");
  Text_Time = Part<engine::Text>(transform(), "Text_Time");
  Text_New = Part<engine::Text>(transform(), "Text_New");
  m_RedCtrl = Part<RedNodeCtrl>(transform(), "RedNode");
  Button_Open = Part<ButtonCtrl>(transform(), "Button_Open");
  mCanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  if (Button_Open != nullptr) {
    engine::Ref<MailOneCtrl> self(this);
    Button_Open->onClick = [self] {
      MailOneCtrl* row = self.Get();
      // A click before the owner has set a callback does nothing.
      if (row == nullptr || !row->OnClickButton) return;
      // mIndex is read at the click and not captured, so a reused row reports the mail it shows
      // now.
      row->OnClickButton(row->mIndex, row);
      // The callback may destroy the row, so the Ref is read again. Opening a mail can set
      // IsReaded in mData, and this call then brings the mark up to date.
      if (MailOneCtrl* still = self.Get()) still->UpdateMail();
    };
  }
}

void MailOneCtrl::Init(int32_t index, const GameProtocol::CMailInfo& mail) {
  mIndex = index;
  mData = mail;
  if (mCanvasGroup != nullptr) mCanvasGroup->SetAlpha(1);
  if (Text_Name != nullptr) Text_Name->SetText(mData.m_strTitle);
  if (Text_Time != nullptr) Text_Time->SetText(Zek::Util::Utils::GetTimeGo(static_cast<double>(mData.m_i64PubTime)));
  if (Text_Info != nullptr) Text_Info->SetText(Zek::Util::Utils::CutString(mData.m_strContent, kInfoLength));
  // Any text from the layout is blanked; the mark is shown by the red node instead.
  if (Text_New != nullptr) Text_New->SetText("");
  UpdateMail();
}

void MailOneCtrl::UpdateMail() { SetRedShow(mData.IsShowRed()); }

void MailOneCtrl::SetRedShow(bool on) {
  if (m_RedCtrl == nullptr) return;
  m_RedCtrl->SetType(RedNodeType::eRedNew);
  m_RedCtrl->SetValue(on ? 1 : 0);
}

namespace {
const bool kMailOneCtrlRegistered = [] {
  engine::ComponentTypes::Register<MailOneCtrl>("MailOneCtrl");
  return true;
}();
}  // namespace
