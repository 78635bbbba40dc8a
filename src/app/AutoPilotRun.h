// What the runner watches during a chapter run: it switches the hero's
// auto-pilot on once the hero stands in the battle (with --autopilot), takes
// a skill of each skill choice once its reels have landed (OfferToTake), spins a
// chest room's wheel, answers the rooms' event windows (EventWindowPilot),
// declines the revive prompt, and keeps the run record that the runner
// prints last. In the kiting and far styles (StyleFor) it also takes the
// stick from the hero's auto-pilot whenever an enemy comes near and walks
// the hero away from it, as a player who fights from afar would.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "app/EventWindowPilot.h"
#include "entity_view/JoyData.h"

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
  // challenge's own rule, or a countdown with no room cleared, ended the
  // run) or "timeout" (the frame cap came first).
  std::string result = "timeout";
  // The challenge the run played (0, and not printed, in other runs) and
  // whether its goal was "reached" or "failed" (empty until the run ends).
  int32_t challenge = 0;
  std::string goal;
  int64_t frames = 0;
  double seconds = 0;
  // A digest of where the hero and every enemy of the room stood at each
  // frame (FNV-1a over their positions' bits): two runs with one digest
  // played the same frame for frame.
  uint64_t digest = 0xcbf29ce484222325ULL;

  std::string ToJson() const;
};

class AutoPilotRun {
 public:
  // How the pilot plays a run. Close: the hero's own auto-pilot walks it in
  // on the enemies and it shoots from where it stands. Kite: whenever an
  // enemy is nearer than kKiteNear, the pilot holds the stick away from it
  // until it is kKiteFar away (at most kKiteFrames frames, or until the hero
  // cannot get further), then leaves the hero to its auto-pilot, standing
  // and shooting, for at least kKiteRestFrames frames. Far: as Kite, but
  // when the nearest enemy is a boss the pilot takes the stick as soon as it
  // is nearer than kFarNear and walks the hero toward the free cell of the
  // room farthest from it (on the hero's own side) until it is kFarFar away
  // or stands within kFarArrive of that cell, as a player who keeps well
  // clear of a boss would.
  enum class Style { Close, Kite, Far };
  static constexpr float kKiteNear = 5.0f;
  static constexpr float kKiteFar = 10.0f;
  static constexpr float kFarNear = 10.0f;
  static constexpr float kFarFar = 14.0f;
  static constexpr float kFarArrive = 0.5f;
  static constexpr int32_t kKiteFrames = 90;
  static constexpr int32_t kKiteRestFrames = 60;
  // Parkour: how near the door switch's middle the hero stands to hold it,
  // how far past its room's start it runs to be in the next room (the room
  // changes past 54), and how long it steps aside when something holds it.
  static constexpr float kParkourOnSwitch = 0.4f;
  static constexpr float kParkourRoomOut = 57.0f;
  static constexpr int32_t kParkourAsideFrames = 30;
  // Frames the hub stands alone before the pilot taps Play.
  static constexpr int32_t kHubWaitFrames = 60;
  // The style of a seeded run, from its seed alone, so that a seed always
  // plays the same run: in each run of twelve seeds, 0 to 2 close, 3 to 5
  // kite, 6 to 8 close and 9 to 11 far (the skill pick turns with seed mod
  // 3, so every style meets every pick order).
  static Style StyleFor(uint64_t seed) {
    switch ((seed / 3) % 4) {
      case 1:
        return Style::Kite;
      case 3:
        return Style::Far;
      default:
        return Style::Close;
    }
  }

  // How the pilot takes a skill of a skill choice: Families (OfferToTake)
  // or Rare (RareOfferToTake).
  enum class SkillPick { Families, Rare };

  // answerEventWindows: the pilot answers the rooms' event windows. seed: the
  // run's seed, which varies the pilot's skill choices between runs.
  AutoPilotRun(bool autopilot, bool answerEventWindows, uint64_t seed = 0, SkillPick pick = SkillPick::Families);
  ~AutoPilotRun();
  AutoPilotRun(const AutoPilotRun&) = delete;
  AutoPilotRun& operator=(const AutoPilotRun&) = delete;

