/*
 * Keeps a sorted snapshot of the held mails in mList and feeds it to a recycling list of rows.
 * UpdateList is the one place that replaces the snapshot, on opening and on each MailUI_MailUpdate
 * notification; the list then calls back to fill its rows from it by index. A clicked row hands
 * its index back, and the mail at that place goes to the detail window through MailInfoProxy.
 */
#include "screens/hub/MailUICtrl.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/data/LanguageManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "save/mail/MailData.h"
#include "screens/hub/HubParts.h"
#include "screens/hub/MailInfoUICtrl.h"
#include "screens/hub/MailOneCtrl.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;
std::string MailUICtrlTid(const char* id) { return LanguageManager::Instance().GetLanguageByTID(id); }
}  // namespace

// ---- The list ---------------------------------------------------------------------------------

std::vector<MailOneCtrl*> MailInfinity::Rows() const {
  // Collects only active children that carry a MailOneCtrl, in the order of rectChildren. A place
  // in the result is a place among the rows in use, not in the mail list; the row's mIndex tells
  // which mail it shows.
  std::vector<MailOneCtrl*> rows;
  if (infinity == nullptr) return rows;
  for (const engine::Ref<engine::RectTransform>& child : infinity->rectChildren)
    if (child && child->gameObject()->activeSelf())
      if (auto* row = child->gameObject()->GetComponent<MailOneCtrl>()) rows.push_back(row);
  return rows;
}

// ---- The window -------------------------------------------------------------------------------

std::vector<GameProtocol::CMailInfo> MailUICtrl::Shown() {
  std::vector<GameProtocol::CMailInfo> list;
  for (const GameProtocol::CMailInfo& mail : MailData::Instance().List())
    if (mail.checkValid()) list.push_back(mail);
  // Newest first, and for equal times the higher id first. Mails 7, 3 and 5 with times 100, 200
  // and 200 come out as 5, 3, 7.
  std::stable_sort(list.begin(), list.end(), [](const GameProtocol::CMailInfo& a, const GameProtocol::CMailInfo& b) {
    if (a.m_i64PubTime != b.m_i64PubTime) return a.m_i64PubTime > b.m_i64PubTime;
    return a.m_nMailID > b.m_nMailID;
  });
  return list;
}

void MailUICtrl::OnInit() {
  // Once: every read of the controller comes here.
  if (bSetUp) return;
  bSetUp = true;
  engine::Transform* t = transform();
  Button_Close = Part<ButtonCtrl>(t, "Button_Close");
  Text_Title = Part<engine::Text>(t, "Text_Title");
  Text_Empty = Part<engine::Text>(t, "Text_Empty");
  mInfinity = Part<MailInfinity>(t, "mInfinity");
  if (Button_Close != nullptr) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_Mail); };
  if (mInfinity != nullptr) {
    engine::Ref<MailUICtrl> self(this);
    mInfinity->copyItem = ResourceManager1::Load<engine::ObjectTemplate>(MailInfinity::kRowTemplate);
    // Runs when the list fills a row. The index is checked against the current mList, and the
    // click callback is set again each time, so a reused row needs no clean-up.
    mInfinity->updatecallback = [self](int32_t index, MailOneCtrl* row) {
      MailUICtrl* c = self.Get();
      if (c == nullptr || index < 0 || index >= static_cast<int32_t>(c->mList.size())) return;
      row->Init(index, c->mList[static_cast<size_t>(index)]);
      row->OnClickButton = [self](int32_t i, MailOneCtrl* r) {
        if (MailUICtrl* d = self.Get()) d->OnClickRow(i, r);
      };
    };
    // Starts with no items; the template and the fill callback are already in place for the first
    // real count from UpdateList.
    mInfinity->Init(0);
  }
}

void MailUICtrl::OnOpen() {
  // The held mails are drawn before the request goes out, so the window never waits for the
  // server.
  UpdateList();
  // New mail, if the server has any; the list shows what it holds meanwhile.
  MailData::Instance().Request([](bool grew) {
    // A reply without new mail leaves the list alone. The callback captures nothing of the window,
    // so it can arrive after the window has closed.
    if (!grew) return;
    Facade::Instance()->SendNotification("MailUI_MailUpdate");
    Facade::Instance()->SendNotification("MainUI_MailUpdate");
  });
}

void MailUICtrl::UpdateList() {
  // mList must be replaced before the count and the refresh, because the fill callback reads the
  // rows' mails from it.
  mList = Shown();
  if (Text_Empty != nullptr) Text_Empty->gameObject()->SetActive(mList.empty());
  if (mInfinity != nullptr) {
    mInfinity->SetItemCount(static_cast<int32_t>(mList.size()));
    // Refills the rows in view even when the count is unchanged, as after a mail's reward was
    // taken.
    mInfinity->Refresh();
  }
}

void MailUICtrl::OnClickRow(int32_t index, MailOneCtrl* row) {
  // The list may have been rebuilt shorter since the row was filled, so its index is checked
  // again.
  if (index < 0 || index >= static_cast<int32_t>(mList.size())) return;
  MailInfoProxy::Transfer transfer;
  transfer.data = mList[static_cast<size_t>(index)];
  transfer.ctrl = engine::Ref<MailOneCtrl>(row);
  transfer.poptype = MailInfoProxy::EMailPopType::eNormal;
  // Must come before ShowWindow, since the detail window reads its input from this proxy as it
  // opens.
  Facade::Instance()->RegisterProxy(std::make_shared<MailInfoProxy>(std::move(transfer)));
  WindowUI::ShowWindow(WindowID::WindowID_MailInfo);
}

void MailUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == "MailUI_MailUpdate") UpdateList();
}

void MailUICtrl::OnLanguageChange() {
  if (Text_Title != nullptr) Text_Title->SetText(MailUICtrlTid("mail_title"));
  if (Text_Empty != nullptr) Text_Empty->SetText(MailUICtrlTid("mail_empty"));
  // Each row's age text is written only in its Init, so the rows are refilled to get it in the new
  // language.
  if (mInfinity != nullptr) mInfinity->Refresh();
}

UI_REGISTER_MEDIATOR(MailMediator)

namespace {
// MailInfinity's infinity field is registered by name along with the type; while it is null, Rows
// returns an empty list.
const bool kMailUICtrlRegistered = [] {
  engine::ComponentTypes::Register<MailInfinity>("MailInfinity").Field("infinity", &MailInfinity::infinity);
  engine::ComponentTypes::Register<MailUICtrl>("MailUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
