/*
 * Runs the two shop chests, whose subclasses supply the source, table row, roll and texts. A click
 * or an ad reward checks the price, then send_get_box rolls the contents and sends them in a
 * packet. The save changes only in OnReply, which checks everything again, gives the pieces,
 * spends the opening and hands mTransfer to window 71. A retry from that window comes back through
 * mTransfer.retry_callback, and the open count in mTransfer picks its price. Apart from this,
 * Update turns elapsed time into timed openings and keeps the free or priced look of the button in
 * step.
 */
#include "screens/chest/ShopItemDiamondBoxBase.h"

#include <algorithm>
#include <cmath>

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/sprites/CurrencyType.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/progress/HarvestData.h"
#include "screens/hub/HubParts.h"
#include "services/SdkManager.h"
#include "tables/Equip_equipModel.h"
#include "tables/generated/Box_SilverBoxModel.h"
#include "tables/generated/Box_SilverNormalBoxModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/queries/DiamondBoxes.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/CountDownCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
constexpr const char* kShopItemDiamondBoxBaseTag = "ShopItemDiamondBox";

std::string DiamondBoxTid(const std::string& id, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(id, args);
}
void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->SetText(s);
}
void DiamondBoxActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
// A true second argument shows the object and false hides it; a null component is skipped.
void Hide(engine::Component* c, bool show) {
  if (c != nullptr) c->gameObject()->SetActive(show);
}

// Also false when the equipment table itself is not there, so OnReply refuses the piece in both
// cases.
bool HasEquipRow(int32_t id) {
  auto* equips = TableTool::LocalModelManager::Instance().Equip_equip();
  return equips != nullptr && equips->GetBeanById(id) != nullptr;
}

// Window 71 goes when an opening it offered cannot be shown.
void CloseSingle() {
  if (WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenSingle))
    WindowUI::CloseWindow(WindowID::WindowID_BoxOpenSingle);
}
}  // namespace

// ---- Creation and initialisation ----------------------------------------------------------------

void ShopItemDiamondBoxBase::Awake() {
  Text_Title = Part<engine::Text>(transform(), "Text_Title");
  Text_BoxContent = Part<engine::Text>(transform(), "Text_BoxContent");
  Image_BG = Part<engine::Image>(transform(), "Image_BG");
  Button_Get = Part<ButtonCtrl>(transform(), "Button_Get");
  FreeParent = At(transform(), "Button_Get/FreeParent");
  NotFreeParent = At(transform(), "Button_Get/NotFreeParent");
  Text_Free = Part<engine::Text>(transform(), "Button_Get/FreeParent/Text_Free");
  Text_Content = Part<engine::Text>(transform(), "Button_Get/NotFreeParent/Text_Content");
  mGoldCtrl = Part<GoldTextCtrl>(transform(), "Button_Get/NotFreeParent/Gold");
  extraparent = At(transform(), "Button_Get/NotFreeParent/extraparent");
  Text_Extra = Part<engine::Text>(transform(), "Button_Get/NotFreeParent/extraparent/Text_Extra");
  mRedCtrl = Part<RedNodeCtrl>(transform(), "Button_Get/RedNode");
  mCountDownCtrl = Part<CountDownCtrl>(transform(), "CountDown");
  if (Button_Get != nullptr) {
    Button_Get->SetDepondNet(true);
    Button_Get->onClick = [this] { ClickButton(); };
  }
  // The x from the layout is kept because the normal chest moves this label to 0 when ads are off
  // and needs the value to put it back.
  if (Text_Free != nullptr)
    if (auto* rect = Text_Free->gameObject()->GetComponent<engine::RectTransform>())
      Text_FreeX = rect->anchoredPosition().x;
  // The subclass hook comes after the lookups because the normal chest searches for its ad image
  // under FreeParent.
  OnAwake();
  // The callback travels with mTransfer to window 71 and may be called after this item is gone,
  // hence the Ref. The count is read at the time of the call, so a retry is priced by the openings
  // made so far.
  mTransfer.retry_callback = [self = engine::Ref<ShopItemDiamondBoxBase>(this)] {
    if (ShopItemDiamondBoxBase* c = self.Get()) c->onClickButtonInternal(c->mTransfer.count);
  };
  if (LocalSave::HasInstance() && LocalSave::Instance().IsAdFree() && FreeParent != nullptr)
    if (engine::Transform* ad = FreeParent->transform()->Find("Image_Ad")) ad->gameObject()->SetActive(false);
}

