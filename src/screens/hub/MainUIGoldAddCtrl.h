// MainUIGoldAddCtrl: a floating "+gold" label that rises 100 units over 1 s
// and fades out over its second half; a new amount restarts it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

class MainUIGoldAddCtrl : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override { KillSequence(); }
  void SetGold(int64_t amount);
  void KillSequence();

  engine::Text* text = nullptr;
  engine::RectTransform* imageRect = nullptr;
  engine::RectTransform* child = nullptr;
  engine::CanvasGroup* mCanvasGroup = nullptr;
  std::function<void(MainUIGoldAddCtrl*)> OnFinish;
  engine::SequencePtr seq;
};
