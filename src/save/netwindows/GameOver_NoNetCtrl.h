// The no-network mark of the game-over screen: shown or hidden on request,
// its image pulsing (alpha 1 to 0 and back, 1 s each way, unscaled time).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Zek::Net {

class GameOver_NoNetCtrl : public engine::Component {
 public:
  engine::Ref<engine::GameObject> child;
  engine::Image* Image_NoNet = nullptr;
  engine::Text* Text_NoNet = nullptr;

  // Builds the mark (child, image, text) under this object.
  void Awake() override;
  void Update() override;
  void SetShow(bool show);
  void OnLanguageUpdate();

 private:
  float pulse_ = 0;
};

}  // namespace Zek::Net
