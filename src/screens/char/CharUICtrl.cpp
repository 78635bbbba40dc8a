/*
 * Shows the worn items in slots and the rest of the bag in a grid, and moves items between the two
 * with short flights. UpdateEquipsList redraws everything from the save and is the common end of
 * wearing, unwearing, upgrading and combining. A tap on an item goes through UpdateChooseEquip to
 * the info window, whose callbacks come back to OnClickWear or OnClickUnwear. ChangeState guards
 * the steps between: a flight holds its state until FlyIntoSlot forces the normal one. Bag widgets
 * come from a pool and are parked off screen between uses, not destroyed.
 */
#include "screens/char/CharUICtrl.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "battle/GuideManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/SelfAttributeData.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "save/equip/EquipData.h"
#include "screens/char/CharSortCtrl.h"
#include "screens/char/CharUIHeroCtrl.h"
#include "screens/equip/EquipBGCtrl.h"
#include "screens/equip/EquipCombineUICtrl.h"
#include "screens/equip/EquipInfoUICtrl.h"
#include "screens/equip/EquipOneCtrl.h"
#include "screens/hub/HubParts.h"
#include "screens/hub/MainUIScrollRectInsideCtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/widgets/RedNodeType.h"
#include "ui/widgets/ScrollRectBase.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
constexpr engine::Vector3 kParked{-10000, 0, 0};
std::string Tid(const char* id) { return LanguageManager::Instance().GetLanguageByTID(id); }
void PlayWearSound() {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(CharUICtrl::kWearSound);
}
// A missing object or rect reads as (0, 0), and SetAnchored leaves it alone, so callers need no
// null check for optional parts of the panel.
engine::Vector2 Anchored(engine::GameObject* o) {
  auto* rect = o != nullptr ? o->GetComponent<engine::RectTransform>() : nullptr;
  return rect != nullptr ? rect->anchoredPosition() : engine::Vector2{0, 0};
}
void SetAnchored(engine::GameObject* o, engine::Vector2 p) {
  if (auto* rect = o != nullptr ? o->GetComponent<engine::RectTransform>() : nullptr) rect->SetAnchoredPosition(p);
}
}  // namespace

// The pointer form of any_cast gives null for an argument of another type instead of throwing, so
// the window also opens without a pager. OnInit passes mOtherScroll on to the inner scroll just
// once, so the arguments have to be set before it runs.
void CharUICtrl::OnSetArgs(const std::any& args) {
  const auto* pager = std::any_cast<ScrollRectBase*>(&args);
  mOtherScroll = pager != nullptr ? *pager : nullptr;
}

