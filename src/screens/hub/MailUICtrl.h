// The mail list (window 45): the mails held, newest first, one row each in a
// recycling list; a row opens the mail's detail window. Opening the list
// asks the server for new mail; without an answer it shows what it holds.
// MailInfinity is the list: a few rows that move along and refill as it
// scrolls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "save/protocol/ProtocolRecords.h"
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

// A vertical recycling list of mail rows of one height: only the rows that
// can be seen exist; those that leave one end are moved to the other and
// refilled through `updatecallback`.
class MailInfinity : public engine::Component {
 public:
  static constexpr const char* kRowTemplate = "UIPanel/MailUI/MailOne";

  void Awake() override;
  void Update() override;
  // Keeps up to `displayCount` rows.
  void Init(int32_t displayCount);
  void SetItemCount(int32_t count);
  // Refills every row shown.
  void Refresh();
  int32_t ItemCount() const { return count_; }
  const std::vector<engine::Ref<MailOneCtrl>>& Rows() const { return rows_; }

  float rowHeight = 140;
  int32_t initDisplayCount = 40;
  std::function<void(int32_t, MailOneCtrl*)> updatecallback;

 private:
  void Place(bool refill);
  engine::ScrollRect* scroll_ = nullptr;
  engine::RectTransform* content_ = nullptr;
  std::vector<engine::Ref<MailOneCtrl>> rows_;
  std::vector<int32_t> shown_;
  int32_t count_ = 0;
  int32_t display_ = 0;
  int32_t first_ = -1;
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
