/*
 * Runs the merge window from list to reply. InitUI copies the save's items into mList, and cells
 * and slot row then name an item by its index there, so the row is emptied before mList is
 * rebuilt. A tap on a cell reaches OnClickOne, which flies a copy and places the cell on landing;
 * a tap on a slot reaches OnCombineDown, which undoes the choice. OnClickCombine turns the row's
 * indexes into unique ids, and OnCombineReply finds the items again by those ids. mChoose, the
 * main item's cell, and bLock decide how the cells look.
 */
#include "screens/equip/EquipCombineUICtrl.h"

#include <algorithm>
#include <cmath>

#include "framework/ads/GGManager.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "save/equip/EquipData.h"
#include "save/net/NetManager.h"
#include "save/progress/HarvestData.h"
#include "save/protocol/ProtocolRequests.h"
#include "screens/equip/EquipCombineParent.h"
#include "screens/equip/EquipCombineUpUICtrl.h"
#include "screens/equip/EquipOneCtrl.h"
#include "screens/hub/HubParts.h"
#include "services/SdkManager.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
constexpr const char* kEquipCombineTag = "EquipCombineUICtrl";

// Null when the template is missing, the parent is null or the instance fails, so callers have to
// test the result.
engine::GameObject* Make(const char* path, engine::GameObject* parent) {
  engine::AssetRef<engine::ObjectTemplate> source = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (!source || parent == nullptr) return nullptr;
  engine::Ref<engine::GameObject> made = engine::Instantiate(source, parent->transform());
  if (!made) return nullptr;
  made->transform()->SetLocalPosition({0, 0, 0});
  made->transform()->SetLocalScale({1, 1, 1});
  return made.Get();
}
void EquipCombineActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
}  // namespace

// ---- Cell ------------------------------------------------------------------------------------

void EquipCombineOne::Awake() {
  mButton = gameObject()->GetComponent<ButtonCtrl>();
  equiparent = At(transform(), "equiparent");
  mLock = At(transform(), "Lock");
  mChoose_First = At(transform(), "Choose_First");
  mChoose_Second = At(transform(), "Choose_Second");
  // The click goes through the Ref and reads OnButtonClick only when it happens, so the window can
  // set or replace the handler after Awake.
  engine::Ref<EquipCombineOne> self(this);
  if (mButton != nullptr)
    mButton->onClick = [self] {
      if (EquipCombineOne* c = self.Get())
        if (c->OnButtonClick) c->OnButtonClick(c);
    };
}

// Also runs when a cell is reused for another item: the widget is created once and then only
// redrawn, and the last item's slot link and lock mark are dropped. A running wiggle is not
// stopped here; UpdateChildCallBack does that.
void EquipCombineOne::Init(int32_t index, const LocalSave::EquipOne& item) {
  mIndex = index;
  mData = item;
  if (mEquip == nullptr && equiparent != nullptr) mEquip = EquipOneCtrl::Create(equiparent);
  SetButtonEnable(true);
  if (mEquip != nullptr) {
    mEquip->Init(item);
    mEquip->UpdateWear();
    if (item.CanCombine()) mEquip->SetRedNodeType(240);
    mEquip->SetButtonEnable(false);
  }
  SetChoose(nullptr);
  SetLock(false);
}

// The slot's mIndex picks the mark: 0 shows mChoose_First, 2 shows mChoose_Second, and null hides
// both. Being placed stops the wiggle, but clearing the link does not start it again.
void EquipCombineOne::SetChoose(EquipCombineChooseOne* slot) {
  mChoose = slot;
  EquipCombineActive(mChoose_First, slot != nullptr && slot->mIndex == 0);
  EquipCombineActive(mChoose_Second, slot != nullptr && slot->mIndex > 0);
  if (slot != nullptr) PlayAni(false);
}