void CharUICtrl::OnInit() {
  if (mSetUp) return;
  mSetUp = true;
  engine::Transform* t = transform();
  window = At(t, "window");
  mLineCtrl = Part<engine::Text>(t, "window/Scroll/Viewport/Content/mLineCtrl");
  Text_MyCollections = Part<engine::Text>(t, "window/Text_MyCollections");
  Text_Attribute = Part<engine::Text>(t, "window/Text_Attribute");
  mCollectionsParent = At(t, "window/Collections");
  Button_Close = Part<ButtonCtrl>(t, "window/Button_Close");
  for (int32_t i = 0; i < kSlots; ++i)
    mEquipBGList[static_cast<size_t>(i)] =
        Part<EquipBGCtrl>(t, ("window/Collections/EquipBG" + std::to_string(i)).c_str());
  mScrollRectBase = Part<engine::ScrollRect>(t, "window/Scroll");
  // The bag scrolls up and down inside the hub's pager.
  if (auto* inside = Part<MainUIScrollRectInsideCtrl>(t, "window/Scroll")) inside->anotherScrollRect = mOtherScroll;
  board = Part<engine::RectTransform>(t, "window/Scroll/Viewport/Content/board");
  bagParent = At(t, "window/Scroll/Viewport/Content/bagParent");
  mMaterialLineCtrl = Part<engine::Text>(t, "window/Scroll/Viewport/Content/bagParent/mMaterialLineCtrl");
  copyitems = At(t, "copyitems");
  mHeroCtrl = Part<CharUIHeroCtrl>(t, "window/Hero");
  Button_Combine = Part<ButtonCtrl>(t, "window/Button_Combine");
  Text_Combine = Part<engine::Text>(t, "window/Button_Combine/Text");
  mCombineRedCtrl = Part<RedNodeCtrl>(t, "window/Button_Combine/RedNode");
  mSortCtrl = Part<CharSortCtrl>(t, "window/Sort");
  Button_Light = Part<ButtonCtrl>(t, "Button_Light");
  mChooseCtrl = Part<CharEquipChooseCtrl>(t, "choose");
  wearctrlpos = At(t, "window/wearctrlpos");

  // 1.
  collisionpos = Anchored(mCollectionsParent);
  // Both resting places are read before anything moves the blocks. ShowBag later puts them at x =
  // 10000 and needs these values to bring them back.
  bagparentpos = Anchored(bagParent);
  if (window != nullptr) window->SetActive(false);
  // 2. (A desktop screen has no fringe.)
  fringeHeight = 0;
  if (mScrollRectBase != nullptr)
    if (auto* rect = mScrollRectBase->gameObject()->GetComponent<engine::RectTransform>()) {
      // A scale of 0 or less, as before the layout is known, counts as 1 so that the division
      // holds.
      const float scale = GameLogic::WidthScaleAll > 0 ? GameLogic::WidthScaleAll : 1.0f;
      AllHeight = rect->sizeDelta().y / scale + fringeHeight;
    }
  // 3.
  engine::Ref<CharUICtrl> self(this);
  auto bind = [self](ButtonCtrl* b, void (CharUICtrl::*f)()) {
    if (b != nullptr)
      b->onClick = [self, f] {
        if (CharUICtrl* c = self.Get()) (c->*f)();
      };
  };
  bind(Button_Light, &CharUICtrl::OnClickScrollView);
  bind(Button_Combine, &CharUICtrl::OnClickCombine);
  if (Button_Close != nullptr) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_Char); };
  // 4.
  if (copyitems != nullptr) copyitems->SetActive(false);
  // 5.
  for (EquipBGCtrl* slot : mEquipBGList)
    if (slot != nullptr)
      slot->SetClick([self](int32_t i) {
        if (CharUICtrl* c = self.Get()) c->OnClickWearAdd(i);
      });
  // 6.
  if (mSortCtrl != nullptr)
    mSortCtrl->OnButtonClick = [self](const std::vector<const LocalSave::EquipOne*>&) {
      if (CharUICtrl* c = self.Get()) c->UpdateEquipsList();
    };
  // 7.
  if (mCombineRedCtrl != nullptr) mCombineRedCtrl->SetType(RedNodeType::eWarning);
}

void CharUICtrl::OnOpen() {
  bOpened = true;
  if (mMaterialLineCtrl != nullptr) mMaterialLineCtrl->gameObject()->SetActive(false);
  if (window != nullptr && !window->activeSelf()) window->SetActive(true);
  engine::Ref<CharUICtrl> self(this);
  // A handle below 0 means that no update action is registered. Opening twice without a close
  // therefore adds just one, and OnClose sets the handle back to -1.
  if (mUpdateHandle < 0)
    mUpdateHandle = LocalSave::Instance().Equip_AddUpdateAction([self] {
      if (CharUICtrl* c = self.Get()) c->UpdateAttribute();
    });
  UpdateAttribute();
  ChangeState(UIState::eNormal, false);
  mClickEquip = engine::Ref<EquipOneCtrl>();
  if (mChooseCtrl != nullptr) mChooseCtrl->transform()->SetLocalPosition({9999, 0, 0});
  UpdateEquipsList();
  ScrollTop();
  OnLanguageChange();
}

void CharUICtrl::OnClose() {
  ParkAll();
  bOpened = false;
  if (mHeroCtrl != nullptr) mHeroCtrl->Show(false);
  // The save is touched only while it still exists, as the window may close during shutdown.
  if (mUpdateHandle >= 0 && LocalSave::HasInstance()) LocalSave::Instance().Equip_RemoveUpdateAction(mUpdateHandle);
  mUpdateHandle = -1;
  KillSequence();
}

