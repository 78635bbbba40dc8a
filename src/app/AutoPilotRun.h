// What the runner watches during a chapter run: it switches the hero's
// auto-pilot on once the hero stands in the battle (with --autopilot), takes
// a skill of each skill choice once its reels have landed (OfferToTake), spins a
// chest room's wheel, answers the rooms' event windows (EventWindowPilot),
// declines the revive prompt, and keeps the run record that the runner
// prints last.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "app/EventWindowPilot.h"

namespace app {

// The run record: one JSON object on one line.
struct RunRecord {
  int32_t roomsCleared = 0;
  int32_t kills = 0;
  // A boss of the run died (the chapter's last room holds it).
  bool bossKilled = false;
  int32_t level = 0;
  int32_t gold = 0;
  // Waves settled in a survivor chapter; -1 (and not printed) in other runs.
  int32_t wavesCleared = -1;
  // "cleared" (the chapter's last door), "dead" (game over), "ended" (a
  // challenge's own rule ended the run) or "timeout" (the frame cap came
  // first).
  std::string result = "timeout";
  // The challenge the run played (0, and not printed, in other runs) and
  // whether its goal was "reached" or "failed" (empty until the run ends).
  int32_t challenge = 0;
  std::string goal;
  int64_t frames = 0;
  double seconds = 0;

  std::string ToJson() const;
};

class AutoPilotRun {
 public:
  // answerEventWindows: the pilot answers the rooms' event windows. seed: the
  // run's seed, which varies the pilot's skill choices between runs.
  AutoPilotRun(bool autopilot, bool answerEventWindows, uint64_t seed = 0);
  ~AutoPilotRun();
  AutoPilotRun(const AutoPilotRun&) = delete;
  AutoPilotRun& operator=(const AutoPilotRun&) = delete;

  // After each frame of the engine.
  void AfterFrame();
  // The run has ended (game over or the end of the chapter).
  bool Over() const { return over_; }
  // The record as it stands, with the frames and simulated seconds run.
  RunRecord Record(int64_t frames, double seconds) const;

  // Called by the runner's watcher on the battle's notifications.
  void OnNotification(const std::string& name);

  // The reel (0 to 2) whose skill the pilot takes at its `choice`-th skill
  // choice of the run (counted from 0): a reel whose skill is the next step
  // of a skill family the hero holds (`families[i]` is the family of reel
  // i's skill, 0 outside families; `held` the families the hero holds), the
  // first such; else reel (seed + choice) mod 3, so that runs of different
  // seeds build different heroes; a reel without a skill (id 0) is passed
  // over for the next one. The rule draws nothing from the game's random
  // generators, so a seeded run stays the same. -1 when no reel has a skill.
  static int32_t OfferToTake(const std::array<int32_t, 3>& offers, const std::array<int32_t, 3>& families,
                             const std::set<int32_t>& held, uint64_t seed, int32_t choice);

 private:
  void Watch();
  void Steer();
  // Takes a skill of the open skill choice.
  void TakeSkillOffer();
  void Sample();
  void End(const std::string& result);

  bool autopilot_;
  bool answerEventWindows_;
  bool watching_ = false;
  bool over_ = false;
  bool choiceLanded_ = false;
  int32_t choiceWait_ = 0;
  uint64_t seed_ = 0;
  int32_t choicesTaken_ = 0;
  EventWindowPilot eventWindows_;
  RunRecord record_;
  std::shared_ptr<void> watcher_;
};

}  // namespace app
