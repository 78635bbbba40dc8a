// The mail list (window 45): the mails held, newest first, one row each in a
// recycling list; a row opens the mail's detail window. Opening the list
// asks the server for new mail; without an answer it shows what it holds.
// MailInfinity is the list: a recycling grid of rows that refill as it
// scrolls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "save/protocol/ProtocolRecords.h"
#include "ui/widgets/InfinityBase.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class ButtonCtrl;
class MailOneCtrl;

class MailMediator : public MediatorBase {
 public:
  MailMediator() : MediatorBase("MailUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {"MailUI_MailUpdate"}; }
};

// The list of mail rows on the recycling grid of its template.
class MailInfinity : public InfinityBase<MailOneCtrl> {
 public:
  static constexpr const char* kRowTemplate = "UIPanel/MailUI/MailOne";
  // The rows in display order, the first showing the first line in view.
  std::vector<MailOneCtrl*> Rows() const;
};

class MailUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override {}
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  // Fills the list from the mails held.
  void UpdateList();
  void OnClickRow(int32_t index, MailOneCtrl* row);
  // The mails the list shows, newest first (a mail of an unknown kind is
  // left out).
  static std::vector<GameProtocol::CMailInfo> Shown();

  ButtonCtrl* Button_Close = nullptr;
  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Empty = nullptr;
  MailInfinity* mInfinity = nullptr;
  std::vector<GameProtocol::CMailInfo> mList;
  bool bSetUp = false;
};
