/*
 * Drives the busy panel from two clocks, one for the fade and one for the dots. OnOpen zeroes both
 * and starts them, Update advances them while running, and OnClose stops them.
 */
#include "save/netwindows/NetDoingUICtrl.h"

#include <algorithm>

#include "framework/util/Utils.h"
#include "platform/core/Time.h"
#include "platform/widgets/Canvas.h"
#include "save/netwindows/NetWindows.h"

namespace Zek::Net {

void NetDoingUICtrl::OnInit() {
  if (t != nullptr) t->SetSizeDelta(engine::Canvas::screenSize());
}

void NetDoingUICtrl::OnOpen(Transfer transfer) {
  mTransfer = transfer;
  if (mCanvasGroup != nullptr) mCanvasGroup->SetAlpha(0);
  sinceOpen_ = 0;
  sinceDot_ = 0;
  running_ = true;
  ShowLoading();
}

void NetDoingUICtrl::OnClose() { running_ = false; }

void NetDoingUICtrl::Update() {
  if (!running_) return;
  const float dt = engine::Time::unscaledDeltaTime();
  sinceOpen_ += dt;
  if (mCanvasGroup != nullptr && sinceOpen_ > kDelay) {
    // At 1.1 s after opening the fade is half done: 0.6667 * 0.5 gives an alpha of about 0.33.
    mCanvasGroup->SetAlpha(kAlpha * std::min(1.0f, (sinceOpen_ - kDelay) / kFade));
  }
  sinceDot_ += dt;
  // A long frame may cover several steps: 1.2 s takes two steps and keeps 0.2 s for the next.
  while (sinceDot_ >= kDotStep) {
    sinceDot_ -= kDotStep;
    loadingindex = (loadingindex + 1) % 4;
    ShowLoading();
  }
}

void NetDoingUICtrl::ShowLoading() {
  if (Text_Loading == nullptr) return;
  const char* key = mTransfer.type == NetDoingType::netdoing_purchase ? "netdoing_purchase" : "netdoing_http";
  const std::string dots(static_cast<std::size_t>(loadingindex), '.');
  Text_Loading->SetText(Zek::Util::Utils::FormatString("{0}{1}", NetWindows::Text()(key), dots));
}

}  // namespace Zek::Net
