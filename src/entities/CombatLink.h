// The combat rules' link to the battle services they report to and ask:
// the run's challenge and room state, the floating numbers, the boss bar,
// the kill and hit counters, the damage statistics, sounds, hit effects and
// the hits the rules send on (rebound, buff damage). Every hook has a safe
// default so that entities fight on their own; the battle fills them.
// Reset() restores the defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entities/EElementType.h"
#include "entities/HitStruct.h"
#include "platform/core/MathTypes.h"

class EntityBase;

class CombatLink {
 public:
  struct Hooks {
    // ---- Run and room state ---------------------------------------------------
    // The run allows healing (true outside challenges).
    std::function<bool()> ChallengeRecoverHP;
    // The id of the current hero (0 by default).
    std::function<int32_t()> CurHeroId;
    // The world position of the room cell nearest to a point (the split push
    // lands inside the room); the point itself by default.
    std::function<engine::Vector3(engine::Vector3)> RoomInsidePosition;

    // ---- Reports ------------------------------------------------------------------
    // Shows a floating number for the finished record.
    std::function<void(EntityBase* source, EntityBase* target, const HitStruct&)> CreateHPChanger;
    std::function<void(int64_t)> BossChangeHP;
    std::function<void()> ActiveSkill;

    // ---- Damage statistics -----------------------------------------------------------
    std::function<bool()> DamageTrackerOn;
    std::function<void(const std::string& name, int64_t amount)> RecordDamage;
    std::function<void(const std::string& name, int64_t amount)> RecordPlaneDamage;
    // The pending skill name of the tracker; cleared after each record.
    std::string damageName;

    // ---- Hits the rules send on ----------------------------------------------------
    // A Rebound hit of the record's before_hit from the target back to the
    // source; by default sent to the source as a hit command.
    std::function<void(EntityBase* source, EntityBase* target, const HitStruct&)> SendHitRebound;
    // A buff hit; by default sent to the entity as a hit command.
    std::function<void(EntityBase* entity, EntityBase* source, int64_t value, EElementType, int32_t buffId)>
        SendHitBuff;
    // A buff sent with arguments (the bullet's debuff); nothing by default.
    std::function<void(EntityBase* target, EntityBase* source, int32_t buffId, std::optional<std::vector<float>>)>
        SendBuffArgs;
  };
  static Hooks& Get();
  static void Reset();
};
