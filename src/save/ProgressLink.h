// The save parts' link to the rest of the game: what the equipment, card,
// stage, snapshot, box and progress parts need, as hooks with safe defaults:
// the save writer's file marks, the wallet, the server identity and the
// request queue, the run record, the chapter table, drop rolls,
// notifications and the wall clock. The save model (LocalSave::BindServices)
// fills in the file marks, the wallet, the server identity, the request
// queue, drop rolls, notifications and the clock; the run record and the
// chapter table fill in theirs when they exist. Tests set their own.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tables/Drop_DropModel.h"

class ProgressLink {
 public:
  using DropList = std::vector<TableTool::Drop_DropModel::DropData>;

  struct Hooks {
    // The writer's dirty flags of the main file and of "localequip.txt".
    std::function<void()> markMain = [] {};
    std::function<void()> markEquip = [] {};

    // Wallet (user part).
    std::function<int64_t()> gold = [] { return int64_t{0}; };
    std::function<void(int64_t)> modifyGold = [](int64_t) {};
    std::function<void(int64_t)> modifyDiamond = [](int64_t) {};
    std::function<void(int64_t)> modifyKey = [](int64_t) {};  // beyond the maximum
    std::function<void(int64_t)> modifyRevive = [](int64_t) {};
    std::function<int32_t()> diamondNormalExtra = [] { return 0; };
    std::function<int32_t()> diamondLargeExtra = [] { return 0; };
    // Sets an extra-openings counter of the user part and saves it; false
    // without a user part.
    std::function<bool(int32_t)> setDiamondNormalExtra = [](int32_t) { return false; };
    std::function<bool(int32_t)> setDiamondLargeExtra = [](int32_t) { return false; };
    // The ad switch is off (no ads shown).
    std::function<bool()> adFree = [] { return true; };
    // A chest-opening proxy registered with the screens for a drop list.
    std::function<void(const DropList&)> openChest = [](const DropList&) {};

    // Server identity and the queue of unsent requests.
    std::function<uint64_t()> serverUserId = [] { return uint64_t{0}; };
    std::function<bool()> requestQueueEmpty = [] { return true; };

    // The run record: its current chapter and game mode.
    std::function<int32_t()> runChapter = [] { return 1; };
    std::function<void(int32_t)> setRunChapter = [](int32_t) {};
    std::function<int32_t()> runMode = [] { return 1001; };
    // The run record takes the player's chapter when it has no chosen
    // chapter of its own (after a new best layer moved it).
    std::function<void()> runInitState = [] {};
    // The run record already holds equipment found in this run.
    std::function<bool()> runHasFoundEquip = [] { return false; };
    // The run is a main challenge, and the achievement it plays for.
    std::function<bool()> runIsMainChallenge = [] { return false; };
    std::function<int32_t()> runActiveId = [] { return 0; };
    // The condition object of an achievement runs its check.
    std::function<void(int32_t)> excuteAchieveCondition = [](int32_t) {};
    // The activity table's groups in order: the Number of each group's
    // first row (the activity list fills it).
    std::function<std::vector<int32_t>()> activityGroupNumbers = [] { return std::vector<int32_t>{}; };
    // The equipment guide's step (0 until it progressed).
    std::function<int32_t()> equipGuideStep = [] { return 0; };

    // The chapter table: the last chapter, layers of a chapter, the room that
    // unlocks a chapter and its first scripted equipment drop row.
    std::function<int32_t()> maxChapter = [] { return 1; };
    std::function<int32_t(int32_t)> chapterLayers = [](int32_t) { return 50; };
    std::function<int32_t(int32_t)> chapterArgsOpen = [](int32_t) { return 0; };
    std::function<int32_t(int32_t)> chapterEquipDrop = [](int32_t) { return 0; };

    // A roll of a drop table; empty when the table has no such row.
    std::function<DropList(int32_t)> rollDrop = [](int32_t) { return DropList{}; };

    // The guide's mask view on a screen rectangle, and its removal.
    std::function<void(float, float, float, float)> showGuideMask = [](float, float, float, float) {};
    std::function<void()> removeGuideMask = [] {};
    // Tells the server that a game system opened (a queued request); the
    // callback runs with the reply.
    std::function<void(int32_t, std::function<void()>)> sendSystemOpen = [](int32_t, std::function<void()>) {};
    // The harvest gold's fly-in effect.
    std::function<void(int64_t)> playGoldFly = [](int64_t) {};

    // UI notifications by name ("MainUI_ShopRedCountUpdate", ...).
    std::function<void(const std::string&)> notify = [](const std::string&) {};

    // Wall-clock seconds (the snapshot's 10 s rule and 0.1 s delay); the
    // system clock by default.
    std::function<double()> wallClock = [] {
      using namespace std::chrono;
      return duration<double>(system_clock::now().time_since_epoch()).count();
    };
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the defaults.
  static void Reset();
};
