// The battle service point's link to the parts of the run that later work
// builds: the mode manager and its room sequencer (current room, boss-room
// marks, the once-per-room goods flag), the in-battle tutorial, the map
// builder's goods, the battle camera and the last-kill slow motion. Those parts fill the hooks when they install; the
// defaults answer as a battle without a room sequencer would.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/MathTypes.h"

namespace engine {
class GameObject;
}

class RunLink {
 public:
  struct Hooks {
    // The run's mode manager and its room sequencer exist.
    std::function<bool()> HasRoomSequencer;
    // The room sequencer's current room number.
    std::function<int()> GetCurrentRoomID;
    // The mode manager's game mode (a BattleModuleData::GameMode value); by
    // default the run record's.
    std::function<int()> GetMode;
    // The run has an in-battle tutorial.
    std::function<bool()> BattleNeedGuide;
    // The equipment tutorial's progress (0 = none yet).
    std::function<int()> EquipGuideProcess;
    // The room sequencer's boss-room mark.
    std::function<void()> SetRoomIsBossRoom;
    std::function<bool()> IsBossRoom;
    // Whether the once-per-room goods 9017 were made in this room.
    std::function<bool()> GetHadCreateRoller;
    std::function<void(bool)> SetHadCreateRoller;
    // The map builder makes goods `id` at grid cell (x, y).
    std::function<void(int, int, int)> CreateOneGoods;
    // The free grid cells (x, z) within `range` cells around an entity, and
    // a cell's world position (the map builder's grid queries).
    std::function<std::vector<std::pair<int, int>>(engine::GameObject*, int)> GetRoundEmpty;
    std::function<engine::Vector3(int, int)> GetWorldPosition;
    // The room sequencer's boss area: on or off, and its two corners.
    std::function<void(bool)> SetBossAreaEnable;
    std::function<bool()> IsBossAreaEnable;
    std::function<std::pair<engine::Vector3, engine::Vector3>()> GetBossAreaCoordinate;
    std::function<void()> setGreenscreen;
    // The parkour controller's distance run and countdown left.
    std::function<float()> ParkourMoveX;
    std::function<float()> ParkourRemainTime;
    // The map attribute lines of the current parkour room.
    std::function<std::vector<std::string>()> GetParkourRoomMapAttributes;
    // The battle camera moves to the origin.
    std::function<void()> CameraPositionZero;
    // Starts the last-kill slow motion, with a focus point or without.
    std::function<void(const engine::Vector3*)> ActivateDeathSlowMotion;
  };
  static Hooks& Get();
  static void Reset();
};
