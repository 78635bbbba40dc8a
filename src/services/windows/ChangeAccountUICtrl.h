// The account-change warning (window 7): names the current account and
// offers two buttons whose effects the opener hands in as callbacks. The
// confirm button keeps the window open; the refuse button closes it first.
#pragma once

#include <functional>
#include <optional>

#include "ui/mvc/Proxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Text;
}
class ButtonCtrl;

class ChangeAccountMediator : public MediatorBase {
 public:
  ChangeAccountMediator() : MediatorBase("ChangeAccountUIPanel") {}
};

class ChangeAccountProxy : public Proxy {
 public:
  struct Transfer {
    std::function<void()> callback_sure;
    std::function<void()> callback_confirm;
  };
  explicit ChangeAccountProxy(Transfer t) : Proxy("ChangeAccountProxy", std::move(t)) {}
};

class ChangeAccountUICtrl : public MediatorCtrlBase {
 public:
  // Registers the proxy and opens window 7.
  static void Show(ChangeAccountProxy::Transfer transfer);

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Content = nullptr;
  engine::Text* Text_Sure = nullptr;
  engine::Text* Text_Refuse = nullptr;
  ButtonCtrl* Button_Sure = nullptr;
  ButtonCtrl* Button_Refuse = nullptr;
  std::optional<ChangeAccountProxy::Transfer> mTransfer;
};
