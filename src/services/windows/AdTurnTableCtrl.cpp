/*
 * Takes the ad wheel from button press to grant. OnClickAd leads either to a network ad, whose
 * onReward starts the spin, or to the in-house clip, whose end calls videoReward; both meet in
 * Spin, and the wheel's stop comes back through TurnEnd into OnTurnEnd. Init must come before
 * Open, since it finds the widgets and hooks the wheel, and Deinit undoes Open's subscription. The
 * flag subscribed_ marks the time between Open and Deinit, and delayed steps come from mSeqPool,
 * which Deinit clears.
 */
#include "services/windows/AdTurnTableCtrl.h"

#include <fmt/format.h>

#include "framework/ads/GGManager.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Sequence.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/protocol/ProtocolRequests.h"
#include "screens/hub/HubParts.h"
#include "services/SdkManager.h"
#include "services/windows/AdInsideUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
using Zek::Net::NetManager;
using Zek::Net::NetResponse;
using Zek::Net::SendType;

std::string Tid(std::string_view key) { return LanguageManager::Instance().GetLanguageByTID(key, {}); }

void SetActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

// Each button sits in a container of its own, closeparent or adparent; this finds that container,
// or null when the button is missing.
engine::GameObject* ParentOf(ButtonCtrl* b) {
  engine::Transform* p = b != nullptr ? b->transform()->parent() : nullptr;
  return p != nullptr ? p->gameObject() : nullptr;
}

void Report(const char* step, int32_t coins, int32_t gems, const char* result = "") {
  SdkManager::send_event_ad(SdkManager::ADSource::eTurntable, step, coins, gems, result, "");
}
}  // namespace

// Returns a reference to one function object, built on the first call, so assigning through it
// replaces the transport for later grant requests.
AdTurnTableCtrl::Sender& AdTurnTableCtrl::Send() {
  static Sender send = [](std::shared_ptr<GameProtocol::CProtocolBase> request, SendType type,
                          NetManager::Callback callback) {
    NetManager::SendInternal(std::move(request), type, std::move(callback));
  };
  return send;
}

std::vector<std::shared_ptr<TurnTableData>> AdTurnTableCtrl::Slots() {
  // Gold in the plain slots, diamonds in the better ones.
  static constexpr std::array<std::pair<TurnTableType, int64_t>, 6> kSlots = {{{TurnTableType::Gold, 50},
                                                                               {TurnTableType::Gold, 80},
                                                                               {TurnTableType::Gold, 120},
                                                                               {TurnTableType::Diamond, 5},
                                                                               {TurnTableType::Diamond, 10},
                                                                               {TurnTableType::Diamond, 20}}};
  // Matched to kSlots by index, so both arrays must keep the same length and order. Slot 4 comes
  // out as id 4, Diamond, value 10, quality 3.
  static constexpr std::array<int32_t, 6> kQualities{1, 1, 1, 3, 3, 4};
  std::vector<std::shared_ptr<TurnTableData>> list;
  for (size_t i = 0; i < kSlots.size(); ++i) {
    auto d = std::make_shared<TurnTableData>();
    d->id = static_cast<int32_t>(i);
    d->type = kSlots[i].first;
    d->quality = kQualities[i];
    d->value = kSlots[i].second;
    list.push_back(d);
  }
  return list;
}

