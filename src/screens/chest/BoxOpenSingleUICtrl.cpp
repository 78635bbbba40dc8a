/*
 * Shows one opened chest: the chest animation, the item it held, then a panel offering the next
 * opening. OnOpen copies the transfer record out of the proxy and calls Reveal, which resets every
 * part and schedules the chest's steps; the last of them calls RevealItem, whose sequence ends by
 * shrinking the chest and growing the retry panel. A click on that panel goes through onRetry to
 * OnRetry, which runs the callback from the record. The sequences come from NewSequence, so
 * OnClose can stop whatever is still running.
 */
#include "screens/chest/BoxOpenSingleUICtrl.h"

#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "screens/chest/BoxOpenBoxAniCtrl.h"
#include "screens/hub/HubParts.h"
#include "services/SdkManager.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
constexpr const char* kTag = "BoxOpenSingleUICtrl";
constexpr int32_t kShopSingleDiamond = 0;

std::string BoxOpenTid(const char* id) { return LanguageManager::Instance().GetLanguageByTID(id); }
void PlayUI(int32_t id) {
  if (SoundManager* sound = SoundManager::Instance) sound->PlayUI(id);
}
// Sets both coordinates despite its name, so the callers here pass x as 0.
void SetY(engine::RectTransform* rect, float x, float y) {
  if (rect != nullptr) rect->SetAnchoredPosition({x, y});
}
float GetY(engine::RectTransform* rect) { return rect != nullptr ? rect->anchoredPosition().y : 0.0f; }
void Active(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
engine::TweenPtr Linear(engine::TweenPtr t) {
  t->SetEase(engine::Ease::Linear);
  return t;
}
engine::RectTransform* RectOf(engine::Component* c) {
  return c != nullptr ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

// ---- The retry panel --------------------------------------------------------------------------

void BoxOpenSingleRetryCtrl::Awake() {
  child = At(transform(), "child");
  // Without a "child" node the parts are looked up directly below this one, and Show then has
  // nothing to switch.
  engine::Transform* root = child != nullptr ? child->transform() : transform();
  freeparent = At(root, "freeparent");
  extraparent = At(root, "extraparent");
  notfreeparent = At(root, "notfreeparent");
  Text_RetryFree = Part<engine::Text>(root, "freeparent/Text_RetryFree");
  Text_RetryExtra = Part<engine::Text>(root, "extraparent/Text_RetryExtra");
  Text_Extra = Part<engine::Text>(root, "extraparent/Text_Extra");
  Image_Extra = Part<engine::Image>(root, "extraparent/Image_Extra");
  Text_RetryNotFree = Part<engine::Text>(root, "notfreeparent/Text_RetryNotFree");
  mGoldNow = Part<GoldTextCtrl>(root, "notfreeparent/GoldNow");
  mGoldOld = Part<GoldTextCtrl>(root, "notfreeparent/GoldOld");
  mRedNodeCtrl = Part<RedNodeCtrl>(root, "Button_Retry/RedNode");
  Button_Retry = Part<ButtonCtrl>(root, "Button_Retry");
  if (Button_Retry != nullptr) {
    Button_Retry->SetDepondNet(true);
    // Reads onRetry at the time of the click, so the window can set it long after Awake; until
    // then a click does nothing.
    Button_Retry->onClick = [this] {
      if (onRetry) onRetry();
    };
  }
  rect_now = RectOf(mGoldNow);
  rect_old = RectOf(mGoldOld);
  rect_retry = RectOf(Text_RetryNotFree);
  // The layout heights are kept because Init moves these rows, and each Init starts again from
  // them.
  now_y = GetY(rect_now);
  old_y = GetY(rect_old);
  retry_y = GetY(rect_retry);
}

// Shows exactly one of three offers, in this order: free while the timed count is above 0, then an
// extra chest, then the diamond price. `now` is the price asked and `old` the starting price shown
// beside it.
void BoxOpenSingleRetryCtrl::Init(int32_t type, int32_t now, int32_t old) {
  if (Image_Extra != nullptr)
    Image_Extra->SetSprite(SpriteManager::GetUICommonCurrency(
        type == BoxOpenBoxAniCtrl::kLarge ? CurrencyType::DiamondBoxLarge : CurrencyType::DiamondBoxNormal));
  LocalSave& save = LocalSave::Instance();
  if (mRedNodeCtrl != nullptr) {
    mRedNodeCtrl->SetType(RedNodeType::eRedCount);
    mRedNodeCtrl->SetValue(save.GetTimeBoxCount(type));
  }
  // Undoes the single-price layout that an earlier call may have left.
  SetY(rect_now, 0, now_y);
  SetY(rect_old, 0, old_y);
  SetY(rect_retry, 0, retry_y);
  Active(freeparent, false);
  Active(extraparent, false);
  Active(notfreeparent, false);
  if (save.GetTimeBoxCount(type) > 0) {
    Active(freeparent, true);
    return;
  }
  if (const int32_t extra = save.GetDiamondExtraCount(type); extra >= 1) {
    Active(extraparent, true);
    // Reads as owned against needed: three extras show "3/1".
    if (Text_Extra != nullptr) Text_Extra->SetText(std::to_string(extra) + "/1");
    return;
  }
  Active(notfreeparent, true);
  // Equal prices leave nothing to compare, so the old price is hidden, the current one takes its
  // row and the label moves to kLabelY. Prices {300, 270} with count 1 give 270 and 300 and show
  // both; {300} alone gives 300 twice and lands here.
  if (now == old) {
    SetY(rect_retry, 0, kLabelY);
    SetY(rect_now, 0, old_y);
    if (mGoldOld != nullptr) mGoldOld->gameObject()->SetActive(false);
  } else {
    if (mGoldOld != nullptr) mGoldOld->gameObject()->SetActive(true);
  }
  if (mGoldNow != nullptr) {
    mGoldNow->gameObject()->SetActive(true);
    mGoldNow->SetCurrencyType(static_cast<int32_t>(CurrencyType::Diamond));
    mGoldNow->SetValue(now);
  }
  if (mGoldOld != nullptr) {
    mGoldOld->SetCurrencyType(static_cast<int32_t>(CurrencyType::Diamond));
    mGoldOld->SetValue(old);
  }
}

void BoxOpenSingleRetryCtrl::OnLanguageChange() {
  if (Text_RetryFree != nullptr) Text_RetryFree->SetText(BoxOpenTid("商店_免费抽取"));
  if (Text_RetryExtra != nullptr) Text_RetryExtra->SetText(BoxOpenTid("shopui_buy_again"));
  if (Text_RetryNotFree != nullptr) Text_RetryNotFree->SetText(BoxOpenTid("shopui_buy_again"));
}

void BoxOpenSingleRetryCtrl::Show(bool show) { Active(child, show); }

// ---- The window ---------------------------------------------------------------------------------

void BoxOpenSingleUICtrl::OnInit() {
  mWindowID = WindowID::WindowID_BoxOpenSingle;
  mBoxCtrl = Part<BoxOpenBoxAniCtrl>(transform(), "box");
  Button_Close = Part<ButtonCtrl>(transform(), "Button_Close");
  if (Button_Close != nullptr) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_BoxOpenSingle); };
  effect_light = At(transform(), "effect_light");
  titleparent = At(transform(), "titleparent");
  equipparent = Part<engine::CanvasGroup>(transform(), "equipparent");
  nameparent = Part<engine::CanvasGroup>(transform(), "nameparent");
  Text_Quality = Part<engine::Text>(transform(), "nameparent/Text_Quality");
  Text_Name = Part<engine::Text>(transform(), "nameparent/Text_Name");
  Text_Info = Part<engine::Text>(transform(), "Text_Info");
  Image_BG = Part<engine::Image>(transform(), "equipparent/Image_BG");
  Image_Icon = Part<engine::Image>(transform(), "equipparent/Image_Icon");
  mRetryCtrl = Part<BoxOpenSingleRetryCtrl>(transform(), "retry");
  OnLanguageChange();
}

