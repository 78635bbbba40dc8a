#include "ui/screens/BoxOpenGetCtrl.h"

#include <algorithm>

#include "framework/data/LanguageManager.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/widgets/PropOneEquip.h"
#include "ui/window/UIResourceCreator.h"

void BoxOpenGetCtrl::Awake() {
  engine::Transform* c = transform()->Find("child");
  child = c != nullptr ? c->gameObject() : gameObject();
  if (engine::Transform* t = child->transform()->Find("Text_Title"))
    Text_Title = t->gameObject()->GetComponent<engine::Text>();
  engine::Transform* items = child->transform()->Find("itemparent");
  itemparent = items != nullptr ? items->gameObject() : child;
}

void BoxOpenGetCtrl::OnDestroy() {
  if (mSeq) mSeq->Kill();
}

void BoxOpenGetCtrl::Show(bool show) {
  if (child != nullptr) child->SetActive(show);
}

engine::SequencePtr BoxOpenGetCtrl::Init(const std::vector<TableTool::Drop_DropModel::DropData>& list) {
  if (mSeq) mSeq->Kill();
  for (auto& item : mItems)
    if (PropOneEquip* icon = item.Get()) engine::Destroy(icon->gameObject());
  mItems.clear();

  mSeq = engine::Tweens::NewSequence();
  if (Text_Title != nullptr) {
    Text_Title->SetText(LanguageManager::Instance().GetLanguageByTID("BoxOpen_GetTitle"));
    engine::Transform* title = Text_Title->transform();
    title->SetLocalScale(engine::Vector3::One() * kTitleScale);
    mSeq->Append(engine::Tweens::Scale(title, 1.0f, kTitleSeconds));
  } else {
    mSeq->AppendInterval(kTitleSeconds);
  }
  const int n = static_cast<int>(list.size());
  const int columns = std::min(n, kColumns);
  engine::Ref<BoxOpenGetCtrl> self(this);
  for (int i = 0; i < n; ++i) {
    const TableTool::Drop_DropModel::DropData entry = list[static_cast<size_t>(i)];
    mSeq->AppendCallback([self, entry, i, columns] {
      BoxOpenGetCtrl* c = self.Get();
      if (c == nullptr) return;
      PropOneEquip* icon = UIResourceCreator::Instance().GetPropOneEquip(c->itemparent);
      if (icon == nullptr) return;
      icon->InitProp(entry);
      const float x = static_cast<float>(i % columns) * kItemStep + static_cast<float>(columns - 1) * kItemStep * -0.5f;
      const float y = static_cast<float>(i / columns) * -kItemStep;
      if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({x, y});
      c->mItems.emplace_back(icon);
    });
    mSeq->AppendInterval(kItemSeconds);
  }
  mSeq->SetUpdate(true);
  return mSeq;
}

namespace {
const bool registered = [] {
  engine::ComponentTypes::Register<BoxOpenGetCtrl>("BoxOpenGetCtrl");
  return true;
}();
}  // namespace