void CharUICtrl::UpdateAttribute() {
  std::unique_ptr<SelfAttributeData> show = GameLogic::SelfAttributeShow();
  if (Text_Attribute == nullptr || !show || !show->attribute) return;
  // The casts cut off fractions: an attack of 120.9 is shown as 120.
  const auto attack = static_cast<int64_t>(show->attribute->AttackValue.Value);
  const auto hp = static_cast<int64_t>(show->attribute->HPValue.Value);
  Text_Attribute->SetText(Tid("Attr_Attack") + " " + std::to_string(attack) + "  " + Tid("Attr_HPMax") + " " +
                          std::to_string(hp));
}

EquipOneCtrl* CharUICtrl::TakeCached() {
  // A pooled widget is free when it is not in mEquipItemList. UpdateEquipsList empties that list,
  // which frees the whole pool at once. A new widget is made only when all are taken, so the pool
  // grows to the largest number shown so far.
  for (auto& w : mCachePool)
    if (w && std::find(mEquipItemList.begin(), mEquipItemList.end(), w.Get()) == mEquipItemList.end()) return w.Get();
  EquipOneCtrl* made = EquipOneCtrl::Create(gameObject());
  if (made != nullptr) mCachePool.emplace_back(made);
  return made;
}

void CharUICtrl::ParkAll() {
  for (auto& w : mCachePool)
    if (w) {
      // Leaving bagParent matters as well as the far position: a parked widget no longer follows
      // the bag when it scrolls or is moved aside.
      w->transform()->SetParent(transform(), false);
      w->transform()->SetLocalPosition(kParked);
    }
}

// Rebuilds slots, bag grid and hero from the save. The slots are filled at once, but the grid
// fills step by step through seq, so mEquipItemList is still empty when this returns.
void CharUICtrl::UpdateEquipsList() {
  LocalSave& save = LocalSave::Instance();
  // 1.
  ParkAll();
  if (mCombineRedCtrl != nullptr) mCombineRedCtrl->SetValue(save.Equip_can_combine_count() > 0 ? 1 : 0);
  save.Equip_SetRefresh();
  mEquipItemList.clear();
  // The earlier fill has to end before a new one starts: callbacks left over from it would push
  // their widgets into the list just cleared, and items would show twice.
  KillSequence();
  seq = mFill.Get();
  // 2.
  for (EquipBGCtrl* slot : mEquipBGList)
    if (slot != nullptr) slot->Init(std::nullopt);
  for (const LocalSave::EquipOne* item : save.GetHaveEquips(true))
    if (item->WearIndex >= 0 && item->WearIndex < kSlots)
      if (EquipBGCtrl* slot = mEquipBGList[static_cast<size_t>(item->WearIndex)]) slot->Init(*item);
  // 3.
  std::vector<const LocalSave::EquipOne*> equips =
      mSortCtrl != nullptr ? mSortCtrl->GetList(CharSortCtrl::eEquip) : save.GetProps(0, false);
  seq->AppendInterval(kFillWait);
  float y = kStartY, h = kStartH;
  if (!equips.empty()) {
    AddBags(equips, kStartX, kStartY);
    // Adding 4 before dividing by 5 rounds up to full rows: 10 items give 2 rows, 11 give 3. Both
    // the start of the materials and the content height follow from this count.
    const auto rows = static_cast<float>((equips.size() + 4) / 5);
    y = kStartY - kCell * rows;
    h = kStartH + kCell * rows;
  }
  // 4.
  std::vector<const LocalSave::EquipOne*> materials =
      mSortCtrl != nullptr ? mSortCtrl->GetList(CharSortCtrl::eMaterial) : save.GetProps(1, false);
  if (!materials.empty()) {
    if (mMaterialLineCtrl != nullptr) {
      mMaterialLineCtrl->gameObject()->SetActive(true);
      // The heading sits 70 above the y where the equipment ended and the first material row 50
      // below it, which leaves 120 between the two.
      SetAnchored(mMaterialLineCtrl->gameObject(), {0, y + 70});
    }
    AddBags(materials, kStartX, y - 50);
    h += kCell * static_cast<float>((materials.size() + 4) / 5);
  }
  // 5. (The pool keeps every widget; the unplaced ones stay parked.)
  // 6.
  if (mScrollRectBase != nullptr && mScrollRectBase->content() != nullptr) {
    engine::RectTransform* content = mScrollRectBase->content();
    const float boardY = board != nullptr ? board->anchoredPosition().y : 0;
    const float boardH = board != nullptr ? board->sizeDelta().y : 0;
    // The content has to reach below the board as well as the rows. Subtracting boardY turns a
    // board placed below its anchor into extra height: at y = -100 it adds 100.
    content->SetSizeDelta({content->sizeDelta().x, h - boardY + boardH + 250 - fringeHeight});
  }
  // 7.
  UpdateHero();
}

