// The busy indicator's panel: invisible for the first 0.6 s of a send, then
// fading in to two thirds over 1 s, with the loading text gaining a dot every
// 0.5 s (0 to 3, then again). Runs on unscaled time.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/net/NetSaveLink.h"

namespace Zek::Net {

class NetDoingUICtrl : public engine::Component {
 public:
  struct Transfer {
    NetDoingType type = NetDoingType::netdoing_http;
  };

  static constexpr float kDelay = 0.6f;
  static constexpr float kFade = 1.0f;
  static constexpr float kAlpha = 0.6666667f;
  static constexpr float kDotStep = 0.5f;

  engine::RectTransform* t = nullptr;
  engine::Image* Image_Rotate = nullptr;
  engine::Text* Text_Loading = nullptr;
  engine::CanvasGroup* mCanvasGroup = nullptr;
  int32_t loadingindex = 0;
  std::string m_sCode;
  Transfer mTransfer;

  void OnInit();
  void OnOpen(Transfer transfer);
  void OnClose();
  void Update() override;

 private:
  void ShowLoading();

  bool running_ = false;
  float sinceOpen_ = 0;
  float sinceDot_ = 0;
};

}  // namespace Zek::Net
