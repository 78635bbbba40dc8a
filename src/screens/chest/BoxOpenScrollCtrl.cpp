/*
 * Spins a fixed set of cells leftwards and brings them to rest on a given id. Init shuffles the
 * ids and leaves the start to the next Update, where SpinStart sets state 1, the endless spin.
 * ReceiveData then arranges the coming ids around the result, fixes the total travel and sets
 * state 2. Step runs that distance out, sets state 3 and hands the cells to tweens, the last of
 * which calls OnScrollEnd. mEquips and currentindex are the shared supply: each refill takes its
 * id there through NextId.
 */
#include "screens/chest/BoxOpenScrollCtrl.h"

#include <algorithm>

#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/scene/GameTools.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "tables/Equip_equipModel.h"
#include "tables/generated/LocalModelManager.h"

namespace {
using hubparts::At;
using hubparts::Part;
}  // namespace

// ---- One cell -----------------------------------------------------------------------------------

void BoxOpenOneCtrl::Awake() {
  rect = gameObject()->GetComponent<engine::RectTransform>();
  Image_Icon = Part<engine::Image>(transform(), "Image_Icon");
  Text_Value = Part<engine::Text>(transform(), "Text_Value");
}

// An id without a table row keeps the icon shown before, while shownId and the text still change.
void BoxOpenOneCtrl::Init(int32_t equipid) {
  shownId = equipid;
  auto* equips = TableTool::LocalModelManager::Instance().Equip_equip();
  const auto* row = equips != nullptr ? equips->GetBeanById(equipid) : nullptr;
  if (Image_Icon != nullptr && row != nullptr) Image_Icon->SetSprite(SpriteManager::GetEquip(row->EquipIcon));
  if (Text_Value != nullptr) Text_Value->SetText(std::to_string(equipid));
}

// ---- The strip -----------------------------------------------------------------------------------

void BoxOpenScrollCtrl::Awake() {
  scrollparent = At(transform(), "scrollparent");
  if (scrollparent == nullptr) scrollparent = gameObject();
  // The fixed set of cells under "scrollparent"; the spin only moves and
  // refills them.
  for (size_t i = 0; i < scrollparent->transform()->childCount() && mList.size() < kCount; ++i)
    if (auto* c = scrollparent->transform()->GetChild(i)->gameObject()->GetComponent<BoxOpenOneCtrl>())
      mList.push_back(c);
  // The first cell's width is the spacing of the whole strip; with no cells perwidth keeps its
  // default of 100.
  if (!mList.empty())
    if (auto* r = mList.front()->gameObject()->GetComponent<engine::RectTransform>()) perwidth = r->sizeDelta().x;
}

// Hands out the ids in a ring: with 30 ids, index 29 is followed by 0. An empty list gives 0.
int32_t BoxOpenScrollCtrl::NextId() {
  if (mEquips.empty()) return 0;
  const int32_t id = mEquips[static_cast<size_t>(currentindex)];
  currentindex = (currentindex + 1) % static_cast<int32_t>(mEquips.size());
  return id;
}

void BoxOpenScrollCtrl::Place(BoxOpenOneCtrl* cell, float x) {
  if (cell->rect != nullptr) cell->rect->SetAnchoredPosition({x, 0});
}

float BoxOpenScrollCtrl::X(BoxOpenOneCtrl* cell) const {
  return cell->rect != nullptr ? cell->rect->anchoredPosition().x : 0.0f;
}

void BoxOpenScrollCtrl::Init() {
  std::vector<int32_t> ids;
  if (auto* equips = TableTool::LocalModelManager::Instance().Equip_equip())
    for (const auto& row : equips->GetAllBeans()) ids.push_back(row->Id);
  Init(std::move(ids));
}

void BoxOpenScrollCtrl::Init(std::vector<int32_t> equips) {
  mEquips = std::move(equips);
  GameTools::RandomSort(mEquips);
  framealldis = 0;
  const size_t n = mEquips.size();
  // Fewer ids than cells repeat from the start.
  for (size_t i = 0; i < mList.size(); ++i) {
    if (n > 0) mList[i]->Init(mEquips[i % n]);
    Place(mList[i], perwidth * static_cast<float>(i));
  }
  // The full ring length, 2500 for 25 cells of width 100. A cell leaving on the left is moved by
  // this much, which keeps the spacing even.
  endposx = perwidth * kCount;
  pendingStart_ = true;
}