// The wiggling flag keeps repeated calls with true from stacking endless tweens on one transform.
// Without equiparent only the flag changes.
void EquipCombineOne::PlayAni(bool play) {
  engine::Transform* t = equiparent != nullptr ? equiparent->transform() : nullptr;
  if (t == nullptr) {
    wiggling = play;
    return;
  }
  if (play) {
    if (wiggling) return;
    wiggling = true;
    engine::Tweens::Scale(t, 1.08f, 0.25f)->SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    return;
  }
  // Kill leaves the item at whatever size the pulse had reached, say 1.05, so position and scale
  // are put back by hand.
  wiggling = false;
  engine::Tweens::Kill(t);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
}

// Only a mark: the button stays enabled, and a tap on a locked cell is turned away by can_choose
// in OnClickOne.
void EquipCombineOne::SetLock(bool lock) {
  locked = lock;
  if (mEquip != nullptr) EquipCombineActive(mLock, lock);
}

void EquipCombineOne::SetButtonEnable(bool enable) {
  if (mButton != nullptr) mButton->SetEnable(enable);
}

// ---- Slot view -------------------------------------------------------------------------------

void EquipCombineChooseOne::Awake() {
  mButton = gameObject()->GetComponent<ButtonCtrl>();
  child = At(transform(), "child");
  mMask = At(transform(), "Mask");
  engine::Ref<EquipCombineChooseOne> self(this);
  if (mButton != nullptr)
    mButton->onClick = [self] {
      if (EquipCombineChooseOne* c = self.Get())
        if (c->OnButtonClick) c->OnButtonClick(c);
    };
}

void EquipCombineChooseOne::Init(int32_t index, const LocalSave::EquipOne& item) {
  mIndex = index;
  mEquipData = item;
  if (mEquip == nullptr && child != nullptr) mEquip = EquipOneCtrl::Create(child);
  // ShowMask ignores a call that changes nothing, and a reused view may hold either state. Setting
  // bMask to true first makes the ShowMask(false) below take effect, so mask and level start from
  // a known state.
  bMask = true;
  ShowMask(false);
  if (mEquip != nullptr) {
    mEquip->Init(item);
    mEquip->SetButtonEnable(false);
  }
  if (index != 0) ShowMask(true);
}

void EquipCombineChooseOne::ShowMask(bool show) {
  if (show == bMask) return;
  bMask = show;
  EquipCombineActive(mMask, show);
  if (mEquip != nullptr) mEquip->ShowLevel(!show);
}

// Links both sides, slot to cell and cell to slot. The item is redrawn from the cell, because a
// copy shares the main item's EquipID but may have another level. Null only stores the empty link
// and leaves the drawing alone.
void EquipCombineChooseOne::Set_Choose_Equip(EquipCombineOne* cell) {
  mEquipChoose = cell;
  if (cell == nullptr) return;
  cell->SetChoose(this);
  if (mEquip != nullptr) {
    mEquip->Init(cell->mData);
    mEquip->SetButtonEnable(false);
  }
  ShowMask(false);
}

void EquipCombineChooseOne::Clear() {
  if (mEquipChoose == nullptr) return;
  mEquipChoose->SetChoose(nullptr);
  mEquipChoose = nullptr;
  ShowMask(true);
}

// ---- Window ----------------------------------------------------------------------------------

void EquipCombineUICtrl::Show(std::function<void()> onClose) {
  // The record has to be registered before the window opens, because OnOpen fetches it by name.
  Facade::Instance()->RegisterProxy(
      std::make_shared<EquipCombineProxy>(EquipCombineProxy::Transfer{std::move(onClose)}));
  WindowUI::ShowWindow(WindowID::WindowID_EquipCombine);
}

