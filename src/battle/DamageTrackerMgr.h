// Per-run damage statistics: every damage hit the life rules apply to an
// enemy adds to a total per source (a bullet id, a buff id, a named skill);
// the totals read as display lines (total, damage per second, each source
// with its share) or as one "#"-joined text for reporting. One instance for
// the whole application; tracking is always enabled. Main thread only.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/DamageTrackerData.h"
#include "framework/pools/Singletons.h"

class DamageTrackerMgr : public Singleton<DamageTrackerMgr> {
 public:
  // Starts a new record for a run of `chapter`; the previous run's totals
  // are gone.
  void InitTrack(int32_t chapter);
  // Adds the absolute damage of one hit to `source` (64-bit, not narrowed).
  void RecordDamage(const std::string& source, int64_t damage);
  // The same for hits dealt by pets.
  void RecordPlaneDamage(const std::string& source, int64_t damage);

  // The one-shot label of the next skill hit; the life rules clear it after
  // every tracked hit.
  void SetDamageName(std::string name) { damageName = std::move(name); }
  const std::string& GetDamageName() const { return damageName; }
  bool GetIsEnable() const { return isEnable; }

  // The current record's duration becomes the driver's unscaled clock.
  void SaveRecord();

  // Line 1 the total, line 2 damage per second ("0.00"), then one line per
  // source by descending total (ties in order of first hit):
  // label, two blanks, total, "(" share "%)" with the share as "0.##".
  // Empty before the first run.
  const std::vector<std::string>& GetDisplayInfo();
  // The display lines joined with "#".
  std::string GetDotInfo();

  const std::optional<DamageTrackerData>& Current() const { return curDamageTrackerData; }
  // Back to the state before the first run (the engine reset, tests).
  void Clear();

  // The local clock the run labels read (tests set it).
  std::function<std::time_t()> now = [] { return std::time(nullptr); };
  // The clock damage per second divides by: the driver's unscaled clock.
  std::function<float()> clock;

  DamageTrackerMgr();

 private:
  std::optional<DamageTrackerData> curDamageTrackerData;
  bool isEnable = true;
  std::string damageName;
  bool isInit = false;
  std::vector<std::string> displayList;
};
