/*
 * Sells keys for diamonds or for watching an ad. A purchase waits for the server: OnClickBuy
 * checks the balance, sends the request and takes the diamonds only on a successful answer. An ad
 * reward does not wait: the network ad and the in-house clip both end in OnVideoReward, which
 * sends its packet and grants the keys at once. Both ways meet in GrantKeys and then close the
 * window. pending_ blocks a second purchase while one is out and rewarded_ limits an opening to
 * one ad reward, so OnOpen clears both.
 */
#include "screens/currency/KeyBuyUICtrl.h"

#include <limits>
#include <utility>

#include "framework/ads/GGManager.h"
#include "framework/data/GameConfig.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/progress/HarvestData.h"
#include "screens/currency/CurrencyFlyCtrl.h"
#include "screens/hub/HubParts.h"
#include "services/windows/AdInsideUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
using Zek::Net::NetManager;
using Zek::Net::NetResponse;
using Zek::Net::SendType;
constexpr int32_t kOpenSound = 1000013;
// Sent as m_nType of the purchase request, while kAdKeyPacket goes out as m_nPacketType of the ad
// grant; both are part of what the server receives.
constexpr uint8_t kDiamondToKeys = 2;
constexpr uint16_t kAdKeyPacket = 18;

std::string KeyBuyTid(std::string_view key, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(key, args);
}

void CloseKeyBuy() { WindowUI::CloseWindow(WindowID::WindowID_KeyBuy); }
}  // namespace

// Returns a reference to one shared function, so assigning to it redirects both requests of this
// window. By default it passes them on to NetManager.
KeyBuyUICtrl::Sender& KeyBuyUICtrl::Send() {
  static Sender send = [](std::shared_ptr<GameProtocol::CProtocolBase> request, SendType type,
                          NetManager::Callback callback) {
    NetManager::SendInternal(std::move(request), type, std::move(callback));
  };
  return send;
}

void KeyBuyUICtrl::OnInit() {
  if (bound_) return;
  bound_ = true;
  engine::Transform* root = transform();
  Text_Title = Part<engine::Text>(root, "Text_Title");
  Text_Content = Part<engine::Text>(root, "Text_Content");
  freeparent = At(root, "freeparent");
  notfreeparent = At(root, "notfreeparent");
  Text_AdCount = Part<engine::Text>(root, "freeparent/Text_AdCount");
  Button_Ad = Part<ButtonCtrl>(root, "freeparent/Button_Ad");
  Image_Ad = At(root, "freeparent/Button_Ad/Image_Ad");
  Text_AdGet = Part<engine::Text>(root, "freeparent/Button_Ad/Text_AdGet");
  mAdCtrl = Part<GoldTextCtrl>(root, "freeparent/Button_Ad/mAdCtrl");
  Text_DiamondCount = Part<engine::Text>(root, "freeparent/Text_DiamondCount");
  Button_Buy = Part<ButtonCtrl>(root, "freeparent/Button_Buy");
  mDiamondCtrl = Part<GoldTextCtrl>(root, "freeparent/Button_Buy/mDiamondCtrl");
  Text_NotFreeCount = Part<engine::Text>(root, "notfreeparent/Text_NotFreeCount");
  Button_BuyNotFree = Part<ButtonCtrl>(root, "notfreeparent/Button_BuyNotFree");
  mNotFreeDiamondCtrl = Part<GoldTextCtrl>(root, "notfreeparent/Button_BuyNotFree/mNotFreeDiamondCtrl");
  Text_AdLast = Part<engine::Text>(root, "Text_AdLast");
  Button_Close = Part<ButtonCtrl>(root, "Button_Close");
  Button_Shadow = Part<ButtonCtrl>(root, "Button_Shadow");
  if (Text_AdLast != nullptr) Text_AdLast->gameObject()->SetActive(false);
  // Both key amounts are read once at binding, whereas InitUI reads the diamond price again at
  // each opening.
  KeyCount = GameConfig::GetMaxKeyCount();
  adCount = GameConfig::GetAdKeyCount();
  for (ButtonCtrl* b : {Button_Close, Button_Shadow})
    if (b != nullptr) b->onClick = CloseKeyBuy;
  if (Button_Ad != nullptr) {
    Button_Ad->SetDepondNet(true);
    // The search includes inactive children, so an icon that is hidden at this moment is found as
    // well.
    if (GGManager::wudian == 0)
      for (engine::Transform* t : Button_Ad->gameObject()->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name() == "Image") t->gameObject()->SetActive(false);
    Button_Ad->onClick = [this] { OnClickAd(); };
  }
}

