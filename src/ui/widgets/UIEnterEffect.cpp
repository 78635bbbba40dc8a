/*
 * Enabling the component builds a tween sequence that moves, fades or scales the element, and that
 * sequence's callbacks switch the animator back on, show the effect object and call onEnd. The
 * entrance and the shake share one sequence pointer, so starting either kills whatever the other
 * was still playing. StartPos is recorded as an entrance begins and is the point that slides end
 * on, shakes circle around and OnDisable returns to. Child entrances are components of the same
 * type, switched on and off by their parent.
 */
#include "ui/widgets/UIEnterEffect.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"

void UIEnterEffect::Awake() {
  for (const engine::Ref<UIEnterEffect>& c : child)
    if (c) c->SetEnabled(false);
}

engine::CanvasGroup* UIEnterEffect::CanvasGroup() {
  // Finds the group once and adds one if the object has none, so callers can use the result
  // directly. SetAlpha and OnDisable test the cached pointer instead, so that they never add a
  // group to an element that does not fade.
  if (_canvasGroup == nullptr) _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  if (_canvasGroup == nullptr) _canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  return _canvasGroup;
}

void UIEnterEffect::ShowEffect(bool show) {
  if (playEffect) playEffect->SetActive(show);
}

void UIEnterEffect::OnEnable() {
  _animator = gameObject()->GetComponent<engine::Animator>();
  if (_dir == Dir::alpha) CanvasGroup();
  // The animator is held off while the tween drives the element; the sequence's callback or
  // OnDisable switches it on again.
  if (_animator != nullptr) _animator->SetEnabled(false);
  MoveXToTarget();
}

void UIEnterEffect::MoveXToTarget() {
  engine::Transform* t = transform();
  // Must be read before the offset below is applied, because it is the end point of the slide.
  StartPos = t->localPosition();
  if (seq_) seq_->Kill();
  seq_ = engine::Tweens::NewSequence();
  seq_->SetLink(this);
  switch (_dir) {
    case Dir::Left:
    case Dir::Right:
      // The element is first put off to the side, then tweened home: with Left, Distance 300 and a
      // start x of 50 it jumps to -250 and slides back to 50.
      t->SetLocalPosition(StartPos + engine::Vector3(_dir == Dir::Left ? -Distance : Distance, 0, 0));
      seq_->Append(engine::Tweens::LocalMoveX(t, StartPos.x, Timer));
      break;
    case Dir::Top:
    case Dir::Bottom:
      t->SetLocalPosition(StartPos + engine::Vector3(0, _dir == Dir::Top ? Distance : -Distance, 0));
      seq_->Append(engine::Tweens::LocalMoveY(t, StartPos.y, Timer));
      break;
    case Dir::alpha: {
      engine::CanvasGroup* group = CanvasGroup();
      group->SetAlpha(0);
      auto fade = engine::Tweens::AlphaTo(
          group, [group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, 1, Timer);
      fade->SetEase(engine::Ease::Linear).SetLink(this);
      seq_->Append(fade);
      break;
    }
    case Dir::Scale:
      seq_->Append(engine::Tweens::Scale(t, Distance, Timer));
      break;
    case Dir::Empty:
      return;
  }
  seq_->AppendCallback([this] {
    if (_animator != nullptr) _animator->SetEnabled(true);
    ShowEffect(true);
    if (onEnd) onEnd();
  });
  // The time counts from the start of the sequence, not from the end of the tween: with a Timer of
  // 0.5 the effect stays visible for 1.5 s.
  seq_->InsertCallback(2, [this] { ShowEffect(false); });
  for (const engine::Ref<UIEnterEffect>& c : child) {
    if (!c) continue;
    // The child is switched on while the sequence is still being built; only switching it off
    // waits for its turn in the sequence.
    c->SetEnabled(true);
    seq_->AppendCallback([c] {
      if (c) c->SetEnabled(false);
    });
  }
}

void UIEnterEffect::OnDisable() {
  // The sequence goes first, so that no running tween can move or fade the element after the
  // resets below.
  if (seq_) seq_->Kill();
  seq_.reset();
  transform()->SetLocalPosition(StartPos);
  if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(1);
  if (_animator != nullptr) _animator->SetEnabled(true);
  ShowEffect(false);
  for (const engine::Ref<UIEnterEffect>& c : child)
    if (c) c->SetEnabled(false);
}

void UIEnterEffect::SetAlpha(float value) {
  if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(value);
}

void UIEnterEffect::ShakeLock() {
  const float d = Distance;
  const engine::Vector3 corners[4] = {StartPos + engine::Vector3(-d, d, 0), StartPos + engine::Vector3(-d, -d, 0),
                                      StartPos + engine::Vector3(d, -d, 0), StartPos + engine::Vector3(d, d, 0)};
  if (seq_) seq_->Kill();
  seq_ = engine::Tweens::NewSequence();
  seq_->SetLink(this);
  engine::Transform* t = transform();
  // Draws give 1 to 3, so corners[0] is never a target.
  int last = corners_.nextInt(1, 4);
  seq_->Append(engine::Tweens::LocalMove(t, corners[last], Timer));
  for (int i = 0; i < 5; ++i) {
    int next = corners_.nextInt(1, 4);
    while (next == last) next = corners_.nextInt(1, 4);
    last = next;
    seq_->Append(engine::Tweens::LocalMove(t, corners[last], Timer));
  }
  // One move to the first corner, five more and this return make seven moves, followed by a fade
  // of four: with a Timer of 0.05 that is 0.35 s of shaking and 0.2 s of fading.
  seq_->Append(engine::Tweens::LocalMove(t, StartPos, Timer));
  engine::CanvasGroup* group = CanvasGroup();
  group->SetAlpha(1);
  auto fade = engine::Tweens::AlphaTo(
      group, [group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, 0, 4 * Timer);
  fade->SetEase(engine::Ease::Linear).SetLink(this);
  seq_->Append(fade);
}

namespace {
const bool kUIEnterEffectRegistered = [] {
  engine::ComponentTypes::Register<UIEnterEffect>("UIEnterEffect")
      .Field("Distance", &UIEnterEffect::Distance)
      .Field("Timer", &UIEnterEffect::Timer)
      .Field("_dir", &UIEnterEffect::dir, &UIEnterEffect::SetDir);
  return true;
}();
}  // namespace
