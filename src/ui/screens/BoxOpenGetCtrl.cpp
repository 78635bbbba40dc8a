/*
 * Lays out a list of rewards over time. Init returns the previous items to the pool and builds one
 * sequence: the title's shrink, then a callback and a pause for each entry. Each callback goes to
 * ShowItem, which takes a pooled copy, places it by ItemPosition, has BoxOpenGetOne fill it and
 * starts its pop-in. The pool can serve copies only after copyitem() has loaded the template and
 * made the cache, so ShowItem asks for that first. An item that cannot be made is left out, while
 * the sequence keeps its timing.
 */
#include "ui/screens/BoxOpenGetCtrl.h"

#include <string>

#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "tables/Equip_equipModel.h"
#include "tables/generated/Equip_equip.h"
#include "tables/generated/LocalModelManager.h"

namespace {
// The cache's key in the pool: creating, taking and collecting must all use the same one.
constexpr const char* kItems = "BoxOpenGetOne";

engine::GameObject* Node(engine::Transform* root, const char* path) {
  engine::Transform* t = root->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}
template <class T>
T* Part(engine::Transform* root, const char* path) {
  engine::GameObject* o = Node(root, path);
  return o != nullptr ? o->GetComponent<T>() : nullptr;
}
void Active(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
// For components. A GameObject pointer still goes to the plain overload above, because a
// non-template function wins over an equally good template.
template <class T>
void Active(T* part, bool on) {
  if (part != nullptr) part->gameObject()->SetActive(on);
}
void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->SetText(s);
}
std::string Tid(const char* id) { return LanguageManager::Instance().GetLanguageByTID(id); }
}  // namespace

// ---- One item --------------------------------------------------------------------------------

void BoxOpenGetOne::Awake() {
  engine::Transform* t = transform();
  currencyparent = Node(t, "currencyparent");
  equipparent = Node(t, "equipparent");
  mCanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  Currency_ImageIcon = Part<engine::Image>(t, "currencyparent/Image_Icon");
  Currency_TextCount = Part<engine::Text>(t, "currencyparent/Text_Count");
  Currency_Gift = Node(t, "currencyparent/gift");
  Text_Gift = Part<engine::Text>(t, "currencyparent/gift/Text_Gift");
  Text_Content = Part<engine::Text>(t, "currencyparent/Text_Content");
  Equip_ImageIcon = Part<engine::Image>(t, "equipparent/Image_Icon");
  Equip_ImageBG = Part<engine::Image>(t, "equipparent/Image_BG");
  Text_Count = Part<engine::Text>(t, "equipparent/Text_Count");
}

void BoxOpenGetOne::Init(const TableTool::Drop_DropModel::DropData& entry) {
  mData = entry;
  // A pooled copy may still show its last entry, so both layouts and the gift mark are hidden
  // before the type picks one.
  Active(currencyparent, false);
  Active(equipparent, false);
  Active(Currency_Gift, false);
  SetText(Text_Gift, Tid("Box_Gift"));
  const std::string count = "x" + std::to_string(entry.count);
  if (entry.type == TableTool::PropType::eEquip) {
    auto* equips = TableTool::LocalModelManager::Instance().Equip_equip();
    // May be null for an unknown id; the equipment layout then still shows with its count, and
    // only the sprites are left untouched.
    const TableTool::Equip_equip* row = equips != nullptr ? equips->GetBeanById(entry.id) : nullptr;
    Active(equipparent, true);
    if (row != nullptr) {
      if (Equip_ImageIcon != nullptr) Equip_ImageIcon->SetSprite(SpriteManager::GetEquip(row->EquipIcon));
      if (Equip_ImageBG != nullptr)
        Equip_ImageBG->SetSprite(SpriteManager::GetCharUI("CharUI_Quality" + std::to_string(row->Quality)));
    }
    SetText(Text_Count, count);
    return;
  }
  if (entry.type != TableTool::PropType::eCurrency) return;
  Active(currencyparent, true);
  // Hidden first and shown again only for currencies drawn with an icon, so a reused copy does not
  // keep an old icon beside the revive word.
  Active(Currency_ImageIcon, false);
  SetText(Text_Content, "");
  if (entry.id == static_cast<int>(CurrencyType::Reborn)) {
    SetText(Text_Content, Tid("currency_reborn"));
  } else {
    Active(Currency_ImageIcon, true);
    if (Currency_ImageIcon != nullptr)
      Currency_ImageIcon->SetSprite(SpriteManager::GetUICommonCurrency(static_cast<CurrencyType>(entry.id)));
  }
  SetText(Currency_TextCount, count);
}

// ---- The grid ---------------------------------------------------------------------------------

engine::Vector2 BoxOpenGetCtrl::ItemPosition(int n, int i) {
  // Up to four items are centred on x = 0: three stand at -150, 0 and 150, four at -225, -75, 75
  // and 225.
  if (n < 5) return {kItemStep * static_cast<float>(i) - kItemStep * 0.5f * static_cast<float>(n - 1), 0};
  // From five items on, each row starts at -225, also a last row that is not full. Item 5 of 6 is
  // in column 1 of row 1, at (-75, -150).
  return {kItemStep * static_cast<float>(i % kColumns) - kItemStep * 1.5f,
          -kItemStep * static_cast<float>(i / kColumns)};
}

