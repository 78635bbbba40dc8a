/*
 * Shows the rewards a harvest has gathered and claims them through a server request. Opening the
 * window, or a change in the rewards, runs InitUI, which copies the list into mDataList and fills
 * a grid of pooled cells one after another on a tween sequence. Update refreshes the time and the
 * button every frame. A tap sends the listed rewards, and the save changes only once a successful
 * response arrives: the materials go in, the harvest is emptied and the window closes.
 */
#include "screens/harvest/AdHarvestUICtrl.h"

#include <fmt/format.h>

#include "framework/data/LanguageManager.h"
#include "framework/util/Utils.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Sequence.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/progress/HarvestData.h"
#include "save/protocol/ProtocolRequests.h"
#include "screens/hub/HubParts.h"
#include "services/SdkManager.h"
#include "tables/PropType.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/PropOneEquip.h"
#include "ui/window/UIResourceCreator.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
using Zek::Net::NetManager;
using Zek::Net::NetResponse;
using Zek::Net::SendType;
using Zek::Util::Utils;

std::string AdHarvestTid(std::string_view key, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(key, args);
}

// Both ends of the id range count. Gems and the claim share this test, so the reported number
// matches what is put in the bag.
bool IsMaterial(const LocalSaveParts::DropData& d) {
  return d.type == TableTool::PropType::eEquip && d.id >= 30101 && d.id <= 30104;
}

void CloseHarvest() { WindowUI::CloseWindow(WindowID::WindowID_AdHarvest); }

// A size of 0 keeps the present font size and only moves the text.
void Place(engine::Text* t, float y, int size) {
  if (t == nullptr) return;
  if (auto* rect = t->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, y});
  if (size > 0) t->SetFontSize(size);
}
}  // namespace

// The sender is returned by reference, so assigning to it replaces the route of later claims;
// until then requests go to NetManager.
AdHarvestUICtrl::Sender& AdHarvestUICtrl::Send() {
  static Sender send = [](std::shared_ptr<GameProtocol::CProtocolBase> request, SendType type,
                          NetManager::Callback callback) {
    NetManager::SendInternal(std::move(request), type, std::move(callback));
  };
  return send;
}

// Cells run left to right, then down, and y is negative because it grows upwards. Index 0 sits at
// (10, -10); index kPerRow starts the second row at x 10 and y -(10 + kCell).
engine::Vector2 AdHarvestUICtrl::CellPosition(int32_t index) {
  return {10 + kCell * static_cast<float>(index % kPerRow), -(10 + kCell * static_cast<float>(index / kPerRow))};
}

int32_t AdHarvestUICtrl::Coins(const std::vector<DropData>& list) {
  int32_t n = 0;
  for (const DropData& d : list)
    if (d.type == TableTool::PropType::eCurrency && d.id == 1) n += d.count;
  return n;
}

int32_t AdHarvestUICtrl::Gems(const std::vector<DropData>& list) {
  int32_t n = 0;
  for (const DropData& d : list)
    if (IsMaterial(d)) n += d.count;
  return n;
}

void AdHarvestUICtrl::OnInit() {
  // In seconds, so one hour; RefreshTime subtracts the elapsed time from it.
  reward_interval = 3600;
  mTitleCtrl = Part<engine::Text>(transform(), "mTitleCtrl");
  Text_Gold = Part<engine::Text>(transform(), "Text_Gold");
  Text_EquipExp = Part<engine::Text>(transform(), "Text_EquipExp");
  Button_Close = Part<ButtonCtrl>(transform(), "Button_Close");
  Button_Shadow = Part<ButtonCtrl>(transform(), "Button_Shadow");
  mUILineCtrl = Part<engine::Text>(transform(), "mUILineCtrl");
  Button_Harvest = Part<ButtonCtrl>(transform(), "Button_Harvest");
  Text_reward1 = Part<engine::Text>(transform(), "Button_Harvest/Text_reward1");
  Text_reward2 = Part<engine::Text>(transform(), "Button_Harvest/Text_reward2");
  mScrollRect = Part<engine::ScrollRect>(transform(), "mScrollRect");
  if (mScrollRect != nullptr)
    if (auto* parent = mScrollRect->transform()->parent())
      if (auto* rect = parent->gameObject()->GetComponent<engine::RectTransform>()) scrollwidth = rect->rect().width;
  if (Button_Close != nullptr) Button_Close->onClick = [] { CloseHarvest(); };
  if (Button_Shadow != nullptr) Button_Shadow->onClick = [] { CloseHarvest(); };
  if (Button_Harvest != nullptr) Button_Harvest->onClick = [this] { OnClickHarvest(); };
  // Needed before the first InitUI, as RefreshTime puts the adharvest_time label loaded here in
  // front of the time.
  OnLanguageChange();
}

