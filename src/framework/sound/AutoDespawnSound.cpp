/*
 * Counts down from DespawnTime each time the object is enabled, then calls the callback or
 * destroys the object.
 */
#include "framework/sound/AutoDespawnSound.h"

#include "platform/core/Time.h"

void AutoDespawnSound::OnEnable() {
  pDespawnTime = DespawnTime;
  bStart = true;
}

void AutoDespawnSound::Update() {
  if (!bStart) return;
  pDespawnTime -= engine::Time::unscaledDeltaTime();
  if (pDespawnTime > 0) return;
  // Cleared before the callback, so the end fires once per start and a restart made inside the
  // callback is not undone.
  bStart = false;
  if (callback) {
    // Copies: the callback may deactivate this object.
    Callback cb = callback;
    SoundData data = sounddata;
    cb(gameObject()->name(), data);
  } else {
    engine::Destroy(gameObject());
  }
}

void AutoDespawnSound::SetDespawnTime(float seconds) {
  ResetDespawnTime(seconds);
  bStart = true;
}

void AutoDespawnSound::ResetDespawnTime(float seconds) {
  DespawnTime = seconds;
  pDespawnTime = seconds;
}