void EquipCombineUICtrl::OnInit() {
  if (mSetUp) return;
  mSetUp = true;
  engine::Transform* t = transform();
  Text_Title = Part<engine::Text>(t, "Text_Title");
  Text_Guide = Part<engine::Text>(t, "Text_Guide");
  Button_Close = Part<ButtonCtrl>(t, "Button_Close");
  Button_Combine = Part<ButtonCtrl>(t, "combine/Button_Combine");
  Text_Combine = Part<engine::Text>(t, "combine/Button_Combine/Text");
  combineParent = At(t, "combine");
  mScrollRect = Part<engine::ScrollRect>(t, "Scroll");
  mInfinity = Part<EquipCombineInfinity>(t, "Scroll");
  mMaskparent = At(t, "Mask");
  mCombineParent = Part<EquipCombineParent>(t, "Row");
  if (engine::GameObject* templates = At(t, "copyitems")) templates->SetActive(false);
  engine::Ref<EquipCombineUICtrl> self(this);
  // The flying copy, hidden with the mask that blocks input while it flies.
  if (engine::GameObject* made = Make(EquipCombineOne::kTemplate, mMaskparent)) {
    mPlayOne = made->GetComponent<EquipCombineOne>();
    made->SetActive(false);
  }
  // The grid of the template: the merge cells, filled as they come into view.
  if (mInfinity != nullptr) {
    mInfinity->copyItem = ResourceManager1::Load<engine::ObjectTemplate>(EquipCombineOne::kTemplate);
    mInfinity->updatecallback = [self](int32_t index, EquipCombineOne* cell) {
      if (EquipCombineUICtrl* c = self.Get()) c->UpdateChildCallBack(index, cell);
    };
    mInfinity->Init(0);
  }
  if (mCombineParent != nullptr)
    mCombineParent->OnCombineDown = [self](EquipCombineChooseOne* v) {
      if (EquipCombineUICtrl* w = self.Get()) w->OnCombineDown(v);
    };
  if (Button_Close != nullptr) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_EquipCombine); };
  if (Button_Combine != nullptr)
    Button_Combine->onClick = [self] {
      if (EquipCombineUICtrl* c = self.Get()) c->OnClickCombine();
    };
}

void EquipCombineUICtrl::OnOpen() {
  GGManager::Log("进入合成界面");
  SdkManager::send_event_equip_combine("show", 0, "", "");
  // any_cast on a pointer answers null for another type instead of throwing, so without a fitting
  // record onClose is just empty and the window still opens.
  auto proxy = Facade::Instance()->RetrieveProxy(EquipCombineProxy::NAME);
  const auto* data = proxy ? std::any_cast<EquipCombineProxy::Transfer>(&proxy->Data) : nullptr;
  onClose = data != nullptr ? data->onClose : nullptr;
  OnLanguageChange();
  InitUI();
}

void EquipCombineUICtrl::OnClose() {
  mSeqPool.Clear();
  if (onClose) onClose();
}

void EquipCombineUICtrl::OnLanguageChange() {
  if (Text_Title != nullptr) Text_Title->SetText(LanguageManager::Instance().GetLanguageByTID("EquipUI_CombineTitle"));
  if (Text_Combine != nullptr) Text_Combine->SetText(LanguageManager::Instance().GetLanguageByTID("EquipUI_Combine"));
  set_guide_info(guideState);
}

// The state picks the text: 0 while no main item is chosen, 1 while copies are still needed, 2
// once the row is full, so state 1 reads combine_guide_1. It is kept so that OnLanguageChange can
// draw the same hint again.
void EquipCombineUICtrl::set_guide_info(int32_t state) {
  guideState = state;
  if (Text_Guide != nullptr)
    Text_Guide->SetText(LanguageManager::Instance().GetLanguageByTID("combine_guide_" + std::to_string(state)));
}

