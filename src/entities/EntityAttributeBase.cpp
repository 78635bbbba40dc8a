/*
 * Turns named attribute changes into the numbers the rest of the game reads. A change enters
 * through Excute as a name and a value, is matched in the kNames table, and the row's function
 * normally updates one holder, with the summing holders recalculating their result at once. Excute
 * then refreshes the vampire results that depend on HPValue and raises the events for health,
 * attack, move speed and shield. Percent amounts are whole numbers in 1/10000, so 2500 means 25%.
 * AttributeTo flattens the effective values of one set into another. Changing a holder directly
 * skips the refreshes and events that Excute adds.
 */
#include "entities/EntityAttributeBase.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "framework/links/GameLogic.h"
#include "framework/startup/GameDebugger.h"
#include "tables/Character_Char.h"
#include "tables/generated/LocalModels.h"

// The holders follow IEEE 754 binary32 arithmetic step by step: no fast-math
// reassociation and no wider intermediate precision.
#if defined(__FAST_MATH__)
#error "the attribute arithmetic needs exact single precision: build without -ffast-math"
#endif
// Rounding decides whole-number results here, because a float that lands just below an integer is
// floored to the next lower one. A different float format could therefore shift an attribute by
// one.
static_assert(std::numeric_limits<float>::is_iec559, "the attribute arithmetic needs IEEE 754 binary32 floats");
// FLT_EVAL_METHOD is 0 when float operations are rounded to float precision; x87 builds usually
// report 2 and stop here.
static_assert(FLT_EVAL_METHOD == 0,
              "float expressions must be evaluated in float (SSE), not in x87 extended precision");

