/*
 * Lays the received entries out as a grid of pooled icons and fills it icon by icon. OnInit has to
 * run first, since it finds the nodes and creates the icon pool. OnOpen fits the panel to the
 * number of rows, then builds one sequence of PlaceIcon calls whose last step shows the
 * tap-to-close control. The placing sequence and each icon's growth both come from mSeqPool, which
 * is cleared on opening and on closing.
 */
#include "ui/screens/RewardSimpleUICtrl.h"

#include "framework/data/LanguageManager.h"
#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/widgets/PropOneEquip.h"
#include "ui/window/TapToCloseCtrl.h"
#include "ui/window/UIResourceCreator.h"
#include "ui/window/WindowUI.h"

namespace {
constexpr const char* kIcons = "icon";

template <class T>
T* RewardSimpleUICtrlPartAt(engine::Component* root, const char* path) {
  engine::GameObject* o = PanelParts::ObjectAt(root, path);
  return o != nullptr ? o->GetComponent<T>() : nullptr;
}
}  // namespace

std::vector<std::string> RewardSimpleMediator::RequiredNodes() const {
  return {"offset/child", "offset/child/Text_Title", "offset/child/itemparent", "offset/child/itembg",
          "offset/TapToClose"};
}

// Centres the columns around x = 0 and lets the rows run downwards from y = 0. With n = 5 there
// are four columns: entry 3 sits at (210, 0) and entry 4 starts the second row at (-210, -140), so
// a short last row is aligned left. n must be at least 1, because the column count is the divisor.
engine::Vector2 RewardSimpleUICtrl::IconPosition(int n, int i) {
  const int c = Columns(n);
  const int column = i % c, row = i / c;
  return {static_cast<float>(column) * kCell + static_cast<float>(c - 1) * kCell * -0.5f,
          static_cast<float>(row) * -kCell};
}

void RewardSimpleUICtrl::OnInit() {
  child = RewardSimpleUICtrlPartAt<engine::RectTransform>(this, "child");
  Text_Title = PanelParts::TextAt(this, "child/Text_Title");
  itemparent = PanelParts::ObjectAt(this, "child/itemparent");
  itembg = RewardSimpleUICtrlPartAt<engine::RectTransform>(this, "child/itembg");
  mTapCloseCtrl = RewardSimpleUICtrlPartAt<TapToCloseCtrl>(this, "TapToClose");
  // Running OnInit again looks the nodes up anew but keeps the pool already made.
  if (!made_) {
    made_ = true;
    if (PropOneEquip* icon = UIResourceCreator::Instance().GetPropOneEquip(gameObject()))
      icon->gameObject()->SetActive(false);
    mPool = LocalSceneObjectPool::Create(gameObject());
    mPool->CreateCache(kIcons, ResourceManager1::Load<engine::ObjectTemplate>(UIResourceCreator::kPropOneEquip));
  }
  if (mTapCloseCtrl != nullptr) mTapCloseCtrl->OnClose = [] { WindowUI::CloseWindow(WindowID::WindowID_RewardSimple); };
}

void RewardSimpleUICtrl::OnOpen() {
  auto proxy = Facade::Instance()->RetrieveProxy("RewardSimpleProxy");
  // A missing proxy, an empty payload and a payload of another type all end as null, and the
  // previous list and layout are then left untouched.
  const auto* data = proxy ? std::any_cast<RewardSimpleProxy::Transfer>(&proxy->Data) : nullptr;
  if (data == nullptr) return;
  mTransfer = *data;
  if (mPool != nullptr) mPool->Collect(kIcons);
  if (mTapCloseCtrl != nullptr) mTapCloseCtrl->Show(false);

  const int n = static_cast<int>(mTransfer.list.size());
  const int r = Rows(n);
  // Rows grow downwards, so the panel moves up by half of the added height. Three rows at 0, -140
  // and -280 need a shift of 140; a single row needs none.
  if (child != nullptr) child->SetAnchoredPosition({0, static_cast<float>(r - 1) * kCell * 0.5f});
  if (itembg != nullptr) {
    engine::Vector2 size = itembg->sizeDelta();
    // Only the height follows the rows, two of them giving 330; the width stays as laid out.
    size.y = static_cast<float>(r) * kCell + kBackgroundMargin;
    itembg->SetSizeDelta(size);
  }

  mSeqPool.Clear();
  engine::SequencePtr seq = mSeqPool.Get();
  engine::Ref<RewardSimpleUICtrl> self(this);
  for (int i = 0; i < n; ++i) {
    seq->AppendCallback([self, i] {
      if (RewardSimpleUICtrl* c = self.Get()) c->PlaceIcon(i);
    });
    // The pause also follows the last icon, so eight entries take 0.24 seconds until the tap
    // control shows. Growing lasts longer than this pause, so neighbouring icons grow at the same
    // time.
    seq->AppendInterval(kPlaceSeconds);
  }
  seq->AppendCallback([self] {
    if (RewardSimpleUICtrl* c = self.Get())
      if (c->mTapCloseCtrl != nullptr) c->mTapCloseCtrl->Show(true);
  });
  // On real time: the list may come up over a paused battle.
  seq->SetUpdate(true);
}

void RewardSimpleUICtrl::PlaceIcon(int i) {
  // The index dates from the opening, so it is checked against the list as it is now.
  if (mPool == nullptr || i >= static_cast<int>(mTransfer.list.size())) return;
  engine::Ref<engine::GameObject> icon = mPool->DeQueue(kIcons);
  if (!icon) return;
  if (itemparent != nullptr) GameTools::SetParentNormal(icon.Get(), itemparent->transform());
  if (auto* prop = icon->GetComponent<PropOneEquip>()) prop->InitProp(mTransfer.list[static_cast<size_t>(i)]);
  if (auto* rect = icon->GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition(IconPosition(static_cast<int>(mTransfer.list.size()), i));
  // A reused icon was left at full size by its last growth, so the small starting scale is set
  // each time.
  icon->transform()->SetLocalScale(engine::Vector3::One() * kGrowFrom);
  engine::SequencePtr grow = mSeqPool.Get();
  grow->Append(engine::Tweens::Scale(icon->transform(), 1.0f, kGrowSeconds));
  // This sequence is not nested in the placing one and needs its own switch to unscaled time.
  grow->SetUpdate(true);
}

// Icons already placed stay where they are until the next OnOpen collects them.
void RewardSimpleUICtrl::OnClose() { mSeqPool.Clear(); }

void RewardSimpleUICtrl::OnLanguageChange() {
  PanelParts::SetText(Text_Title, LanguageManager::Instance().GetLanguageByTID("rewardsimple_title"));
}

UI_REGISTER_MEDIATOR(RewardSimpleMediator)

namespace {
const bool kRewardSimpleUICtrlRegistered = [] {
  engine::ComponentTypes::Register<RewardSimpleUICtrl>("RewardSimpleUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
