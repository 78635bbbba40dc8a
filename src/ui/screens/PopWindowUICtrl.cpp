/*
 * Drives the two shared pop-ups and holds the helpers by which panel controllers find and bind
 * their parts. A pop-up's Transfer record must be in the matching proxy before it opens; OnOpen
 * copies it into mTransfer and shows it, and the click listeners bound in OnInit read that copy
 * later. The PanelParts lookups pass a missing node on as null and the setters ignore null, so a
 * panel lacking a part still opens without it.
 */
#include "ui/screens/PopWindowUICtrl.h"

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

// The path counts from the root's own node, and root must not be null. RequiredNodes in the
// mediators spells the same parts with "offset/" in front.
engine::GameObject* PanelParts::ObjectAt(engine::Component* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}
engine::Text* PanelParts::TextAt(engine::Component* root, const char* path) {
  engine::GameObject* o = ObjectAt(root, path);
  return o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
}
engine::Button* PanelParts::ButtonAt(engine::Component* root, const char* path) {
  engine::GameObject* o = ObjectAt(root, path);
  return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
}
void PanelParts::OnClick(engine::Button* button, std::function<void()> listener) {
  if (button == nullptr) return;
  button->onClick().RemoveAllListeners();
  button->onClick().AddListener(std::move(listener));
}
ButtonCtrl* PanelParts::ButtonCtrlAt(engine::Component* root, const char* path) {
  engine::GameObject* o = ObjectAt(root, path);
  return o != nullptr ? o->GetComponent<ButtonCtrl>() : nullptr;
}
// Assignment replaces the former listener, so unlike in the overload above nothing needs removing
// first.
void PanelParts::OnClick(ButtonCtrl* button, std::function<void()> listener) {
  if (button != nullptr) button->onClick = std::move(listener);
}
void PanelParts::SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

namespace {
std::string PopWindowUICtrlLang(const char* key) { return LanguageManager::Instance().GetLanguageByTID(key); }
}  // namespace

// ---- Two-button question --------------------------------------------------------

void PopWindowUICtrl::OnInit() {
  Text_Title = PanelParts::TextAt(this, "Text_Title");
  Text_Content = PanelParts::TextAt(this, "Text_Content");
  Text_Sure = PanelParts::TextAt(this, "Button_Sure/Text_Sure");
  Text_Refuse = PanelParts::TextAt(this, "Button_Refuse/Text_Refuse");
  Button_Sure = PanelParts::ButtonAt(this, "Button_Sure");
  Button_Refuse = PanelParts::ButtonAt(this, "Button_Refuse");
  PanelParts::OnClick(Button_Refuse, [] { WindowUI::CloseWindow(WindowID::WindowID_PopWindow); });
  PanelParts::OnClick(Button_Sure, [this] {
    // The record's callback is taken first: the close may reuse the window.
    std::function<void()> callback = mTransfer.callback;
    WindowUI::CloseWindow(WindowID::WindowID_PopWindow);
    // Run after the close: a pop-up of the same id opened by the callback would otherwise be
    // closed along with this one. An empty callback is allowed, and the button then just closes.
    if (callback) callback();
  });
}

void PopWindowUICtrl::OnOpen() {
  auto proxy = Facade::Instance()->RetrieveProxy("PopWindowProxy");
  if (!proxy) {
    Zek::link::SdkManager::Bugly_Report("PopWindowUICtrl", "OnOpen PopWindowProxy is null");
    return;
  }
  // The pointer form of any_cast answers null, without throwing, when Data is empty or holds
  // another type; the record must be stored as exactly this Transfer.
  const auto* data = std::any_cast<PopWindowProxy::Transfer>(&proxy->Data);
  if (data == nullptr) {
    Zek::link::SdkManager::Bugly_Report("PopWindowUICtrl", "OnOpen PopWindowProxy.Data is null");
    return;
  }
  // Copied so that the click still finds this record even if the proxy is refilled meanwhile.
  mTransfer = *data;
  PanelParts::SetText(Text_Title, mTransfer.title);
  PanelParts::SetText(Text_Content, mTransfer.content);
}

// Only the button captions come from the language table; title and content are shown as the record
// gives them.
void PopWindowUICtrl::OnLanguageChange() {
  PanelParts::SetText(Text_Sure, PopWindowUICtrlLang("popwindow_sure"));
  PanelParts::SetText(Text_Refuse, PopWindowUICtrlLang("popwindow_cancel"));
}

// ---- One-button notice ------------------------------------------------------------

void PopWindowOneUICtrl::OnInit() {
  Text_Title = PanelParts::TextAt(this, "Text_Title");
  Text_Content = PanelParts::TextAt(this, "Text_Content");
  Text_Sure = PanelParts::TextAt(this, "Button_Sure/Text_Sure");
  Button_Sure = PanelParts::ButtonAt(this, "Button_Sure");
  Button_Close = PanelParts::ButtonAt(this, "Button_Close");
  PanelParts::OnClick(Button_Sure, [this] {
    // Taken before the close for the same reason as in the two-button pop-up; the close button
    // below ends the window without calling it.
    std::function<void()> callback = mTransfer.callback;
    WindowUI::CloseWindow(WindowID::WindowID_PopWindowOne);
    if (callback) callback();
  });
  PanelParts::OnClick(Button_Close, [] { WindowUI::CloseWindow(WindowID::WindowID_PopWindowOne); });
}

void PopWindowOneUICtrl::OnOpen() {
  auto proxy = Facade::Instance()->RetrieveProxy("PopWindowOneProxy");
  if (!proxy) {
    Zek::link::SdkManager::Bugly_Report("PopWindowOneUICtrl", "OnOpen PopWindowOneProxy is null");
    return;
  }
  const auto* data = std::any_cast<PopWindowOneProxy::Transfer>(&proxy->Data);
  if (data == nullptr) {
    Zek::link::SdkManager::Bugly_Report("PopWindowOneUICtrl", "OnOpen PopWindowOneProxy.Data is null");
    return;
  }
  mTransfer = *data;
  if (Button_Close != nullptr) Button_Close->gameObject()->SetActive(mTransfer.showclosebutton);
  PanelParts::SetText(Text_Title, mTransfer.title);
  PanelParts::SetText(Text_Content, mTransfer.content);
  // Here the caption comes with the record, not from the language table, and OnLanguageChange does
  // nothing in this class.
  PanelParts::SetText(Text_Sure, mTransfer.sure);
}

UI_REGISTER_MEDIATOR(PopWindowMediator)
UI_REGISTER_MEDIATOR(PopWindowOneMediator)

namespace {
// Registers both controllers at static initialisation; the constant exists to trigger it.
const bool kPopWindowUICtrlRegistered = [] {
  engine::ComponentTypes::Register<PopWindowUICtrl>("PopWindowUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  engine::ComponentTypes::Register<PopWindowOneUICtrl>("PopWindowOneUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