void ShopItemDiamondBoxBase::Init(int32_t index) {
  mIndex = index;
  if (mRedCtrl != nullptr) mRedCtrl->SetType(RedNodeType::eRedCount);
  OnInit();
}

void ShopItemDiamondBoxBase::InitBox() {
  mRow = GetRow();
  mTransfer.diamonds = mRow.Price1;
  // The table gives minutes, while the timestamps compared in Update are in seconds: a Time of 120
  // becomes 7200.
  PerTime = mRow.Time * 60;
  if (mGoldCtrl != nullptr) {
    mGoldCtrl->SetCurrencyType(static_cast<int32_t>(CurrencyType::Diamond));
    mGoldCtrl->SetValue(get_price(0));
  }
  // The priced layout is filled first, so its extra count and price are already set even when
  // UpdateBox switches to the free look right after.
  FreeShow(false);
  UpdateBox();
}

// ---- Layout ----------------------------------------------------------------------------------------

void ShopItemDiamondBoxBase::FreeShow(bool show) {
  // This block runs before the check for an unchanged state because the number of extra openings
  // can change while the button stays in its priced look. An extra opening takes the place of the
  // price: with 2 of them the label reads 2/1 and the diamonds are hidden.
  if (!show) {
    const int32_t extra = LocalSave::Instance().GetDiamondExtraCount(mBoxType);
    DiamondBoxActive(extraparent, extra >= 1);
    Hide(mGoldCtrl, extra < 1);
    Hide(Text_Content, extra < 1);
    if (extra >= 1) SetText(Text_Extra, std::to_string(extra) + "/1");
  }
  if (show == bFreeShow) return;
  bFreeShow = show;
  DiamondBoxActive(FreeParent, show);
  DiamondBoxActive(NotFreeParent, !show);
}

void ShopItemDiamondBoxBase::CountDownShow(bool show) {
  if (mCountDownCtrl != nullptr) mCountDownCtrl->Show(show);
}

void ShopItemDiamondBoxBase::UpdateBox() {
  LocalSave& save = LocalSave::Instance();
  mStartTime = save.GetTimeBoxTime(mBoxType);
  const bool timed = save.GetTimeBoxCount(mBoxType) > 0;
  FreeShow(timed);
  CountDownShow(!timed);
  update_red();
}

// The badge uses the count that OnReply treats as free, so while it is above zero the next opening
// costs no diamonds.
void ShopItemDiamondBoxBase::update_red() { set_red(LocalSave::Instance().GetDiamondBoxFreeCount(mBoxType)); }

void ShopItemDiamondBoxBase::set_red(int32_t value) {
  if (mRedCtrl != nullptr) mRedCtrl->SetValue(value);
}

