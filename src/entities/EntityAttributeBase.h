// EntityAttributeBase: the attribute set of one battle entity, a fixed
// collection of named numbers each kept in a small typed value holder that
// accumulates signed changes and yields the effective value. Attributes are
// changed only by name (the name table `dict`); applying the negated value
// undoes a change. The holders compute in 32-bit float where the values are
// ratios or scaled counts; see the holders for the exact arithmetic.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "tables/queries/GoodsData.h"

class EntityAttributeBase {
 public:
  // ---- Value holders --------------------------------------------------------------
  // A whole-number attribute: floor(float(count × (percent + 10000)) / 10000),
  // the product exact in 64 bits, the rest in 32-bit float.
  class ValueBase {
   public:
    ValueBase() = default;
    explicit ValueBase(int64_t count) : mValueCount(count) { Recompute(); }
    ValueBase(int64_t count, int64_t percent) : mValueCount(count), mValuePercent(percent) { Recompute(); }
    ValueBase(const ValueBase&) = default;
    ValueBase& operator=(const ValueBase&) = default;
    virtual ~ValueBase() = default;

    void InitValueCount(int64_t count);
    void UpdateValueCount(int64_t delta);
    void UpdateValuePercent(int64_t delta);
    int64_t ValueLong() const { return Value; }
    int64_t ValueCount() const { return mValueCount; }
    int64_t ValuePercent() const { return mValuePercent; }
    bool Enable() const { return Value > 0; }

    int64_t mValueCount = 0;
    int64_t mValuePercent = 0;  // 1/10000
    int64_t Value = 0;

   protected:
    virtual void OnUpdateValue() {}
    void Recompute();
  };

  // A ratio attribute, 1.0 = 100 %. Without a count the percents add up
  // linearly; with one the percent scales the count.
  class ValueFloatBase {
   public:
    ValueFloatBase() = default;
    explicit ValueFloatBase(int64_t count) : mValueCountInit(count), mValueCount(count) { Recompute(); }
    ValueFloatBase(int64_t count, int64_t percent)
        : mValueCountInit(count), mValueCount(count), mValuePercent(percent) {
      Recompute();
    }

    void InitValueCount(int64_t count);
    void InitValuePercent(int64_t percent);
    void InitValue(int64_t count, int64_t percent);
    void UpdateValueCount(int64_t delta);
    void UpdateValuePercent(int64_t delta);
    // The value in 1/10000, in whole numbers truncated toward zero.
    int64_t ValueLong() const;
    int64_t ValueCount() const { return mValueCount; }
    int64_t ValuePercent() const { return mValuePercent; }

    int64_t mValueCountInit = 0;
    int64_t mValueCount = 0;
    int64_t mValuePercent = 0;
    float Value = 0;

   private:
    void Recompute();
  };

  // A product of factors in 1/10000 (10000 = ×1.0).
  class ValueMult {
   public:
    ValueMult() = default;
    explicit ValueMult(int64_t value) : mValue(value) {}
    float Value() const { return static_cast<float>(mValue) / 10000.0f; }
    int64_t ValueLong() const { return mValue; }
    // v ≥ 1 multiplies by (1 + v/10000); v ≤ 0 divides by (1 − v/10000); in
    // 32-bit float, truncated toward zero.
    void UpdateValue(int64_t v);
    void InitValue(int64_t v) { mValue = v; }
    int64_t mValue = 10000;
  };

  // A random count: a fresh uniform draw from min to max on every read while
  // the count is above 0.
  class ValueRange {
   public:
    ValueRange() = default;
    ValueRange(int32_t c, int32_t mn, int32_t mx) : count(c), min(mn), max(mx < mn ? mn : mx) {}
    int32_t Value() const;
    bool Enable() const { return count > 0; }
    int32_t Count() const { return count; }
    int32_t Min() const { return min; }
    int32_t Max() const { return max; }
    void UpdateCount(int32_t d) { count += d; }
    void UpdateMin(int32_t d) { min += d; }
    void UpdateMax(int32_t d) { max += d; }
    void InitValue(const ValueRange& other) {
      count = other.count;
      min = other.min;
      max = other.max;
    }
    int32_t count = 0, min = 0, max = 0;
  };