void AdTurnTableCtrl::Init() {
  Text_Title = Part<engine::Text>(transform(), "Text_Title");
  Button_Cancel = Part<ButtonCtrl>(transform(), "closeparent/Button_Cancel");
  Button_Ad = Part<ButtonCtrl>(transform(), "adparent/Button_Ad");
  Image_Ad = At(transform(), "adparent/Button_Ad/Image_Ad");
  mTurnCtrl = Part<GameTurnTableCtrl>(transform(), "mTurnCtrl");
  Text_Turn = Part<engine::Text>(transform(), "adparent/Button_Ad/Text_Turn");
  Text_Last = Part<engine::Text>(transform(), "Text_Last");
  // The label's designed x is kept because Open overwrites it with 0 for ad-free players and needs
  // the old value to put it back.
  if (Text_Turn != nullptr)
    if (auto* rect = Text_Turn->gameObject()->GetComponent<engine::RectTransform>())
      Text_TurnX = rect->anchoredPosition().x;
  if (Text_Last != nullptr) Text_Last->gameObject()->SetActive(false);
  if (mTurnCtrl != nullptr) {
    mTurnCtrl->Bind();
    mTurnCtrl->TurnEnd = [this](std::shared_ptr<TurnTableData> d) { OnTurnEnd(d); };
  }
}