void ShopItemDiamondBoxBase::Update() {
  // PerTime is set by InitBox; the test also keeps the division below away from zero.
  if (!LocalSave::HasInstance() || PerTime <= 0) return;
  LocalSave& save = LocalSave::Instance();
  // The chest chooser spends the same timed opening: a period restarted
  // there is read again before it is counted here.
  if (save.GetTimeBoxTime(mBoxType) != mStartTime) UpdateBox();
  // At the cap no further periods are added, so the countdown is hidden and the button offers the
  // free opening.
  if (save.IsTimeBoxMax(mBoxType)) {
    CountDownShow(false);
    FreeShow(true);
    return;
  }
  FreeShow(false);
  CountDownShow(true);
  currenttime = Zek::Util::Utils::GetTimeStamp();
  // Cut toward zero to whole periods: with a period of 7200 and 15000 seconds gone, the count is
  // 2.
  count = static_cast<int32_t>(std::trunc(static_cast<double>(currenttime - mStartTime) / PerTime));
  if (count >= 1) {
    save.Modify_TimeBoxCount(mBoxType, count, false);
    // Only the counted periods are added to the start. In that example it moves by 14400, and the
    // 600 seconds left over go on counting toward the next opening.
    mStartTime += static_cast<int64_t>(count) * PerTime;
    save.SetTimeBoxTime(mBoxType, mStartTime);
    // UpdateBox takes the start from the save, so the new one has to be stored first; otherwise
    // the next frame would add the same periods again.
    UpdateBox();
    return;
  }
  last = mStartTime + PerTime - currenttime;
  if (mCountDownCtrl != nullptr) {
    // The second argument is the share of the period already gone: with 1800 of 7200 seconds
    // passed, 5400 are left and it is 0.25.
    mCountDownCtrl->Refresh(static_cast<double>(last), 1.0f - static_cast<float>(last) / PerTime);
    if (mCountDownCtrl->Text_Time != nullptr)
      mCountDownCtrl->Text_Time->SetText(DiamondBoxTid("diamondbox1_freetime", {mCountDownCtrl->GetTimeString()}));
  }
}

// ---- Prices ------------------------------------------------------------------------------------------

int32_t ShopItemDiamondBoxBase::get_price(int32_t opencount) const {
  // Has to come before the next line, where size() - 1 on an empty list would wrap round to a huge
  // unsigned number.
  if (mRow.Price1.empty()) return 0;
  // Counts past the end keep the last price and negative counts use the first. With prices 300,
  // 350 and 400, a count of 1 gives 350 and a count of 5 gives 400.
  const size_t at = std::min(static_cast<size_t>(std::max(opencount, 0)), mRow.Price1.size() - 1);
  return mRow.Price1[at];
}

bool ShopItemDiamondBoxBase::CheckCanOpen(int32_t type, int64_t price) {
  LocalSave& save = LocalSave::Instance();
  // Type 1 is paid in gold and type 2 in diamonds. Nothing is taken here; a shortage shows a tip
  // and sends the player to the matching part of the shop. Any other type is refused without a
  // message.
  if (type == 1 || type == 2) {
    if ((type == 1 ? save.GetGold() : save.GetDiamond()) >= price) return true;
    TipsUIManager::Instance().Show(type == 1 ? ETips::Tips_GoldNotEnough : ETips::Tips_DiamondNotEnough);
    Facade::BroadcastNotification("MainUI_GotoShop", std::string(type == 1 ? "ShopOneGold" : "ShopOneDiamond"));
    return false;
  }
  return false;
}

// ---- Opening ------------------------------------------------------------------------------------------

void ShopItemDiamondBoxBase::onClickButtonInternal(int32_t opencount) {
  LocalSave& save = LocalSave::Instance();
  // The balance matters only when no free opening is left.
  if (save.GetDiamondBoxFreeCount(mBoxType) == 0) {
    // Zero for an empty list, since std::clamp needs an upper bound that is not below the lower
    // one.
    const int32_t last = mRow.Price1.empty() ? 0 : static_cast<int32_t>(mRow.Price1.size()) - 1;
    if (!CheckCanOpen(2, get_price(std::clamp(opencount, 0, last)))) return;
  }
  // Only the normal chest checks the network here, and reports the taking
  // of its timed opening as an ad's.
  if (mBoxType == 1026) {
    // Read once, so the click and a failure for lack of network are reported for the same opening.
    const bool timed = save.GetTimeBoxCount(mBoxType) > 0;
    if (timed) SdkManager::send_event_ad(SdkManager::ADSource::eDiamondNormal, "CLICK", 0, 0, "", "");
    if (!Zek::Net::NetManager::IsNetConnect()) {
      TipsUIManager::Instance().Show(ETips::Tips_NetError);
      if (timed)
        SdkManager::send_event_ad(SdkManager::ADSource::eDiamondNormal, "IMPRESSION", 0, 0, "FAIL", "NET_ERROR");
      return;
    }
  }
  send_get_box();
}

