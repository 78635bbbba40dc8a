// IconFade: the alpha pulse of an icon.
#include "ui/widgets/IconFade.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"

// Must stand before the registration at the end, which uses IconFadeTween as a field type: a
// specialization has to be declared before its first use.
template <>
struct engine::FieldCodec<IconFadeTween> : engine::StructCodec<IconFadeTween> {
  static auto Members() {
    return std::make_tuple(engine::Member("endValue", &IconFadeTween::endValue),
                           engine::Member("duration", &IconFadeTween::duration));
  }
};

void IconFade::Start() {
  image_ = gameObject()->GetComponent<engine::Image>();
  Build();
}

void IconFade::OnDestroy() {
  if (tween_) tween_->Kill();
  tween_.reset();
}

void IconFade::Build() {
  if (image_ == nullptr) return;
  if (tween_) tween_->Kill();
  engine::Image* image = image_;
  // The completion callback holds a Ref instead of a bare pointer, so a tween that completes after
  // the component is gone does nothing.
  engine::Ref<IconFade> self(this);
  tween_ = engine::Tweens::FadeTo(
      image, [image] { return image->color(); }, [image](const engine::Color& c) { image->SetColor(c); },
      tweenAnimation.endValue, tweenAnimation.duration);
  tween_->SetLink(engine::Ref<engine::Object>(this));
  tween_->OnComplete([self] {
    if (IconFade* fade = self.Get()) fade->OnStepComplete();
  });
}

// Picks the other end of the pulse and starts a new one-way tween. With 0.3 from the template, the
// first step ends at 0.3, which is stored in minValue, and the target becomes 1. The next step
// ends at 1, above 0.5, so the target returns to 0.3.
void IconFade::OnStepComplete() {
  if (tweenAnimation.endValue > 0.5f) {
    tweenAnimation.endValue = minValue;
  } else {
    if (minValue == 0) minValue = tweenAnimation.endValue;
    tweenAnimation.endValue = 1;
  }
  Build();
}

namespace {
const bool kIconFadeRegistered = [] {
  engine::ComponentTypes::Register<IconFade>("IconFade").Field("tweenAnimation", &IconFade::tweenAnimation);
  return true;
}();
}  // namespace
