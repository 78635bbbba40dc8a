// The end of a run and the payment of its loot as one durable step. The
// run's end goes into the run snapshot (a RunEnd: a token, the gold, the
// items) in the same capture as the gold into the main file and the items
// into the bag, each of those two files naming the token it took; the writer
// puts the snapshot on disk before them, and the run end leaves the snapshot
// only once both files are on disk. A kill at any moment so leaves either
// the run to resume with nothing paid, or its end in the snapshot, whose
// loot the next start pays into whichever file lacks its token: never
// neither, never twice. Main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "save/equip/EquipOne.h"

class LocalSave;

class RunEndPayment {
 public:
  explicit RunEndPayment(LocalSave& save) : save_(save) {}

  // The run is over with this loot: it is paid now, and the run snapshot
  // (no longer a run to resume) keeps the run's end until the loot is on
  // disk. Without a snapshot (a mode that never resumes) the loot is only
  // paid. Items without a unique id get one.
  void Pay(int64_t gold, std::vector<LocalSaveParts::EquipOne> items);
  // At start, once the main file and the bag are read: the loot of a run
  // end the snapshot still holds goes into the file that lacks it, once.
  void SettleLeftOver();
  // Once per frame, after the capture: takes the run ends out of the
  // snapshot once the files that took their loot are on disk, and the
  // tokens out of those files once the snapshot without them is.
  void Step();
  // Whether a run end is still on its way to disk.
  bool Pending() const { return stage_ != Stage::eNone; }
  // After the writer stopped: what became of a run end whose loot is not on
  // disk (empty when it is, or when there was none).
  std::string UnsavedNote() const;

 private:
  enum class Stage { eNone, eLootOnItsWay, eSnapshotOnItsWay };
  // What one payment added: the gold into the main file, the items into
  // the bag (each file at most once per token).
  struct Paid {
    bool any = false;
    int64_t gold = 0;
    std::size_t items = 0;
  };
  // Adds the loot to the files that lack its token, and marks them.
  Paid PayInto(const LocalSaveParts::RunEnd& end);
  void AwaitLoot();

  LocalSave& save_;
  Stage stage_ = Stage::eNone;
  // The captures that carry the loot and the run end, and the snapshot's
  // capture without them.
  uint64_t localNeeded_ = 0;
  uint64_t equipNeeded_ = 0;
  uint64_t endNeeded_ = 0;
  uint64_t clearedNeeded_ = 0;
  // Whether the snapshot on disk at start held a run to resume.
  bool heldAtStart_ = false;
  int64_t unpaidGold_ = 0;
  std::size_t unpaidItems_ = 0;
};