void BoxOpenSingleUICtrl::OnOpen() {
  // Cleared first, so an open that fails one of the checks below leaves OnRetry switched off even
  // though mTransfer still holds the previous record.
  bTransfer = false;
  auto proxy = Facade::Instance()->RetrieveProxy("BoxOpenSingleProxy");
  if (proxy == nullptr) {
    Zek::link::SdkManager::Bugly_Report(kTag, "proxy is null");
    return;
  }
  if (!proxy->Data.has_value()) {
    Zek::link::SdkManager::Bugly_Report(kTag, "proxy.Data is null");
    return;
  }
  // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
  // record is reported like a missing one.
  const auto* data = std::any_cast<BoxOpenSingleProxy::Transfer>(&proxy->Data);
  if (data == nullptr) {
    Zek::link::SdkManager::Bugly_Report(kTag, "proxy is not a BoxOpenSingleProxy.Transfer.");
    return;
  }
  if (!data->hasData) {
    Zek::link::SdkManager::Bugly_Report("BoxOpenUICtrl", "Transfer.data is null.");
    return;
  }
  // A copy: changes to the proxy's record show up here only at the next OnOpen.
  mTransfer = *data;
  bTransfer = true;
  if (mRetryCtrl != nullptr) mRetryCtrl->onRetry = [this] { OnRetry(); };
  Reveal();
}