namespace {

// A float converted to a 64-bit whole number, saturating at the ends of the
// range (the plain conversion is undefined there) and 0 for NaN.
int64_t ToInt64(float f) {
  // NaN has to be caught before the cast. Neither range test below would stop it, since ordered
  // comparisons with NaN are false.
  if (std::isnan(f)) return 0;
  // The literal is 2^63 as a float, one more than the largest int64_t, and float cannot represent
  // that largest value itself. The test therefore uses >=, so that 2^63 never reaches the cast.
  if (f >= 9.2233720368547758e18f) return std::numeric_limits<int64_t>::max();
  // -2^63 is exactly the smallest int64_t, so returning the minimum at equality gives the same
  // number as a cast.
  if (f <= -9.2233720368547758e18f) return std::numeric_limits<int64_t>::min();
  // The cast drops the fraction towards zero, so -1.5 becomes -1. Callers that need rounding down
  // apply std::floor first.
  return static_cast<int64_t>(f);
}

// The float of a 64-bit product, kept exact in 64 bits first.
float ProductFloat(int64_t count, int64_t percent) {
  // The percent is a bonus on top of 10000, so percent 0 leaves the count as it is. Count 100 with
  // percent 2500 gives 100 * 12500 = 1250000, which the caller divides by its own scale. The
  // product has to fit in 64 bits.
  const int64_t product = count * (percent + 10000);
  // Rounding to float happens once, here. Converting the two factors to float first would add more
  // roundings and could change the final digit.
  return static_cast<float>(product);
}

// Raises the holder to the value but does not lower it or add to it: a holder at 3000 ignores 2000
// and becomes 4000 when given 4000. Because of this, a negative value does not undo an earlier
// change, unlike with the additive rows. InitValuePercent also clears the holder's counts, so the
// percent alone decides its Value.
void KeepMaximum(EntityAttributeBase::ValueFloatBase& holder, int64_t value) {
  if (holder.ValuePercent() < value) holder.InitValuePercent(value);
}

// One row of the attribute table, tying the public name to a number and to the change it makes.
struct NameRow {
  const char* name;
  // The number Excute switches on, so the ids and the case labels there must be kept in step. It
  // is not the row's position in the table: the ids go from 113 to 116, so the row after 113 sits
  // at index 114 but has id 116.
  int32_t id;
  // A plain function pointer, which means the table's lambdas cannot capture anything; the
  // attribute set to change arrives as the first argument.
  void (*apply)(EntityAttributeBase&, int64_t);
};

// The name table: each name's id and the change it makes.
const NameRow kNames[] = {
    {"BulletForward", 0, [](EntityAttributeBase& a, int64_t v) { a.Bullet_Forward.UpdateValueCount(v); }},
    {"BulletBackward", 1, [](EntityAttributeBase& a, int64_t v) { a.Bullet_Backward.UpdateValueCount(v); }},
    {"BulletSide", 2, [](EntityAttributeBase& a, int64_t v) { a.Bullet_Side.UpdateValueCount(v); }},
    {"BulletForSide", 3, [](EntityAttributeBase& a, int64_t v) { a.Bullet_ForSide.UpdateValueCount(v); }},
    {"BulletContinue", 4, [](EntityAttributeBase& a, int64_t v) { a.Bullet_Continue.UpdateValueCount(v); }},
    {"HPMax", 5, [](EntityAttributeBase& a, int64_t v) { a.HPValue.UpdateValueCount(v); }},
    {"HPMax%", 6, [](EntityAttributeBase& a, int64_t v) { a.HPValue.UpdateValuePercent(v); }},
    {"HPAdd", 7, [](EntityAttributeBase& a, int64_t v) { a.HPAdd.UpdateValueCount(v); }},
    {"HPAdd%", 8, [](EntityAttributeBase& a, int64_t v) { a.HPAddPercent.UpdateValuePercent(v); }},
    {"Attack", 9, [](EntityAttributeBase& a, int64_t v) { a.AttackValue.UpdateValueCount(v); }},
    {"Attack%", 10, [](EntityAttributeBase& a, int64_t v) { a.AttackValue.UpdateValuePercent(v); }},
    {"Defence", 11, [](EntityAttributeBase& a, int64_t v) { a.DefenceValue.UpdateValueCount(v); }},
    {"Defence%", 12, [](EntityAttributeBase& a, int64_t v) { a.DefenceValue.UpdateValuePercent(v); }},
    {"MoveSpeed", 13, [](EntityAttributeBase& a, int64_t v) { a.MoveSpeed.UpdateValueCount(v); }},
    {"MoveSpeed%", 14, [](EntityAttributeBase& a, int64_t v) { a.MoveSpeed.UpdateValuePercent(v); }},
    {"AttackValue%", 15, [](EntityAttributeBase& a, int64_t v) { a.Attack_Value.UpdateValuePercent(v); }},
    {"DamageResist%", 16, [](EntityAttributeBase& a, int64_t v) { a.Damage_Resistance.UpdateValuePercent(v); }},
    {"HitRate%", 17, [](EntityAttributeBase& a, int64_t v) { a.HitRate.UpdateValuePercent(v); }},
    {"MissRate%", 18, [](EntityAttributeBase& a, int64_t v) { a.MissRate.UpdateValuePercent(v); }},
    {"CritRate%", 19, [](EntityAttributeBase& a, int64_t v) { a.CritRate.UpdateValuePercent(v); }},
    {"CritDefRate%", 20, [](EntityAttributeBase& a, int64_t v) { a.CritDefRate.UpdateValuePercent(v); }},
    {"BlockRate%", 21, [](EntityAttributeBase& a, int64_t v) { a.BlockRate.UpdateValuePercent(v); }},
    {"CritValue%", 22, [](EntityAttributeBase& a, int64_t v) { a.CritValue.UpdateValuePercent(v); }},
    {"AttackSpeed%", 23, [](EntityAttributeBase& a, int64_t v) { a.AttackSpeed.UpdateValuePercent(v); }},
    {"HitVampire", 24, [](EntityAttributeBase& a, int64_t v) { a.HitVampire.UpdateValueCount(v); }},
    {"HitVampire%", 25, [](EntityAttributeBase& a, int64_t v) { a.HitVampirePercent.UpdateValueCount(v); }},
    {"HitVampireAdd%", 26, [](EntityAttributeBase& a, int64_t v) { a.HitVampireAddPercent.UpdateValueCount(v); }},
    {"KillVampire", 27, [](EntityAttributeBase& a, int64_t v) { a.KillVampire.UpdateValueCount(v); }},
    {"KillVampire%", 28, [](EntityAttributeBase& a, int64_t v) { a.KillVampirePercent.UpdateValueCount(v); }},
    {"KillVampireAdd%", 29, [](EntityAttributeBase& a, int64_t v) { a.KillVampireAddPercent.UpdateValueCount(v); }},
    {"TrapHittedReduce", 30, [](EntityAttributeBase& a, int64_t v) { a.TrapDefCount.UpdateValueCount(v); }},
    {"TrapHittedReduce%", 31, [](EntityAttributeBase& a, int64_t v) { a.TrapDef.UpdateValuePercent(v); }},
    {"BulletReduce%", 32, [](EntityAttributeBase& a, int64_t v) { a.BulletDefPercent.UpdateValuePercent(v); }},
    {"HitFromFly%", 33, [](EntityAttributeBase& a, int64_t v) { a.HitFromFly.UpdateValuePercent(v); }},
    {"HitToFly%", 34, [](EntityAttributeBase& a, int64_t v) { a.HitToFlyPercent.UpdateValuePercent(v); }},
    {"HitToFly", 35, [](EntityAttributeBase& a, int64_t v) { a.HitToFly.UpdateValueCount(v); }},
    {"HitToGround", 36, [](EntityAttributeBase& a, int64_t v) { a.HitToGround.UpdateValueCount(v); }},
    {"HitToGround%", 37, [](EntityAttributeBase& a, int64_t v) { a.HitToGroundPercent.UpdateValuePercent(v); }},
    {"HitToNear", 38, [](EntityAttributeBase& a, int64_t v) { a.HitToNear.UpdateValueCount(v); }},
    {"HitToNear%", 39, [](EntityAttributeBase& a, int64_t v) { a.HitToNearPercent.UpdateValuePercent(v); }},
    {"HitToFar", 40, [](EntityAttributeBase& a, int64_t v) { a.HitToFar.UpdateValueCount(v); }},
    {"HitToFar%", 41, [](EntityAttributeBase& a, int64_t v) { a.HitToFarPercent.UpdateValuePercent(v); }},
    {"HitFromBoss%", 42, [](EntityAttributeBase& a, int64_t v) { a.HitFromBoss.UpdateValuePercent(v); }},
    {"HitToBoss%", 43, [](EntityAttributeBase& a, int64_t v) { a.HitToBossPercent.UpdateValuePercent(v); }},
    {"HitToBoss", 44, [](EntityAttributeBase& a, int64_t v) { a.HitToBoss.UpdateValueCount(v); }},
    {"BodyHittedReduce", 45, [](EntityAttributeBase& a, int64_t v) { a.BodyHittedCount.UpdateValueCount(v); }},
    {"BodyHittedReduce%", 46, [](EntityAttributeBase& a, int64_t v) { a.BodyHitted.UpdateValuePercent(v); }},
    {"HeadShot%", 47, [](EntityAttributeBase& a, int64_t v) { a.HeadShot.UpdateValuePercent(v); }},
    {"ReboundHit", 48, [](EntityAttributeBase& a, int64_t v) { a.ReboundHit.UpdateValueCount(v); }},
    {"ReboundHit%", 49, [](EntityAttributeBase& a, int64_t v) { a.ReboundHit.UpdateValuePercent(v); }},
    {"ReboundTarget%", 50, [](EntityAttributeBase& a, int64_t v) { a.ReboundTargetPercent.UpdateValuePercent(v); }},
    {"AttackModify%", 51, [](EntityAttributeBase& a, int64_t v) { a.AttackModify.UpdateValue(v); }},
    {"ExtraSkill", 52, [](EntityAttributeBase& a, int64_t v) { a.ExtraSkill.UpdateValueCount(v); }},
    {"ExpGet%", 53, [](EntityAttributeBase& a, int64_t v) { a.ExpGet.UpdateValuePercent(v); }},
    {"RebornCount", 54, [](EntityAttributeBase& a, int64_t v) { a.RebornCount.UpdateValueCount(v); }},
    {"RebornHP", 55, [](EntityAttributeBase& a, int64_t v) { a.RebornHP.UpdateValueCount(v); }},
    {"RebornHP%", 56, [](EntityAttributeBase& a, int64_t v) { a.RebornHPPercent.UpdateValuePercent(v); }},
    {"BodyHit", 57, [](EntityAttributeBase& a, int64_t v) { a.BodyHit.UpdateValueCount(v); }},
    {"BodyHit%", 58, [](EntityAttributeBase& a, int64_t v) { a.BodyHit.UpdateValuePercent(v); }},
    {"HitBack%", 59, [](EntityAttributeBase& a, int64_t v) { a.HitBack.UpdateValuePercent(v); }},
    {"BodyScale%", 60, [](EntityAttributeBase& a, int64_t v) { a.BodyScale.UpdateValuePercent(v); }},
    {"RotateSpeed", 61, [](EntityAttributeBase& a, int64_t v) { a.RotateSpeed.UpdateValueCount(v); }},
    {"RotateSpeed%", 62, [](EntityAttributeBase& a, int64_t v) { a.RotateSpeed.UpdateValuePercent(v); }},
    {"ArrowEjectCount", 63, [](EntityAttributeBase& a, int64_t v) { a.ArrowEject.UpdateCount(static_cast<int32_t>(v)); }},
    {"ArrowEjectMin", 64, [](EntityAttributeBase& a, int64_t v) { a.ArrowEject.UpdateMin(static_cast<int32_t>(v)); }},
    {"ArrowEjectMax", 65, [](EntityAttributeBase& a, int64_t v) { a.ArrowEject.UpdateMax(static_cast<int32_t>(v)); }},
    {"ArrowTrack", 66, [](EntityAttributeBase& a, int64_t v) { a.ArrowTrack.UpdateValueCount(v); }},
    {"ReboundWall", 67, [](EntityAttributeBase& a, int64_t v) { a.ReboundWall.UpdateCount(static_cast<int32_t>(v)); }},
    {"ReboundWallMin", 68, [](EntityAttributeBase& a, int64_t v) { a.ReboundWall.UpdateMin(static_cast<int32_t>(v)); }},
    {"ReboundWallMax", 69, [](EntityAttributeBase& a, int64_t v) { a.ReboundWall.UpdateMax(static_cast<int32_t>(v)); }},
    {"CritAddHP%", 70, [](EntityAttributeBase& a, int64_t v) { a.CritAddHP.UpdateValuePercent(v); }},
    {"CritSuperRate%", 71, [](EntityAttributeBase& a, int64_t v) { a.CritSuperRate.UpdateValuePercent(v); }},
    {"CritSuperValue%", 72, [](EntityAttributeBase& a, int64_t v) { a.CritSuperValue.UpdateValuePercent(v); }},
    {"AngelRecover2Rate%", 73, [](EntityAttributeBase& a, int64_t v) { a.AngelR2Rate.UpdateValuePercent(v); }},
    {"HP2AttackSpeed%", 74, [](EntityAttributeBase& a, int64_t v) { a.HP2AttackSpeed.UpdateValuePercent(v); }},
    {"HP2HPAdd%", 75, [](EntityAttributeBase& a, int64_t v) { a.HP2HPAddPercent.UpdateValuePercent(v); }},
    {"HP2Miss%", 76, [](EntityAttributeBase& a, int64_t v) { a.HP2Miss.UpdateValuePercent(v); }},
    {"BabyCountAttack%", 77, [](EntityAttributeBase& a, int64_t v) { a.BabyCountAttack.UpdateValuePercent(v); }},
    {"BabyCountAttackSpeed%", 78, [](EntityAttributeBase& a, int64_t v) { a.BabyCountAttackSpeed.UpdateValuePercent(v); }},
    {"StaticReduce%", 79, [](EntityAttributeBase& a, int64_t v) { a.StaticReducePercent.UpdateValuePercent(v); }},
    {"KillBossShield", 80, [](EntityAttributeBase& a, int64_t v) { a.KillBossShield.UpdateValueCount(v); }},
    {"KillBossShield%", 81, [](EntityAttributeBase& a, int64_t v) { a.KillBossShieldPercent.UpdateValuePercent(v); }},
    {"KillMonsterLessHP%", 82, [](EntityAttributeBase& a, int64_t v) { KeepMaximum(a.KillMonsterLessHP, v); }},
    {"KillMonsterLessHPRatio%", 83, [](EntityAttributeBase& a, int64_t v) { KeepMaximum(a.KillMonsterLessHPRatio, v); }},
    {"DistanceAttackValueDis", 84, [](EntityAttributeBase& a, int64_t v) { a.DistanceAttackValueDis.UpdateValueCount(v); }},
    {"DistanceAttackValue%", 85, [](EntityAttributeBase& a, int64_t v) { a.DistanceAttackValuePercent.UpdateValuePercent(v); }},
    {"WeaponRoundBackAttack%", 86, [](EntityAttributeBase& a, int64_t v) { a.WeaponRoundBackAttackPercent.UpdateValuePercent(v); }},
    {"AddShieldValue", 87, [](EntityAttributeBase& a, int64_t v) { a.Shield.UpdateValueCount(v); }},
    {"EquipDrop%", 88, [](EntityAttributeBase& a, int64_t v) { a.EquipDrop.UpdateValuePercent(v); }},
    {"Att_Fire_Add", 89, [](EntityAttributeBase& a, int64_t v) { a.Att_Fire_Add.UpdateValueCount(v); }},
    {"Att_Fire_Add%", 90, [](EntityAttributeBase& a, int64_t v) { a.Att_Fire_AddPercent.UpdateValuePercent(v); }},
    {"Att_Fire_Resist", 91, [](EntityAttributeBase& a, int64_t v) { a.Att_Fire_Resist.UpdateValueCount(v); }},
    {"Att_Fire_Resist%", 92, [](EntityAttributeBase& a, int64_t v) { a.Att_Fire_ResistPercent.UpdateValuePercent(v); }},
    {"Att_Poison_Add", 93, [](EntityAttributeBase& a, int64_t v) { a.Att_Poison_Add.UpdateValueCount(v); }},
    {"Att_Poison_Add%", 94, [](EntityAttributeBase& a, int64_t v) { a.Att_Poison_AddPercent.UpdateValuePercent(v); }},
    {"Att_Poison_Resist", 95, [](EntityAttributeBase& a, int64_t v) { a.Att_Poison_Resist.UpdateValueCount(v); }},
    {"Att_Poison_Resist%", 96, [](EntityAttributeBase& a, int64_t v) { a.Att_Poison_ResistPercent.UpdateValuePercent(v); }},
    {"MonsterExp%", 97, [](EntityAttributeBase& a, int64_t v) { a.Monster_ExpPercent.UpdateValuePercent(v); }},
    {"DizzyDelay", 98, [](EntityAttributeBase& a, int64_t v) { a.Monster_DizzyDelay.UpdateValueCount(v); }},
    {"HPDrop%", 99, [](EntityAttributeBase& a, int64_t v) { a.Monster_HPDrop.UpdateValuePercent(v); }},
    {"GoldDrop%", 100, [](EntityAttributeBase& a, int64_t v) { a.Monster_GoldDrop.UpdateValuePercent(v); }},
    {"TrapHit%", 101, [](EntityAttributeBase& a, int64_t v) { (void)a; (void)v; }},
    {"BodyHitAttackRate", 102, [](EntityAttributeBase& a, int64_t v) { a.BodyHitAttackRate.UpdateValueCount(v); }},
    {"RushSpeed", 103, [](EntityAttributeBase& a, int64_t v) { a.RushSpeed.UpdateValueCount(v); }},
    {"EquipExpDrop", 104, [](EntityAttributeBase& a, int64_t v) { a.EquipExpDrop.UpdateValueCount(v); }},
    {"BeHittedAddHP%", 105, [](EntityAttributeBase& a, int64_t v) { a.BeHittedAddHP.UpdateValuePercent(v); }},
    {"BulletReduce", 106, [](EntityAttributeBase& a, int64_t v) { a.BulletDef.UpdateValueCount(v); }},
    {"StaticReduce", 107, [](EntityAttributeBase& a, int64_t v) { a.StaticReduce.UpdateValueCount(v); }},
    {"DamageAdd", 108, [](EntityAttributeBase& a, int64_t v) { a.DamageAdd.UpdateValueCount(v); }},
    {"DamageAdd%", 109, [](EntityAttributeBase& a, int64_t v) { a.DamageAddPercent.UpdateValueCount(v); }},
    {"activeSkillTime", 110, [](EntityAttributeBase& a, int64_t v) { a.activeSkillTimeValue.UpdateValueCount(v); }},
    {"activeHuntSkillTime", 111, [](EntityAttributeBase& a, int64_t v) { a.activeHuntSkillTimeValue.UpdateValueCount(v); }},
    {"HitToElite%", 112, [](EntityAttributeBase& a, int64_t v) { a.HitToElitePercent.UpdateValuePercent(v); }},
    {"HitToElite", 113, [](EntityAttributeBase& a, int64_t v) { a.HitToElite.UpdateValueCount(v); }},
    {"ForwardAttackValue%", 116, [](EntityAttributeBase& a, int64_t v) { a.ForwardAttackValue.UpdateValuePercent(v); }},
    {"ForSideAttackValue%", 117, [](EntityAttributeBase& a, int64_t v) { a.ForSideAttackValue.UpdateValuePercent(v); }},
    {"SideAttackValue%", 118, [](EntityAttributeBase& a, int64_t v) { a.SideAttackValue.UpdateValuePercent(v); }},
};

// Looked up by the caller's view, without a string made for it.
struct NameHash {
  using is_transparent = void;
  // Stored std::string keys convert to a view here, so a key and the text looked up are hashed by
  // the same function. The transparent lookup also needs the std::equal_to<> comparer given to the
  // map.
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Returns the table row of a name, or nullptr when the name is unknown. The match is exact,
// including case and a trailing "%", so "Attack" and "Attack%" are different rows.
const NameRow* FindRow(std::string_view name) {
  // Built once, on the first lookup. The map holds pointers into kNames, which lives as long as
  // the program, so the rows returned stay valid.
  static const std::unordered_map<std::string, const NameRow*, NameHash, std::equal_to<>> index = [] {
    std::unordered_map<std::string, const NameRow*, NameHash, std::equal_to<>> m;
    // emplace keeps an existing key, so if a name were listed twice the earlier row would win.
    for (const NameRow& r : kNames) m.emplace(r.name, &r);
    return m;
  }();
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

}  // namespace

// ---- Holders ------------------------------------------------------------------------

void EntityAttributeBase::ValueBase::Recompute() {
  // Count 100 with percent 2500 gives 1250000 / 10000 = 125. The float division is part of the
  // result and is not interchangeable with integer division: above 2^24 a float cannot hold each
  // whole number, so count 20000001 with percent 0 comes out as 20000002.
  const float scaled = ProductFloat(mValueCount, mValuePercent) / 10000.0f;
  // Rounds down for negative values as well: count -3 with percent 5000 gives -4.5, which becomes
  // -5 and not -4.
  Value = ToInt64(std::floor(scaled));
  // Called after Value is stored, so the code it runs can read the new result.
  OnUpdateValue();
}
// Starts the holder afresh: the percent gathered so far is dropped, so the effective value equals
// the count, apart from float rounding of large counts.
void EntityAttributeBase::ValueBase::InitValueCount(int64_t count) {
  mValueCount = count;
  mValuePercent = 0;
  Recompute();
}
// Adds to the raw count and keeps the percent, so the change is scaled too: with percent 2500,
// adding 100 raises the value by 125. The opposite delta takes it back exactly, because the stored
// sums are whole numbers.
void EntityAttributeBase::ValueBase::UpdateValueCount(int64_t delta) {
  mValueCount += delta;
  Recompute();
}
// Percents add up and do not compound: 1000 followed by 1500 gives 2500, so count 100 becomes 125
// and not 126.
void EntityAttributeBase::ValueBase::UpdateValuePercent(int64_t delta) {
  mValuePercent += delta;
  Recompute();
}

// The holder works in two modes. With a count in use, the result is the count scaled by the
// percent; without one, the percent is the result by itself. ValueLong must choose between the
// modes by the same test, or the two answers would drift apart.
void EntityAttributeBase::ValueFloatBase::Recompute() {
  // The initial count is tested as well, so a holder started at 5000 and brought down to 0 stays
  // in count mode and yields 0 instead of falling back to its percent.
  if (mValueCountInit != 0 || mValueCount != 0) {
    // The divisor is 10000 twice, once for the count's unit and once for the percent: count 5000
    // with percent 1000 gives 5000 * 11000 / 100000000 = 0.55.
    Value = ProductFloat(mValueCount, mValuePercent) / 100000000.0f;
  } else {
    // Here the percent is an absolute fraction and not a bonus: 2500 gives 0.25, with no 10000
    // added.
    Value = static_cast<float>(mValuePercent) / 10000.0f;
  }
}
// Puts the holder in count mode when the count is not 0. An initial count of 0 leaves it in
// percent mode until a count is added.
void EntityAttributeBase::ValueFloatBase::InitValueCount(int64_t count) {
  mValueCountInit = count;
  mValueCount = count;
  mValuePercent = 0;
  Recompute();
}
// Both counts have to be cleared, since either one being non-zero would make Recompute treat the
// percent as a bonus on the count.
void EntityAttributeBase::ValueFloatBase::InitValuePercent(int64_t percent) {
  mValueCountInit = 0;
  mValueCount = 0;
  mValuePercent = percent;
  Recompute();
}
// Sets both parts together, so Recompute runs once and no half-updated Value is stored in between.
void EntityAttributeBase::ValueFloatBase::InitValue(int64_t count, int64_t percent) {
  mValueCountInit = count;
  mValueCount = count;
  mValuePercent = percent;
  Recompute();
}
// Leaves mValueCountInit alone. In a holder whose initial count is 0, adding 3 and later taking 3
// away therefore returns it to percent mode.
void EntityAttributeBase::ValueFloatBase::UpdateValueCount(int64_t delta) {
  mValueCount += delta;
  Recompute();
}
// The effect depends on the mode: adding 1000 to a holder without counts raises Value by 0.1,
// while with count 5000 it raises Value by 0.05.
void EntityAttributeBase::ValueFloatBase::UpdateValuePercent(int64_t delta) {
  mValuePercent += delta;
  Recompute();
}
// Gives the same quantity as Value, but as a whole number in 1/10000, so 0.55 is answered as 5500.
// This is the form AttributeTo passes on.
int64_t EntityAttributeBase::ValueFloatBase::ValueLong() const {
  // Integer arithmetic that multiplies before dividing, so only the last step loses a fraction:
  // count 3 with percent 5000 gives 45000 / 10000 = 4. The division truncates towards zero.
  if (mValueCountInit != 0 || mValueCount != 0) return mValueCount * (mValuePercent + 10000) / 10000;
  return mValuePercent;
}

// Keeps a running product in 1/10000. A positive value multiplies it and the matching negative
// value divides it by the same factor, so changes compound: two steps of 5000 take 10000 to 15000
// and then to 22500.
void EntityAttributeBase::ValueMult::UpdateValue(int64_t v) {
  if (v >= 1) {
    // The result is cut to a whole number after each step, so an undo can fall short by a unit:
    // 3333 with 5000 gives 4999, and -5000 then gives 3332.
    mValue = ToInt64(ProductFloat(mValue, v) / 10000.0f);
  } else {
    // Subtracting a negative value rebuilds the factor used on the way up: -5000 gives 15000 /
    // 10000 = 1.5, so 15000 returns to 10000. A value of 0 also comes here, with factor 1.
    const float factor = static_cast<float>(10000 - v) / 10000.0f;
    mValue = ToInt64(static_cast<float>(mValue) / factor);
  }
}

// Draws a new number at each call, so two reads may differ; a caller that needs one consistent
// number should keep the result.
int32_t EntityAttributeBase::ValueRange::Value() const {
  // The count acts as the switch: until it is at least 1 the answer is 0, whatever min and max
  // hold.
  if (count < 1) return 0;
  // The draw's end is past the largest value; at the largest int it stays
  // the largest (one value fewer rather than a wrapped range).
  const int32_t end = max < std::numeric_limits<int32_t>::max() ? max + 1 : max;
  // With min 1 and max 3 the call is Random(1, 4), which can give 1, 2 or 3.
  return Zek::link::GameLogic::Random(min, end);
}

// Keeps separate parts so that each can be taken out again: a positive value adds a part, and its
// negative removes one equal part.
void EntityAttributeBase::ValueReduce::UpdateValue(int64_t v) {
  if (v > 0) {
    mList.push_back(v);
  } else {
    // Only the first match goes, so two equal parts from two sources need two removals. If nothing
    // matches, the list stays as it is.
    for (auto it = mList.begin(); it != mList.end(); ++it) {
      if (*it == -v) {
        mList.erase(it);
        // The loop has to end here, because erase invalidates the iterator it would go on to
        // increment.
        break;
      }
    }
  }
  // Rebuilding from the list avoids rounding drift. It also makes a part of 10000 removable, which
  // dividing the product could not do, since that part's factor is 0.
  Recompute();
}
// Replaces the stored parts, so later removals match against this list only.
void EntityAttributeBase::ValueReduce::InitValue(std::vector<int64_t> list) {
  mList = std::move(list);
  Recompute();
}
void EntityAttributeBase::ValueReduce::Recompute() {
  // Without parts the reduction is exactly 0.
  if (mList.empty()) {
    Value = 0;
    return;
  }
  float keep = 1.0f;
  // Each part leaves a share of what the earlier ones left: 2000 and 5000 keep 0.8 * 0.5 = 0.4, so
  // the reduction is 0.6 and not 0.7. While the parts lie between 0 and 10000 the result stays
  // between 0 and 1.
  for (int64_t part : mList) keep *= 1.0f - static_cast<float>(part) / 10000.0f;
  Value = 1.0f - keep;
}

// ---- The set -------------------------------------------------------------------------

EntityAttributeBase::EntityAttributeBase() = default;

// Loads the base attributes of a character row. The values go through Excute by name, so they are
// added to the holders' starting values and the HPMax step also works out the vampire results.
EntityAttributeBase::EntityAttributeBase(int32_t charId) {
  const TableTool::Character_Char* row = TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(charId);
  // An unknown id is not reported; the set simply keeps its default values.
  if (row == nullptr) return;
  Excute("MoveSpeed", row->Speed);
  Excute("HPMax", row->HP);
  Excute("RushSpeed", row->RushSpeed);
  Excute("RotateSpeed", row->RotateSpeed);
  Excute("BodyHit", row->BodyAttack);
  Excute("BodyHitAttackRate", row->BodyHitAttackRate);
}

// Gives the id of each table name. The map is built on first use and shared, so the returned
// reference stays valid and every caller sees the same map.
const std::unordered_map<std::string, int32_t>& EntityAttributeBase::dict() {
  static const std::unordered_map<std::string, int32_t> names = [] {
    std::unordered_map<std::string, int32_t> m;
    for (const NameRow& r : kNames) m.emplace(r.name, r.id);
    return m;
  }();
  return names;
}

// Tests a name without changing any attribute, using the same index as Excute, so true here means
// that Excute will find a row.
bool EntityAttributeBase::IsAttributeName(std::string_view name) { return FindRow(name) != nullptr; }

// Applies one named change and then does the follow-up work its id needs. Returns false, with
// nothing changed, when the name is not in the table; true means that the name was found, even if
// the value was 0. A new row that needs an event or a derived result needs its own case here,
// since the default branch only applies the change.
bool EntityAttributeBase::Excute(std::string_view name, int64_t value) {
  const NameRow* row = FindRow(name);
  if (row == nullptr) return false;
  switch (row->id) {
    case 5:  // HPMax
    case 6: {
      // Read before the change, because listeners receive the old maximum and can compare it with
      // the new one: raising 1000 by 200 passes 1000 while HPValue already answers 1200.
      const int64_t previous = HPValue.ValueLong();
      row->apply(*this, value);
      // Both results take a share of HPValue's count, so they are refreshed here, before the
      // event, and listeners do not read outdated numbers.
      UpdateHitVampireResult();
      UpdateKillVampireResult();
      OnHPUpdate.Invoke(previous);
      return true;
    }
    case 10:  // Attack%
      row->apply(*this, value);
      // Raised after the change, so listeners get the new effective attack and not the delta.
      OnAttackUpdate.Invoke(AttackValue.ValueLong());
      return true;
    case 13:  // MoveSpeed
    case 14:
      row->apply(*this, value);
      // Carries no value; a listener has to read MoveSpeed itself, which is already up to date.
      OnMoveSpeedUpdate.Invoke();
      return true;
    case 24:  // HitVampire
    case 25:
    case 26:
      row->apply(*this, value);
      // The flat amount, the health share and the bonus all feed the one stored result, so a
      // change to any of the three rebuilds it.
      UpdateHitVampireResult();
      return true;
    case 27:  // KillVampire
    case 28:
    case 29:
      row->apply(*this, value);
      UpdateKillVampireResult();
      return true;
    case 87:  // AddShieldValue
      row->apply(*this, value);
      // Passes the amount of this change and not the shield total, unlike the attack event. A
      // negative value is passed on as it is.
      Shield_ValueAction.Invoke(value);
      return true;
    default:
      row->apply(*this, value);
      return true;
  }
}

// Takes an attribute as one piece of text, lets GetGoodData split it into a name and a value, and
// continues in the overload below.
bool EntityAttributeBase::Excute(std::string_view attribute) {
  return Excute(TableTool::GoodsData::GetGoodData(attribute));
}

bool EntityAttributeBase::Excute(const TableTool::GoodsData::GoodData& data) {
  // An empty type means there is no attribute to apply, so the caller gets the same false as for
  // an unknown name.
  if (data.goodType.empty()) return false;
  return Excute(data.goodType, data.value);
}

// Caches the health gained per hit. It must run after any change to HPValue or to the three
// HitVampire holders; Excute does this for the named changes.
void EntityAttributeBase::UpdateHitVampireResult() {
  const float base = static_cast<float>(HPValue.ValueCount());
  // With health count 1000, share 0.02, flat amount 5 and bonus 0.5 this is 1.5 * (20 + 5) = 37.5,
  // stored as 37. The bonus scales the flat amount as well as the share.
  const float gain = (HitVampireAddPercent.Value + 1.0f) *
                     (HitVampirePercent.Value * base + static_cast<float>(HitVampire.ValueLong()));
  HitVampireResult = ToInt64(std::floor(gain));
}

// The same calculation for kills, from the KillVampire holders: health count 2000, share 0.125,
// flat amount 10 and no bonus give 250 + 10 = 260.
void EntityAttributeBase::UpdateKillVampireResult() {
  const float base = static_cast<float>(HPValue.ValueCount());
  const float gain = (KillVampireAddPercent.Value + 1.0f) *
                     (KillVampirePercent.Value * base + static_cast<float>(KillVampire.ValueLong()));
  KillVampireResult = ToInt64(std::floor(gain));
}

// Asks for a revive and spends it in the same call, so it must be called once per death and not as
// a mere test. A count of 2 answers true twice and then false.
bool EntityAttributeBase::GetCanReborn() {
  if (RebornCount.ValueLong() < 1) return false;
  RebornCount.UpdateValueCount(-1);
  return true;
}

// Writes this set's effective values into the target as new base values, leaving this set
// unchanged. Holders are initialised directly and not through Excute, so this function does not
// itself invoke the target's health, attack, move speed or shield events. A new holder is carried
// over only if it is added to one of the lists or handled below.
void EntityAttributeBase::AttributeTo(EntityAttributeBase& target) const {
  // Effective value becomes the target's count (percent reset).
  static constexpr ValueBase EntityAttributeBase::*kCounts[] = {&EntityAttributeBase::HPValue,
                                                                &EntityAttributeBase::AttackValue,
                                                                &EntityAttributeBase::DefenceValue,
                                                                &EntityAttributeBase::MoveSpeed,
                                                                &EntityAttributeBase::TrapDefCount,
                                                                &EntityAttributeBase::BulletDef,
                                                                &EntityAttributeBase::HitToFly,
                                                                &EntityAttributeBase::HitToGround,
                                                                &EntityAttributeBase::HitToNear,
                                                                &EntityAttributeBase::HitToFar,
                                                                &EntityAttributeBase::HitToBoss,
                                                                &EntityAttributeBase::HitToElite,
                                                                &EntityAttributeBase::BodyHittedCount,
                                                                &EntityAttributeBase::ReboundHit,
                                                                &EntityAttributeBase::ExtraSkill,
                                                                &EntityAttributeBase::RebornCount,
                                                                &EntityAttributeBase::BodyHit,
                                                                &EntityAttributeBase::BodyHitAttackRate,
                                                                &EntityAttributeBase::RotateSpeed,
                                                                &EntityAttributeBase::ArrowTrack,
                                                                &EntityAttributeBase::StaticReduce,
                                                                &EntityAttributeBase::DamageAdd,
                                                                &EntityAttributeBase::KillBossShield,
                                                                &EntityAttributeBase::Shield,
                                                                &EntityAttributeBase::Att_Fire_Add,
                                                                &EntityAttributeBase::Att_Fire_Resist,
                                                                &EntityAttributeBase::Att_Poison_Add,
                                                                &EntityAttributeBase::Att_Poison_Resist,
                                                                &EntityAttributeBase::EquipExpDrop,
                                                                &EntityAttributeBase::activeSkillTimeValue,
                                                                &EntityAttributeBase::activeHuntSkillTimeValue};
  // The value in 1/10000 becomes the target's percent.
  static constexpr ValueFloatBase EntityAttributeBase::*kPercents[] = {&EntityAttributeBase::ForwardAttackValue,
                                                                       &EntityAttributeBase::ForSideAttackValue,
                                                                       &EntityAttributeBase::SideAttackValue,
                                                                       &EntityAttributeBase::Attack_Value,
                                                                       &EntityAttributeBase::Damage_Resistance,
                                                                       &EntityAttributeBase::HitRate,
                                                                       &EntityAttributeBase::MissRate,
                                                                       &EntityAttributeBase::CritRate,
                                                                       &EntityAttributeBase::CritDefRate,
                                                                       &EntityAttributeBase::BlockRate,
                                                                       &EntityAttributeBase::CritValue,
                                                                       &EntityAttributeBase::AttackSpeed,
                                                                       &EntityAttributeBase::BeHittedAddHP,
                                                                       &EntityAttributeBase::BulletDefPercent,
                                                                       &EntityAttributeBase::HitToFlyPercent,
                                                                       &EntityAttributeBase::HitToGroundPercent,
                                                                       &EntityAttributeBase::HitToNearPercent,
                                                                       &EntityAttributeBase::HitToFarPercent,
                                                                       &EntityAttributeBase::HitToBossPercent,
                                                                       &EntityAttributeBase::HitToElitePercent,
                                                                       &EntityAttributeBase::HeadShot,
                                                                       &EntityAttributeBase::ReboundTargetPercent,
                                                                       &EntityAttributeBase::ExpGet,
                                                                       &EntityAttributeBase::HitBack,
                                                                       &EntityAttributeBase::BodyScale,
                                                                       &EntityAttributeBase::CritAddHP,
                                                                       &EntityAttributeBase::CritSuperRate,
                                                                       &EntityAttributeBase::CritSuperValue,
                                                                       &EntityAttributeBase::AngelR2Rate,
                                                                       &EntityAttributeBase::HP2AttackSpeed,
                                                                       &EntityAttributeBase::HP2HPAddPercent,
                                                                       &EntityAttributeBase::HP2Miss,
                                                                       &EntityAttributeBase::BabyCountAttack,
                                                                       &EntityAttributeBase::BabyCountAttackSpeed,
                                                                       &EntityAttributeBase::StaticReducePercent,
                                                                       &EntityAttributeBase::DamageAddPercent,
                                                                       &EntityAttributeBase::KillBossShieldPercent,
                                                                       &EntityAttributeBase::KillMonsterLessHP,
                                                                       &EntityAttributeBase::KillMonsterLessHPRatio,
                                                                       &EntityAttributeBase::EquipDrop,
                                                                       &EntityAttributeBase::Att_Fire_AddPercent,
                                                                       &EntityAttributeBase::Att_Fire_ResistPercent,
                                                                       &EntityAttributeBase::Att_Poison_AddPercent,
                                                                       &EntityAttributeBase::Att_Poison_ResistPercent,
                                                                       &EntityAttributeBase::Monster_ExpPercent,
                                                                       &EntityAttributeBase::Monster_HPDrop,
                                                                       &EntityAttributeBase::Monster_BombDrop,
                                                                       &EntityAttributeBase::Monster_AgentiaDrop,
                                                                       &EntityAttributeBase::Monster_GoldDrop};
  // The value in 1/10000 becomes the target's count, so later percents on
  // the target scale it.
  static constexpr ValueFloatBase EntityAttributeBase::*kScaled[] = {
      &EntityAttributeBase::TrapDef, &EntityAttributeBase::HitFromFly, &EntityAttributeBase::HitFromBoss,
      &EntityAttributeBase::BodyHitted};

  // Member pointers let one loop address the same holder in both sets. A source with count 100 and
  // percent 2500 leaves count 125 and percent 0 in the target, so later percents there scale 125.
  for (auto member : kCounts) (target.*member).InitValueCount((this->*member).ValueLong());
  // The recovery bonus is folded into the flat amount: 40 with a bonus of 0.25 becomes 50.
  // HPAddPercent is not copied, so the target's own bonus still applies on top.
  target.HPAdd.InitValueCount(ToInt64((HPAddPercent.Value + 1.0f) * static_cast<float>(HPAdd.ValueLong())));
  // The finished result becomes the target's flat amount, so the source's health share and bonus
  // are already inside it and are not copied separately.
  target.HitVampire.InitValueCount(HitVampireResult);
  // Has to follow the first loop, because it reads the target's new HPValue. If the target's own
  // share and bonus are 0, its result equals the source's.
  target.UpdateHitVampireResult();
  // Handled like the hit amount: the finished sum is passed on and the target then rebuilds its
  // own result.
  target.KillVampire.InitValueCount(KillVampireResult);
  target.UpdateKillVampireResult();
  // These stay additive in the target: a source value of 2000 followed by 5000 on the target gives
  // 7000, or 0.7.
  for (auto member : kPercents) (target.*member).InitValuePercent((this->*member).ValueLong());
  // Stored as a count, the same numbers behave differently: 2000 followed by a percent of 5000
  // gives 2000 * 15000 / 100000000 = 0.3. Moving a holder between the two lists changes how later
  // bonuses stack.
  for (auto member : kScaled) (target.*member).InitValueCount((this->*member).ValueLong());
  // Copies the running product itself; sending it through UpdateValue would multiply it into
  // whatever the target already holds.
  target.AttackModify.mValue = AttackModify.mValue;
  // The range holders are handed over whole, because their Value() is a random draw and copying it
  // would freeze a single result.
  target.ArrowEject.InitValue(ArrowEject);
  target.ReboundWall.InitValue(ReboundWall);
}

// Logs a readable selection of the set, one line per attribute, without changing it. Where a line
// shows two numbers, the first is normally the flat amount and the second the fraction, so
// 0.250000 means 25%.
void EntityAttributeBase::DebugValue() const {
  auto line = [](const char* label, const std::string& value) { GameDebugger::Log(std::string(label) + " " + value); };
  auto f = [](float v) { return std::to_string(v); };
  auto l = [](int64_t v) { return std::to_string(v); };
  line("HP", l(HPValue.ValueLong()));
  line("HP recovery", l(HPAdd.ValueLong()) + " / " + f(HPAddPercent.Value));
  line("attack", l(AttackValue.ValueLong()));
  line("defence", l(DefenceValue.ValueLong()));
  line("move speed", l(MoveSpeed.ValueLong()));
  line("attack bonus", f(Attack_Value.Value));
  line("damage resistance", f(Damage_Resistance.Value));
  line("hit rate", f(HitRate.Value));
  line("dodge rate", f(MissRate.Value));
  line("critical rate", f(CritRate.Value));
  line("critical resistance", f(CritDefRate.Value));
  line("block rate", f(BlockRate.Value));
  line("critical damage", f(CritValue.Value));
  line("attack speed", f(AttackSpeed.Value));
  // Prints the cached result, so it shows what the last refresh stored and not a new calculation.
  line("life per hit", l(HitVampireResult));
  line("life per kill", l(KillVampireResult));
  line("trap reduction", l(TrapDefCount.ValueLong()) + " / " + f(TrapDef.Value));
  line("from flying", f(HitFromFly.Value));
  line("to flying", l(HitToFly.ValueLong()) + " / " + f(HitToFlyPercent.Value));
  line("from boss", f(HitFromBoss.Value));
  line("to boss", l(HitToBoss.ValueLong()) + " / " + f(HitToBossPercent.Value));
  line("contact reduction", l(BodyHittedCount.ValueLong()) + " / " + f(BodyHitted.Value));
  // The second number comes from ReboundTargetPercent, a separate holder; the percent of
  // ReboundHit itself is already part of the first number.
  line("rebound", l(ReboundHit.ValueLong()) + " / " + f(ReboundTargetPercent.Value));
  line("attack factor", f(AttackModify.Value()));
  line("extra skills", l(ExtraSkill.ValueLong()));
  line("experience", f(ExpGet.Value));
  line("revives", l(RebornCount.ValueLong()));
  line("knock-back", f(HitBack.Value));
  line("contact damage", l(BodyHit.ValueLong()));
  line("body size", f(BodyScale.Value));
  line("turn speed", l(RotateSpeed.ValueLong()));
  line("super critical", f(CritSuperRate.Value) + " / " + f(CritSuperValue.Value));
  line("contact bonus", l(BodyHitAttackRate.ValueLong()));
  line("shield", l(Shield.ValueLong()));
}
