// The mail's detail window (window 46): its title, age, whole text and, for
// a mail that carries gold or diamonds, what it carries with a Take button.
// Opening it marks the mail read; Take asks the server to confirm the
// grant, then the gold and diamonds fly into the currency bar.
#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "save/protocol/ProtocolRecords.h"
#include "ui/mvc/Proxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Text;
}
class ButtonCtrl;
class MailOneCtrl;

class MailInfoProxy : public Proxy {
 public:
  static constexpr const char* NAME = "MailInfoProxy";
  enum class EMailPopType : int32_t { eNormal = 0, eMain = 1 };
  struct Transfer {
    GameProtocol::CMailInfo data;
    // The list row it was opened from; empty for a mail popped up alone.
    engine::Ref<MailOneCtrl> ctrl;
    EMailPopType poptype = EMailPopType::eNormal;
  };
  explicit MailInfoProxy(Transfer t) : Proxy(NAME, std::move(t)) {}
};

class MailInfoMediator : public MediatorBase {
 public:
  MailInfoMediator() : MediatorBase("MailInfoUIPanel") {}
};

class MailInfoUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override {}
  void OnLanguageChange() override;
  // Shows the mail as the list holds it now.
  void InitUI();
  void OnClickGet();

  ButtonCtrl* Button_Close = nullptr;
  ButtonCtrl* Button_Get = nullptr;
  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Time = nullptr;
  engine::Text* Text_Content = nullptr;
  engine::Text* Text_Rewards = nullptr;
  engine::Text* Text_Get = nullptr;
  engine::Text* Text_Got = nullptr;
  MailInfoProxy::Transfer mTransfer;
  bool bOpen = false;
  bool bSetUp = false;
};