// Stops the pending steps, so no sound or effect of this reveal starts after closing. The tweens
// in RevealItem hold plain widget pointers, which is a further reason to end them here.
void BoxOpenSingleUICtrl::OnClose() {
  for (auto& seq : mSeqPool)
    if (seq) seq->Kill();
  mSeqPool.clear();
}

void BoxOpenSingleUICtrl::OnLanguageChange() {
  if (mRetryCtrl != nullptr) mRetryCtrl->OnLanguageChange();
}

// Use this for each sequence of the window; one made elsewhere would not be stopped by OnClose.
engine::SequencePtr BoxOpenSingleUICtrl::NewSequence() {
  auto seq = engine::Tweens::NewSequence();
  seq->SetUpdate(true);
  mSeqPool.push_back(seq);
  return seq;
}

// Puts every part back to its starting look before anything plays, because the previous reveal
// ended with the chest at scale 0 and the retry panel and close button showing.
void BoxOpenSingleUICtrl::Reveal() {
  if (mBoxCtrl != nullptr) mBoxCtrl->Init();
  // Sent on each successful open, so reopening through a retry reports the new item too. The cast
  // carries the source over by number, so both enums must agree on their values.
  SdkManager::send_event_equipment("GET", mTransfer.data.id, mTransfer.data.count, 1,
                                   static_cast<SdkManager::EquipSource>(mTransfer.source), 0);
  if (mRetryCtrl != nullptr) mRetryCtrl->transform()->SetLocalScale({0, 0, 1});
  // A fresh record with just the id set; the name, quality, info text and icon are all derived
  // from it, here and in RevealItem.
  equipdata = LocalSave::EquipOne();
  equipdata.EquipID = mTransfer.data.id;
  Active(effect_light, false);
  const engine::Color quality = equipdata.qualityColor();
  if (Text_Name != nullptr) {
    Text_Name->SetText(equipdata.NameOnlyString());
    Text_Name->SetColor(quality);
  }
  if (Text_Quality != nullptr) {
    Text_Quality->SetText(equipdata.QualityString());
    Text_Quality->SetColor(quality);
  }
  if (Text_Info != nullptr) {
    Text_Info->SetText(equipdata.InfoString());
    // Alpha 0 keeps the text hidden until RevealItem fades it in.
    Text_Info->SetColor({1, 1, 1, 0});
  }
  Active(titleparent, false);
  if (equipparent != nullptr) {
    equipparent->SetAlpha(0);
    equipparent->transform()->SetLocalScale({1, 1, 1});
  }
  if (nameparent != nullptr) {
    nameparent->SetAlpha(0);
    // Starts half as large again, so the name shrinks into place when it appears.
    nameparent->transform()->SetLocalScale({1.5f, 1.5f, 1});
  }
  if (Button_Close != nullptr) Button_Close->gameObject()->SetActive(false);
  const int32_t type = mTransfer.boxtype;
  if (mBoxCtrl != nullptr) {
    mBoxCtrl->ShowOpenEffect(false);
    mBoxCtrl->transform()->SetLocalScale({1, 1, 1});
    mBoxCtrl->ShowBoxOpeningEffect(false);
    mBoxCtrl->ShowBoxOneEffect(false);
  }
  PlayUI(kSoundShow);
  if (mBoxCtrl != nullptr) mBoxCtrl->Play(BoxOpenBoxAniCtrl::BoxState::BoxOpenShow, type);

  // The steps hold a Ref, since the controller may be gone by the time they run.
  engine::Ref<BoxOpenSingleUICtrl> self(this);
  auto seq = NewSequence();
  seq->InsertCallback(kOpenAt, [self, type] {
    if (auto* c = self.Get(); c != nullptr && c->mBoxCtrl != nullptr)
      c->mBoxCtrl->Play(BoxOpenBoxAniCtrl::BoxState::BoxOpenOpen, type);
  });
  seq->InsertCallback(kBurstAt, [self] {
    PlayUI(kSoundBurst);
    if (auto* c = self.Get(); c != nullptr && c->mBoxCtrl != nullptr) c->mBoxCtrl->ShowBoxOneEffect(true);
  });
  seq->InsertCallback(kRevealAt, [self] {
    if (auto* c = self.Get()) c->RevealItem();
  });
}

