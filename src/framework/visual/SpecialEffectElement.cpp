/*
 * Moves an effect part through a shared timeline. UpdateState shows or hides the object,
 * UpdatePlayingState starts it once inside its interval, and SetCurrPlayTime converts timeline
 * time to the part's local time. Derived parts do the real work in the hooks; isPlaying records
 * which state the hooks were last put in.
 */
#include "framework/visual/SpecialEffectElement.h"

#include <cmath>
#include <limits>
#include <typeinfo>

#include "platform/core/GameObject.h"

void SpecialEffectElement::Play() {
  _PlayImpl();
  isPlaying = true;
}

void SpecialEffectElement::Pause() {
  _PauseImpl();
  isPlaying = false;
}

void SpecialEffectElement::Stop() {
  _ResetImpl();
  _PauseImpl();
  isPlaying = false;
}

void SpecialEffectElement::Reset() {
  _ResetImpl();
  // Play or Pause is applied again because the reset hook may disturb the current state.
  if (isPlaying)
    Play();
  else
    Pause();
}

bool SpecialEffectElement::IsInPlayTimeInterval(float t) const {
  if (playTime <= 0) return false;
  if (t < startTime) return false;
  // With start 1 and length 2, Once still includes t = 3 but not 3.5; other styles have no end.
  if (playStyle == ElementPlayStyle::Once) return t - (startTime + playTime) < std::numeric_limits<float>::epsilon();
  return true;
}

void SpecialEffectElement::UpdateState(float t) {
  if (IsInPlayTimeInterval(t)) {
    if (!gameObject()->activeSelf() && canShow) {
      gameObject()->SetActive(true);
      _OnEnableElement();
    }
  } else if (gameObject()->activeSelf()) {
    // The hooks run before deactivation, while the object is still active.
    _ResetImpl();
    _PauseImpl();
    isPlaying = false;
    _OnDisableElement();
    gameObject()->SetActive(false);
  }
}

void SpecialEffectElement::UpdatePlayingState(float t) {
  if (!IsInPlayTimeInterval(t) || isPlaying) return;
  Play();
  const float saved = speedScale;
  speedScale = 1;
  SetCurrPlayTime(t);
  Play();
  speedScale = saved;
}

void SpecialEffectElement::SetCurrPlayTime(float t) {
  currPlayTime = t;
  if (!gameObject()->activeSelf()) return;
  float local = t - startTime;
  // With start 1 and length 2, t = 6 gives local 5, wrapped to 1.
  if (playStyle == ElementPlayStyle::Loop && playTime > 0 && local > playTime) local = std::fmod(local, playTime);
  _SetCurrPlayTime(local);
}

void SpecialEffectElement::SetCanShow(bool show) {
  canShow = show;
  if (!show) {
    gameObject()->SetActive(false);
    return;
  }
  // The stored time decides, so a part outside its interval stays hidden.
  UpdateState(currPlayTime);
  _CustomOperate();
}

void SpecialEffectElement::SetEnable(bool shown) {
  if (canShow) gameObject()->SetActive(shown);
}

bool SpecialEffectElement::IsEnable() const { return gameObject()->activeSelf(); }

void SpecialEffectElement::SetSpeedScale(float scale) {
  speedScale = scale;
  if (isPlaying) UpdateSpeed();
}

bool SpecialEffectElement::Equals(const SpecialEffectElement& o) const {
  return typeid(*this) == typeid(o) && startTime == o.startTime && playTime == o.playTime && playStyle == o.playStyle;
}