void ShopItemDiamondBoxBase::send_get_box() {
  LocalSave& save = LocalSave::Instance();
  Pending pending;
  pending.free = save.GetDiamondBoxFreeCount(mBoxType) > 0;
  // The contents are rolled once, before sending, and kept in Pending, so the packet and the later
  // display come from the same roll.
  pending.roll = Roll();
  if (pending.roll.empty()) {
    // A chapter without a chest row or a drop without lines: nothing is
    // sent, counted or charged.
    Zek::link::SdkManager::Bugly_Report(kShopItemDiamondBoxBaseTag, "empty roll for box " + std::to_string(mBoxType));
    CloseSingle();
    return;
  }
  // The records go into the bag only when the reply confirms them.
  const Zek::Net::ItemGrant grant = Zek::Net::ItemGrant::Of(pending.roll);
  pending.packet = Zek::Net::NetManager::GetItemPacket(&grant, false);
  pending.packet->m_nPacketType = PacketType();
  // The price is fixed here: the packet, the check in OnReply and the final charge use this one
  // number even if the open count changes before the reply.
  pending.price = get_price(mTransfer.count);
  // The field is unsigned, so a negative price is raised to 0 before the cast.
  pending.packet->m_nDiamondAmount = static_cast<uint32_t>(std::max(pending.price, 0));
  engine::Ref<ShopItemDiamondBoxBase> self(this);
  // The roll, packet and price are captured by value because the reply arrives after this method
  // has returned.
  auto reply = [self, pending](Zek::Net::NetResponse& response) {
    if (ShopItemDiamondBoxBase* c = self.Get()) c->OnReply(response, pending);
  };
  Zek::Net::NetManager::SendConfirmed(pending.packet, reply);
}

void ShopItemDiamondBoxBase::OnReply(Zek::Net::NetResponse& response, const Pending& pending) {
  // A failed reply leaves the save as it was: no piece is added and no opening or diamond is
  // spent.
  if (!response.IsSuccess()) {
    if (response.error != nullptr) TipsUIManager::Instance().ShowCode(response.error->m_nStatusCode, 2);
    CloseSingle();
    return;
  }
  LocalSave& save = LocalSave::Instance();
  // Whether the opening can still be paid for and every piece has a row,
  // before anything is spent or given.
  const bool free = save.GetDiamondBoxFreeCount(mBoxType) > 0;
  std::string refusal;
  // The free count has just been read again, because another opening may have used it up while the
  // reply was on its way. The price matters only when nothing free is left.
  if (!free && save.GetDiamond() < pending.price) refusal = "not enough diamonds on reply";
  // The first refusal is kept; once it is set, the remaining records are not looked up.
  for (const auto& record : pending.packet->arrayEquipItems)
    if (refusal.empty() && !HasEquipRow(static_cast<int32_t>(record.m_nEquipID)))
      refusal = "no equipment row " + std::to_string(record.m_nEquipID);
  // front() is valid because send_get_box does not send an empty roll. This first line is the one
  // handed to window 71.
  if (pending.roll.front().type != TableTool::PropType::eEquip && refusal.empty())
    refusal = "first line is no equipment";
  if (!refusal.empty()) {
    Zek::link::SdkManager::Bugly_Report(kShopItemDiamondBoxBaseTag, refusal);
    CloseSingle();
    return;
  }
  // The records added to the bag are the ones the packet carried, not the rolled lines.
  for (const auto& record : pending.packet->arrayEquipItems) save.AddProp(record);
  // A timed opening is spent before an extra one. With one of each, this opening takes the timed
  // one and the next takes the extra; with neither, the diamonds taken below pay for it.
  if (save.GetTimeBoxCount(mBoxType) <= 0) {
    if (save.GetDiamondExtraCount(mBoxType) > 0) save.Modify_DiamondExtraCount(mBoxType, -1);
  } else {
    save.Modify_TimeBoxCount(mBoxType, -1, false);
    UpdateBox();
  }
  update_red();
  mTransfer.data = pending.roll.front();
  mTransfer.hasData = true;
  // Free openings do not raise the count, so they do not move the next retry to a higher price.
  // Data and count have to be complete before the record is registered on the next line.
  if (!free) mTransfer.AddCount();
  Facade::Instance()->RegisterProxy(std::make_shared<BoxOpenSingleProxy>(mTransfer));
  // On a retry the window is still open from the last opening, so it is closed first and opens
  // afresh with the new record.
  WindowUI::CloseWindow(WindowID::WindowID_BoxOpenSingle);
  WindowUI::ShowWindow(WindowID::WindowID_BoxOpenSingle);
  // The price is widened to 64 bits and then negated, as Modify_Diamond takes a signed change.
  save.Modify_Diamond(free ? 0 : -static_cast<int64_t>(pending.price), true);
  SdkManager::send_event_shop(PurchaseName(free), 0, free ? 0 : pending.price, mTransfer.data.id, mTransfer.count);
}