// The full reset, used at opening, after a merge and when the result window closes.
// miss_combine_parent has to run before the rebuild, as the row's indexes point into the old mList
// and the cells to unlock are in the old mItemList.
void EquipCombineUICtrl::InitUI() {
  // 1. Back to the top, unlocked
  if (mScrollRect != nullptr) mScrollRect->SetNormalizedPosition({0, 1});
  bLock = false;
  EquipCombineActive(mMaskparent, false);
  show_combine_button(false);
  miss_combine_parent();
  // 2. The combinable equipment
  LocalSave& save = LocalSave::Instance();
  mList.clear();
  for (const LocalSave::EquipOne* item : save.GetHaveEquips(true)) mList.push_back(*item);
  // Walking from the back keeps the indexes still to be visited valid after an erase, and testing
  // before subtracting ends an empty list at once.
  for (size_t i = mList.size(); i-- > 0;)
    if (!mList[i].QualityCanUp()) mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
  // 3. Combinable first
  std::sort(mList.begin(), mList.end(), [](const LocalSave::EquipOne& a, const LocalSave::EquipOne& b) {
    // Each key counts only when the ones before it tie, which gives the strict order std::sort
    // needs. Two items alike up to Quality, with levels 3 and 9, come out as 9, 3.
    const bool ca = a.CanCombine(), cb = b.CanCombine();
    if (ca != cb) return ca;
    if (a.Position() != b.Position()) return a.Position() < b.Position();
    if (a.IconBase() != b.IconBase()) return a.IconBase() < b.IconBase();
    if (a.Quality() != b.Quality()) return a.Quality() > b.Quality();
    return a.Level > b.Level;
  });
  // 4. The list's height
  const auto rows = static_cast<float>((mList.size() + LineCount - 1) / LineCount);
  // The row count is rounded up: 11 items give (11 + 4) / 5 = 3 rows and a height of 200 + 3 * 140
  // = 620, while an empty list gives 0 rows and leaves 200.
  contentHeight = BottomHeight + rows * height;
  if (engine::RectTransform* content = mScrollRect != nullptr ? mScrollRect->content() : nullptr)
    content->SetSizeDelta({content->sizeDelta().x, contentHeight});
  // 5. Nothing chosen
  mChoose = nullptr;
  if (mPlayOne != nullptr) mPlayOne->gameObject()->SetActive(false);
  mItemList.clear();
  if (mInfinity != nullptr) {
    mInfinity->SetItemCount(static_cast<int32_t>(mList.size()));
    mInfinity->Refresh();
  }
  set_guide_info(0);
}

// Draws a cell that is new in view or reused. A slot view linked to it for another item drops only
// its pointer: Clear would also grey the slot, though its item is still chosen in the row.
void EquipCombineUICtrl::UpdateChildCallBack(int32_t index, EquipCombineOne* cell) {
  if (cell == nullptr || index < 0 || index >= static_cast<int32_t>(mList.size())) return;
  // A recycled cell no longer shows the item a slot view links it for.
  if (mCombineParent != nullptr)
    for (EquipCombineChooseOne* view : mCombineParent->mChooses)
      if (view != nullptr && view->mEquipChoose == cell && mCombineParent->GetIndex(view->mIndex) != index)
        view->mEquipChoose = nullptr;
  // 1. The cell's item
  cell->Init(index, mList[static_cast<size_t>(index)]);
  // 2. Its click
  cell->PlayAni(false);
  engine::Ref<EquipCombineUICtrl> self(this);
  cell->OnButtonClick = [self](EquipCombineOne* c) {
    if (EquipCombineUICtrl* w = self.Get()) w->OnClickOne(c);
  };
  if (std::find(mItemList.begin(), mItemList.end(), cell) == mItemList.end()) mItemList.push_back(cell);
  // The main item may come back into view in another cell, so mChoose moves to that one. This has
  // to precede set_equip_lock, which then gives the cell the look that Init has just wiped.
  if (mCombineParent != nullptr && mCombineParent->GetIndex(0) == index) mChoose = cell;
  set_equip_lock(cell, bLock);
}

// When no flight can be shown, the callback runs at once, so the placement it holds still takes
// place.
void EquipCombineUICtrl::play_combine(int32_t slot, EquipCombineOne* cell, std::function<void()> then) {
  if (mPlayOne == nullptr || mCombineParent == nullptr || cell == nullptr || slot < 0 ||
      slot >= static_cast<int32_t>(mCombineParent->mCombineBG.size())) {
    if (then) then();
    return;
  }
  // The mask blocks taps until the landing, so no tap can start a second flight and the slot found
  // before take-off is still free.
  EquipCombineActive(mMaskparent, true);
  mPlayOne->gameObject()->SetActive(true);
  mPlayOne->Init(-1, cell->mData);
  mPlayOne->SetButtonEnable(false);
  // World positions, because the cell sits in the scrolling list and the goal in the slot row.
  mPlayOne->transform()->SetPosition(cell->transform()->position());
  const float scale = mCombineParent->GetScale(slot);
  mPlayOne->transform()->SetLocalScale({scale, scale, 1});
  auto move = engine::Tweens::Move(mPlayOne->transform(), mCombineParent->GetPosition(slot), kFlySeconds);
  move->SetEase(engine::Ease::OutQuad);
  engine::Ref<EquipCombineUICtrl> self(this);
  engine::SequencePtr seq = mSeqPool.Get();
  seq->Append(move);
  seq->AppendCallback([self, then] {
    EquipCombineUICtrl* c = self.Get();
    if (c == nullptr) return;
    EquipCombineActive(c->mMaskparent, false);
    if (then) then();
  });
}

