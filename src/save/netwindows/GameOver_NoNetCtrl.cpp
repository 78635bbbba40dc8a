/*
 * Builds the mark's objects in Awake and fades its image in Update; SetShow switches the child
 * alone, so this component's own object stays as it is and the pulse does not restart.
 */
#include "save/netwindows/GameOver_NoNetCtrl.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/widgets/RectTransform.h"
#include "save/netwindows/NetWindows.h"

namespace Zek::Net {

void GameOver_NoNetCtrl::Awake() {
  child = engine::GameObject::Create("child", transform());
  if (child == nullptr) return;
  child->AddComponent<engine::RectTransform>()->SetSizeDelta({240, 48});
  engine::Ref<engine::GameObject> image = engine::GameObject::Create("Image_NoNet", child->transform());
  image->AddComponent<engine::RectTransform>()->SetSizeDelta({48, 48});
  Image_NoNet = image->AddComponent<engine::Image>();
  engine::Ref<engine::GameObject> text = engine::GameObject::Create("Text_NoNet", child->transform());
  text->AddComponent<engine::RectTransform>()->SetSizeDelta({180, 48});
  Text_NoNet = text->AddComponent<engine::Text>();
  OnLanguageUpdate();
}

void GameOver_NoNetCtrl::Update() {
  // Null until Awake has built the image.
  if (Image_NoNet == nullptr) return;
  // The phase wraps at 2 s: 0.25 gives alpha 0.75 on the way down, 1.25 gives 0.25 on the way up.
  pulse_ = std::fmod(pulse_ + engine::Time::unscaledDeltaTime(), 2.0f);
  engine::Color c = Image_NoNet->color();
  c.a = pulse_ <= 1.0f ? 1.0f - pulse_ : pulse_ - 1.0f;
  Image_NoNet->SetColor(c);
}

void GameOver_NoNetCtrl::SetShow(bool show) {
  if (child != nullptr) child->SetActive(show);
}

void GameOver_NoNetCtrl::OnLanguageUpdate() {
  if (Text_NoNet != nullptr) Text_NoNet->SetText(NetWindows::Text()("GameOver_NoNet"));
}

}  // namespace Zek::Net