float CharUICtrl::ContentHeight() const {
  return mScrollRectBase != nullptr && mScrollRectBase->content() != nullptr ? mScrollRectBase->content()->sizeDelta().y
                                                                             : 0;
}

// Queues one callback and one pause per item, so the widgets appear one after another. It needs
// seq to be set, as UpdateEquipsList does before calling it.
void CharUICtrl::AddBags(const std::vector<const LocalSave::EquipOne*>& list, float startx, float starty) {
  engine::Ref<CharUICtrl> self(this);
  for (size_t i = 0; i < list.size(); ++i) {
    // The item is copied because the callbacks run after this method has returned, when the
    // pointers in the list may no longer hold.
    const LocalSave::EquipOne item = *list[i];
    // Five items make a row. Item 7 has 7 % 5 = 2 and 7 / 5 = 1, so it stands two cells to the
    // right and one cell down.
    const engine::Vector2 at{startx + kCell * static_cast<float>(i % 5), starty - kCell * static_cast<float>(i / 5)};
    seq->AppendCallback([self, item, at] {
      CharUICtrl* c = self.Get();
      if (c == nullptr) return;
      EquipOneCtrl* w = c->TakeCached();
      if (w == nullptr) return;
      w->transform()->SetParent(c->bagParent != nullptr ? c->bagParent->transform() : c->transform(), false);
      w->transform()->SetLocalScale({1, 1, 1});
      SetAnchored(w->gameObject(), at);
      w->gameObject()->SetActive(true);
      w->Init(item);
      w->UpdateRedShow();
      w->OnClickEvent = [self](EquipOneCtrl* clicked) {
        if (CharUICtrl* c2 = self.Get()) c2->UpdateChooseEquip(clicked);
      };
      // From here on TakeCached treats the widget as taken. Without this the next item would get
      // the same widget.
      c->mEquipItemList.push_back(w);
      // A piece of equipment is the equipment tutorial's first target.
      if (!item.Overlying())
        if (auto& guide = GuideManager::Instance().mEquip) guide->GoNext(1, w->gameObject());
    });
    seq->AppendInterval(kFillStep);
  }
}

void CharUICtrl::UpdateHero() {
  if (mHeroCtrl == nullptr) return;
  LocalSave& save = LocalSave::Instance();
  mHeroCtrl->InitWeapon(save.Equip_GetWeapon());
  mHeroCtrl->InitCloth(save.Equip_GetCloth());
  mHeroCtrl->InitPet(0, save.Equip_GetPet(0));
  mHeroCtrl->InitPet(1, save.Equip_GetPet(1));
  mHeroCtrl->Show(true);
}

void CharUICtrl::ShowBag(bool show) {
  // The blocks are moved aside and not switched off, so the widgets in them stay active.
  SetAnchored(mCollectionsParent, show ? collisionpos : engine::Vector2{10000, 0});
  SetAnchored(bagParent, show ? bagparentpos : engine::Vector2{10000, 0});
}

void CharUICtrl::ScrollTop() {
  if (mScrollRectBase != nullptr) mScrollRectBase->SetNormalizedPosition({0, 1});
}