void BoxOpenGetCtrl::Awake() {
  engine::Transform* c = transform()->Find("child");
  // Both lookups fall back, to this object without "child" and to the content without
  // "itemparent", so child and getparent are set for the code that uses them unchecked.
  child = c != nullptr ? c->gameObject() : gameObject();
  Text_Title = Part<engine::Text>(child->transform(), "Text_Title");
  engine::GameObject* items = Node(child->transform(), "itemparent");
  getparent = items != nullptr ? items : child;
  // Must come before copyitem(), which creates its cache in this pool.
  mPool = LocalSceneObjectPool::Create(gameObject());
  copyitem();
}

engine::GameObject* BoxOpenGetCtrl::copyitem() {
  // Made once. After a failed load nothing is kept, so the next ShowItem tries again.
  if (copyitem_) return copyitem_.Get();
  engine::AssetRef<engine::ObjectTemplate> art = ResourceManager1::Load<engine::ObjectTemplate>(kItemTemplate);
  if (!art) return nullptr;
  copyitem_ = engine::Instantiate(art, getparent->transform());
  if (!copyitem_) return nullptr;
  GameTools::SetParentNormal(copyitem_.Get(), getparent);
  copyitem_->SetActive(false);
  // The pool copies the hidden template.
  mPool->CreateCache(kItems, art, nullptr);
  return copyitem_.Get();
}

void BoxOpenGetCtrl::OnDestroy() {
  // Stops the layout, so no further items are asked for once the grid is gone.
  if (mSeq) mSeq->Kill();
}

void BoxOpenGetCtrl::Show(bool show) {
  if (child != nullptr) child->SetActive(show);
}

void BoxOpenGetCtrl::ShowItem(int n, int i, const TableTool::Drop_DropModel::DropData& entry) {
  if (mPool == nullptr || copyitem() == nullptr) return;
  engine::Ref<engine::GameObject> made = mPool->DeQueue(kItems);
  auto* one = made ? made->GetComponent<BoxOpenGetOne>() : nullptr;
  if (one == nullptr) return;
  GameTools::SetParentNormal(made.Get(), getparent);
  made->SetActive(true);
  if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(ItemPosition(n, i));
  one->Init(entry);
  engine::Transform* t = made->transform();
  t->SetLocalScale(engine::Vector3::Zero());
  // A sequence of its own, not part of mSeq: the pop takes 0.3 s and the next item comes after 0.2
  // s, so neighbouring pops overlap. Killing mSeq therefore does not stop a pop that has begun.
  engine::SequencePtr pop = engine::Tweens::NewSequence();
  pop->SetUpdate(true);
  pop->Append(engine::Tweens::Scale(t, 1.0f, kPopSeconds));
  if (engine::CanvasGroup* group = one->mCanvasGroup) {
    group->SetAlpha(0);
    engine::Ref<engine::CanvasGroup> g(group);
    // Join starts the fade together with the scale. The getter and setter hold a Ref, since the
    // group may be destroyed before the tween ends.
    pop->Join(engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                                 [g](const float& a) {
                                   if (g) g->SetAlpha(a);
                                 },
                                 1.0f, kPopSeconds));
  }
  mItems.emplace_back(one);
}

engine::SequencePtr BoxOpenGetCtrl::Init(const std::vector<TableTool::Drop_DropModel::DropData>& list) {
  // The order matters: the old sequence stops first, so that it cannot add items of the old list
  // after the pool has collected them.
  if (mSeq) mSeq->Kill();
  if (mPool != nullptr) mPool->Collect(kItems);
  mItems.clear();

  mSeq = engine::Tweens::NewSequence();
  if (Text_Title != nullptr) {
    Text_Title->SetText(Tid("BoxOpen_GetTitle"));
    engine::Transform* title = Text_Title->transform();
    title->SetLocalScale(engine::Vector3::One() * kTitleScale);
    mSeq->Append(engine::Tweens::Scale(title, 1.0f, kTitleSeconds));
  } else {
    // Without a title the same time passes, so the items keep their schedule.
    mSeq->AppendInterval(kTitleSeconds);
  }
  const int n = static_cast<int>(list.size());
  engine::Ref<BoxOpenGetCtrl> self(this);
  // Three entries appear at 0.3, 0.5 and 0.7 s, and the sequence ends at 0.9 s. An empty list
  // leaves just the title step.
  for (int i = 0; i < n; ++i) {
    // The callback keeps its own copy: the list may be gone when it runs.
    const TableTool::Drop_DropModel::DropData& entry = list[static_cast<size_t>(i)];
    mSeq->AppendCallback([self, entry, n, i] {
      if (BoxOpenGetCtrl* c = self.Get()) c->ShowItem(n, i, entry);
    });
    mSeq->AppendInterval(kItemSeconds);
  }
  mSeq->SetUpdate(true);
  // The caller gets mSeq itself, which the next Init or OnDestroy kills.
  return mSeq;
}

namespace {
// Registers both components by name during static initialization; ShowItem needs a BoxOpenGetOne
// on each pooled copy.
const bool kBoxOpenGetCtrlRegistered = [] {
  engine::ComponentTypes::Register<BoxOpenGetOne>("BoxOpenGetOne");
  engine::ComponentTypes::Register<BoxOpenGetCtrl>("BoxOpenGetCtrl");
  return true;
}();
}  // namespace