// ---- The two chests ---------------------------------------------------------------------------------

template <class Model>
ShopItemDiamondBoxBase::Row ShopItemDiamondBoxBase::RowForStage(Model* model) {
  // The two chest models have different types but the same three fields, hence the template.
  // Without a model or a row for the current stage, the default Row is returned and found is not
  // set.
  Row r;
  const auto* row = model != nullptr ? model->GetBeanById(LocalSave::Instance().Stage_GetStage()) : nullptr;
  if (row == nullptr) return r;
  r.found = true;
  r.Price1 = row->Price1;
  r.Time = row->Time;
  r.SingleDrop = row->SingleDrop;
  return r;
}

void ShopItemDiamondBoxBase::SetTexts(const std::string& size) {
  // The size is the tail of the key: "large" gives shopui_diamondbox_title_large. The other two
  // labels are shared by both chests.
  SetText(Text_Title, DiamondBoxTid("shopui_diamondbox_title_" + size));
  SetText(Text_BoxContent, DiamondBoxTid("shopui_diamondbox_content_" + size));
  SetText(Text_Free, DiamondBoxTid("商店_免费抽取"));
  SetText(Text_Content, DiamondBoxTid("商店_抽一次"));
}

void ShopItemDiamondBoxNormal::OnAwake() {
  mTransfer.source = BoxOpenSingleProxy::EquipSource::EDiamond_box_normal;
  mTransfer.boxtype = 1026;
  Image_Ad = FreeParent != nullptr ? At(FreeParent->transform(), "Image_Ad") : nullptr;
}

