// HubRunReward: what the last chapter run brought home, noted when the run
// ends and shown once by the battle page when the hub comes back: the
// run's gold and the account experience, which is saved at the note (with
// the levels and level rewards it passes) so that nothing waits on the
// hub to be granted. It also keeps the chapter the hub last saw reached,
// so that a chapter newly reached is announced once.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/hub/MainUIBattleLevelCtrl.h"

class HubRunReward {
 public:
  struct Note {
    int64_t gold = 0;
    int64_t exp = 0;
    int32_t startLevel = 1;
    std::vector<MainUIBattleLevelCtrl::Step> steps;
  };
  // The run that just ended: its gold (saved by the run's tear-down) and
  // its experience, saved now. Once per run: a second call before the hub
  // took the note changes nothing.
  static void NoteRunEnd(int64_t gold, int64_t exp);
  // The run record's gold and the chapter's experience for it.
  static void NoteCurrentRun();
  // The note, handed out once.
  static bool Take(Note& out);
  // The last note taken (what the hub shows).
  static const Note& Last();
  // The chapter reached since the hub last asked, once: 0 on the first
  // question of the game and while no further chapter was reached.
  static int32_t TakeUnlockedChapter();
  // A chapter opened in the save by something other than play (the
  // activities' survivor arena, which is a chapter of its own): the hub
  // does not announce it as reached.
  static void NoteChapterOpened(int32_t chapter);
  static void Reset();
};