void CharUICtrl::EndSlotsWear() {
  for (EquipBGCtrl* slot : mEquipBGList)
    if (slot != nullptr) {
      slot->MissAdd();
      slot->WearOver();
      slot->UpdateButtonEnable();
    }
}

// Returns true only when the state really changed. The usual ways are eNormal, eWear, eWearing and
// back, when the player picks the slot, or eNormal, eEmptyWearing and back, when the slot is
// known. The two flying states refuse every change without force, so a tap cannot cut a flight
// short.
bool CharUICtrl::ChangeState(UIState next, bool force) {
  if (next == state) return false;
  if ((state == UIState::eWearing || state == UIState::eEmptyWearing) && !force) return false;
  state = next;
  switch (next) {
    case UIState::eNormal:
      ShowBag(true);
      if (mWearCtrl != nullptr) mWearCtrl->gameObject()->SetActive(false);
      EndSlotsWear();
      break;
    case UIState::eWear: {
      ShowBag(false);
      ScrollTop();
      // All slots lose their mark and their button first. Then only those that can take the chosen
      // item's position get them back, so a tap on any other slot does not start a flight.
      for (EquipBGCtrl* slot : mEquipBGList)
        if (slot != nullptr) {
          slot->MissAdd();
          slot->SetButtonEnable(false);
        }
      const int32_t position = mChooseCtrl != nullptr ? mChooseCtrl->equipdata.Position() : 0;
      for (int32_t s : LocalSave::Instance().Equip_GetCanWears(position))
        if (s >= 0 && s < kSlots)
          if (EquipBGCtrl* slot = mEquipBGList[static_cast<size_t>(s)]) {
            slot->ShowAdd(true);
            slot->SetButtonEnable(true);
          }
      break;
    }
    case UIState::eWearing:
      break;
    case UIState::eEmptyWearing: {
      ScrollTop();
      engine::Ref<CharUICtrl> self(this);
      engine::SequencePtr s = mFly.Get();
      s->AppendCallback([self] {
        if (CharUICtrl* c = self.Get()) {
          c->ShowBag(false);
          c->ShowBag(true);
        }
      });
      break;
    }
  }
  return true;
}

engine::Vector3 CharUICtrl::WidgetPosition() const {
  // The flight starts at the tapped widget while it exists, otherwise at the marker, and at the
  // window itself when there is no marker.
  if (mClickEquip) return mClickEquip->transform()->position();
  return wearctrlpos != nullptr ? wearctrlpos->transform()->position() : transform()->position();
}

// Callers check that slot is in range, as the list is indexed here without a test. The move and
// the scaling run side by side, and the save changes only when the move ends.
void CharUICtrl::FlyIntoSlot(const LocalSave::EquipOne& item, int32_t slot) {
  EquipBGCtrl* target = mEquipBGList[static_cast<size_t>(slot)];
  if (target == nullptr || mWearCtrl == nullptr) return;
  engine::Ref<CharUICtrl> self(this);
  auto move = engine::Tweens::Move(mWearCtrl->transform(), target->transform()->position(), kFlySeconds);
  move->OnComplete([self, item, slot] {
    CharUICtrl* c = self.Get();
    if (c == nullptr) return;
    if (EquipBGCtrl* s = c->mEquipBGList[static_cast<size_t>(slot)]) s->Init(item);
    // The order counts: the save must hold the item as worn before UpdateEquipsList reads it, and
    // the forced change to eNormal hides the flying widget and ends the state that blocks taps.
    LocalSave::Instance().EquipWear(item, slot);
    c->ChangeState(UIState::eNormal, true);
    c->UpdateEquipsList();
  });
  engine::SequencePtr s = mFly.Get();
  s->Append(move);
  s->Join(engine::Tweens::Scale(mWearCtrl->transform(), 1.1f, kFlySeconds));
}