// The first matching case wins: a chosen cell is linked to its slot view, unlocking removes the
// marks, a cell with the main item's EquipID wiggles, and the rest get the lock mark. With a main
// item of EquipID 7, another 7 wiggles and an 8 is locked. Nothing happens while mChoose is null,
// so it is set before locking and cleared after unlocking.
void EquipCombineUICtrl::set_equip_lock(EquipCombineOne* cell, bool lock) {
  if (mChoose == nullptr || cell == nullptr || mCombineParent == nullptr) return;
  const int32_t main = mCombineParent->GetIndex(0);
  const int32_t id =
      main >= 0 && main < static_cast<int32_t>(mList.size()) ? mList[static_cast<size_t>(main)].EquipID : 0;
  const int32_t slot = mCombineParent->get_choose_index(cell);
  if (lock && slot >= 0) {
    // While the main item is still flying, the row has its indexes but no views yet; the link is
    // then made on landing.
    if (EquipCombineChooseOne* view = mCombineParent->GetChoose(slot)) {
      cell->SetChoose(view);
      view->Set_Choose_Equip(cell);
    }
  } else if (!lock) {
    cell->SetLock(false);
    cell->SetChoose(nullptr);
    cell->PlayAni(false);
  } else if (cell->mData.EquipID == id) {
    cell->SetLock(false);
    cell->PlayAni(true);
  } else {
    cell->SetLock(true);
    cell->PlayAni(false);
  }
}

void EquipCombineUICtrl::set_all_equips_lock(bool lock) {
  // Stored for cells that come into view later, which UpdateChildCallBack draws with it.
  bLock = lock;
  for (EquipCombineOne* cell : mItemList) set_equip_lock(cell, lock);
}

void EquipCombineUICtrl::OnClickOne(EquipCombineOne* cell) {
  if (cell == nullptr || mCombineParent == nullptr) return;
  EquipCombineParent* row = mCombineParent;
  // 1. A chosen item goes back
  if (mChoose != nullptr && row->get_choose_index(cell) >= 0) {
    if (cell->mChoose != nullptr) OnCombineDown(cell->mChoose);
    cell->SetLock(false);
    cell->SetChoose(nullptr);
    cell->PlayAni(false);
    return;
  }
  // 2. The item flies to its slot
  engine::Ref<EquipCombineUICtrl> self(this);
  engine::Ref<EquipCombineOne> flown(cell);
  if (mChoose == nullptr) {
    // The count includes the main item: 3 means slots 0 to 2, so two further copies have to be
    // tapped.
    const int32_t count = cell->mData.BreakNeed();
    if (count <= 0) return;
    // set_equip_lock reads both mChoose and the row's slot 0, so they are set before the cells are
    // locked.
    mChoose = cell;
    set_guide_info(1);
    row->init_data(count, cell);
    set_all_equips_lock(true);
    play_combine(0, cell, [self, flown, count] {
      EquipCombineUICtrl* c = self.Get();
      EquipCombineOne* main = flown.Get();
      // The choice may have been dropped or moved to another cell during the flight; this landing
      // must then not draw a row.
      if (c == nullptr || main == nullptr || c->mChoose != main) return;
      c->mCombineParent->Init(count, main);
      if (EquipCombineChooseOne* first = c->mCombineParent->GetChoose(0)) first->Set_Choose_Equip(main);
      c->mCombineParent->Show(true);
      EquipCombineActive(c->combineParent, true);
    });
    return;
  }
  // 3. Or takes the first free slot
  const int32_t slot = row->FindEmpty();
  if (slot >= 0 && row->can_choose(cell)) {
    play_combine(slot, cell, [self, flown] {
      EquipCombineUICtrl* c = self.Get();
      EquipCombineOne* placed = flown.Get();
      if (c == nullptr || placed == nullptr) return;
      // Placed only on landing, so the merge button cannot appear before the last copy has
      // arrived.
      c->mCombineParent->ChooseOne(placed);
      if (c->mCombineParent->Is_Full()) {
        c->show_combine_button(true);
        c->set_guide_info(2);
      }
    });
  }
}

