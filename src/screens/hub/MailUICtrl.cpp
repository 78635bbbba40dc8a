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

void MailInfinity::Awake() {
  scroll_ = gameObject()->GetComponent<engine::ScrollRect>();
  if (engine::Transform* t = transform()->Find("Viewport/Content"))
    content_ = t->gameObject()->GetComponent<engine::RectTransform>();
}

void MailInfinity::Init(int32_t displayCount) {
  display_ = std::max(1, displayCount);
  for (auto& row : rows_)
    if (row) engine::Destroy(row->gameObject());
  rows_.clear();
  shown_.clear();
  first_ = -1;
}

void MailInfinity::SetItemCount(int32_t count) {
  if (display_ == 0) Init(initDisplayCount);
  count_ = std::max(0, count);
  if (content_ != nullptr) content_->SetSizeDelta({content_->sizeDelta().x, static_cast<float>(count_) * rowHeight});
  // As many rows as can be seen at once (and one more), never more than
  // there are mails.
  float view = rowHeight;
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) view = rect->sizeDelta().y;
  const int32_t wanted = std::min({count_, display_, static_cast<int32_t>(std::ceil(view / rowHeight)) + 1});
  engine::AssetRef<engine::ObjectTemplate> source = ResourceManager1::Load<engine::ObjectTemplate>(kRowTemplate);
  while (static_cast<int32_t>(rows_.size()) < wanted && source) {
    engine::Ref<engine::GameObject> made =
        engine::Instantiate(source, content_ != nullptr ? content_->transform() : transform());
    MailOneCtrl* row = made ? made->GetComponent<MailOneCtrl>() : nullptr;
    if (row == nullptr) break;
    rows_.emplace_back(row);
  }
  for (size_t i = static_cast<size_t>(std::max(wanted, 0)); i < rows_.size(); ++i)
    if (rows_[i]) rows_[i]->gameObject()->SetActive(false);
  shown_.assign(rows_.size(), -1);
  first_ = -1;
  Place(true);
}

void MailInfinity::Refresh() { Place(true); }

void MailInfinity::Update() { Place(false); }

void MailInfinity::Place(bool refill) {
  if (rows_.empty()) return;
  const float y = content_ != nullptr ? std::max(0.0f, content_->anchoredPosition().y) : 0.0f;
  const int32_t visible = std::min(static_cast<int32_t>(rows_.size()), count_);
  const int32_t first = std::clamp(static_cast<int32_t>(y / rowHeight), 0, std::max(0, count_ - visible));
  if (!refill && first == first_) return;
  first_ = first;
  // Each index keeps its row while it stays in view; the others go round.
  for (int32_t k = 0; k < visible; ++k) {
    const int32_t index = first + k;
    const size_t slot = static_cast<size_t>(index % visible);
    MailOneCtrl* row = rows_[slot].Get();
    if (row == nullptr) continue;
    row->gameObject()->SetActive(true);
    if (auto* rect = row->gameObject()->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({0, -(static_cast<float>(index) + 0.5f) * rowHeight});
    if (refill || shown_[slot] != index) {
      shown_[slot] = index;
      if (updatecallback) updatecallback(index, row);
    }
  }
}

// ---- The window -------------------------------------------------------------------------------

std::vector<GameProtocol::CMailInfo> MailUICtrl::Shown() {
  std::vector<GameProtocol::CMailInfo> list;
  for (const GameProtocol::CMailInfo& mail : MailData::Instance().List())
    if (mail.checkValid()) list.push_back(mail);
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
    mInfinity->Init(mInfinity->initDisplayCount);
    mInfinity->updatecallback = [self](int32_t index, MailOneCtrl* row) {
      MailUICtrl* c = self.Get();
      if (c == nullptr || index < 0 || index >= static_cast<int32_t>(c->mList.size())) return;
      row->Init(index, c->mList[static_cast<size_t>(index)]);
      row->OnClickButton = [self](int32_t i, MailOneCtrl* r) {
        if (MailUICtrl* d = self.Get()) d->OnClickRow(i, r);
      };
    };
  }
}

void MailUICtrl::OnOpen() {
  UpdateList();
  // New mail, if the server has any; the list shows what it holds meanwhile.
  MailData::Instance().Request([](bool grew) {
    if (!grew) return;
    Facade::Instance()->SendNotification("MailUI_MailUpdate");
    Facade::Instance()->SendNotification("MainUI_MailUpdate");
  });
}

void MailUICtrl::UpdateList() {
  mList = Shown();
  if (Text_Empty != nullptr) Text_Empty->gameObject()->SetActive(mList.empty());
  if (mInfinity != nullptr) mInfinity->SetItemCount(static_cast<int32_t>(mList.size()));
}

void MailUICtrl::OnClickRow(int32_t index, MailOneCtrl* row) {
  if (index < 0 || index >= static_cast<int32_t>(mList.size())) return;
  MailInfoProxy::Transfer transfer;
  transfer.data = mList[static_cast<size_t>(index)];
  transfer.ctrl = engine::Ref<MailOneCtrl>(row);
  transfer.poptype = MailInfoProxy::EMailPopType::eNormal;
  Facade::Instance()->RegisterProxy(std::make_shared<MailInfoProxy>(std::move(transfer)));
  WindowUI::ShowWindow(WindowID::WindowID_MailInfo);
}

void MailUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == "MailUI_MailUpdate") UpdateList();
}

void MailUICtrl::OnLanguageChange() {
  if (Text_Title != nullptr) Text_Title->SetText(MailUICtrlTid("mail_title"));
  if (Text_Empty != nullptr) Text_Empty->SetText(MailUICtrlTid("mail_empty"));
  if (mInfinity != nullptr) mInfinity->Refresh();
}

UI_REGISTER_MEDIATOR(MailMediator)

namespace {
const bool kMailUICtrlRegistered = [] {
  engine::ComponentTypes::Register<MailInfinity>("MailInfinity").Field("rowHeight", &MailInfinity::rowHeight);
  engine::ComponentTypes::Register<MailUICtrl>("MailUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
