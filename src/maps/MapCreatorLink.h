// What the map builder asks of the run and of the subsystems that run waves
// and dungeons, and show notifications. Each hook has a
// safe default (a plain main-chapter run of chapter 1 with no extras); the
// battle and the side modes fill them when they install.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/RoomGenerateBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class MapCreator;

struct MapCreatorLink {
  // How the run was entered, for the build's choice of steps.
  enum class Entry { Plain, MaterialDungeon, CrystalDungeon, Parkour, GoldDungeon, Survivor };

  struct Hooks {
    // ---- Run ----
    std::function<Entry()> entry = [] { return Entry::Plain; };
    // Name of the run's game mode ("eLevel") and the chapter's tile-map id.
    std::function<std::string()> modeName = [] { return std::string("eLevel"); };
    std::function<int()> tiledId = [] { return 1; };
    std::function<int()> currentStage = [] { return 1; };
    std::function<int()> activityDifficult = [] { return 1; };
    std::function<bool()> mainChallenge = [] { return false; };
    std::function<int()> sequencerRoom = [] { return 0; };
    std::function<bool()> waveOrVampireChapter = [] { return false; };
    std::function<bool()> heroMode = [] { return false; };
    std::function<bool()> enteredFromMain = [] { return true; };
    std::function<bool()> chapterHasGoldTurn = [] { return false; };
    std::function<void(bool first)> challengeEvent = [](bool) {};
    // The survivor-style and parkour pieces of the run.
    std::function<float()> parkourRoomStartX = [] { return 0.0f; };
    // Whether the parkour run is in a sprint piece, and the opening of the
    // current parkour room's door (the parkour controller's).
    std::function<bool()> parkourSprint = [] { return false; };
    std::function<void()> openParkourDoor = [] {};
    // The run holder's map builder (the one the run's path finder walks on);
    // null outside a run.
    std::function<MapCreator*()> runMapCreator = [] { return static_cast<MapCreator*>(nullptr); };
    // The room sequencer's new-room event: subscribe gives a token that
    // unsubscribe takes back. Nothing to subscribe to outside a run.
    std::function<int(std::function<void(const RoomGenerateBase::Room&)>)> subscribeRoomChange =
        [](std::function<void(const RoomGenerateBase::Room&)>) { return 0; };
    std::function<void(int token)> unsubscribeRoomChange = [](int) {};
    std::function<bool()> bossAreaEnable = [] { return false; };
    std::function<std::pair<engine::Vector3, engine::Vector3>()> bossArea = [] {
      return std::pair<engine::Vector3, engine::Vector3>{};
    };

    // ---- Outside steps the build starts ----
    // Mode steps of the build by name ("MaterialDungeon::DoBeforeCreateMonsters",
    // "waveroom_init", ...), run at the time the build asks for them.
    std::function<void(const std::string& step)> modeStep = [](const std::string&) {};
    std::function<void(int effectId, engine::Vector3 position)> playEffect = [](int, engine::Vector3) {};
    std::function<void(const std::string& path)> preloadEffect = [](const std::string&) {};
  };

  static Hooks& Get();
  // Back to the defaults.
  static void Reset();
};
