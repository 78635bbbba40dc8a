/*
 * Presents a single mail and carries out the taking of its reward. OnOpen copies the input from
 * MailInfoProxy, marks the mail read and draws it through InitUI, which prefers the state MailData
 * holds over the copy passed in. OnClickGet sends the take, and its reply starts the reward
 * effects, updates the row the mail was opened from, redraws the window and notifies the list and
 * the hub. The window and the row can be gone when a reply arrives, so both are reached through a
 * Ref that is tested first. bOpen keeps drawing and taking off until valid input has been read.
 */
#include "screens/hub/MailInfoUICtrl.h"

#include <string>
#include <vector>

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/sprites/CurrencyType.h"
#include "framework/util/Utils.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "save/mail/MailData.h"
#include "save/net/NetResponse.h"
#include "screens/currency/CurrencyFlyCtrl.h"
#include "screens/hub/HubParts.h"
#include "screens/hub/MailOneCtrl.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;
constexpr const char* kMailInfoUICtrlTag = "MailInfoUICtrl";
std::string MailInfoTid(const char* id, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(id, args);
}
// A part the layout lacks is skipped, so callers need no null test of their own.
template <class T>
void MailInfoUICtrlShow(T* part, bool on) {
  if (part != nullptr) part->gameObject()->SetActive(on);
}
// The mail's tip type of a server status code.
constexpr int32_t kMailTip = 1;

// The list and the hub hear that a mail changed.
void Announce() {
  // MailUICtrl answers this first one by rebuilding its list from MailData.
  Facade::Instance()->SendNotification("MailUI_MailUpdate");
  Facade::Instance()->SendNotification("MainUI_MailUpdate");
}
}  // namespace

void MailInfoUICtrl::OnInit() {
  // Once: every read of the controller comes here.
  if (bSetUp) return;
  bSetUp = true;
  engine::Transform* t = transform();
  Button_Close = Part<ButtonCtrl>(t, "Button_Close");
  Button_Get = Part<ButtonCtrl>(t, "Button_Get");
  Text_Title = Part<engine::Text>(t, "Text_Title");
  Text_Time = Part<engine::Text>(t, "Text_Time");
  Text_Content = Part<engine::Text>(t, "Text_Content");
  Text_Rewards = Part<engine::Text>(t, "Text_Rewards");
  Text_Get = Part<engine::Text>(t, "Button_Get/Text_Get");
  Text_Got = Part<engine::Text>(t, "Text_Got");
  if (Button_Close != nullptr) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_MailInfo); };
  engine::Ref<MailInfoUICtrl> self(this);
  if (Button_Get != nullptr)
    Button_Get->onClick = [self] {
      if (MailInfoUICtrl* c = self.Get()) c->OnClickGet();
    };
}

void MailInfoUICtrl::OnOpen() {
  // Cleared first, so that an opening with bad input can't draw or take the mail still in
  // mTransfer from the previous one.
  bOpen = false;
  auto proxy = Facade::Instance()->RetrieveProxy(MailInfoProxy::NAME);
  const char* problem = nullptr;
  const MailInfoProxy::Transfer* data = nullptr;
  // The tests go from the outside in, each relying on the one before. The last also assigns data,
  // so data is set exactly when problem stays null.
  if (!proxy)
    problem = "OnOpen proxy is null.";
  else if (!proxy->Data.has_value())
    problem = "OnOpen proxy.Data is null.";
  else if ((data = std::any_cast<MailInfoProxy::Transfer>(&proxy->Data)) == nullptr)
    problem = "OnOpen proxy.Data is not MailInfoProxy.Transfer.";
  if (problem != nullptr) {
    Zek::link::SdkManager::Bugly_Report(kMailInfoUICtrlTag, problem);
    WindowUI::CloseWindow(WindowID::WindowID_MailInfo);
    return;
  }
  mTransfer = *data;
  bOpen = true;
  // Read now: its mark goes from the row and from the hub's count.
  if (MailData::Instance().SetRead(mTransfer.data.m_nMailID)) {
    // The row draws from its own copy of the mail, so the flag is set there too. Its mark is
    // redrawn by the row's click handler, which calls UpdateMail once the opening call returns.
    if (MailOneCtrl* row = mTransfer.ctrl.Get()) row->mData.IsReaded = true;
    Facade::Instance()->SendNotification("MainUI_MailUpdate");
  }
  InitUI();
}