// A slot tap has two meanings. While a slot is being chosen it places the item there; in the
// normal state it opens the info of the item the slot wears. In the flying states it does nothing.
void CharUICtrl::OnClickWearAdd(int32_t slot) {
  if (slot < 0 || slot >= kSlots) return;
  EquipBGCtrl* target = mEquipBGList[static_cast<size_t>(slot)];
  if (target == nullptr) return;
  if (state == UIState::eWear) {
    PlayWearSound();
    // The state changes before the flight, so a second tap during it matches neither branch and
    // cannot start another.
    ChangeState(UIState::eWearing);
    // With no callback passed, this only sends the old item to the marker. The one change this
    // path makes to the save is EquipWear at the end of the flight.
    if (wearctrlpos != nullptr) target->Unwear(wearctrlpos->transform()->position(), nullptr);
    FlyIntoSlot(mChooseCtrl->equipdata, slot);
    EndSlotsWear();
  } else if (target->GetIsWear() && state == UIState::eNormal && target->ctrl != nullptr) {
    UpdateChooseEquip(target->ctrl);
    if (mChooseCtrl != nullptr) mChooseCtrl->SetIndex(slot);
  }
}

void CharUICtrl::UpdateChooseEquip(EquipOneCtrl* widget) {
  if (widget == nullptr || mChooseCtrl == nullptr) return;
  if (auto& guide = GuideManager::Instance().mEquip) guide->CurrentOver(1);
  mChooseCtrl->Init(widget->equipdata);
  mClickEquip = engine::Ref<EquipOneCtrl>(widget);
  OnClickInfo();
}

bool CharUICtrl::GetScrolling() const {
  // The limit is on the squared speed, so a speed of 0.00001 already counts as scrolling.
  // OnClickInfo then ignores the tap, and AutoScrollStep waits.
  return mScrollRectBase != nullptr && mScrollRectBase->velocity().SqrMagnitude() >= 1e-10f;
}

void CharUICtrl::OnClickInfo() {
  if (GetScrolling() || mChooseCtrl == nullptr) return;
  engine::Ref<CharUICtrl> self(this);
  EquipInfoModuleProxy::Transfer transfer;
  transfer.one = mChooseCtrl->equipdata;
  transfer.updatecallback = [self] {
    if (CharUICtrl* c = self.Get()) c->UpgradeCallBack();
  };
  transfer.wearcallback = [self] {
    if (CharUICtrl* c = self.Get()) c->WearCallBack();
  };
  EquipInfoUICtrl::Show(std::move(transfer));
}

void CharUICtrl::WearCallBack() {
  if (!mClickEquip || mChooseCtrl == nullptr) return;
  // The item is looked up again by its unique id, because the card holds a copy taken at the tap
  // and the save may have changed since. If it is gone, nothing happens.
  const LocalSave::EquipOne* held = LocalSave::Instance().mEquip->GetEquipByUniqueID(mChooseCtrl->uniqueid);
  if (held == nullptr) return;
  if (LocalSave::Instance().mEquip->IsWorn(*held)) {
    // OnClickUnwear finds its slot through the card's index, so this has to be set first.
    mChooseCtrl->SetIndex(held->WearIndex);
    OnClickUnwear();
  } else {
    OnClickWear();
  }
}

void CharUICtrl::UpgradeCallBack() {
  if (mClickEquip && mChooseCtrl != nullptr) {
    if (const LocalSave::EquipOne* held = LocalSave::Instance().mEquip->GetEquipByUniqueID(mChooseCtrl->uniqueid)) {
      // The tapped widget gets the item's new values from the save. The rebuild below runs even
      // when the item or the widget is gone.
      mClickEquip->Init(*held);
      if (LocalSave::Instance().mEquip->IsWorn(*held)) mClickEquip->SetButtonEnable(false);
    }
  }
  UpdateEquipsList();
}