void KeyBuyUICtrl::OnEnable() {
  // videoHooked_ pairs each Add with one Remove. A second OnEnable without the flag would hook the
  // handler twice.
  if (SoundManager::Instance != nullptr && !videoHooked_) {
    SoundManager::Instance->VideoCallEnergyEvent.Add(engine::Callback<void()>(this, &KeyBuyUICtrl::OnVideoReward));
    videoHooked_ = true;
  }
}

void KeyBuyUICtrl::OnDisable() {
  if (SoundManager::Instance != nullptr && videoHooked_)
    SoundManager::Instance->VideoCallEnergyEvent.Remove(engine::Callback<void()>(this, &KeyBuyUICtrl::OnVideoReward));
  videoHooked_ = false;
}

void KeyBuyUICtrl::OnOpen() {
  // The adapter is given this object's own pointer, so OnClose has to take it back.
  AdsRequestHelper::getRewardedAdapter().AddCallback(this);
  pending_ = false;
  rewarded_ = false;
  SdkManager::send_event_strength("CLICK", mSource, "", "", 0);
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(kOpenSound);
  InitUI();
}

void KeyBuyUICtrl::OnClose() { AdsRequestHelper::getRewardedAdapter().RemoveCallback(this); }

void KeyBuyUICtrl::OnLanguageChange() {
  if (Text_Title != nullptr) Text_Title->SetText(KeyBuyTid("key_buy_title"));
}

void KeyBuyUICtrl::InitUI() {
  needdiamond = GameConfig::GetKeyBuyDiamond();
  if (Text_Content != nullptr) Text_Content->SetText(KeyBuyTid("key_buy_content", {std::to_string(KeyCount)}));
  for (engine::Text* t : {Text_DiamondCount, Text_NotFreeCount})
    if (t != nullptr) t->SetText("x" + std::to_string(KeyCount));
  if (Text_AdCount != nullptr) Text_AdCount->SetText("x" + std::to_string(adCount));
  update_ad_count();
  for (GoldTextCtrl* price : {mDiamondCtrl, mNotFreeDiamondCtrl}) {
    if (price == nullptr) continue;
    price->SetCurrencyType(static_cast<int32_t>(CurrencyType::Diamond));
    price->UseTextRed(true);
    price->SetValue(needdiamond);
  }
  // Both layouts share one handler, so the price and the number of keys are the same whichever is
  // shown.
  for (ButtonCtrl* b : {Button_Buy, Button_BuyNotFree})
    if (b != nullptr) b->onClick = [this] { OnClickBuy(); };
}

