// The experience bar's progress model: levels worked out at once from the
// needs, in hundredths of the table's experience.
#include "ui/ProgressAniManager.h"

#include <algorithm>
#include <any>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "platform/tween/Tweens.h"
#include "ui/mvc/Facade.h"

void ProgressAniManager::Init(int32_t level, float value, const std::map<int32_t, float>& needs) {
  currentlevel = level;
  currentvalue = value;
  transfer.currentvalue = value;
  needs_ = needs;
  animationTime = 0;
}

int32_t ProgressAniManager::Add(float gain) {
  currentvalue += gain * 100.0f;
  int32_t bars = 0;
  for (;;) {
    auto it = needs_.find(currentlevel);
    // The last level of the table (or a level without a need) is the top of
    // the bar: the value gathers there.
    if (it == needs_.end() || it->second <= 0 || needs_.find(currentlevel + 1) == needs_.end()) break;
    const float need = it->second * 100.0f;
    if (currentvalue < need) break;
    currentvalue -= need;
    ++currentlevel;
    ++bars;
  }
  transfer.currentvalue = currentvalue;
  return bars;
}

void ProgressAniManager::Play(float gain, const std::function<void()>& /*callback*/) {
  const int32_t bars = Add(gain);
  levelUpCount += bars;
  animationTime += kSecondsPerBar * static_cast<float>(std::max(bars, 1));
  // A new gain restarts the bar from what it shows: one announcement at the
  // end of the whole animation.
  if (sequence_) sequence_->Kill();
  sequence_ = engine::Tweens::NewSequence();
  sequence_->AppendInterval(animationTime);
  sequence_->AppendCallback([this] {
    animationTime = 0;
    Announce();
  });
}

void ProgressAniManager::Deinit() {
  animationTime = 0;
  if (sequence_) sequence_->Kill();
  sequence_.reset();
}

void ProgressAniManager::Announce() {
  if (levelUpCount < 1) return;
  ReleaseManager* release = GameLogic::Release();
  ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
  // Once the last room (the boss room) is cleared no choice is offered; the
  // levels gained before it, up to the boss fight, still ask for theirs.
  if (const RoomGenerateBase* rooms = mode != nullptr ? mode->RoomGenerate() : nullptr)
    if (rooms->GetCurrentRoomID() > rooms->GetMaxRoomID()) return;
  const int32_t count = levelUpCount;
  levelUpCount = 0;
  if (Facade::HasCore(Facade::DEFAULT_KEY))
    Facade::Instance()->SendNotification("BATTLE_SKILL_CHOOSE_START", std::any(count));
}

void ProgressAniManager::PlayInSurvivor(float gain) { Add(gain); }