// Wears the chosen item. If the save names a slot for it, it flies there at once. Otherwise it
// moves to the marker and the window waits in eWear for a tap on a slot, which OnClickWearAdd
// handles.
void CharUICtrl::OnClickWear() {
  if (mChooseCtrl == nullptr) return;
  if (mScrollRectBase != nullptr) mScrollRectBase->SetEnabled(true);
  if (mWearCtrl == nullptr) {
    mWearCtrl = EquipOneCtrl::Create(gameObject());
    if (mWearCtrl == nullptr) return;
    mWearCtrl->SetButtonEnable(false);
  }
  const LocalSave::EquipOne item = mChooseCtrl->equipdata;
  int32_t slot = -1;
  const bool target = LocalSave::Instance().Equip_GetCanWearIndex(item, slot) && slot >= 0 && slot < kSlots;
  mWearCtrl->gameObject()->SetActive(true);
  mWearCtrl->Init(item);
  mWearCtrl->SetButtonEnable(false);
  // The start has to be read before ChangeState: eWear moves the bag to x = 10000, and a tapped
  // widget inside it would then give a place far off screen.
  mWearCtrl->transform()->SetPosition(WidgetPosition());
  mWearCtrl->transform()->SetLocalScale({1, 1, 1});
  if (!target) {
    ChangeState(UIState::eWear);
    if (wearctrlpos != nullptr)
      mFly.Get()->Append(
          engine::Tweens::Move(mWearCtrl->transform(), wearctrlpos->transform()->position(), kToMarkerSeconds));
    return;
  }
  PlayWearSound();
  EquipBGCtrl* into = mEquipBGList[static_cast<size_t>(slot)];
  if (into != nullptr && into->GetIsWear() && wearctrlpos != nullptr)
    into->Unwear(wearctrlpos->transform()->position(), nullptr);
  // This state is also used when the slot was not empty. The item it held has just been sent to
  // the marker.
  ChangeState(UIState::eEmptyWearing);
  FlyIntoSlot(item, slot);
  for (EquipBGCtrl* s : mEquipBGList)
    if (s != nullptr) s->MissAdd();
}

void CharUICtrl::OnClickUnwear() {
  if (mChooseCtrl == nullptr) return;
  const int32_t slot = mChooseCtrl->GetIndex();
  if (slot < 0 || slot >= kSlots) return;
  EquipBGCtrl* from = mEquipBGList[static_cast<size_t>(slot)];
  if (from == nullptr || !from->GetIsWear()) return;
  from->MissAdd();
  PlayWearSound();
  engine::Ref<CharUICtrl> self(this);
  const engine::Vector3 end = wearctrlpos != nullptr ? wearctrlpos->transform()->position() : transform()->position();
  from->Unwear(end, [self](const LocalSave::EquipOne& item) {
    // The save is changed before the window is checked, so the item comes off even if the window
    // has gone in the meantime.
    LocalSave::Instance().EquipUnwear(item.UniqueID);
    CharUICtrl* c = self.Get();
    if (c == nullptr) return;
    // The rebuild goes through a sequence and not straight from the slot's callback, as
    // UpdateEquipsList calls Init on that same slot.
    c->mFly.Get()->AppendCallback([self] {
      if (CharUICtrl* c2 = self.Get()) {
        c2->ShowBag(false);
        c2->UpdateEquipsList();
        c2->ShowBag(true);
      }
    });
  });
}

float CharUICtrl::ChooseHeight() const {
  const float screen = static_cast<float>(engine::Screen::height());
  const float y = mChooseCtrl != nullptr ? mChooseCtrl->transform()->position().y : 0;
  // Turns screen pixels into design units, so the limits 350 and 1080 mean the same at every
  // resolution. A card a quarter of the way up gives a quarter of DesignHeight.
  return screen > 0 ? y / screen * static_cast<float>(GameLogic::DesignHeight) : y;
}