void AdHarvestUICtrl::OnOpen() {
  SdkManager::send_event_harvest("show", "", "", 0, 0);
  InitUI();
}

// Stops a fill still under way, so its remaining callbacks do not add cells to a closed window.
void AdHarvestUICtrl::OnClose() { mSeqPool.Clear(); }

void AdHarvestUICtrl::OnLanguageChange() {
  // Without a save the rate is shown as 0.
  const int32_t gold = LocalSave::HasInstance() ? LocalSave::Instance().Card_GetHarvestGold() : 0;
  if (Text_Gold != nullptr) Text_Gold->SetText(fmt::format("+{0}/{1}", gold, AdHarvestTid("adharvest_minute")));
  if (Text_EquipExp != nullptr) Text_EquipExp->SetText(AdHarvestTid("adharvest_equipexp_drop"));
  if (mTitleCtrl != nullptr) mTitleCtrl->SetText(AdHarvestTid("adharvest_title"));
  adharvest_time = AdHarvestTid("adharvest_time");
  if (Text_reward2 != nullptr) Text_reward2->SetText(AdHarvestTid("adharvest_reward2"));
}

PropOneEquip* AdHarvestUICtrl::Take(size_t index) {
  engine::RectTransform* content = mScrollRect != nullptr ? mScrollRect->content() : nullptr;
  if (content == nullptr) return nullptr;
  if (index >= mPool.size()) {
    PropOneEquip* prop = UIResourceCreator::Instance().GetPropOneEquip(content->gameObject());
    if (prop == nullptr) return nullptr;
    mPool.push_back(prop);
  }
  PropOneEquip* prop = mPool[index];
  prop->gameObject()->SetActive(true);
  if (auto* rect = prop->gameObject()->GetComponent<engine::RectTransform>()) {
    // Anchors and pivot all sit at the top left corner, which is the origin CellPosition measures
    // from.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(CellPosition(static_cast<int32_t>(index)));
  }
  return prop;
}

void AdHarvestUICtrl::InitUI() {
  RefreshTime();
  // The old fill is dropped before the cells are hidden; otherwise its remaining steps could
  // switch cells on again beside the new list.
  mSeqPool.Clear();
  for (PropOneEquip* p : mPool) p->gameObject()->SetActive(false);
  if (!LocalSave::HasInstance() || !LocalSave::Instance().mHarvest) return;
  // Called before GetList so that the copy includes any change it makes. Its result is not needed,
  // as a rebuild is already running.
  LocalSave::Instance().mHarvest->refresh_rewards();
  mDataList = LocalSave::Instance().mHarvest->GetList();
  engine::SequencePtr seq = mSeqPool.Get();
  engine::Ref<AdHarvestUICtrl> self(this);
  for (size_t i = 0; i < mDataList.size(); ++i) {
    // This runs later, when the window may be gone or the list replaced by a shorter one, so both
    // are checked again.
    seq->AppendCallback([self, i] {
      AdHarvestUICtrl* c = self.Get();
      if (c == nullptr || i >= c->mDataList.size()) return;
      if (PropOneEquip* p = c->Take(i)) p->InitProp(c->mDataList[i]);
    });
    // Cells appear 0.03 seconds apart, so the one at index 9 follows the first after about 0.27
    // seconds.
    seq->AppendInterval(0.03f);
  }
  // Rounds up: kPerRow items need one row, kPerRow + 1 need two, and an empty list needs none,
  // which gives the content a height of 0.
  const int32_t rows = (static_cast<int32_t>(mDataList.size()) + kPerRow - 1) / kPerRow;
  if (mScrollRect != nullptr) {
    if (engine::RectTransform* content = mScrollRect->content()) {
      engine::Vector2 size = content->sizeDelta();
      content->SetSizeDelta({size.x, kCell * static_cast<float>(rows)});
    }
    // Up to two full rows the list stays fixed; one item more turns scrolling on.
    mScrollRect->SetEnabled(mDataList.size() > 2 * kPerRow);
  }
}

