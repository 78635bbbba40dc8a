// The experience bar's progress model: levels worked out at once from the
// needs, in hundredths of the table's experience.
#include "ui/ProgressAniManager.h"

#include <algorithm>
#include <any>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/mvc/Facade.h"

float ProgressAniManager::TransferData::percent() const {
  auto it = levellist.find(currentlevel);
  const float max = it != levellist.end() ? it->second * 100.0f : -1.0f;
  return max > 0 ? currentvalue / max : 1.0f;
}

void ProgressAniManager::TransferData::SetValue(float value) {
  if (value != 0) changevalue += value - currentvalue;
  currentvalue = value;
}

void ProgressAniManager::Init(int32_t level, float value, const std::map<int32_t, float>& needs) {
  currentlevel = level;
  currentvalue = value;
  needs_ = needs;
  if (steps_) steps_->Kill();
  steps_.reset();
  transfer.SetValue(value);
  transfer.currentlevel = level;
  transfer.levellist = needs;
  transfer.islevelup = false;
  transfer.isend = true;
  transfer.changevalue = 0;
  animationTime = 0;
}

float ProgressAniManager::getcurrentmax() const {
  auto it = needs_.find(currentlevel);
  return it != needs_.end() ? it->second * 100.0f : -1.0f;
}

void ProgressAniManager::Report() {
  if (updatecallback) updatecallback(transfer);
}

float ProgressAniManager::PlaySteps() {
  if (steps_) steps_->Kill();
  float total = 0;
  transfer.changevalue = 0;
  steps_ = engine::Tweens::NewSequence();
  auto need = [this](int32_t level) {
    auto it = needs_.find(level);
    return it != needs_.end() ? it->second * 100.0f : -1.0f;
  };
  // A tween of the shown value to `end`, at one full bar per `progresstime`.
  auto fill = [this, &total](float from, float end, float max) {
    const float seconds = progresstime * std::max(end - from, 0.0f) / max;
    total += seconds;
    steps_->Append(engine::Tweens::To([this] { return transfer.currentvalue; },
                                      [this](const float& v) {
                                        transfer.SetValue(v);
                                        transfer.islevelup = false;
                                        transfer.isend = false;
                                        Report();
                                      },
                                      end, seconds));
  };
  float value = transfer.currentvalue;
  for (int32_t level = transfer.currentlevel; level < currentlevel; ++level) {
    const float max = need(level);
    if (max <= 0) break;
    fill(value, max, max);
    steps_->AppendCallback([this] {
      transfer.islevelup = true;
      transfer.isend = false;
      transfer.currentlevel += 1;
      Report();
    });
    steps_->AppendCallback([this] {
      transfer.islevelup = false;
      transfer.SetValue(0);
      Report();
    });
    value = 0;
  }
  // A value gathered at the top of the bar fills it once: the fill never
  // runs past the level's need, so a large gain cannot stretch the bar's
  // time (and the choices it asks for) without end.
  const float max = need(currentlevel);
  if (max > 0) fill(value, std::min(currentvalue, max), max);
  steps_->AppendCallback([this] {
    transfer.currentlevel = currentlevel;
    transfer.SetValue(currentvalue);
    transfer.islevelup = false;
    transfer.isend = true;
    Report();
  });
  return total;
}

namespace {
// The hero's highest level; 0 when there is no hero to ask.
int32_t HeroMaxLevel() {
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  return hero != nullptr && hero->m_EntityData ? hero->m_EntityData->MaxLevel : 0;
}
}  // namespace

int32_t ProgressAniManager::Add(float gain) {
  currentvalue += gain * 100.0f;
  int32_t bars = 0;
  const int32_t maxLevel = HeroMaxLevel();
  for (;;) {
    // At the hero's highest level the value gathers in the last bar.
    if (maxLevel > 0 && currentlevel >= maxLevel) break;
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
  return bars;
}

void ProgressAniManager::Play(float gain, const std::function<void()>& /*callback*/) {
  progresstime = kSecondsPerBar;
  levelUpCount += Add(gain);
  // A new gain restarts the bar from what it shows, and the announcement
  // waits for that animation alone: the choices are asked for once the bar
  // has shown every level gained, however many gains came before.
  if (sequence_) sequence_->Kill();
  animationTime = PlaySteps();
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
  if (steps_) steps_->Kill();
  steps_.reset();
}

void ProgressAniManager::Announce() {
  if (levelUpCount < 1) return;
  ReleaseManager* release = GameLogic::Release();
  ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
  // Once the last room (the boss room) is cleared no choice is offered; the
  // levels gained before it, up to the boss fight, still ask for theirs.
  if (const RoomGenerateBase* rooms = mode != nullptr ? mode->RoomGenerate() : nullptr)
    if (rooms->GetCurrentRoomID() > rooms->GetMaxRoomID()) return;
  AskForChoices();
}

void ProgressAniManager::AskForChoices() {
  if (levelUpCount < 1) return;
  const int32_t count = levelUpCount;
  levelUpCount = 0;
  if (Facade::HasCore(Facade::DEFAULT_KEY))
    Facade::Instance()->SendNotification("BATTLE_SKILL_CHOOSE_START", std::any(count));
}

void ProgressAniManager::PlayInSurvivor(float gain) {
  progresstime = 0;
  levelUpCount += Add(gain);
  if (steps_) steps_->Kill();
  steps_.reset();
  transfer.currentlevel = currentlevel;
  transfer.SetValue(currentvalue);
  transfer.islevelup = false;
  transfer.isend = true;
  Report();
  // The bar moves at once: the level-ups ask for their choices now, in a
  // survivor-style run whatever room the sequencer counts.
  AskForChoices();
}
