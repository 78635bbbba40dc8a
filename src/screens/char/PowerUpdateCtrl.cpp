// The combat-power banner's set-up and its one animation.
#include "screens/char/PowerUpdateCtrl.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"

namespace {
// A missing rect reads as 0 and ignores writes, so the animation can run on a template without the
// child.
float ScaleX(engine::RectTransform* r) { return r != nullptr ? r->transform()->localScale().x : 0; }
// Sets y and z to 1 each time, so the banner opens and closes only sideways.
void SetScaleX(engine::RectTransform* r, float x) {
  if (r != nullptr) r->transform()->SetLocalScale({x, 1, 1});
}
}  // namespace

void PowerUpdateCtrl::Awake() {
  child = hubparts::Part<engine::RectTransform>(transform(), "child");
  image_bg = hubparts::Part<engine::RectTransform>(transform(), "child/image_bg");
  Text_Value = hubparts::Part<engine::Text>(transform(), "child/Text_Value");
  Text_Change = hubparts::Part<engine::Text>(transform(), "child/Text_Change");
  // 1. The change text's height as placed on the template.
  if (auto* rect = Text_Change != nullptr ? Text_Change->GetComponent<engine::RectTransform>() : nullptr)
    change_y_init = rect->anchoredPosition().y;
}

void PowerUpdateCtrl::ShowValue() {
  if (Text_Value != nullptr) Text_Value->SetText("战斗力 " + std::to_string(m_current));
}

void PowerUpdateCtrl::Init(int64_t before, int64_t after) {
  // 2. The figures before and after
  m_before = before;
  m_after = after;
  // The shown figure starts at the old value; the text must be set before the width is measured
  // below.
  m_current = before;
  ShowValue();
  // The first tween grows from this 0; a repeated Init also starts closed again.
  SetScaleX(child, 0);
  // Everything is laid out from the width of the first figure. At a width of 200 the child becomes
  // 200 wide, the background 500, and the change text stands at x 210.
  const float width = Text_Value != nullptr ? Text_Value->preferredWidth() : 0;
  if (child != nullptr) child->SetSizeDelta({width, child->sizeDelta().y});
  if (image_bg != nullptr) image_bg->SetSizeDelta({width + 300, image_bg->sizeDelta().y});
  // The sign is written by hand in front of the absolute value: 100 to 70 gives "-30" in the
  // reduce colour, and no change gives "+0" in the add colour.
  const int64_t change = after - before;
  if (Text_Change != nullptr) {
    Text_Change->SetColor(change < 0 ? color_reduce : color_add);
    Text_Change->SetText(std::string(change < 0 ? "-" : "+") + std::to_string(change < 0 ? -change : change));
    if (auto* rect = Text_Change->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({width + 10, 0});
  }
  PlayAni();
}

void PowerUpdateCtrl::PlayAni() {
  // 3. In, hold, fade the change while counting, hold, out, gone.
  mSeq.Clear();
  engine::Ref<PowerUpdateCtrl> self(this);
  engine::SequencePtr seq = mSeq.Get();
  engine::RectTransform* bar = child;
  // Builds both the opening and the closing tween. The bar is held as a plain pointer, so the
  // alive test ties the tween to this component's life.
  auto scaleTo = [self, bar](float end, float seconds, engine::Ease ease) {
    auto t =
        engine::Tweens::To([bar] { return ScaleX(bar); }, [bar](const float& x) { SetScaleX(bar, x); }, end, seconds);
    t->SetEase(ease);
    t->SetAlive([self] { return static_cast<bool>(self); });
    return t;
  };
  // Timeline in seconds: open until 0.2, hold until 0.5, fade and count until 1.0, hold until 1.3,
  // close until 1.45.
  seq->Append(scaleTo(1, 0.2f, engine::Ease::OutBack));
  seq->AppendInterval(0.3f);
  if (engine::Text* change = Text_Change) {
    auto fade = engine::Tweens::FadeTo(
        change, [change] { return change->color(); }, [change](const engine::Color& c) { change->SetColor(c); }, 0,
        0.5f);
    fade->SetAlive([self] { return static_cast<bool>(self); });
    seq->Append(fade);
  } else {
    // Takes the place of the fade with the same length, so the counting and the later steps keep
    // their times without a change text.
    seq->AppendInterval(0.5f);
  }
  const auto from = static_cast<float>(m_before), to = static_cast<float>(m_after);
  auto count = engine::Tweens::To([from] { return from; },
                                  [self](const float& v) {
                                    if (PowerUpdateCtrl* c = self.Get()) {
                                      // The tween runs on floats; rounding to the nearest whole
                                      // number keeps the text free of fractions, so 99.6 shows as
                                      // 100.
                                      c->m_current = static_cast<int64_t>(std::lround(v));
                                      c->ShowValue();
                                    }
                                  },
                                  to, 0.5f);
  count->SetEase(engine::Ease::OutSine);
  // Joined, not appended, so the counting runs beside the fade instead of after it.
  seq->Join(count);
  seq->AppendInterval(0.3f);
  seq->Append(scaleTo(0, 0.15f, engine::Ease::InQuad));
  // Comes last, because destroying the object also runs OnDestroy, which clears the pool that
  // holds this sequence.
  seq->AppendCallback([self] {
    if (PowerUpdateCtrl* c = self.Get()) engine::Destroy(c->gameObject());
  });
}

namespace {
const bool kPowerUpdateCtrlRegistered = [] {
  engine::ComponentTypes::Register<PowerUpdateCtrl>("PowerUpdateCtrl");
  return true;
}();
}  // namespace
