/*
 * Gathers the sections below "Content" once, initialises them on the first opening and forwards
 * later events to them. The two flags keep binding and building apart, so OnInit must run before
 * OnOpen for any section to be built.
 */
#include "screens/shop/ShopPageCtrl.h"

#include <algorithm>
#include <any>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectTransform.h"
#include "screens/shop/ShopOneBase.h"

namespace {
constexpr float kTopGap = 20;
}

void ShopPageCtrl::OnInit() {
  if (bound_) return;
  bound_ = true;
  if (engine::Transform* t = transform()->Find("Content")) {
    Content = t->gameObject()->GetComponent<engine::RectTransform>();
    mSections = t->gameObject()->GetComponentsInChildren<ShopOneBase>(true);
  }
}

void ShopPageCtrl::OnOpen() {
  if (built_) return;
  built_ = true;
  for (ShopOneBase* s : mSections) s->Init();
}

void ShopPageCtrl::OnLanguageChange() {
  // Sections that are not built yet have no texts to redraw; their Init comes with the first
  // opening.
  if (!built_) return;
  for (ShopOneBase* s : mSections) s->OnLanguageChange();
}

void ShopPageCtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == "MainUI_GotoShop") {
    // The pointer form of any_cast gives null for another type, so a body that is not a
    // std::string is ignored. Senders must wrap the name in std::string, as ShopOneGold does.
    if (const auto* name = std::any_cast<std::string>(&notification.Body)) GotoSection(*name);
  } else if (notification.Name == "PUB_NETCONNECT_UPDATE") {
    for (ShopOneBase* s : mSections) s->UpdateNet();
  }
}

ShopOneBase* ShopPageCtrl::Section(const std::string& name) const {
  for (ShopOneBase* s : mSections)
    if (s->gameObject()->name() == name) return s;
  return nullptr;
}

bool ShopPageCtrl::GotoSection(const std::string& name) {
  ShopOneBase* s = Section(name);
  if (s == nullptr || Content == nullptr || s->mRectTransform() == nullptr) return false;
  // The list's top edge sits at the page's top; a section at y stands at the
  // top once the list moves down by its distance from there.
  engine::RectTransform* r = s->mRectTransform();
  const float top = Content->sizeDelta().y / 2;
  const float sectionTop = r->anchoredPosition().y + r->sizeDelta().y / 2;
  engine::Vector2 p = Content->anchoredPosition();
  // With a list 2000 high, top is 1000; a section at y 200 and 300 high has its top at 350, so the
  // list moves to 1000 - 350 - 20 = 630. The first section would give -20, which is held at 0.
  p.y = std::max(0.0f, top - sectionTop - kTopGap);
  Content->SetAnchoredPosition(p);
  return true;
}

namespace {
const bool kShopPageCtrlRegistered = [] {
  engine::ComponentTypes::Register<ShopPageCtrl>("ShopPageCtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