void CharUICtrl::UpdateChooseCardScrollView() {
  if (mScrollRectBase == nullptr || mChooseCtrl == nullptr) return;
  const float y = ChooseHeight();
  float target = 0;
  if (y < 350) {
    target = 350;
  } else if (y > 1080) {
    target = 1080;
  } else {
    return;
  }
  // A list that fits its view has nothing to scroll (the step below would
  // divide by nothing or turn round).
  const float divisor = ContentHeight() - AllHeight;
  if (divisor <= 0) return;
  const float ratio =
      GameLogic::HeightScale > 0 && GameLogic::WidthScale > 0 ? GameLogic::WidthScale / GameLogic::HeightScale : 1.0f;
  const float current = mScrollRectBase->verticalNormalizedPosition();
  // With y = 250, target 350, ratio 1 and divisor 1000, the position falls by 100 / 1000, say from
  // 0.8 to 0.7. A card above 1080 makes it rise instead. The clamp stops at the ends of the list.
  scrollendpos = std::clamp(current - (target - y) / ratio / divisor, 0.0f, 1.0f);
  lastframey = y;
  if (!autoScrolling) {
    // The flag keeps the step registered only once. A further call while it runs just gives it a
    // new scrollendpos.
    autoScrolling = true;
    Zek::Util::Updater::AddUpdateUI(Zek::Util::Updater::UpdateCallback(this, &CharUICtrl::AutoScrollStep));
  }
}

void CharUICtrl::AutoScrollStep(float) {
  // A drag of the list takes over from the auto-scroll.
  if (mScrollRectBase == nullptr || mScrollRectBase->dragging()) {
    StopAutoScroll();
    return;
  }
  if (GetScrolling()) return;
  const float current = mScrollRectBase->verticalNormalizedPosition();
  // Each step covers a fifth of what is left: from 0.5 towards 0.7 it goes to 0.54, then 0.572.
  // Such steps never quite arrive, so once the card moves by less than 0.2 between two steps the
  // list is set on the end value.
  mScrollRectBase->SetNormalizedPosition({0, current + (scrollendpos - current) * 0.2f});
  const float y = ChooseHeight();
  if (std::fabs(y - lastframey) < 0.2f) {
    mScrollRectBase->SetNormalizedPosition({0, scrollendpos});
    StopAutoScroll();
  }
  lastframey = y;
}

void CharUICtrl::StopAutoScroll() {
  if (!autoScrolling) return;
  autoScrolling = false;
  // The callback is built from the same object and method as when it was added, which is how the
  // updater can find it.
  Zek::Util::Updater::RemoveUpdateUI(Zek::Util::Updater::UpdateCallback(this, &CharUICtrl::AutoScrollStep));
}

void CharUICtrl::SetScrollEnable(bool enable) {
  // The bag's list and the hub's pager are switched together, so neither moves while the other is
  // held still.
  if (mScrollRectBase != nullptr) mScrollRectBase->SetEnabled(enable);
  if (mOtherScroll != nullptr) mOtherScroll->SetUseDrag(enable);
}

void CharUICtrl::OnClickScrollView() {
  // A tap beside the slots gives up the choice of a slot. ChangeState then brings the bag back and
  // hides the waiting widget; the save was not touched yet.
  if (state == UIState::eWear) ChangeState(UIState::eNormal);
}

void CharUICtrl::OnClickCombine() {
  engine::Ref<CharUICtrl> self(this);
  // Combining can change what the bag holds, so the list is rebuilt when the combine window calls
  // back.
  EquipCombineUICtrl::Show([self] {
    if (CharUICtrl* c = self.Get()) c->UpdateEquipsList();
  });
}

void CharUICtrl::OnLanguageChange() {
  if (mLineCtrl != nullptr) mLineCtrl->SetText(Tid("EquipUI_MyEquip"));
  if (Text_Combine != nullptr) Text_Combine->SetText(Tid("EquipUI_Combine"));
  if (Text_MyCollections != nullptr) Text_MyCollections->SetText(Tid("EquipUI_MyCollections"));
  if (mMaterialLineCtrl != nullptr) mMaterialLineCtrl->SetText(Tid("EquipUI_Materials"));
  if (mSortCtrl != nullptr) mSortCtrl->OnLanguageChange();
}

UI_REGISTER_MEDIATOR(CharModuleMediator)

namespace {
const bool kCharUICtrlRegistered = [] {
  engine::ComponentTypes::Register<CharEquipChooseCtrl>("CharEquipChooseCtrl");
  engine::ComponentTypes::Register<CharUIScrollInfinity>("CharUIScrollInfinity")
      .Field("infinity", &CharUIScrollInfinity::infinity);
  engine::ComponentTypes::Register<CharUICtrl>("CharUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