// mChoose is cleared last: set_equip_lock does nothing without it, and the cells would keep their
// locks and wiggles.
void EquipCombineUICtrl::miss_combine_parent() {
  if (mCombineParent != nullptr) mCombineParent->Show(false);
  if (mChoose != nullptr) mChoose->SetChoose(nullptr);
  set_all_equips_lock(false);
  mChoose = nullptr;
}

// Taking out slot 0 ends the whole merge, since the other slots hold copies of that item; any
// other slot is just freed. Either way the row is no longer full, so the merge button goes.
void EquipCombineUICtrl::OnCombineDown(EquipCombineChooseOne* slot) {
  if (slot == nullptr) return;
  if (slot->mIndex > 0) {
    if (mCombineParent != nullptr) mCombineParent->down_one(slot->mIndex);
    set_guide_info(1);
  } else {
    miss_combine_parent();
    set_guide_info(0);
  }
  show_combine_button(false);
}

void EquipCombineUICtrl::show_combine_button(bool show) {
  if (Button_Combine == nullptr) return;
  engine::GameObject* parent = Button_Combine->gameObject();
  parent->SetActive(show);
  if (show) {
    // The scale restarts at 0 on each showing, or the button would have nothing to grow from the
    // second time.
    parent->transform()->SetLocalScale({0, 0, 1});
    engine::Tweens::Scale(parent->transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack);
  }
}

void EquipCombineUICtrl::OnClickCombine() {
  if (mCombineParent == nullptr || !mCombineParent->Is_Full() || mChoose == nullptr) return;
  GGManager::Log("合成装备");
  SdkManager::send_event_equip_combine("click", 0, "", "");
  LocalSave& save = LocalSave::Instance();
  auto request = std::make_shared<GameProtocol::CEquipCompositeTrans>();
  request->m_nTransID = save.SaveExtra != nullptr ? save.SaveExtra->GetTransID() : 0;
  std::string rows;
  bool zeroRow = false, mismatch = false;
  int32_t firstId = 0;
  std::vector<std::string> uniqueIds;
  // Slots are read in order, so the main item comes first in uniqueIds. OnCombineReply relies on
  // that: it raises the first item and removes the rest.
  for (int32_t s = 0; s < mCombineParent->mCount; ++s) {
    const int32_t index = mCombineParent->GetIndex(s);
    if (index < 0 || index >= static_cast<int32_t>(mList.size())) continue;
    const LocalSave::EquipOne& item = mList[static_cast<size_t>(index)];
    GameProtocol::CEquipmentItem record;
    record.m_nUniqueID = item.UniqueID;
    record.m_nRowID = item.RowID;
    request->m_arrCompositeInfo.push_back(record);
    uniqueIds.push_back(item.UniqueID);
    rows += std::to_string(item.RowID) + ".";
    if (item.RowID == 0) zeroRow = true;
    if (item.EquipID != 0) {
      // The first id other than 0 is the measure for the rest, and zeros are passed over: ids 7,
      // 0, 8 set firstId to 7, skip the 0 and give a mismatch at 8.
      if (firstId == 0) firstId = item.EquipID;
      if (item.EquipID != firstId) mismatch = true;
    }
  }
  if (zeroRow) {
    Zek::link::SdkManager::Bugly_Report(kEquipCombineTag, "rowid=0 : " + rows, "");
    SdkManager::send_event_equip_combine("end", 0, "fail", "rowid=0");
  }
  if (mismatch) {
    Zek::link::SdkManager::Bugly_Report(kEquipCombineTag, "combinerror:" + rows, "");
    SdkManager::send_event_equip_combine("end", 0, "fail", "combineerror");
  }
  engine::Ref<EquipCombineUICtrl> self(this);
  // The ids are captured by value, because the reply comes after this method has returned and
  // mList may have been rebuilt by then.
  auto reply = [self, uniqueIds, mismatch](Zek::Net::NetResponse& response) {
    if (EquipCombineUICtrl* c = self.Get()) c->OnCombineReply(response, uniqueIds, mismatch);
  };
  Zek::Net::NetManager::SendConfirmed(std::move(request), reply, kAttempts, kSpacing);
}

