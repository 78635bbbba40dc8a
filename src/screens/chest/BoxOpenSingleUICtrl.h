// The single chest window (window 71): the bought chest shakes and bursts,
// the piece it held fades in from black with its quality, name and
// description, then the chest shrinks away and the retry panel grows in its
// place. BoxOpenSingleRetryCtrl is that panel: free, by an extra opening or
// for diamonds at the next price.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"
#include "save/LocalSave.h"
#include "save/equip/EquipOne.h"
#include "screens/chest/BoxOpenSingleProxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class BoxOpenBoxAniCtrl;
class ButtonCtrl;
class GoldTextCtrl;
class RedNodeCtrl;

class BoxOpenSingleRetryCtrl : public engine::Component {
 public:
  static constexpr float kLabelY = 20;

  // Finds the panels, texts, prices and badge; the retry button depends on
  // the network and runs onRetry.
  void Awake() override;
  void Init(int32_t type, int32_t now, int32_t old);
  void OnLanguageChange();
  void Show(bool show);

  engine::GameObject* child = nullptr;
  engine::Text* Text_RetryFree = nullptr;
  engine::Text* Text_RetryExtra = nullptr;
  engine::Text* Text_RetryNotFree = nullptr;
  engine::Image* Image_Extra = nullptr;
  ButtonCtrl* Button_Retry = nullptr;
  GoldTextCtrl* mGoldNow = nullptr;
  GoldTextCtrl* mGoldOld = nullptr;
  RedNodeCtrl* mRedNodeCtrl = nullptr;
  engine::GameObject* notfreeparent = nullptr;
  engine::GameObject* freeparent = nullptr;
  engine::GameObject* extraparent = nullptr;
  engine::Text* Text_Extra = nullptr;
  std::function<void()> onRetry;
  float retry_y = 0, now_y = 0, old_y = 0;
  engine::RectTransform* rect_now = nullptr;
  engine::RectTransform* rect_old = nullptr;
  engine::RectTransform* rect_retry = nullptr;
};

class BoxOpenSingleMediator : public MediatorBase {
 public:
  BoxOpenSingleMediator() : MediatorBase("BoxOpenSingleUIPanel") {}
  std::vector<std::string> RequiredNodes() const override {
    return {"offset/box", "offset/Button_Close", "offset/retry", "offset/equipparent/Image_Icon"};
  }
};

class BoxOpenSingleUICtrl : public MediatorCtrlBase {
 public:
  // Times from the opening.
  static constexpr float kOpenAt = 0.9f, kBurstAt = 1.65f, kRevealAt = 1.75f;
  static constexpr int32_t kSoundShow = 1000009, kSoundBurst = 1000012;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  // The retry button's rule.
  void OnRetry();

  BoxOpenBoxAniCtrl* mBoxCtrl = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  engine::GameObject* effect_light = nullptr;
  engine::GameObject* titleparent = nullptr;
  engine::CanvasGroup* equipparent = nullptr;
  engine::CanvasGroup* nameparent = nullptr;
  engine::Text* Text_Quality = nullptr;
  engine::Text* Text_Name = nullptr;
  engine::Text* Text_Info = nullptr;
  engine::Image* Image_BG = nullptr;
  engine::Image* Image_Icon = nullptr;
  BoxOpenSingleRetryCtrl* mRetryCtrl = nullptr;
  LocalSave::EquipOne equipdata;
  std::vector<engine::SequencePtr> mSeqPool;
  BoxOpenSingleProxy::Transfer mTransfer;
  bool bTransfer = false;

 private:
  engine::SequencePtr NewSequence();
  void Reveal();
  void RevealItem();
};