void AdHarvestUICtrl::RefreshTime() {
  if (!LocalSave::HasInstance() || !LocalSave::Instance().mHarvest) return;
  const auto& harvest = *LocalSave::Instance().mHarvest;
  time = harvest.get_harvest_time();
  // After 3000 seconds 600 remain. Past the hour this goes negative, and the text below shows 0
  // instead.
  waittime = reward_interval - time;
  if (mUILineCtrl != nullptr)
    mUILineCtrl->SetText(fmt::format("{0} {1}", adharvest_time, Utils::GetSecond3String(time)));
  bCanReward = harvest.get_can_reward();
  if (Button_Harvest != nullptr) {
    // The button is disabled but stays visible, because it also carries the countdown.
    Button_Harvest->SetEnable(bCanReward);
    Button_Harvest->gameObject()->SetActive(true);
  }
  // When ready, one large line stands alone in the button; otherwise the countdown moves up and
  // shrinks to make room for the second line. Each branch sets position and size afresh, since the
  // state can change either way while the window is open.
  if (bCanReward) {
    if (Text_reward1 != nullptr) Text_reward1->SetText(AdHarvestTid("adharvest_button"));
    Place(Text_reward1, 4, 45);
    if (Text_reward2 != nullptr) Text_reward2->gameObject()->SetActive(false);
  } else {
    if (Text_reward2 != nullptr) {
      Text_reward2->gameObject()->SetActive(true);
      Text_reward2->SetText(AdHarvestTid("adharvest_reward2"));
    }
    Place(Text_reward2, -16, 0);
    if (Text_reward1 != nullptr)
      Text_reward1->SetText(AdHarvestTid("adharvest_reward1", {Utils::GetSecond3String(waittime > 0 ? waittime : 0)}));
    Place(Text_reward1, 24, 35);
  }
}

void AdHarvestUICtrl::Update() {
  RefreshTime();
  // refresh_rewards is asked every frame, but the costly rebuild runs only when it returns true.
  if (LocalSave::HasInstance() && LocalSave::Instance().mHarvest && LocalSave::Instance().mHarvest->refresh_rewards())
    InitUI();
}

void AdHarvestUICtrl::OnClickHarvest() {
  // pending_ stops a second tap from sending the same claim again while a response is awaited.
  if (pending_ || !bCanReward) return;
  SdkManager::send_event_harvest("click", "", "", 0, 0);
  // Copied because Update may replace mDataList before the response arrives; the request, the
  // events and the materials must all come from one list.
  const std::vector<DropData> list = mDataList;
  Zek::Net::ItemGrant grant;
  for (const DropData& d : list) {
    // Currency 1 is summed, so entries of 300 and 200 make 500 gold, while equipment goes in as
    // pairs of id and count. Other entries are not sent.
    if (d.type == TableTool::PropType::eCurrency && d.id == 1) grant.gold += d.count;
    if (d.type == TableTool::PropType::eEquip) grant.equips.push_back({d.id, d.count});
  }
  auto packet = NetManager::GetItemPacket(&grant, false);
  // Leaves before pending_ is set, so the button can be tried again.
  if (!packet) return;
  packet->m_nPacketType = kHarvestPacket;
  pending_ = true;
  engine::Ref<AdHarvestUICtrl> self(this);
  Send()(packet, SendType::eForceOnce, [self, list](NetResponse& response) {
    // Cleared before the result is checked, so a failed claim can be repeated. What follows uses
    // the captured list and the save, not the window, and therefore completes even if the window
    // is gone.
    if (AdHarvestUICtrl* c = self.Get()) c->pending_ = false;
    if (!response.IsSuccess()) {
      // On failure the harvest is left untouched and the window stays open.
      SdkManager::send_event_harvest("end", "fail", "server_resp_error", 0, 0);
      return;
    }
    SdkManager::send_event_harvest("end", "success", "", Coins(list), Gems(list));
    if (!LocalSave::HasInstance() || !LocalSave::Instance().mHarvest) return;
    LocalSave& save = LocalSave::Instance();
    // The materials go to the bag with the gold: emptying the harvest would
    // lose them otherwise.
    LocalSaveParts::DropList materials;
    for (const DropData& d : list)
      if (IsMaterial(d)) materials.push_back(d);
    if (!materials.empty()) save.AddProps(materials);
    save.mHarvest->Get_to_pack();
    CloseHarvest();
  });
}

UI_REGISTER_MEDIATOR(AdHarvestMediator)

namespace {
const bool kAdHarvestUICtrlRegistered = [] {
  engine::ComponentTypes::Register<AdHarvestInfinity>("AdHarvestInfinity")
      .Field("infinity", &AdHarvestInfinity::infinity);
  engine::ComponentTypes::Register<AdHarvestUICtrl>("AdHarvestUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
