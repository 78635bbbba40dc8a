// What the run snapshot asks of the run and the hero when a run is resumed
// or handed to the scripts: the battle's task counters, the run set-up's
// start of a resumed run, the scripts' callback and the hero and run record
// that a restore rebuilds. The battle flow fills the hooks when it installs;
// until then the defaults do nothing and give empty values.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/StandIn.h"
#include "save/LocalSaveParts.h"

class SnapshotLink {
 public:
  // The battle's task counters that the snapshot copies.
  struct TaskCounters {
    int32_t Noinjury = 0;
    int32_t Freeze = 0;
    int64_t Weapondamage = 0;
    std::vector<std::vector<std::string>> entityList;
  };

  struct Hooks {
    // The battle's task dictionary (task id to progress).
    std::function<std::map<int32_t, int32_t>()> taskDictionary =
        engine::StandIn("save/snapshot/SnapshotLink.h:taskDictionary", [] { return std::map<int32_t, int32_t>{}; });
    // The battle's no-injury, freeze and weapon-damage counters and its
    // entity records.
    std::function<TaskCounters()> taskCounters =
        engine::StandIn("save/snapshot/SnapshotLink.h:taskCounters", [] { return TaskCounters{}; });
    // The player chose to continue: the run record takes this mode with
    // source eWorld and the battle window opens.
    std::function<void(int32_t)> startResumedRun =
        engine::StandIn("save/snapshot/SnapshotLink.h:startResumedRun", [](int32_t) {});
    // The scripts' callback registered under a name (the save model fills it).
    std::function<void(const std::string&, int32_t, const std::string&)> runScriptCallback = engine::StandIn(
        "save/snapshot/SnapshotLink.h:runScriptCallback", [](const std::string&, int32_t, const std::string&) {});

    // ---- Restore: the hero just created and the run record -------------
    // A potion of the first shop applied again (its Shop_item id).
    std::function<void(int32_t)> applyPotion =
        engine::StandIn("save/snapshot/SnapshotLink.h:applyPotion", [](int32_t) {});
    std::function<void(int32_t)> heroInitSkill =
        engine::StandIn("save/snapshot/SnapshotLink.h:heroInitSkill", [](int32_t) {});
    std::function<void(int32_t)> heroLearnSkill =
        engine::StandIn("save/snapshot/SnapshotLink.h:heroLearnSkill", [](int32_t) {});
    std::function<void(int32_t)> heroGetGoods =
        engine::StandIn("save/snapshot/SnapshotLink.h:heroGetGoods", [](int32_t) {});
    std::function<void(const LocalSaveParts::EquipOne&)> runAddEquip =
        engine::StandIn("save/snapshot/SnapshotLink.h:runAddEquip", [](const LocalSaveParts::EquipOne&) {});
    std::function<void(float, int32_t)> heroSetExpLevel =
        engine::StandIn("save/snapshot/SnapshotLink.h:heroSetExpLevel", [](float, int32_t) {});
    std::function<void()> heroResetShieldCount =
        engine::StandIn("save/snapshot/SnapshotLink.h:heroResetShieldCount", [] {});
    std::function<int64_t()> heroMaxHp =
        engine::StandIn("save/snapshot/SnapshotLink.h:heroMaxHp", [] { return int64_t{0}; });
    // Changes the hero's HP by the amount, with no source.
    std::function<void(int64_t)> heroChangeHp =
        engine::StandIn("save/snapshot/SnapshotLink.h:heroChangeHp", [](int64_t) {});
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the defaults.
  static void Reset();
};
