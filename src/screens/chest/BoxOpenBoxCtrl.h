// BoxOpenBoxCtrl: the chest and the rolling strip of the chest opening
// window together: puts the chest back in place, starts the strip, and
// shows or hides the strip with a short scale tween.
#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"

class BoxOpenBoxAniCtrl;
class BoxOpenScrollCtrl;

class BoxOpenBoxCtrl : public engine::Component {
 public:
  static constexpr float kScrollShowSeconds = 0.3f;

  // Finds the chest "box" and the strip "strip" below itself.
  void Awake() override;
  // The chest at its recorded positions and the strip started.
  void Init();
  // The strip at scale 0 at once; with `show` the returned sequence grows it
  // to 1. Nothing without a strip.
  engine::SequencePtr PlayScrollShow(bool show);

  BoxOpenBoxAniCtrl* mBoxCtrl = nullptr;
  BoxOpenScrollCtrl* mScrollCtrl = nullptr;
  engine::SequencePtr seq;
};