// Shuffles again and refills all cells from index 0, so the ids laid out by Init are shown only
// until this runs.
void BoxOpenScrollCtrl::SpinStart() {
  gocount = 0;
  GameTools::RandomSort(mEquips);
  currentindex = 0;
  framealldis = 0;
  state = 1;
  for (size_t i = 0; i < mList.size(); ++i) {
    Place(mList[i], perwidth * static_cast<float>(i));
    mList[i]->Init(NextId());
  }
}

// Call it after SpinStart has run, since that reshuffles mEquips and sets state back to 1. An id
// that is not in the list is reported and leaves resultindex at -1, but the strip still runs out
// and stops.
void BoxOpenScrollCtrl::ReceiveData(const TableTool::Drop_DropModel::DropData& entry) {
  resultequipid = entry.id;
  resultcount = entry.count;
  const int32_t n = static_cast<int32_t>(mEquips.size());
  auto at = std::find(mEquips.begin(), mEquips.end(), entry.id);
  int32_t p = at != mEquips.end() ? static_cast<int32_t>(at - mEquips.begin()) : -1;
  if (p < 0) {
    Zek::link::SdkManager::Bugly_Report("BoxOpenScrollCtrl",
                                        "GetResultIndex[" + std::to_string(entry.id) + "] is error.");
  } else {
    // A result due within the next 20 ids is moved back to 20 ahead. With 100 ids, currentindex 40
    // and the result at 50, it moves to 60 and currentindex becomes 45. Left at 50, currentindex
    // would become 35 and replay ids just shown.
    if (currentindex < p && p < currentindex + 20) {
      const int32_t target = (currentindex + 20) % n;
      mEquips.erase(mEquips.begin() + p);
      mEquips.insert(mEquips.begin() + std::min(target, static_cast<int32_t>(mEquips.size())), entry.id);
      p = static_cast<int32_t>(std::find(mEquips.begin(), mEquips.end(), entry.id) - mEquips.begin());
    }
    // Kept inside the list however short it is.
    currentindex = ((p - 15) % n + n) % n;
  }
  auto again = std::find(mEquips.begin(), mEquips.end(), entry.id);
  resultindex = again != mEquips.end() ? static_cast<int32_t>(again - mEquips.begin()) : -1;
  // Total travel since SpinStart, which leaves 22 more refills. With 25 cells of width 100
  // refilled one at a time, the 16th enters at 2300, six more bring it to 1700, and the slowdown
  // of 15 widths rests it at 200. Changing 23, the 15 above or the 15 in Step alone moves the
  // result off that place.
  maxlength = perwidth * static_cast<float>(gocount + 23);
  state = 2;
}

void BoxOpenScrollCtrl::Update() {
  if (pendingStart_) {
    pendingStart_ = false;
    SpinStart();
    return;
  }
  Step(engine::Time::deltaTime());
}

void BoxOpenScrollCtrl::Step(float delta) {
  if (state != 1 && state != 2) return;
  framedis = delta * kMaxSpeed;
  bool last = false;
  if (state == 2 && framealldis + framedis >= maxlength) {
    // Cuts the last step to the remaining distance, so the cells stop on whole multiples of
    // perwidth whatever the frame time.
    framedis = maxlength - framealldis;
    last = true;
  }
  framealldis += framedis;
  for (size_t k = mList.size(); k-- > 0;) {
    BoxOpenOneCtrl* cell = mList[k];
    float x = X(cell) - framedis;
    if (x <= -2 * perwidth) {
      x += endposx;
      cell->Init(NextId());
      // Counted only in the endless spin; ReceiveData turns the count into a distance.
      if (state == 1) ++gocount;
    }
    Place(cell, x);
  }
  if (!last) return;
  // Stops further moves by Step, which would otherwise overwrite the positions the tweens set.
  state = 3;
  for (size_t k = 0; k < mList.size(); ++k) {
    engine::Transform* t = mList[k]->transform();
    auto tween = engine::Tweens::LocalMoveX(t, t->localPosition().x - 15 * perwidth, kSlowSeconds);
    tween->SetEase(engine::Ease::OutCubic);
    // All the tweens last equally long, so one callback on the last cell reports the end once.
    // With no cells there is no tween and no call.
    if (k + 1 == mList.size())
      tween->OnComplete([self = engine::Ref<BoxOpenScrollCtrl>(this)] {
        if (BoxOpenScrollCtrl* c = self.Get(); c != nullptr && c->OnScrollEnd) c->OnScrollEnd();
      });
  }
}

namespace {
const bool kBoxOpenScrollCtrlRegistered = [] {
  engine::ComponentTypes::Register<BoxOpenOneCtrl>("BoxOpenOneCtrl");
  engine::ComponentTypes::Register<BoxOpenScrollCtrl>("BoxOpenScrollCtrl");
  return true;
}();
}  // namespace