  // Milliseconds in the whole value, seconds in its own float Value.
  class ValueTime : public ValueBase {
   public:
    ValueTime() { Recompute(); }
    explicit ValueTime(int64_t count) : ValueBase(count) { Recompute(); }
    ValueTime(int64_t count, int64_t percent) : ValueBase(count, percent) { Recompute(); }
    float Value = 0;  // seconds

   protected:
    void OnUpdateValue() override { Value = static_cast<float>(ValueBase::Value) / 1000.0f; }
  };

  // A combined reduction, 1 − Π(1 − part/10000); no attribute uses it.
  class ValueReduce {
   public:
    void UpdateValue(int64_t v);
    void InitValue(std::vector<int64_t> list);
    std::vector<int64_t> mList;
    float Value = 0;

   private:
    void Recompute();
  };

  // ---- Construction and changes ---------------------------------------------
  // Every holder with its default.
  EntityAttributeBase();
  // The defaults, then the entity row of `charId` applied by name (speed, HP,
  // charge speed, turn speed, contact damage and its attack rate); a missing
  // row leaves the defaults.
  explicit EntityAttributeBase(int32_t charId);
  EntityAttributeBase(const EntityAttributeBase&) = delete;
  EntityAttributeBase& operator=(const EntityAttributeBase&) = delete;

  // Applies one change by name; false, with nothing changed, for a name that
  // is not in the table.
  bool Excute(std::string_view name, int64_t value);
  bool Excute(std::string_view attribute);
  bool Excute(const TableTool::GoodsData::GoodData& data);
  // Writes this set's effective values into `target` as its base values.
  void AttributeTo(EntityAttributeBase& target) const;
  int64_t GetHPBase() const { return HPValue.ValueCount(); }
  // Takes one revive when any is left.
  bool GetCanReborn();
  void Reborn_Refresh_Count(int64_t usecount) { RebornCount.UpdateValueCount(-usecount); }
  void UpdateHitVampireResult();
  void UpdateKillVampireResult();
  // One developer log line per main attribute.
  void DebugValue() const;

  // The name table: 117 names by id (0 to 113, 116 to 118).
  static const std::unordered_map<std::string, int32_t>& dict();
  static bool IsAttributeName(std::string_view name);

  // ---- Events ---------------------------------------------------------------------
  engine::Event<int64_t> OnHPUpdate;  // the previous maximum HP
  engine::Event<> OnMoveSpeedUpdate;
  engine::Event<int64_t> Shield_ValueAction;  // the added amount
  engine::Event<int64_t> OnAttackUpdate;      // the new attack