void AdTurnTableCtrl::Open() {
  show_close(false);
  // Open may run again without a Deinit between; the flag keeps this panel from being added to the
  // adapter twice.
  if (!subscribed_) {
    AdsRequestHelper::getRewardedAdapter().AddCallback(this);
    subscribed_ = true;
  }
  const bool adFree = LocalSave::HasInstance() && LocalSave::Instance().IsAdFree();
  SetActive(Image_Ad, !adFree);
  if (Text_Turn != nullptr)
    if (auto* rect = Text_Turn->gameObject()->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({adFree ? 0 : Text_TurnX, rect->anchoredPosition().y});
  if (Text_Last != nullptr)
    Text_Last->SetText(fmt::format("{0}: {1}", Tid("key_ad_count"),
                                   LocalSave::HasInstance() ? LocalSave::Instance().BattleAd_Get() : 0));
  bStartTurn = false;
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(kOpenSound);
  if (Button_Cancel != nullptr)
    Button_Cancel->onClick = [this] {
      if (onClickClose) onClickClose();
    };
  if (Button_Ad != nullptr) {
    Button_Ad->SetDepondNet(true);
    if (GGManager::wudian == 0)
      for (engine::Transform* t : Button_Ad->gameObject()->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name() == "Image") {
          GGManager::Log(t->gameObject()->name());
          t->gameObject()->SetActive(false);
        }
    Button_Ad->onClick = [this] { OnClickAd(); };
  }
  // This turns on the cancel button itself, but its container was hidden at the top, so it stays
  // unseen until show_close(true) is called.
  show_button(true);
  if (mTurnCtrl != nullptr) mTurnCtrl->InitGood(Slots());
}

void AdTurnTableCtrl::OnClickAd() {
  GGManager::Log("特别奖励 视频大转盘");
  // A network ad when one is ready (its reward arrives through onReward);
  // else the in-house clip, whose end stands for the reward.
  AdsRequestHelper::AdsAdapter& adapter = AdsRequestHelper::getRewardedAdapter();
  // Show is tried only on a loaded ad, and a false from it also falls through to the clip, so a
  // press leads to one of the two, not both.
  if (adapter.isLoaded() && adapter.Show(this)) return;
  engine::Ref<AdTurnTableCtrl> self(this);
  // The clip ends well after this call, so the panel is looked up again then: one that is
  // destroyed or already past Deinit gets no spin.
  WindowUI::ShowAdInsideUI(static_cast<int32_t>(AdInsideUICtrl::EnterSource::eGameTurn), [self](bool) {
    if (AdTurnTableCtrl* c = self.Get())
      if (c->subscribed_) c->videoReward();
  });
}

void AdTurnTableCtrl::show_close(bool show) { SetActive(ParentOf(Button_Cancel), show); }

// Also switches the cancel button, so while the wheel turns neither a second spin nor a close can
// be pressed.
void AdTurnTableCtrl::show_button(bool show) {
  SetActive(ParentOf(Button_Ad), show);
  if (Button_Cancel != nullptr) Button_Cancel->gameObject()->SetActive(show);
}

void AdTurnTableCtrl::Deinit() {
  if (subscribed_) AdsRequestHelper::getRewardedAdapter().RemoveCallback(this);
  subscribed_ = false;
  mSeqPool.Clear();
}

void AdTurnTableCtrl::OnLanguageChange() {
  if (Text_Title != nullptr) Text_Title->SetText(Tid("GameTurn_AdTitle"));
  if (Text_Turn != nullptr) Text_Turn->SetText(Tid("event_ad_turntable_turn"));
}

void AdTurnTableCtrl::Spin() {
  show_button(false);
  if (mTurnCtrl != nullptr) mTurnCtrl->Init();
}

void AdTurnTableCtrl::onReward(AdsRequestHelper::AdsDriver*, const std::string&) {
  bAdReward = true;
  Spin();
}

// The reward flag is read 0.1 s after the close, not at it, so an onReward that arrives just
// behind the close still holds back the CLOSE_BEFORE report.
void AdTurnTableCtrl::onClose(AdsRequestHelper::AdsDriver*, const std::string&) {
  engine::SequencePtr seq = mSeqPool.Get();
  seq->AppendInterval(0.1f);
  engine::Ref<AdTurnTableCtrl> self(this);
  seq->AppendCallback([self] {
    if (AdTurnTableCtrl* c = self.Get())
      if (!c->bAdReward) Report("CLOSE_BEFORE", 0, 0);
  });
  seq->SetUpdate(true);
}

// The clip's route does not pass through onReward, so its click and impression are reported here
// around the spin.
void AdTurnTableCtrl::videoReward() {
  bAdReward = false;
  Report("CLICK", 0, 0);
  Spin();
  Report("IMPRESSION", 0, 0, "SUCCESS");
}

// Null data counts as eInvalid with value 0. A stop worth 10 diamonds reports 0 coins and 10 gems
// once the request succeeds, and closes after 1.8 s; one worth 80 gold reports 80 and 0, and
// closes at once.
void AdTurnTableCtrl::OnTurnEnd(const std::shared_ptr<TurnTableData>& data) {
  // 1.-2. The kind won; one in-battle ad reward spent.
  resultType = data ? data->type : TurnTableType::eInvalid;
  const int64_t value = data ? data->Number() : 0;
  if (LocalSave::HasInstance()) LocalSave::Instance().BattleAd_Use();
  engine::Log::Info(fmt::format("ad wheel: won slot type {0} worth {1}, {2} ad rewards left",
                                static_cast<int32_t>(resultType), value,
                                LocalSave::HasInstance() ? LocalSave::Instance().BattleAd_Get() : 0));
  // 3. The grant request; its yes reports the reward.
  if (auto packet = NetManager::GetItemPacket(nullptr, false)) {
    packet->m_nPacketType = kSpinPacket;
    const TurnTableType type = resultType;
    // The answer may come after the panel has closed, so the callback holds copies of the type and
    // value and no pointer to the panel. A failed answer reports nothing.
    Send()(packet, SendType::eUDP, [type, value](NetResponse& response) {
      if (!response.IsSuccess()) return;
      Report("REWARD", type == TurnTableType::Gold ? static_cast<int32_t>(value) : 0,
             type == TurnTableType::Diamond ? static_cast<int32_t>(value) : 0);
    });
  }
  // 4. Diamonds fly first; anything else closes at once.
  if (resultType != TurnTableType::Diamond) {
    if (onClickClose) onClickClose();
    return;
  }
  engine::SequencePtr seq = mSeqPool.Get();
  seq->AppendInterval(kDiamondCloseDelay);
  engine::Ref<AdTurnTableCtrl> self(this);
  seq->AppendCallback([self] {
    if (AdTurnTableCtrl* c = self.Get())
      if (c->onClickClose) c->onClickClose();
  });
  seq->SetUpdate(true);
}

namespace {
// The constant exists for its initializer, which registers the component under its name during
// static initialization.
const bool kAdTurnTableCtrlRegistered = [] {
  engine::ComponentTypes::Register<AdTurnTableCtrl>("AdTurnTableCtrl");
  return true;
}();
}  // namespace
