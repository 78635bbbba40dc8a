// MailOneCtrl: one row of the mail list: the mail's title, how long ago it
// came, the start of its text and a "new" mark while it is unread or its
// gold and diamonds wait to be taken.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "save/protocol/ProtocolRecords.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
class ButtonCtrl;
class RedNodeCtrl;

class MailOneCtrl : public engine::Component {
 public:
  static constexpr int32_t kInfoLength = 25;

  void Awake() override;
  void Init(int32_t index, const GameProtocol::CMailInfo& mail);
  void UpdateMail();
  void SetRedShow(bool on);

  engine::Text* Text_Name = nullptr;
  engine::Text* Text_Info = nullptr;
  engine::Text* Text_Time = nullptr;
  engine::Text* Text_New = nullptr;
  RedNodeCtrl* m_RedCtrl = nullptr;
  ButtonCtrl* Button_Open = nullptr;
  engine::CanvasGroup* mCanvasGroup = nullptr;
  std::function<void(int32_t, MailOneCtrl*)> OnClickButton;
  GameProtocol::CMailInfo mData;
  int32_t mIndex = 0;
};