  // After each frame of the engine.
  void AfterFrame();
  // A headless run that starts at the hub is played from there as a new
  // player would: the intro skipped, and Play tapped once the hub stands
  // alone (a first start's battle tutorial then comes first).
  void SetPlaysFromHub(bool on) { playsFromHub_ = on; }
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
  // The reel the Rare pick takes: of the reels whose skill the hero does not
  // hold yet (`heldSkills`), the one whose skill comes seldomest (the least
  // `weights[i]`, its draw weight in the level-up pool; 0 for a skill the
  // pool does not hold, which counts as the commonest); of a tie, the first
  // from reel (seed + choice) mod 3 on. When the hero holds every offered
  // skill, the reel of that turn as OfferToTake has it. -1 when no reel has
  // a skill.
  static int32_t RareOfferToTake(const std::array<int32_t, 3>& offers, const std::array<int32_t, 3>& weights,
                                 const std::set<int32_t>& heldSkills, uint64_t seed, int32_t choice);

 private:
  void Watch();
  void Steer();
  // The hub's part of a headless hub start (SetPlaysFromHub).
  void PlayFromHub();
  // The kiting and far styles' stick, each frame while the room is played.
  void Kite(bool running);
  // A parkour run's way along its rooms, each frame while the room is
  // played: onto the room's door switch and standing there until the door
  // opens, then on along the row into the next room; a boss met on the way
  // is fought, and a sprint runs on its own. False outside a parkour run,
  // and while a boss is fought (the hero's auto-pilot fights it).
  bool SteerParkour(bool running);
  // The stick held toward a point (taken first when the pilot does not hold
  // it yet); a hero that stops getting on steps aside for a moment.
  void HoldStickToward(engine::Vector3 hero, engine::Vector3 goal);
  // The stick for this frame: away from the enemy, or toward the cell the
  // hero makes for while it keeps off a boss.
  JoyData Stick(engine::Vector3 hero, engine::Vector3 enemy) const;
  void ReleaseStick();
  // Takes a skill of the open skill choice.
  void TakeSkillOffer();
  void Sample();
  // Folds the frame's positions into the record's digest.
  void Digest();
  void End(const std::string& result);

  bool autopilot_;
  bool answerEventWindows_;
  bool playsFromHub_ = false;
  bool startedFromHub_ = false;
  // Frames the hub has stood alone, with no intro and no other window.
  int32_t hubFrames_ = 0;
  bool watching_ = false;
  bool over_ = false;
  bool choiceLanded_ = false;
  int32_t choiceWait_ = 0;
  uint64_t seed_ = 0;
  int32_t choicesTaken_ = 0;
  Style style_ = Style::Close;
  SkillPick pick_ = SkillPick::Families;
  // The kiting style's stick: held now, the frames it has been held, the
  // frames left before it may be taken again, and where the hero stood at
  // the last check that it still gets away.
  bool kiting_ = false;
  int32_t kiteFrames_ = 0;
  int32_t kiteRest_ = 0;
  JoyData stick_;
  engine::Vector3 kiteCheckFrom_;
  // Whether the stick keeps the hero off a boss (the far style), and the
  // cell that the hero then makes for.
  bool kiteFromBoss_ = false;
  engine::Vector3 kiteGoal_;
  // Parkour: the frames the stick has pushed toward the pilot's goal, where
  // the hero stood at the last check, and the frames left of a step aside
  // (with its side) after the hero stopped getting on.
  int32_t parkourFrames_ = 0;
  engine::Vector3 parkourCheckFrom_;
  int32_t parkourAside_ = 0;
  float parkourAsideZ_ = 1;
  EventWindowPilot eventWindows_;
  RunRecord record_;
  std::shared_ptr<void> watcher_;
};

}  // namespace app