// Every check comes before the first change to the save. A refusal returns early and leaves list
// and row as they are, so the player can tap the button again.
void EquipCombineUICtrl::OnCombineReply(Zek::Net::NetResponse& response, const std::vector<std::string>& uniqueIds,
                                        bool mismatch) {
  LocalSave& save = LocalSave::Instance();
  LocalSave::EquipOne* main = uniqueIds.empty() ? nullptr : save.mEquip->GetEquipByUniqueID(uniqueIds.front());
  // The copies must still be in the bag with the main item's id: a merge
  // of items that cannot combine (reported when it was sent), or a second
  // reply for copies an earlier one already consumed, changes nothing.
  bool whole = main != nullptr && !mismatch && main->QualityCanUp();
  for (size_t i = 1; whole && i < uniqueIds.size(); ++i) {
    const LocalSave::EquipOne* copy = save.mEquip->GetEquipByUniqueID(uniqueIds[i]);
    whole = copy != nullptr && copy->EquipID == main->EquipID;
  }
  if (!response.IsSuccess() || !whole) {
    // Items that no longer fit give the merge error even when the reply itself succeeded, and so
    // does status code 2. A failed reply with another code, or with no error record, gives the
    // network error.
    const bool refused = !whole || (response.error != nullptr && response.error->m_nStatusCode == 2);
    TipsUIManager::Instance().Show(refused ? ETips::Tips_CombineError : ETips::Tips_NetError);
    SdkManager::send_event_equip_combine("end", 0, "fail", refused ? "combineerror" : "net_error");
    return;
  }
  // The whole merge at once, so the save never holds half of it: the main
  // item's quality, the copies' removal and their refunds.
  const LocalSave::EquipOne before = *main;
  main->QualityUp();
  LocalSave::DropList refunds;
  // Starts at 1 to spare the main item. The refund is worked out before Equip_Remove, while the
  // copy can still be looked up.
  for (size_t i = 1; i < uniqueIds.size(); ++i) {
    if (const LocalSave::EquipOne* copy = save.mEquip->GetEquipByUniqueID(uniqueIds[i])) copy->CombineReturn(refunds);
    save.Equip_Remove(uniqueIds[i]);
  }
  save.AddProps(refunds);
  save.mEquip->Refresh();
  save.mEquip->UpdateCallBack();
  SdkManager::send_event_equipment("GET", main->EquipID, 1, main->Level, SdkManager::EquipSource::EEquip_Combine, 0);
  SdkManager::send_event_equip_combine("end", main->EquipID, "success", "");
  // The callback resets this window once more when the result window closes. The InitUI below
  // cannot wait for that, because the row still names the removed copies.
  EquipCombineUpUICtrl::Show(*main, before, refunds, [self = engine::Ref<EquipCombineUICtrl>(this)] {
    if (EquipCombineUICtrl* c = self.Get()) c->InitUI();
  });
  InitUI();
}

UI_REGISTER_MEDIATOR(EquipCombineMediator)

namespace {
// The lambda runs while the program's globals are set up, which registers the component types
// without a call from elsewhere.
const bool kEquipCombineUICtrlRegistered = [] {
  engine::ComponentTypes::Register<EquipCombineOne>("EquipCombineOne");
  engine::ComponentTypes::Register<EquipCombineChooseOne>("EquipCombineChooseOne");
  engine::ComponentTypes::Register<EquipCombineInfinity>("EquipCombineInfinity")
      .Field("infinity", &EquipCombineInfinity::infinity);
  engine::ComponentTypes::Register<EquipCombineUICtrl>("EquipCombineUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
