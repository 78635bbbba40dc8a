// What the battle, the entities and the room builder ask of the side modes
// (the survivor run, the challenge modes, the parkour run and the dungeon
// rooms) until those land. Each default answers as a main-chapter
// run does; the side modes fill the hooks when they install.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The wave a monster of a survivor-style run belongs to: its prop caps and
// its attribute strings.
struct MonsterWave {
  int32_t DropHpMax = 0;
  int32_t DropBombMax = 0;
  int32_t DropAgentiaMax = 0;
  std::vector<std::string> Attributes;
};

// The survivor mode's run-wide prop counters.
struct SurvivorDropCounters {
  int32_t hpDropCount = 0;
  int32_t bombDropCount = 0;
  int32_t agentiaDropCount = 0;
  int32_t currentWave = 0;
};

class SideModeLink {
 public:
  struct Hooks {
    // ---- The parkour run ----
    // The parkour controller's distance run and countdown left.
    std::function<float()> ParkourMoveX;
    std::function<float()> ParkourRemainTime;
    // The map attribute lines of the current parkour room.
    std::function<std::vector<std::string>()> GetParkourRoomMapAttributes;

    // ---- Survivor runs and the partner ----
    // The survivor state's set-up and tear-down with the run.
    std::function<void()> SurvivorInit;
    std::function<void()> SurvivorDeInit;
    // The number a survivor-style run is at (the parkour room, else the
    // survivor wave); none, and then the sequencer's number.
    std::function<std::optional<int32_t>()> SurvivorCurrentRoomID;
    // ---- Survivor gold ----
    // Adds picked-up gold to the survivor run (SurvivorModeBase); nothing
    // outside one.
    std::function<void(int32_t)> AddPickedSurvivorGold;
    // A survivor prop has landed: the run state lists it until the end of
    // its wave (what happens to it then is its life rule's).
    std::function<void(engine::GameObject*)> SurvivorItemMade;
    // ---- The monsters' drops and scaling ----
    // The current wave of the run's mode (material, crystal or parkour
    // dungeon, survivor chapter); none outside a wave.
    std::function<std::optional<MonsterWave>()> CurrentWave;
    // The attribute strings of the current wave or parkour room; none
    // outside a wave (the monster then logs that it has none).
    std::function<std::optional<std::vector<std::string>>()> WaveAttributes;
    // The map builder's last survivor wave is running; false.
    std::function<bool()> IsFinalWave;
    // The survivor mode's run-wide prop counters (kept here until the
    // survivor mode lands; reset with the link).
    std::function<SurvivorDropCounters&()> SurvivorCounters;
    // The bomb and potion prop kinds of the current chapter and wave; none.
    std::function<std::vector<int32_t>()> DropBombs;
    std::function<std::vector<int32_t>()> DropAgentias;

    // ---- The map builder ----
    // The world x where the current parkour piece starts (the parkour
    // controller's); 0 outside a parkour run.
    std::function<float()> ParkourRoomStartX;
    // The parkour run is in a sprint piece; false.
    std::function<bool()> ParkourSprint;
    // Opens the door of the current parkour piece and restarts its wave timers.
    std::function<void()> OpenParkourDoor;
    // ---- The room sequencer's parkour pieces ----
    // Whether the room node already scrolls two pieces; false.
    std::function<bool()> HasParkourScroll;
    // The room node scrolls these two pieces; the front decoration stands at
    // the run's start.
    std::function<void(engine::GameObject* first, engine::GameObject* second, engine::GameObject* front)>
        SetParkourPieces;
    // The first room is built: the first piece goes to the run's start.
    std::function<void()> InitParkourPieces;
    // A side mode's step of the room build or tear-down by name
    // ("MaterialDungeon::DoBeforeCreateMonsters", "MapCreator::DeinitSurvivor",
    // ...), run when the map builder asks for it.
    std::function<void(const std::string& step)> MapModeStep;
  };
  static Hooks& Get();
  static void Reset();
};