// Refreshes the ad count, the look of the ad button and the choice between the two layouts. It
// runs at each opening and again after a reward has used up one of the ads.
void KeyBuyUICtrl::update_ad_count() {
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  if (Text_AdLast != nullptr)
    Text_AdLast->SetText(KeyBuyTid("key_ad_count") + ": " + std::to_string(save.UserInfo_GetAdKeyCount()));
  if (save.IsAdFree()) {
    // An ad-free player sees the button without the ad picture, and the label moves to x 0 while
    // keeping its height.
    if (Image_Ad != nullptr)
      if (auto* image = Image_Ad->GetComponent<engine::Image>()) image->SetEnabled(false);
    if (Text_AdGet != nullptr)
      if (auto* rect = Text_AdGet->gameObject()->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
  } else {
    if (Image_Ad != nullptr)
      if (auto* image = Image_Ad->GetComponent<engine::Image>()) image->SetEnabled(true);
    if (Text_AdGet != nullptr) Text_AdGet->SetText(KeyBuyTid("key_ad_get"));
  }
  // From 1 up the layout with the ad button and the diamond button shows; below that, the one with
  // the diamond button alone.
  const bool ads = GGManager::wudian >= 1;
  if (freeparent != nullptr) freeparent->SetActive(ads);
  if (notfreeparent != nullptr) notfreeparent->SetActive(!ads);
}

void KeyBuyUICtrl::OnClickBuy() {
  // A second tap while an answer is outstanding is dropped, so one purchase cannot be sent twice.
  if (pending_ || !LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  // Too few diamonds leads to the shop before anything is sent.
  if (save.GetDiamond() < needdiamond) {
    WindowUI::ShowShopSingle(0, nullptr);
    return;
  }
  // The request carries the price in 16 bits; a price it cannot carry is
  // refused rather than sent cut short.
  if (needdiamond < 0 || needdiamond > std::numeric_limits<uint16_t>::max()) {
    Zek::link::SdkManager::Bugly_Report("KeyBuyUICtrl",
                                        "key price " + std::to_string(needdiamond) + " does not fit the request");
    return;
  }
  SdkManager::send_event_strength("PURCHASE_CLICK", mSource, "", "", 0);
  auto packet = std::make_shared<GameProtocol::CLifeTransPacket>();
  packet->m_nTransID = save.SaveExtra ? save.SaveExtra->GetTransID() : 0;
  packet->m_nType = kDiamondToKeys;
  packet->m_nMaterial = static_cast<uint16_t>(needdiamond);
  // Set before the send: if the answer came within the call, setting it afterwards would leave the
  // flag true and block further purchases.
  pending_ = true;
  // The answer uses copies, so it charges the price that was sent even if the window has been
  // reopened with another price by then.
  const int64_t price = needdiamond;
  const int32_t keys = KeyCount;
  // The window may be gone when the answer arrives. Only pending_ needs it; the charge and the
  // grant work on the save and go through without it.
  engine::Ref<KeyBuyUICtrl> self(this);
  Send()(packet, SendType::eForceOnce, [self, price, keys](NetResponse& response) {
    if (KeyBuyUICtrl* c = self.Get()) c->pending_ = false;
    if (response.IsSuccess()) {
      if (!LocalSave::HasInstance()) return;
      LocalSave& s = LocalSave::Instance();
      // The server confirmed; the balance is checked again, never below 0.
      if (s.GetDiamond() < price) {
        Zek::link::SdkManager::Bugly_Report("KeyBuyUICtrl", "diamonds spent before the key purchase was confirmed");
        return;
      }
      s.Modify_Diamond(-price, true);
      GrantKeys(keys);
      CloseKeyBuy();
      SdkManager::send_event_strength("FINISH", GetSource(), "SUCCESS", "", static_cast<int32_t>(price));
    } else if (response.error == nullptr) {
      SdkManager::send_event_strength("FINISH", GetSource(), "FAIL", "RESPONSE_ERROR_NULL", 0);
    } else {
      SdkManager::send_event_strength("FINISH", GetSource(), "FAIL", "DIAMOND_NOT_ENOUGH", 0);
      TipsUIManager::Instance().ShowCode(response.error->status(), 2);
    }
  });
}

void KeyBuyUICtrl::GrantKeys(int32_t keys) {
  // Without a bar to fly into the keys are added at once, so that a
  // purchase never goes unpaid.
  if (!CurrencyFlyCtrl::HasBar()) {
    CurrencyFlyCtrl::Land(CurrencyType::Key, keys);
    return;
  }
  // No callbacks are passed, because the window closes right after the grant and has nothing left
  // to update.
  CurrencyFlyCtrl::PlayGet(CurrencyType::Key, keys, nullptr, nullptr, true);
}

void KeyBuyUICtrl::OnClickAd() {
  // Cleared for each click, so that onClose judges this ad and not an earlier one.
  bAdReward = false;
  SdkManager::send_event_ad(SdkManager::ADSource::eKey, "CLICK", 0, 0, "", "");
  if (LocalSave::HasInstance() && LocalSave::Instance().UserInfo_GetAdKeyCount() > 0)
    SdkManager::send_event_ad(SdkManager::ADSource::eKey, "IMPRESSION", 0, 0, "SUCCESS", "");
  // A network ad when one is ready (its reward arrives through the video
  // reward event); else the in-house clip, whose end is the reward.
  AdsRequestHelper::AdsAdapter& adapter = AdsRequestHelper::getRewardedAdapter();
  // Returning only when Show succeeds means that an ad which is loaded but fails to start still
  // falls through to the clip.
  if (adapter.isLoaded() && adapter.Show(this)) return;
  engine::Ref<KeyBuyUICtrl> self(this);
  WindowUI::ShowAdInsideUI(static_cast<int32_t>(AdInsideUICtrl::EnterSource::eKey), [self](bool) {
    // The clip can end after this window was closed or destroyed; the reward is given only while
    // it is still open.
    if (KeyBuyUICtrl* c = self.Get())
      if (WindowUI::IsWindowOpened(WindowID::WindowID_KeyBuy)) c->OnVideoReward();
  });
}

void KeyBuyUICtrl::OnVideoReward() {
  // Set ahead of the checks, so a repeated reward signal still tells onClose that the ad was
  // watched. The line below then stops a second grant for the same opening.
  bAdReward = true;
  if (rewarded_ || !LocalSave::HasInstance()) return;
  rewarded_ = true;
  LocalSave& save = LocalSave::Instance();
  // The check keeps the count of remaining ads from going below 0.
  if (save.UserInfo_GetAdKeyCount() > 0) {
    save.UserInfo_UseAdKeyCount();
    update_ad_count();
  }
  Zek::Net::ItemGrant grant;
  grant.key = adCount;
  auto packet = NetManager::GetItemPacket(&grant, false);
  // Without a packet nothing is sent, but the grant below still takes place.
  if (packet) {
    packet->m_nPacketType = kAdKeyPacket;
    // The answer only decides whether the REWARD event is logged; the keys do not depend on it.
    Send()(packet, SendType::eUDP, [](NetResponse& response) {
      if (response.IsSuccess()) SdkManager::send_event_ad(SdkManager::ADSource::eKey, "REWARD", 0, 0, "", "");
    });
  }
  GrantKeys(adCount);
  CloseKeyBuy();
}

// Reports an ad that was closed without a reward. The decision waits 0.1 s, so a reward that
// arrives shortly after the close can still set bAdReward and suppress the event.
void KeyBuyUICtrl::onClose(AdsRequestHelper::AdsDriver*, const std::string&) {
  engine::Ref<KeyBuyUICtrl> self(this);
  engine::SequencePtr wait = engine::Tweens::NewSequence();
  wait->AppendInterval(0.1f);
  wait->AppendCallback([self] {
    // The window may have been destroyed during the wait, and then nothing is reported.
    KeyBuyUICtrl* c = self.Get();
    if (c != nullptr && !c->bAdReward)
      SdkManager::send_event_ad(SdkManager::ADSource::eKey, "CLOSE_BEFORE", 0, 0, "", "");
  });
}

UI_REGISTER_MEDIATOR(KeyBuyMediator)

namespace {
// Registers the controller by name during static initialisation; nothing else in the file calls
// this.
const bool kKeyBuyUICtrlRegistered = [] {
  engine::ComponentTypes::Register<KeyBuyUICtrl>("KeyBuyUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
