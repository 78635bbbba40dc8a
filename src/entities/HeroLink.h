// The hero's narrow link to the battle flow, the run snapshot and the room
// sequencer. Every hook has a safe default so
// that a hero works on its own; the battle fills them when it installs.
// Reset() restores the defaults.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/MathTypes.h"

class EntityHero;

class HeroLink {
 public:
  struct Hooks {
    // ---- Run record and line-up -----------------------------------------------------
    std::function<bool()> CanReborn;  // revives left; false by default
    std::function<void()> UseReborn;
    std::function<int32_t()> CurrentStage;  // 0 by default
    std::function<bool()> IsMaterialDungeon;
    std::function<bool()> IsCrystalDungeon;
    std::function<bool()> FromMainChapters;
    std::function<bool()> NextHero;  // false by default
    std::function<int32_t()> HeroIndex;
    // The next hero of the line-up initialises the same hero object again.
    std::function<void(EntityHero&)> SwitchPlayer;
    std::function<void(bool)> SetWin;
    std::function<void(EntityHero&)> Task;

    // ---- Run snapshot ----------------------------------------------------------------
    std::function<void(int64_t)> SnapshotUpdateHP;
    std::function<float()> SnapshotRebornHpPercent;  // 1 by default
    std::function<void(bool have, bool writeNow)> SnapshotSetHaveBattle;
    std::function<void(float)> SnapshotUpdateExp;
    std::function<void(int32_t)> SnapshotUpdateLevel;
    std::function<float()> SnapshotExp;
    std::function<int32_t()> SnapshotLevel;  // 1 by default
    std::function<std::vector<int32_t>()> SnapshotLearnedSkills;
    std::function<void()> SnapshotSetFinished;
    std::function<void(int32_t status)> SnapshotSendData;
    std::function<void()> SnapshotDeInit;

    // ---- Rooms ----------------------------------------------------------------------
    std::function<bool()> HasRoomSequencer;  // false by default
    std::function<void(int64_t)> PlayerHitted;
    std::function<void()> PlayerDead;
    std::function<int32_t()> CurrentRoomId;
    std::function<int32_t()> MaxLayer;
    std::function<bool()> CanOpenDoor;
    std::function<void()> RoomUpdateBattleIn;
    // The room sequencer allows the passage through the open door.
    std::function<bool()> IsBattleLoad;
    std::function<void(int32_t)> SetRoomState;
    std::function<void()> EnterDoor;

    // ---- Control, sound and analytics ---------------------------------------------
    std::function<void(bool)> JoyEnable;
    std::function<void(int32_t soundId, engine::Vector3 at)> PlayMonsterSkill;
    std::function<void(int32_t soundId, engine::Vector3 at)> PlayGetGoods;
    std::function<void(int32_t roomId)> SendDeadLayer;
    // Adds an equipment item to the run's collected equipment.
    std::function<void(const std::any& item)> AddEquip;
  };
  static Hooks& Get();
  static void Reset();
};
