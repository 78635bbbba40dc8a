// ModeChest: what the chest opening window (40) is handed. A rolled chest
// (the local save's mode-chest operation, which the scripts call) comes
// here: its cost and contents go into the save together, and its transfer
// record (source, entries, retry prices and the retry) is registered for the
// window, which the chest button then opens. The chest chooser says
// beforehand what the next chest is for (Expect).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tables/Drop_DropModel.h"

class ModeChest {
 public:
  using DropList = std::vector<TableTool::Drop_DropModel::DropData>;
  // Where a chest opened from no offer comes from (a run's mode).
  static constexpr int32_t kSourceMainBattle = 1;

  // What the next rolled chest is: where it came from, the retry prices by
  // open count and the open count, what it costs (gold, diamonds or the
  // chest type's timed free opening) and what its retry does. `reopen`
  // opens window 40 again at once (a retry from inside it); otherwise the
  // chest waits for the chest button.
  struct Offer {
    int32_t source = kSourceMainBattle;
    int32_t boxtype = 0;
    std::vector<int32_t> diamonds;
    int32_t count = 1;
    int64_t gold = 0;
    int64_t diamond = 0;
    bool freeOpening = false;
    bool reopen = false;
    std::function<void()> retry;
  };

  // Fills the local save's chest hook. One step of the game's install list.
  static void Install();
  static void Reset();

  static void Expect(Offer offer);
  // A rolled chest: an empty roll or a cost that can no longer be met is
  // reported once and takes nothing; otherwise the cost is taken, the
  // entries are put into the save and the window's record is registered.
  static void Open(const DropList& list);
  // A chest is registered and its window not opened yet.
  static bool Waiting();
  // The chest button opened it.
  static void Taken();

 private:
  static bool Pay(const Offer& offer);
  static void Grant(const DropList& list);
};
