/*
 * Finds the parts of five tabs under its own transform and keeps them in arrays indexed by tab, so
 * that other code can set locks, badges and labels by number. The setters call init themselves and
 * therefore also work before Awake. Lock states live in locks and are copied to the pager given to
 * SetScrollRect.
 */
#include "screens/hub/MainDownCtrl.h"

#include <string>

#include "framework/data/LanguageManager.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/ScrollRectBase.h"

namespace {
// A missing path gives null, which makes each part of the bar optional; the methods test before
// use.
engine::GameObject* At(engine::Transform* root, const std::string& path) {
  engine::Transform* t = root->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}
template <class T>
T* Part(engine::Transform* root, const std::string& path) {
  engine::GameObject* o = At(root, path);
  return o != nullptr ? o->GetComponent<T>() : nullptr;
}
// Text ids in tab order, looked up through LanguageManager rather than shown as they are.
constexpr const char* kLabels[MainDownCtrl::kTabs] = {"Main_Shop", "Main_Equip", "Main_Battle", "Main_Talent",
                                                      "设置_标题"};
}  // namespace

void MainDownCtrl::init() {
  if (bInit) return;
  bInit = true;
  for (int i = 0; i < kTabs; ++i) {
    const std::string tab = "Button_" + std::to_string(i) + "/child/child/Button";
    const size_t k = static_cast<size_t>(i);
    // Tab 2 is never given a lock icon, image or button and starts unlocked. The others start
    // locked until UpdateLock clears them.
    if (i != 2) {
      locksimage[k] = At(transform(), tab + "/fg/Lock");
      images[k] = At(transform(), tab + "/fg/Image");
      buttons[k] = Part<ButtonCtrl>(transform(), tab);
      locks[k] = true;
    } else {
      locks[k] = false;
    }
    texts[k] = Part<engine::Text>(transform(), tab + "/fg/Text");
    mReds[k] = Part<RedNodeCtrl>(transform(), tab + "/fg/RedNode");
  }
  // Desktop windows have no bottom inset: the bar sits on the edge.
  const float h = 0;
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, h});
  bottomline = At(transform(), "Bottom");
  if (bottomline != nullptr)
    if (auto* rect = bottomline->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, -h});
}

void MainDownCtrl::Start() {
  if (mReds[0] != nullptr) mReds[0]->SetType(RedNodeType::eRedCount);
  if (mReds[3] != nullptr) mReds[3]->SetType(RedNodeType::eGreenUp);
}

void MainDownCtrl::UpdateUI() {
  for (int i = 0; i < kTabs; ++i) {
    if (i == 1) Facade::Instance()->SendNotification("MainUI_EquipRedCountUpdate");
    if (i == 3) Facade::Instance()->SendNotification("MainUI_CardRedCountUpdate");
    UpdateLock(i, false);
  }
  if (mScrollRect != nullptr) mScrollRect->SetDragDisableForce(false);
  HandLocks();
}

// The lock icon and the tab's image are opposites: one shows while the other is hidden. This
// overload changes only the bar, so the caller must run HandLocks for the pager to learn of it.
void MainDownCtrl::UpdateLock(int i, bool lock) {
  init();
  if (!Valid(i)) return;
  const size_t k = static_cast<size_t>(i);
  if (locksimage[k] != nullptr && locksimage[k]->activeSelf() != lock) locksimage[k]->SetActive(lock);
  if (images[k] != nullptr && images[k]->activeSelf() == lock) images[k]->SetActive(!lock);
  locks[k] = lock;
  if (buttons[k] != nullptr) buttons[k]->SetEnable(!lock);
}

void MainDownCtrl::UpdateLock(int i) {
  init();
  UpdateLock(i, false);
  HandLocks();
}

void MainDownCtrl::SetRedNodeType(int i, RedNodeType kind) {
  init();
  if (Valid(i) && mReds[static_cast<size_t>(i)] != nullptr) mReds[static_cast<size_t>(i)]->SetType(kind);
}

// A locked tab gets 0 whatever the count, and the count is not kept, so it has to be set again
// after unlocking.
void MainDownCtrl::SetRedCount(int i, int32_t count) {
  init();
  if (!Valid(i) || mReds[static_cast<size_t>(i)] == nullptr) return;
  mReds[static_cast<size_t>(i)]->SetValue(GetLock(i) ? 0 : count);
}

void MainDownCtrl::OnLanguageChange() {
  for (int i = 0; i < kTabs; ++i)
    if (texts[static_cast<size_t>(i)] != nullptr)
      texts[static_cast<size_t>(i)]->SetText(LanguageManager::Instance().GetLanguageByTID(kLabels[i]));
}

void MainDownCtrl::HandLocks() {
  if (mScrollRect == nullptr) return;
  // This is a copy: later changes to locks reach the pager only through another call.
  mScrollRect->mLocks.assign(locks.begin(), locks.end());
}

namespace {
const bool kMainDownCtrlRegistered = [] {
  engine::ComponentTypes::Register<MainDownCtrl>("MainDownCtrl");
  return true;
}();
}  // namespace