  // ---- Holders, in declaration order ----------------------------------------------
  ValueBase Bullet_Forward{1};
  ValueBase Bullet_Backward;
  ValueBase Bullet_Side;
  ValueBase Bullet_ForSide;
  ValueBase Bullet_Continue{1};
  ValueBase HPValue;
  ValueBase HPAdd;
  ValueFloatBase HPAddPercent;
  ValueBase AttackValue;
  ValueFloatBase ForwardAttackValue;
  ValueFloatBase ForSideAttackValue;
  ValueFloatBase SideAttackValue;
  ValueBase DefenceValue;
  ValueBase MoveSpeed;
  ValueBase RushSpeed;
  ValueFloatBase Attack_Value;
  ValueFloatBase Damage_Resistance;
  ValueFloatBase HitRate{0, 10000};
  ValueFloatBase MissRate;
  ValueFloatBase CritRate;
  ValueFloatBase CritDefRate;
  ValueFloatBase BlockRate;
  ValueFloatBase CritValue{0, 20000};
  ValueFloatBase AttackSpeed;
  ValueBase HitVampire;
  ValueFloatBase HitVampirePercent;
  ValueFloatBase HitVampireAddPercent;
  int64_t HitVampireResult = 0;
  ValueFloatBase BeHittedAddHP;
  ValueBase KillVampire;
  ValueFloatBase KillVampirePercent;
  ValueFloatBase KillVampireAddPercent;
  int64_t KillVampireResult = 0;
  ValueBase TrapDefCount;
  ValueFloatBase TrapDef;
  ValueBase BulletDef;
  ValueFloatBase BulletDefPercent;
  ValueFloatBase HitFromFly;
  ValueFloatBase HitToFlyPercent;
  ValueBase HitToFly;
  ValueBase HitToGround;
  ValueFloatBase HitToGroundPercent;
  ValueBase HitToNear;
  ValueFloatBase HitToNearPercent;
  ValueBase HitToFar;
  ValueFloatBase HitToFarPercent;
  ValueFloatBase HitFromBoss;
  ValueFloatBase HitToBossPercent;
  ValueBase HitToBoss;
  ValueFloatBase HitToElitePercent;
  ValueBase HitToElite;
  ValueBase BodyHittedCount;
  ValueFloatBase BodyHitted;
  ValueFloatBase HeadShot;
  ValueBase ReboundHit;
  ValueFloatBase ReboundTargetPercent;
  ValueMult AttackModify;
  ValueBase ExtraSkill;
  ValueFloatBase ExpGet;
  ValueBase RebornCount;
  ValueBase RebornHP;
  ValueFloatBase RebornHPPercent;
  ValueBase BodyHit;
  ValueBase BodyHitAttackRate;
  ValueFloatBase HitBack;
  ValueFloatBase BodyScale{0, 10000};
  ValueBase RotateSpeed;
  ValueRange ArrowEject{0, 0, 0};
  ValueBase ArrowTrack;
  ValueRange ReboundWall{0, 0, 0};
  ValueFloatBase CritAddHP;
  ValueFloatBase CritSuperRate;
  ValueFloatBase CritSuperValue{0, 10000};
  ValueFloatBase AngelR2Rate;
  ValueFloatBase HP2AttackSpeed;
  ValueFloatBase HP2HPAddPercent;
  ValueFloatBase HP2Miss;
  ValueFloatBase BabyCountAttack;
  ValueFloatBase BabyCountAttackSpeed;
  ValueBase StaticReduce;
  ValueFloatBase StaticReducePercent;
  ValueBase DamageAdd;
  ValueFloatBase DamageAddPercent;
  ValueBase KillBossShield;
  ValueFloatBase KillBossShieldPercent;
  ValueFloatBase KillMonsterLessHP;
  ValueFloatBase KillMonsterLessHPRatio;
  ValueBase DistanceAttackValueDis;
  ValueFloatBase DistanceAttackValuePercent;
  ValueFloatBase WeaponRoundBackAttackPercent;
  ValueBase Shield;
  ValueFloatBase EquipDrop;
  ValueBase Att_Fire_Add;
  ValueFloatBase Att_Fire_AddPercent;
  ValueBase Att_Fire_Resist;
  ValueFloatBase Att_Fire_ResistPercent;
  ValueBase Att_Poison_Add;
  ValueFloatBase Att_Poison_AddPercent;
  ValueBase Att_Poison_Resist;
  ValueFloatBase Att_Poison_ResistPercent;
  ValueFloatBase Monster_ExpPercent;
  ValueTime Monster_DizzyDelay{3000};
  ValueFloatBase Monster_HPDrop;
  ValueFloatBase Monster_BombDrop;
  ValueFloatBase Monster_AgentiaDrop;
  ValueFloatBase Monster_GoldDrop;
  ValueBase EquipExpDrop;
  ValueBase activeSkillTimeValue{1};
  ValueBase activeHuntSkillTimeValue{0};
};