void MailInfoUICtrl::InitUI() {
  if (!bOpen) return;
  MailData& mails = MailData::Instance();
  // Picks up flags changed since the window was opened, such as a reward taken. A mail no longer
  // held keeps being shown from the last copy.
  if (const GameProtocol::CMailInfo* held = mails.Find(mTransfer.data.m_nMailID)) mTransfer.data = *held;
  const GameProtocol::CMailInfo& mail = mTransfer.data;
  if (Text_Title != nullptr) Text_Title->SetText(mail.m_strTitle);
  if (Text_Time != nullptr) Text_Time->SetText(Zek::Util::Utils::GetTimeGo(static_cast<double>(mail.m_i64PubTime)));
  if (Text_Content != nullptr) Text_Content->SetText(mail.m_strContent);
  const bool reward = mail.IsHaveReward();
  MailInfoUICtrlShow(Text_Rewards, reward);
  if (reward && Text_Rewards != nullptr)
    Text_Rewards->SetText(
        MailInfoTid("mail_rewards", {std::to_string(mail.m_nCoins), std::to_string(mail.m_nDiamond)}));
  MailInfoUICtrlShow(Button_Get, mails.CanTake(mail.m_nMailID));
  // Both conditions are needed, so a mail that carries nothing is never labelled as taken.
  MailInfoUICtrlShow(Text_Got, reward && mail.IsGot);
}

void MailInfoUICtrl::OnClickGet() {
  if (!bOpen) return;
  // The amounts are copied before the request, since mTransfer may hold another mail by the time
  // the reply comes.
  const uint32_t id = mTransfer.data.m_nMailID;
  const int64_t coins = mTransfer.data.m_nCoins;
  const int64_t diamonds = mTransfer.data.m_nDiamond;
  engine::Ref<MailInfoUICtrl> self(this);
  MailData::Instance().Take(id, [self, coins, diamonds](bool taken, Zek::Net::NetResponse& response) {
    // A failed take changes neither the row nor the window; a tip appears only when the reply
    // carries an error record.
    if (!taken) {
      if (response.error != nullptr) TipsUIManager::Instance().ShowCode(response.error->m_nStatusCode, kMailTip);
      return;
    }
    // The save has them; the shown amounts rise as the icons land.
    if (coins > 0) CurrencyFlyCtrl::PlayGet(CurrencyType::Gold, coins, nullptr, nullptr, true);
    if (diamonds > 0) CurrencyFlyCtrl::PlayGet(CurrencyType::Diamond, diamonds, nullptr, nullptr, true);
    // What the mail gave is revealed item by item over its detail.
    std::vector<RewardEntry> got;
    // Currency id 1 stands for gold and 2 for diamonds. A mail with 500 gold and no diamonds gives
    // the single entry of id 1 and count 500.
    if (coins > 0) got.push_back({TableTool::PropType::eCurrency, 1, static_cast<int>(coins), {}, {}});
    if (diamonds > 0) got.push_back({TableTool::PropType::eCurrency, 2, static_cast<int>(diamonds), {}, {}});
    if (!got.empty()) WindowUI::ShowRewardUI(got);
    // The effects above don't need the window and play even if it was closed while waiting; only
    // the row and the redraw depend on it.
    MailInfoUICtrl* c = self.Get();
    if (c != nullptr) {
      if (MailOneCtrl* row = c->mTransfer.ctrl.Get()) {
        // UpdateMail works out the mark from the row's own mData, so the flag has to be set before
        // it.
        row->mData.IsGot = true;
        row->UpdateMail();
      }
      c->InitUI();
    }
    // Sent whether or not the window still exists, because the mail itself has changed.
    Announce();
  });
}

// InitUI is called as well because the rewards line is a translated text with the amounts filled
// in. Before a valid opening it returns at once, and only the two fixed labels are set.
void MailInfoUICtrl::OnLanguageChange() {
  if (Text_Get != nullptr) Text_Get->SetText(MailInfoTid("mail_get"));
  if (Text_Got != nullptr) Text_Got->SetText(MailInfoTid("mail_got"));
  InitUI();
}

UI_REGISTER_MEDIATOR(MailInfoMediator)

namespace {
const bool kMailInfoUICtrlRegistered = [] {
  engine::ComponentTypes::Register<MailInfoUICtrl>("MailInfoUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
