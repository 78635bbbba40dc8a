// One text note's rise and fade.
#include "ui/window/TipsUICtrl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "ui/window/TipsUIManager.h"

void TipsUICtrl::Awake() {
  engine::Transform* t = transform()->Find("Image_BG/Text1");
  text1 = t != nullptr ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
  canvasgroup = GetComponent<engine::CanvasGroup>();
  // Adding the missing group here lets Play use canvasgroup without a null test.
  if (canvasgroup == nullptr) canvasgroup = gameObject()->AddComponent<engine::CanvasGroup>();
}

void TipsUICtrl::OnDestroy() {
  // The fade's getter and setter hold a bare pointer to the canvas group, so the sequence has to
  // stop before the component goes.
  if (seq) seq->Kill();
  seq.reset();
}

void TipsUICtrl::SetColor(engine::Color color) {
  if (text1 != nullptr) text1->SetColor(color);
}

void TipsUICtrl::SetText(const std::string& text) {
  if (text1 != nullptr) text1->SetText(text);
}

void TipsUICtrl::Play() {
  engine::Transform* t = transform();
  t->SetLocalPosition({0, 0, 0});
  canvasgroup->SetAlpha(1);
  // An earlier sequence left running would keep moving the note, and its final callback would hide
  // the restarted note too soon.
  if (seq) seq->Kill();
  engine::CanvasGroup* group = canvasgroup;
  auto alpha = [group](float to, float seconds) {
    return engine::Tweens::To([group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, to,
                              seconds);
  };
  seq = engine::Tweens::NewSequence();
  auto fade = engine::Tweens::NewSequence();
  // The two fades run one after the other, 0.9 + 0.6 = 1.5 s, and so end together with the rise.
  fade->Append(alpha(0.6f, 0.9f));
  fade->Append(alpha(0.0f, 0.6f));
  t->SetLocalScale({0.5f, 0.5f, 0.5f});
  auto rise = engine::Tweens::LocalMove(t, endpos, kRiseSeconds);
  rise->SetEase(engine::Ease::OutQuint);
  seq->Append(rise);
  // Join starts the fade and the scaling together with the rise instead of after it.
  seq->Join(fade);
  seq->Join(engine::Tweens::Scale(t, 1.0f, 0.45f));
  seq->SetUpdate(true);
  engine::Ref<engine::GameObject> self(gameObject());
  // Appended last, so it runs at 1.5 s, once the rise and fade are over. The handle gives null for
  // a destroyed object, which Cache ignores.
  seq->AppendCallback([self] { TipsUIManager::Instance().Cache(self.Get()); });
}

void TipsUICtrl::PlayStill(float seconds) {
  if (seq) seq->Kill();
  seq = engine::Tweens::NewSequence();
  // The interval alone gives the sequence its length; the callback that hides the note follows it.
  seq->AppendInterval(seconds);
  seq->SetUpdate(true);
  engine::Ref<engine::GameObject> self(gameObject());
  seq->AppendCallback([self] { TipsUIManager::Instance().Cache(self.Get()); });
}

namespace {
const bool kTipsUICtrlRegistered = [] {
  engine::ComponentTypes::Register<TipsUICtrl>("TipsUICtrl");
  return true;
}();
}  // namespace
