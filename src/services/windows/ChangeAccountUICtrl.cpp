/*
 * Carries two callbacks from an opener to the buttons of a warning window. Show puts them in a
 * proxy, OnOpen copies them into mTransfer, and the click handlers set in OnInit read mTransfer at
 * the moment of the press. The handlers therefore need no change when another opener supplies
 * other effects.
 */
#include "services/windows/ChangeAccountUICtrl.h"

#include "framework/data/LanguageManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "screens/hub/HubParts.h"
#include "services/SdkManager.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;

std::string ChangeAccountUICtrlTid(std::string_view key, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(key, args);
}
}  // namespace

// The proxy goes in first, because OnOpen looks it up by name and has no callbacks without it.
void ChangeAccountUICtrl::Show(ChangeAccountProxy::Transfer transfer) {
  Facade::Instance()->RegisterProxy(std::make_shared<ChangeAccountProxy>(std::move(transfer)));
  WindowUI::ShowWindow(WindowID::WindowID_ChangeAccount);
}

void ChangeAccountUICtrl::OnInit() {
  Text_Title = Part<engine::Text>(transform(), "Text_Title");
  Text_Content = Part<engine::Text>(transform(), "Text_Content");
  Button_Sure = Part<ButtonCtrl>(transform(), "Button_Sure");
  Button_Refuse = Part<ButtonCtrl>(transform(), "Button_Refuse");
  Text_Sure = Part<engine::Text>(transform(), "Button_Sure/Text_Sure");
  Text_Refuse = Part<engine::Text>(transform(), "Button_Refuse/Text_Refuse");
  // 5. The buttons: confirm keeps the window, refuse closes it first.
  if (Button_Sure != nullptr)
    Button_Sure->onClick = [this] {
      // Both the optional and the function are tested, since calling an empty std::function
      // throws.
      if (mTransfer && mTransfer->callback_sure) mTransfer->callback_sure();
    };
  if (Button_Refuse != nullptr)
    Button_Refuse->onClick = [this] {
      // The window is closed before the callback, so anything the callback opens comes after that
      // close. Mind the names: the refuse button runs callback_confirm, the sure button
      // callback_sure.
      WindowUI::CloseWindow(WindowID::WindowID_ChangeAccount);
      if (mTransfer && mTransfer->callback_confirm) mTransfer->callback_confirm();
    };
}

void ChangeAccountUICtrl::OnOpen() {
  // 6. The opener's callbacks.
  std::shared_ptr<Proxy> proxy = Facade::Instance()->RetrieveProxy("ChangeAccountProxy");
  // Resetting drops the callbacks of an earlier opening; the buttons then run none, though refuse
  // still closes the window.
  if (!proxy) {
    mTransfer.reset();
    SdkManager::Bugly_Report("ChangeAccountUICtrl", "OnOpen ChangeAccountProxy is null", {});
    return;
  }
  // The pointer form of any_cast gives null for an empty or differently typed Data instead of
  // throwing.
  if (const auto* t = std::any_cast<ChangeAccountProxy::Transfer>(&proxy->Data)) {
    mTransfer = *t;
  } else {
    mTransfer.reset();
    SdkManager::Bugly_Report("ChangeAccountUICtrl", "OnOpen ChangeAccountProxy.Data is null", {});
  }
}

void ChangeAccountUICtrl::OnLanguageChange() {
  // 7. Texts, with the account's name.
  if (Text_Sure != nullptr) Text_Sure->SetText(ChangeAccountUICtrlTid("恢复战斗确定"));
  if (Text_Refuse != nullptr) Text_Refuse->SetText(ChangeAccountUICtrlTid("恢复战斗取消"));
  if (Text_Title != nullptr) Text_Title->SetText(ChangeAccountUICtrlTid("title_warning"));
  // Without a save the name is empty, and the content text is still set.
  const std::string name = LocalSave::HasInstance() ? LocalSave::Instance().GetUserName() : std::string();
  if (Text_Content != nullptr) Text_Content->SetText(ChangeAccountUICtrlTid("changeaccount_content", {name}));
}

UI_REGISTER_MEDIATOR(ChangeAccountMediator)

namespace {
const bool kChangeAccountUICtrlRegistered = [] {
  engine::ComponentTypes::Register<ChangeAccountUICtrl>("ChangeAccountUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
