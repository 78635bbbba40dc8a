// ShopUI_Discount_StarCtrl: a sparkle on a discount offer. After a random
// first delay it grows and turns, shrinks and turns on, rests a third of a
// second, and so for ever.
#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Tweens.h"

class ShopUI_Discount_StarCtrl : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  float delaytime_min = 0;
  float delaytime_max = 0;
  float delaytime = 0;
  engine::SequencePtr seq;
};
