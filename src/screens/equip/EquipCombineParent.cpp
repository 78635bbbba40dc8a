/*
 * Tracks which cells fill the slots of a combine row and shows them with pooled views.
 * `mChooseIndexs` holds a cell's `mIndex` per slot, or -1 for an empty one, and slot 0 belongs to
 * the main item. init_data sets up these numbers and Init builds the views; neither calls the
 * other, so a new row needs both with the same count. ChooseOne and down_one then change the two
 * together.
 */
#include "screens/equip/EquipCombineParent.h"

#include <algorithm>
#include <string>

#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "screens/equip/EquipCombineUICtrl.h"
#include "screens/hub/HubParts.h"

void EquipCombineParent::Awake() {
  mCombineBG.clear();
  for (int32_t i = 0; i < kMaxSlots; ++i)
    mCombineBG.push_back(hubparts::At(transform(), ("bg" + std::to_string(i)).c_str()));
  copychoose = ResourceManager1::Load<engine::ObjectTemplate>(EquipCombineChooseOne::kTemplate);
  mPool = LocalSceneObjectPool::Create(gameObject());
  mPool->CreateCache<EquipCombineChooseOne>(copychoose);
}

engine::GameObject* EquipCombineParent::Background(int32_t slot) const {
  return slot >= 0 && slot < static_cast<int32_t>(mCombineBG.size()) ? mCombineBG[static_cast<size_t>(slot)] : nullptr;
}

// A count of 3 with a main cell of index 7 gives [7, -1, -1]. The main item's EquipID becomes the
// filter for can_choose; 0 means no item is accepted.
void EquipCombineParent::init_data(int32_t count, const EquipCombineOne* main) {
  mCount = std::max(count, 0);
  mChooseIndexs.assign(static_cast<size_t>(mCount), -1);
  if (mCount > 0 && main != nullptr) mChooseIndexs[0] = main->mIndex;
  equipid = main != nullptr ? main->mData.EquipID : 0;
}

void EquipCombineParent::ReturnViews() {
  for (EquipCombineChooseOne* view : mChooses)
    if (view != nullptr && mPool != nullptr) mPool->EnQueue("EquipCombineChooseOne", view->gameObject());
  // The list is emptied because the pool may hand these views out again.
  mChooses.clear();
}

void EquipCombineParent::Init(int32_t count, const EquipCombineOne* main) {
  // Done even when `main` is null, so Init with null clears the old views.
  ReturnViews();
  if (main == nullptr || mPool == nullptr) return;
  // The backgrounds first, so that every view lands under an active object.
  for (size_t s = 0; s < mCombineBG.size(); ++s)
    if (mCombineBG[s] != nullptr) mCombineBG[s]->SetActive(static_cast<int32_t>(s) < count);
  engine::Ref<EquipCombineParent> self(this);
  for (int32_t s = 0; s < count; ++s) {
    engine::GameObject* bg = Background(s);
    // Stops instead of skipping: a gap would shift later views, and GetChoose expects a view's
    // position to equal its slot.
    if (bg == nullptr) break;
    auto* view = mPool->DeQueue<EquipCombineChooseOne>();
    if (view == nullptr) break;
    view->transform()->SetParent(bg->transform(), false);
    view->transform()->SetAsFirstSibling();
    view->transform()->SetLocalPosition({0, 0, 0});
    view->transform()->SetLocalScale({1, 1, 1});
    // A pooled view may still carry its previous use, so it is cleared before it is filled.
    view->Clear();
    view->Init(s, main->mData);
    view->OnButtonClick = [self](EquipCombineChooseOne* v) {
      EquipCombineParent* row = self.Get();
      if (row != nullptr && row->OnCombineDown) row->OnCombineDown(v);
    };
    mChooses.push_back(view);
  }
}

// Only hiding does work here. The slots keep their number but are all emptied, and the views are
// cleared before ReturnViews drops the list of them.
void EquipCombineParent::Show(bool show) {
  if (show) return;
  std::fill(mChooseIndexs.begin(), mChooseIndexs.end(), -1);
  equipid = 0;
  for (EquipCombineChooseOne* view : mChooses)
    if (view != nullptr) view->Clear();
  ReturnViews();
}

bool EquipCombineParent::can_choose(const EquipCombineOne* cell) const {
  return cell != nullptr && equipid != 0 && cell->mData.EquipID == equipid;
}

// Takes the lowest empty slot: cell 9 turns [7, -1, -1] into [7, 9, -1] and returns 1. Neither the
// EquipID nor a repeated cell is checked here; can_choose and get_choose_index answer those
// questions.
int32_t EquipCombineParent::ChooseOne(EquipCombineOne* cell) {
  const int32_t slot = FindEmpty();
  if (slot < 0 || cell == nullptr) return -1;
  mChooseIndexs[static_cast<size_t>(slot)] = cell->mIndex;
  if (EquipCombineChooseOne* view = GetChoose(slot)) view->Set_Choose_Equip(cell);
  return slot;
}

// Slot 0 is refused, so the main item stays. Later slots do not move up: removing slot 1 from [7,
// 9, 12] leaves [7, -1, 12], and the next choice fills that gap.
void EquipCombineParent::down_one(int32_t slot) {
  if (slot <= 0 || slot >= static_cast<int32_t>(mChooseIndexs.size())) return;
  mChooseIndexs[static_cast<size_t>(slot)] = -1;
  if (EquipCombineChooseOne* view = GetChoose(slot)) {
    // Read before Clear, so the cell can still be animated afterwards.
    EquipCombineOne* cell = view->mEquipChoose;
    view->Clear();
    if (cell != nullptr) cell->PlayAni(true);
  }
}

int32_t EquipCombineParent::FindEmpty() const {
  for (size_t i = 0; i < mChooseIndexs.size(); ++i)
    if (mChooseIndexs[i] < 0) return static_cast<int32_t>(i);
  return -1;
}

// FindEmpty also returns -1 for a row without slots, which must not count as full.
bool EquipCombineParent::Is_Full() const { return !mChooseIndexs.empty() && FindEmpty() < 0; }

int32_t EquipCombineParent::get_choose_index(const EquipCombineOne* cell) const {
  // A negative index would match the -1 of an empty slot.
  if (cell == nullptr || cell->mIndex < 0) return -1;
  const auto at = std::find(mChooseIndexs.begin(), mChooseIndexs.end(), cell->mIndex);
  return at == mChooseIndexs.end() ? -1 : static_cast<int32_t>(at - mChooseIndexs.begin());
}

EquipCombineChooseOne* EquipCombineParent::GetChoose(int32_t slot) const {
  return slot >= 0 && slot < static_cast<int32_t>(mChooses.size()) ? mChooses[static_cast<size_t>(slot)] : nullptr;
}

int32_t EquipCombineParent::GetIndex(int32_t slot) const {
  return slot >= 0 && slot < static_cast<int32_t>(mChooseIndexs.size()) ? mChooseIndexs[static_cast<size_t>(slot)] : -1;
}

float EquipCombineParent::GetScale(int32_t slot) const {
  engine::GameObject* bg = Background(slot);
  return bg != nullptr ? bg->transform()->localScale().x : 1.0f;
}

// Falls back to the row's own position when the slot has no background.
engine::Vector3 EquipCombineParent::GetPosition(int32_t slot) const {
  engine::GameObject* bg = Background(slot);
  return bg != nullptr ? bg->transform()->position() : transform()->position();
}

namespace {
const bool kEquipCombineParentRegistered = [] {
  engine::ComponentTypes::Register<EquipCombineParent>("EquipCombineParent");
  return true;
}();
}  // namespace