void ShopItemDiamondBoxNormal::OnInit() {
  bRewarded = false;
  LocalSave& save = LocalSave::Instance();
  if (save.mGuideData != nullptr && NotFreeParent != nullptr)
    if (auto* rect = NotFreeParent->GetComponent<engine::RectTransform>())
      save.mGuideData->CheckDiamondBox(rect->rect(), 1);
  InitBox();
  const bool adFree = LocalSave::Instance().IsAdFree();
  DiamondBoxActive(Image_Ad, !adFree);
  // With ads off the icon beside the label is hidden and the label moves to x = 0; otherwise it
  // returns to the x stored in Awake.
  if (Text_Free != nullptr)
    if (auto* rect = Text_Free->gameObject()->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({adFree ? 0.0f : Text_FreeX, rect->anchoredPosition().y});
  AdsRequestHelper::CallbackManager& ads = AdsRequestHelper::getRewardedAdapter();
  // Removing first keeps this listener from being registered twice when Init runs again with no
  // OnDeinit in between.
  ads.RemoveCallback(this);
  ads.AddCallback(this);
}

void ShopItemDiamondBoxNormal::OnDeinit() { AdsRequestHelper::getRewardedAdapter().RemoveCallback(this); }

// A listener that goes away must not stay registered.
void ShopItemDiamondBoxNormal::OnDestroy() { AdsRequestHelper::getRewardedAdapter().RemoveCallback(this); }

void ShopItemDiamondBoxNormal::onReward(AdsRequestHelper::AdsDriver*, const std::string&) {
  // Set before anything else, so the delayed check in onClose sees the reward even if the opening
  // is then refused.
  bRewarded = true;
  SdkManager::send_event_ad(SdkManager::ADSource::eDiamondNormal, "REWARD", 0, 0, "BUSINESS", "");
  // A reward opens the chest only as the button would: free, or paid for.
  LocalSave& save = LocalSave::Instance();
  if (save.GetDiamondBoxFreeCount(mBoxType) == 0 && !CheckCanOpen(2, get_price(mTransfer.count))) return;
  send_get_box();
}

void ShopItemDiamondBoxNormal::onClose(AdsRequestHelper::AdsDriver*, const std::string&) {
  auto later = engine::Tweens::NewSequence();
  later->SetUpdate(true);
  // The report waits so that a reward arriving shortly after the close still counts; the flag is
  // read when the delay ends, not now.
  later->AppendInterval(kCloseReportDelay);
  later->AppendCallback([self = engine::Ref<ShopItemDiamondBoxNormal>(this)] {
    if (ShopItemDiamondBoxNormal* c = self.Get(); c != nullptr && !c->bRewarded)
      SdkManager::send_event_ad(SdkManager::ADSource::eDiamondNormal, "CLOSE_BEFORE", 0, 0, "", "");
  });
}

void ShopItemDiamondBoxNormal::OnLanguageChange() { SetTexts("normal"); }

void ShopItemDiamondBoxNormal::OnClickButton() {
  if (LocalSave::Instance().mGuideData != nullptr) LocalSave::Instance().mGuideData->SetIndex(2);
  // The check in the base method uses the 0 passed below, but send_get_box prices by
  // mTransfer.count, so the count has to be reset first for the two to agree.
  mTransfer.ResetCount();
  onClickButtonInternal(0);
}

ShopItemDiamondBoxBase::Row ShopItemDiamondBoxBase::ChestRow(int32_t boxtype) {
  auto& tables = TableTool::LocalModelManager::Instance();
  // Only type 1023 reads Box_SilverBox; any other type gets the row of the normal chest.
  return boxtype == 1023 ? RowForStage(tables.Box_SilverBox()) : RowForStage(tables.Box_SilverNormalBox());
}

ShopItemDiamondBoxBase::Row ShopItemDiamondBoxNormal::GetRow() const { return ChestRow(1026); }

std::vector<ShopItemDiamondBoxBase::DropData> ShopItemDiamondBoxNormal::Roll() const {
  LocalSave& save = LocalSave::Instance();
  // The drop depends on the server user ID and on the stage at the time of the call.
  return TableTool::DiamondBoxes::GetDiamondBoxNormal(save.GetServerUserID(), save.Stage_GetStage());
}

void ShopItemDiamondBoxLarge::OnAwake() {
  mTransfer.source = BoxOpenSingleProxy::EquipSource::EDiamond_box_large;
  mTransfer.boxtype = 1023;
  // The free counts, extra openings and period start in the save are looked up by mBoxType, so it
  // has to match the boxtype handed to window 71.
  mBoxType = 1023;
}

void ShopItemDiamondBoxLarge::OnLanguageChange() { SetTexts("large"); }

void ShopItemDiamondBoxLarge::OnClickButton() {
  // As with the normal chest, a press in the shop starts again at the first price, while a retry
  // from window 71 keeps the count.
  mTransfer.ResetCount();
  onClickButtonInternal(0);
}

ShopItemDiamondBoxBase::Row ShopItemDiamondBoxLarge::GetRow() const { return ChestRow(1023); }

std::vector<ShopItemDiamondBoxBase::DropData> ShopItemDiamondBoxLarge::Roll() const {
  LocalSave& save = LocalSave::Instance();
  return TableTool::DiamondBoxes::GetDiamondBoxLarge(save.GetServerUserID(), save.Stage_GetStage());
}

namespace {
// Only the two concrete chests are registered by name; the base class is not.
const bool kShopItemDiamondBoxBaseRegistered = [] {
  engine::ComponentTypes::Register<ShopItemDiamondBoxNormal>("ShopItemDiamondBoxNormal");
  engine::ComponentTypes::Register<ShopItemDiamondBoxLarge>("ShopItemDiamondBoxLarge");
  return true;
}();
}  // namespace
