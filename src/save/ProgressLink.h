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

#include "platform/core/StandIn.h"
#include "tables/Drop_DropModel.h"

class ProgressLink {
 public:
  using DropList = std::vector<TableTool::Drop_DropModel::DropData>;

  struct Hooks {
    // The writer's dirty flags of the main file and of "localequip.txt".
    std::function<void()> markMain = engine::StandIn("save/ProgressLink.h:markMain", [] {});
    std::function<void()> markEquip = engine::StandIn("save/ProgressLink.h:markEquip", [] {});

    // Wallet (user part).
    std::function<int64_t()> gold = engine::StandIn("save/ProgressLink.h:gold", [] { return int64_t{0}; });
    std::function<void(int64_t)> modifyGold = engine::StandIn("save/ProgressLink.h:modifyGold", [](int64_t) {});
    std::function<void(int64_t)> modifyDiamond = engine::StandIn("save/ProgressLink.h:modifyDiamond", [](int64_t) {});
    std::function<void(int64_t)> modifyKey =
        engine::StandIn("save/ProgressLink.h:modifyKey", [](int64_t) {});  // beyond the maximum
    std::function<void(int64_t)> modifyRevive = engine::StandIn("save/ProgressLink.h:modifyRevive", [](int64_t) {});
    std::function<int32_t()> diamondNormalExtra =
        engine::StandIn("save/ProgressLink.h:diamondNormalExtra", [] { return 0; });
    std::function<int32_t()> diamondLargeExtra =
        engine::StandIn("save/ProgressLink.h:diamondLargeExtra", [] { return 0; });
    // Sets an extra-openings counter of the user part and saves it; false
    // without a user part.
    std::function<bool(int32_t)> setDiamondNormalExtra =
        engine::StandIn("save/ProgressLink.h:setDiamondNormalExtra", [](int32_t) { return false; });
    std::function<bool(int32_t)> setDiamondLargeExtra =
        engine::StandIn("save/ProgressLink.h:setDiamondLargeExtra", [](int32_t) { return false; });
    // The ad switch is off (no ads shown).
    std::function<bool()> adFree = engine::StandIn("save/ProgressLink.h:adFree", [] { return true; });
    // A chest-opening proxy registered with the screens for a drop list.
    std::function<void(const DropList&)> openChest =
        engine::StandIn("save/ProgressLink.h:openChest", [](const DropList&) {});

    // Server identity and the queue of unsent requests.
    std::function<uint64_t()> serverUserId =
        engine::StandIn("save/ProgressLink.h:serverUserId", [] { return uint64_t{0}; });
    std::function<bool()> requestQueueEmpty =
        engine::StandIn("save/ProgressLink.h:requestQueueEmpty", [] { return true; });

    // The run record: its current chapter, which a new chapter or a new
    // best layer moves. Before the battle is installed there is no run
    // record: the chapter is 0 (none), which is reported, and nothing is set.
    std::function<int32_t()> runChapter = engine::StandIn("save/ProgressLink.h:runChapter", [] {
      NoRunRecord("runChapter");
      return 0;
    });
    std::function<void(int32_t)> setRunChapter =
        engine::StandIn("save/ProgressLink.h:setRunChapter", [](int32_t) { NoRunRecord("setRunChapter"); });
    // The run record takes the player's chapter when it has no chosen
    // chapter of its own (after a new best layer moved it).
    std::function<void()> runInitState =
        engine::StandIn("save/ProgressLink.h:runInitState", [] { NoRunRecord("runInitState"); });
    // The run is a main challenge, and the achievement it plays for.
    std::function<bool()> runIsMainChallenge =
        engine::StandIn("save/ProgressLink.h:runIsMainChallenge", [] { return false; });
    std::function<int32_t()> runActiveId = engine::StandIn("save/ProgressLink.h:runActiveId", [] { return 0; });
    // The condition object of an achievement runs its check.
    std::function<void(int32_t)> excuteAchieveCondition =
        engine::StandIn("save/ProgressLink.h:excuteAchieveCondition", [](int32_t) {});
    // The activity table's groups in order: the Number of each group's
    // first row (the activity list fills it).
    std::function<std::vector<int32_t>()> activityGroupNumbers =
        engine::StandIn("save/ProgressLink.h:activityGroupNumbers", [] { return std::vector<int32_t>{}; });

    // The chapter table: the last chapter, layers of a chapter, the room that
    // unlocks a chapter and its first scripted equipment drop row.
    std::function<int32_t()> maxChapter = engine::StandIn("save/ProgressLink.h:maxChapter", [] { return 1; });
    std::function<int32_t(int32_t)> chapterLayers =
        engine::StandIn("save/ProgressLink.h:chapterLayers", [](int32_t) { return 50; });
    std::function<int32_t(int32_t)> chapterArgsOpen =
        engine::StandIn("save/ProgressLink.h:chapterArgsOpen", [](int32_t) { return 0; });
    std::function<int32_t(int32_t)> chapterEquipDrop =
        engine::StandIn("save/ProgressLink.h:chapterEquipDrop", [](int32_t) { return 0; });

    // A roll of a drop table; empty when the table has no such row.
    std::function<DropList(int32_t)> rollDrop =
        engine::StandIn("save/ProgressLink.h:rollDrop", [](int32_t) { return DropList{}; });

    // The guide's mask view on a screen rectangle, and its removal.
    std::function<void(float, float, float, float)> showGuideMask =
        engine::StandIn("save/ProgressLink.h:showGuideMask", [](float, float, float, float) {});
    std::function<void()> removeGuideMask = engine::StandIn("save/ProgressLink.h:removeGuideMask", [] {});
    // Tells the server that a game system opened (a queued request); the
    // callback runs with the reply.
    std::function<void(int32_t, std::function<void()>)> sendSystemOpen =
        engine::StandIn("save/ProgressLink.h:sendSystemOpen", [](int32_t, std::function<void()>) {});
    // The harvest gold's fly-in effect.
    std::function<void(int64_t)> playGoldFly = engine::StandIn("save/ProgressLink.h:playGoldFly", [](int64_t) {});

    // UI notifications by name ("MainUI_ShopRedCountUpdate", ...).
    std::function<void(const std::string&)> notify =
        engine::StandIn("save/ProgressLink.h:notify", [](const std::string&) {});

    // Wall-clock seconds (the snapshot's 10 s rule and 0.1 s delay); the
    // system clock by default.
    std::function<double()> wallClock = engine::StandIn("save/ProgressLink.h:wallClock", [] {
      using namespace std::chrono;
      return duration<double>(system_clock::now().time_since_epoch()).count();
    });
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Reports, once per hook, that the save asked the run record before there
  // was one (a program without the battle).
  static void NoRunRecord(const char* hook);
  // Back to the defaults.
  static void Reset();
};