// The item's timeline: 0 to 0.6 s fade in while growing to 1.1; to 1.2 s settle at 1.0 while the
// colours come up; to 1.3 s the name; to 1.6 s the info text. The chest then shrinks until 1.85 s
// and the retry panel grows until 2.1 s.
void BoxOpenSingleUICtrl::RevealItem() {
  if (mBoxCtrl != nullptr) mBoxCtrl->ShowBoxOpeningEffect(true);
  Active(titleparent, true);
  // Both images start tinted black, so the item shows as a dark shape until colorTo brings them to
  // white, their true colours.
  const engine::Color black{0, 0, 0, 1};
  if (Image_Icon != nullptr) {
    Image_Icon->SetSprite(equipdata.Icon());
    Image_Icon->SetColor(black);
  }
  if (Image_BG != nullptr) {
    Image_BG->SetSprite(SpriteManager::GetCharUI("CharUI_Quality" + std::to_string(equipdata.Quality())));
    Image_BG->SetColor(black);
  }
  Active(effect_light, true);

  auto seq = NewSequence();
  auto colorTo = [](engine::Image* image) {
    return engine::Tweens::ColorTo(
        image, [image] { return image->color(); }, [image](const engine::Color& c) { image->SetColor(c); },
        engine::Color::White(), 0.6f);
  };
  if (equipparent != nullptr) {
    engine::CanvasGroup* group = equipparent;
    engine::Transform* frame = group->transform();
    seq->Append(engine::Tweens::AlphaTo(
        group, [group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, 1.0f, 0.6f));
    seq->Join(engine::Tweens::Scale(frame, 1.1f, 0.6f));
    seq->Append(engine::Tweens::Scale(frame, 1.0f, 0.6f));
    if (Image_BG != nullptr) seq->Join(colorTo(Image_BG));
    if (Image_Icon != nullptr) seq->Join(colorTo(Image_Icon));
  } else {
    // Equals the two 0.6 s steps it stands in for, so the later steps keep their times; the other
    // fallback intervals do the same.
    seq->AppendInterval(1.2f);
  }
  engine::Ref<BoxOpenSingleUICtrl> self(this);
  // Made visible in one go, just before the shrink from 1.5 starts.
  seq->AppendCallback([self] {
    if (auto* c = self.Get(); c != nullptr && c->nameparent != nullptr) c->nameparent->SetAlpha(1);
  });
  if (nameparent != nullptr)
    seq->Append(Linear(engine::Tweens::Scale(nameparent->transform(), 1.0f, 0.1f)));
  else
    seq->AppendInterval(0.1f);
  if (Text_Info != nullptr) {
    engine::Text* info = Text_Info;
    seq->Append(Linear(engine::Tweens::FadeTo(
        info, [info] { return info->color(); }, [info](const engine::Color& c) { info->SetColor(c); }, 1.0f, 0.3f)));
  } else {
    seq->AppendInterval(0.3f);
  }
  seq->AppendCallback([self] {
    BoxOpenSingleUICtrl* c = self.Get();
    if (c == nullptr) return;
    // A new sequence, as this callback is the final step of the old one. It joins the pool as
    // well, so closing during the last half second stops it.
    auto out = c->NewSequence();
    if (c->mBoxCtrl != nullptr)
      out->Append(Linear(engine::Tweens::Scale(c->mBoxCtrl->transform(), 0.0f, 0.25f)));
    else
      out->AppendInterval(0.25f);
    if (c->mRetryCtrl != nullptr) {
      out->Append(Linear(engine::Tweens::Scale(c->mRetryCtrl->transform(), 1.0f, 0.25f)));
      // Runs at once, while the panel is still at scale 0, so it is filled in before it grows.
      // With an empty price list both getters report and give 0, which selects the single-price
      // layout.
      c->mRetryCtrl->Init(c->mTransfer.boxtype, c->mTransfer.GetCurrentDiamond(), c->mTransfer.GetStartDiamond());
    }
    if (c->Button_Close != nullptr) c->Button_Close->gameObject()->SetActive(true);
  });
}

void BoxOpenSingleUICtrl::OnRetry() {
  if (!bTransfer || !mTransfer.retry_callback) return;
  LocalSave& save = LocalSave::Instance();
  // Any free count skips the price check. Otherwise the balance must reach the price: 270 diamonds
  // pay for a price of 270, 269 open the shop instead and the callback is not run. Nothing is
  // deducted in this method.
  if (save.GetDiamondBoxFreeCount(mTransfer.boxtype) == 0 && save.GetDiamond() < mTransfer.GetCurrentDiamond()) {
    WindowUI::ShowShopSingle(kShopSingleDiamond, nullptr);
    return;
  }
  // The callback reopens this window, which replaces this controller's
  // transfer: run a copy.
  auto retry = mTransfer.retry_callback;
  retry();
}

UI_REGISTER_MEDIATOR(BoxOpenSingleMediator)

namespace {
// Initialising the constant registers both component types at start-up; the window's entry also
// exposes the inherited bInitSize by name.
const bool kBoxOpenSingleUICtrlRegistered = [] {
  engine::ComponentTypes::Register<BoxOpenSingleRetryCtrl>("BoxOpenSingleRetryCtrl");
  engine::ComponentTypes::Register<BoxOpenSingleUICtrl>("BoxOpenSingleUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
