// The attribute set: the value holders' single-precision arithmetic, the
// defaults of a fresh set, every name of the name table with the holder it
// changes and the events it raises, and the copy rule of every holder.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EntitiesFixture.h"
#include "entities/EntityAttributeBase.h"
#include "framework/links/GameLogic.h"

namespace entitytest {
namespace {

using EAB = EntityAttributeBase;

// The fixture adds nothing to EntitiesTest and only names the group. The tests below build their
// sets as locals, so holder values and listeners end with the test that made them.
class AttributeSetTest : public EntitiesTest {};

// Each row builds its holder inside its own lambda, so rows share no state and their order does
// not matter. The final comparison is exact equality, without a tolerance, so arithmetic done in
// double or rounded at another step can change a result by one unit and fail its row.
TEST_F(AttributeSetTest, HoldersComputeInSinglePrecision) {
  struct Case {
    const char* what;
    // Returning double lets one table hold integers, 1/10000 values and truth values: true arrives
    // as 1. The integers used here are far below 2^53, so the conversion loses nothing.
    std::function<double()> value;
    double expected;
  };
  // 16777217 is the first positive integer a float cannot hold: a float has 24 significant bits,
  // so above 2^24 its steps are 2 wide. It is computed outside the table and captured by copy,
  // because the lambda runs later.
  const int64_t big = (int64_t{1} << 24) + 1;
  const Case cases[] = {
      {"count 3, percent 3333: 3.9999 floored", [] { return EAB::ValueBase(3, 3333).ValueLong(); }, 3},
      {"count 100, percent -5000", [] { return EAB::ValueBase(100, -5000).ValueLong(); }, 50},
      {"count -7", [] { return EAB::ValueBase(-7).ValueLong(); }, -7},
      {"count -3, percent 5000: -4.5 floored", [] { return EAB::ValueBase(-3, 5000).ValueLong(); }, -5},
      // 2^24 + 1 is not a float: it rounds to 2^24 + 2 (ties to even) first.
      {"count 2^24 + 1, percent 0", [big] { return EAB::ValueBase(big, 0).ValueLong(); }, 16777218},
      {"init count resets the percent",
       [] {
         EAB::ValueBase v(10, 5000);
         v.InitValueCount(20);
         // Count and percent are packed into one number so that a single row checks both. A
         // correct reset gives 20 × 1000 + 0 = 20000. If the old 5000 survived, the value would be
         // 30 and the row would read 30 × 1000 + 5000 = 35000.
         return v.ValueLong() * 1000 + v.ValuePercent();
       },
       20000},
      {"float: percents add without a count",
       [] {
         EAB::ValueFloatBase v;
         // With no count the percents are plain fractions that add up: 1000 is 0.1, and twice that
         // is 0.2. They do not compound to 0.21.
         v.UpdateValuePercent(1000);
         v.UpdateValuePercent(1000);
         return v.Value == 0.2f;
       },
       1},
      {"float: a count scales by the percent",
       [] {
         EAB::ValueFloatBase v;
         // Once a count is present, it becomes the base in 1/10000 and the percent scales it: 0.2
         // × (1 + 0.1) = 0.22. The same call to UpdateValuePercent therefore means an addition or
         // a scaling, depending on whether a count is set.
         v.InitValueCount(2000);
         v.UpdateValuePercent(1000);
         return v.Value == 0.22f;
       },
       1},
      {"float: value in 1/10000 with a count",
       [] {
         EAB::ValueFloatBase v;
         // The first argument is the count and the second the percent: 2000 × 1.1 = 2200, read
         // back in 1/10000.
         v.InitValue(2000, 1000);
         return v.ValueLong();
       },
       2200},
      {"float: value in 1/10000 without a count",
       [] {
         EAB::ValueFloatBase v;
         v.InitValuePercent(1500);
         return v.ValueLong();
       },
       1500},
      {"float: the count path keeps the initial count",
       [] {
         EAB::ValueFloatBase v(300);
         v.UpdateValueCount(-300);
         // The live count goes from 300 to 0 while mValueCountInit must stay at 300. The result
         // packs both facts: 300 × 10, plus 1 if the value has really dropped to zero, gives 3001.
         return static_cast<double>(v.mValueCountInit * 10 + (v.Value == 0.0f ? 1 : 0));
       },
       3001},
      {"mult: +2000",
       [] {
         EAB::ValueMult m;
         // A multiplier starts at 1.0, which ValueLong reads as 10000, so +2000 gives 10000 × 1.2
         // = 12000.
         m.UpdateValue(2000);
         return m.ValueLong();
       },
       12000},
      {"mult: +2000 then -2000 is exactly 1.0",
       [] {
         EAB::ValueMult m;
         m.UpdateValue(2000);
         // A negative change divides by the factor that the positive one multiplied in: 1.2 / 1.2
         // is 1. Multiplying by 0.8 instead would leave 0.96, and a bonus that is added and
         // removed again would drift.
         m.UpdateValue(-2000);
         return m.Value() == 1.0f;
       },
       1},
      {"mult: -5000 alone",
       [] {
         EAB::ValueMult m;
         // The same division rule for a negative change on its own: 10000 / 1.5 = 6666.67, with
         // the fraction dropped. A plain factor of 1 - 0.5 would have given 5000.
         m.UpdateValue(-5000);
         return m.ValueLong();
       },
       6666},
      {"mult: -5000 reads 0.6666",
       [] {
         EAB::ValueMult m;
         m.UpdateValue(-5000);
         // Value() agrees with the whole number in 1/10000, so it is 0.6666 and not 0.66667. The
         // fraction that was dropped for ValueLong does not come back here.
         return m.Value() == 0.6666f;
       },
       1},
      {"range: no count reads 0", [] { return EAB::ValueRange(0, 2, 4).Value(); }, 0},
      {"range: max below min is raised", [] { return EAB::ValueRange(1, 5, 2).Max(); }, 5},
      {"time: milliseconds and seconds",
       [] {
         EAB::ValueTime t(3000);
         // The constructor takes milliseconds. Value gives seconds for use in game time, while
         // ValueLong stays in milliseconds, so callers must not mix the two readings.
         return t.Value == 3.0f && t.ValueLong() == 3000;
       },
       1},
      {"time: a change reads in seconds",
       [] {
         EAB::ValueTime t(3000);
         // Changes are in milliseconds as well: 3000 - 500 = 2500, which reads as 2.5 seconds.
         t.UpdateValueCount(-500);
         return t.Value == 2.5f;
       },
       1},
      {"reduce: 1 - 0.8 x 0.5",
       [] {
         EAB::ValueReduce r;
         r.UpdateValue(2000);
         r.UpdateValue(5000);
         // A negative change takes out the matching earlier reduction. After the four calls one
         // 2000 and one 5000 remain, so the value is 1 - 0.5 × 0.8 = 0.6. Reductions combine
         // through what they let pass, which keeps two large ones from simply adding up.
         r.UpdateValue(-2000);
         r.UpdateValue(2000);
         // The expected side is written as float steps and not as 0.6f, because the comparison is
         // exact and a decimal literal may differ in the last bit.
         return r.Value == 1.0f - (1.0f - 0.5f) * (1.0f - 0.2f);
       },
       1},
  };
  // EXPECT, not ASSERT, keeps the loop going after a failure, so one run reports every wrong row,
  // each with its description.
  for (const Case& c : cases) EXPECT_EQ(c.value(), c.expected) << c.what;
}

TEST_F(AttributeSetTest, RangeDrawsEveryValueFromMinToMax) {
  // A fixed seed makes the draws repeat from run to run, so a failure can be reproduced. The
  // generator belongs to GameLogic and not to the range object.
  Zek::link::GameLogic::SetRandomSeed(5);
  // The first argument must be nonzero: a range without a count reads 0, as the table above
  // checks, and would fail the lower bound below.
  EAB::ValueRange range(1, 2, 4);
  std::set<int32_t> seen;
  // Both ends of the range can be drawn, so there are three possible values. With 200 draws,
  // missing one of them by chance is practically impossible.
  for (int i = 0; i < 200; ++i) {
    const int32_t v = range.Value();
    EXPECT_GE(v, 2);
    EXPECT_LE(v, 4);
    seen.insert(v);
  }
  // The bounds inside the loop would still pass if 4 were never drawn. Comparing the whole set
  // catches a range that leaves out its maximum.
  EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4}));
}

TEST_F(AttributeSetTest, FreshSetDefaultsAndRowSet) {
  // A set built without a row id must already be usable: rates and scales that multiply something
  // start at 1.0 and not at 0, otherwise hits or sizes would vanish until something set them.
  EAB fresh;
  EXPECT_EQ(fresh.HitRate.Value, 1.0f);
  EXPECT_EQ(fresh.CritValue.Value, 2.0f);
  EXPECT_EQ(fresh.BodyScale.Value, 1.0f);
  EXPECT_EQ(fresh.CritSuperValue.Value, 1.0f);
  EXPECT_EQ(fresh.AttackModify.Value(), 1.0f);
  EXPECT_EQ(fresh.Bullet_Forward.ValueLong(), 1);
  EXPECT_EQ(fresh.Bullet_Continue.ValueLong(), 1);
  EXPECT_EQ(fresh.activeSkillTimeValue.ValueLong(), 1);
  // One default is read in both units: 3.0 seconds is the same 3000 milliseconds that ValueLong
  // returns.
  EXPECT_EQ(fresh.Monster_DizzyDelay.Value, 3.0f);
  EXPECT_EQ(fresh.Monster_DizzyDelay.ValueLong(), 3000);
  EXPECT_EQ(fresh.HPValue.ValueLong(), 0);

  // Row 3001: speed 180, HP 400, charge 5, turn 360, contact 30 at rate 100.
  EAB row(3001);
  // The row's numbers arrive as counts and read back unscaled. BodyHitAttackRate is one of them
  // too: it reads 100 here, not 10000.
  EXPECT_EQ(row.MoveSpeed.ValueLong(), 180);
  EXPECT_EQ(row.HPValue.ValueLong(), 400);
  EXPECT_EQ(row.RushSpeed.ValueLong(), 5);
  EXPECT_EQ(row.RotateSpeed.ValueLong(), 360);
  EXPECT_EQ(row.BodyHit.ValueLong(), 30);
  EXPECT_EQ(row.BodyHitAttackRate.ValueLong(), 100);
  // A missing row leaves the defaults.
  EXPECT_EQ(EAB(424242).HPValue.ValueLong(), 0);
}

// Which holder field a name changes, and the events it raises.
struct NameRow {
  const char* name;
  int32_t id;
  // A plain function pointer is enough because the macro lambdas below capture nothing. The test
  // calls it before and after the change, so a row works for holders that do not start at zero.
  int64_t (*read)(const EAB&);
  int64_t delta;  // for the value 500 on a fresh set
  // Expected number of calls for each event, in this order. A row that raises nothing leaves them
  // out, and a row for a later event has to write the zeros before it, as AddShieldValue does.
  int hp = 0, attack = 0, move = 0, shield = 0;
};

// The macros build a reader for one field. The written return type matters: it makes the lambda
// convert to NameRow::read even where an accessor returns a narrower type.
#define COUNT(f) [](const EAB& a) -> int64_t { return a.f.ValueCount(); }
#define PERCENT(f) [](const EAB& a) -> int64_t { return a.f.ValuePercent(); }
// A multiplier is read through ValueLong: a fresh one is 10000, and 500 turns it into 10500, so
// the difference is again 500.
#define MULT(f) [](const EAB& a) -> int64_t { return a.f.ValueLong(); }
// Ranges have three separate numbers under three separate names, hence one reader each for count,
// minimum and maximum.
#define RCOUNT(f) [](const EAB& a) -> int64_t { return a.f.Count(); }
#define RMIN(f) [](const EAB& a) -> int64_t { return a.f.Min(); }
#define RMAX(f) [](const EAB& a) -> int64_t { return a.f.Max(); }
// For a name that is known and accepted but has no holder to check. TrapHit% uses it with an
// expected change of 0.
#define NOTHING [](const EAB&) -> int64_t { return 0; }

// The expected name table, written out by hand so that it does not depend on EAB::dict(). The ids
// run from 0 to 113 and go on with 116 to 118, which makes 117 rows. A "%" in the name does not
// say where the value lands: HPMax% changes the percent of HPValue, HPAdd% the percent of a
// separate holder, and HitVampire% the count of one.
const std::vector<NameRow>& Names() {
  // Built on the first call and kept, so the reference handed out stays valid and the test can
  // call the function more than once.
  static const std::vector<NameRow> rows = {
      {"BulletForward", 0, COUNT(Bullet_Forward), 500},
      {"BulletBackward", 1, COUNT(Bullet_Backward), 500},
      {"BulletSide", 2, COUNT(Bullet_Side), 500},
      {"BulletForSide", 3, COUNT(Bullet_ForSide), 500},
      {"BulletContinue", 4, COUNT(Bullet_Continue), 500},
      {"HPMax", 5, COUNT(HPValue), 500, 1},
      {"HPMax%", 6, PERCENT(HPValue), 500, 1},
      {"HPAdd", 7, COUNT(HPAdd), 500},
      {"HPAdd%", 8, PERCENT(HPAddPercent), 500},
      {"Attack", 9, COUNT(AttackValue), 500},
      {"Attack%", 10, PERCENT(AttackValue), 500, 0, 1},
      {"Defence", 11, COUNT(DefenceValue), 500},
      {"Defence%", 12, PERCENT(DefenceValue), 500},
      {"MoveSpeed", 13, COUNT(MoveSpeed), 500, 0, 0, 1},
      {"MoveSpeed%", 14, PERCENT(MoveSpeed), 500, 0, 0, 1},
      {"AttackValue%", 15, PERCENT(Attack_Value), 500},
      {"DamageResist%", 16, PERCENT(Damage_Resistance), 500},
      {"HitRate%", 17, PERCENT(HitRate), 500},
      {"MissRate%", 18, PERCENT(MissRate), 500},
      {"CritRate%", 19, PERCENT(CritRate), 500},
      {"CritDefRate%", 20, PERCENT(CritDefRate), 500},
      {"BlockRate%", 21, PERCENT(BlockRate), 500},
      {"CritValue%", 22, PERCENT(CritValue), 500},
      {"AttackSpeed%", 23, PERCENT(AttackSpeed), 500},
      {"HitVampire", 24, COUNT(HitVampire), 500},
      {"HitVampire%", 25, COUNT(HitVampirePercent), 500},
      {"HitVampireAdd%", 26, COUNT(HitVampireAddPercent), 500},
      {"KillVampire", 27, COUNT(KillVampire), 500},
      {"KillVampire%", 28, COUNT(KillVampirePercent), 500},
      {"KillVampireAdd%", 29, COUNT(KillVampireAddPercent), 500},
      {"TrapHittedReduce", 30, COUNT(TrapDefCount), 500},
      {"TrapHittedReduce%", 31, PERCENT(TrapDef), 500},
      {"BulletReduce%", 32, PERCENT(BulletDefPercent), 500},
      {"HitFromFly%", 33, PERCENT(HitFromFly), 500},
      {"HitToFly%", 34, PERCENT(HitToFlyPercent), 500},
      {"HitToFly", 35, COUNT(HitToFly), 500},
      {"HitToGround", 36, COUNT(HitToGround), 500},
      {"HitToGround%", 37, PERCENT(HitToGroundPercent), 500},
      {"HitToNear", 38, COUNT(HitToNear), 500},
      {"HitToNear%", 39, PERCENT(HitToNearPercent), 500},
      {"HitToFar", 40, COUNT(HitToFar), 500},
      {"HitToFar%", 41, PERCENT(HitToFarPercent), 500},
      {"HitFromBoss%", 42, PERCENT(HitFromBoss), 500},
      {"HitToBoss%", 43, PERCENT(HitToBossPercent), 500},
      {"HitToBoss", 44, COUNT(HitToBoss), 500},
      {"BodyHittedReduce", 45, COUNT(BodyHittedCount), 500},
      {"BodyHittedReduce%", 46, PERCENT(BodyHitted), 500},
      {"HeadShot%", 47, PERCENT(HeadShot), 500},
      {"ReboundHit", 48, COUNT(ReboundHit), 500},
      {"ReboundHit%", 49, PERCENT(ReboundHit), 500},
      {"ReboundTarget%", 50, PERCENT(ReboundTargetPercent), 500},
      {"AttackModify%", 51, MULT(AttackModify), 500},
      {"ExtraSkill", 52, COUNT(ExtraSkill), 500},
      {"ExpGet%", 53, PERCENT(ExpGet), 500},
      {"RebornCount", 54, COUNT(RebornCount), 500},
      {"RebornHP", 55, COUNT(RebornHP), 500},
      {"RebornHP%", 56, PERCENT(RebornHPPercent), 500},
      {"BodyHit", 57, COUNT(BodyHit), 500},
      {"BodyHit%", 58, PERCENT(BodyHit), 500},
      {"HitBack%", 59, PERCENT(HitBack), 500},
      {"BodyScale%", 60, PERCENT(BodyScale), 500},
      {"RotateSpeed", 61, COUNT(RotateSpeed), 500},
      {"RotateSpeed%", 62, PERCENT(RotateSpeed), 500},
      {"ArrowEjectCount", 63, RCOUNT(ArrowEject), 500},
      {"ArrowEjectMin", 64, RMIN(ArrowEject), 500},
      {"ArrowEjectMax", 65, RMAX(ArrowEject), 500},
      {"ArrowTrack", 66, COUNT(ArrowTrack), 500},
      {"ReboundWall", 67, RCOUNT(ReboundWall), 500},
      {"ReboundWallMin", 68, RMIN(ReboundWall), 500},
      {"ReboundWallMax", 69, RMAX(ReboundWall), 500},
      {"CritAddHP%", 70, PERCENT(CritAddHP), 500},
      {"CritSuperRate%", 71, PERCENT(CritSuperRate), 500},
      {"CritSuperValue%", 72, PERCENT(CritSuperValue), 500},
      {"AngelRecover2Rate%", 73, PERCENT(AngelR2Rate), 500},
      {"HP2AttackSpeed%", 74, PERCENT(HP2AttackSpeed), 500},
      {"HP2HPAdd%", 75, PERCENT(HP2HPAddPercent), 500},
      {"HP2Miss%", 76, PERCENT(HP2Miss), 500},
      {"BabyCountAttack%", 77, PERCENT(BabyCountAttack), 500},
      {"BabyCountAttackSpeed%", 78, PERCENT(BabyCountAttackSpeed), 500},
      {"StaticReduce%", 79, PERCENT(StaticReducePercent), 500},
      {"KillBossShield", 80, COUNT(KillBossShield), 500},
      {"KillBossShield%", 81, PERCENT(KillBossShieldPercent), 500},
      {"KillMonsterLessHP%", 82, PERCENT(KillMonsterLessHP), 500},
      {"KillMonsterLessHPRatio%", 83, PERCENT(KillMonsterLessHPRatio), 500},
      {"DistanceAttackValueDis", 84, COUNT(DistanceAttackValueDis), 500},
      {"DistanceAttackValue%", 85, PERCENT(DistanceAttackValuePercent), 500},
      {"WeaponRoundBackAttack%", 86, PERCENT(WeaponRoundBackAttackPercent), 500},
      {"AddShieldValue", 87, COUNT(Shield), 500, 0, 0, 0, 1},
      {"EquipDrop%", 88, PERCENT(EquipDrop), 500},
      {"Att_Fire_Add", 89, COUNT(Att_Fire_Add), 500},
      {"Att_Fire_Add%", 90, PERCENT(Att_Fire_AddPercent), 500},
      {"Att_Fire_Resist", 91, COUNT(Att_Fire_Resist), 500},
      {"Att_Fire_Resist%", 92, PERCENT(Att_Fire_ResistPercent), 500},
      {"Att_Poison_Add", 93, COUNT(Att_Poison_Add), 500},
      {"Att_Poison_Add%", 94, PERCENT(Att_Poison_AddPercent), 500},
      {"Att_Poison_Resist", 95, COUNT(Att_Poison_Resist), 500},
      {"Att_Poison_Resist%", 96, PERCENT(Att_Poison_ResistPercent), 500},
      {"MonsterExp%", 97, PERCENT(Monster_ExpPercent), 500},
      {"DizzyDelay", 98, COUNT(Monster_DizzyDelay), 500},
      {"HPDrop%", 99, PERCENT(Monster_HPDrop), 500},
      {"GoldDrop%", 100, PERCENT(Monster_GoldDrop), 500},
      {"TrapHit%", 101, NOTHING, 0},
      {"BodyHitAttackRate", 102, COUNT(BodyHitAttackRate), 500},
      {"RushSpeed", 103, COUNT(RushSpeed), 500},
      {"EquipExpDrop", 104, COUNT(EquipExpDrop), 500},
      {"BeHittedAddHP%", 105, PERCENT(BeHittedAddHP), 500},
      {"BulletReduce", 106, COUNT(BulletDef), 500},
      {"StaticReduce", 107, COUNT(StaticReduce), 500},
      {"DamageAdd", 108, COUNT(DamageAdd), 500},
      {"DamageAdd%", 109, COUNT(DamageAddPercent), 500},
      {"activeSkillTime", 110, COUNT(activeSkillTimeValue), 500},
      {"activeHuntSkillTime", 111, COUNT(activeHuntSkillTimeValue), 500},
      {"HitToElite%", 112, PERCENT(HitToElitePercent), 500},
      {"HitToElite", 113, COUNT(HitToElite), 500},
      {"ForwardAttackValue%", 116, PERCENT(ForwardAttackValue), 500},
      {"ForSideAttackValue%", 117, PERCENT(ForSideAttackValue), 500},
      {"SideAttackValue%", 118, PERCENT(SideAttackValue), 500},
  };
  return rows;
}

TEST_F(AttributeSetTest, EveryNameChangesItsHolderAndRaisesItsEvents) {
  // The two size checks work together with the lookup in the loop. A name missing from the
  // dictionary fails the lookup, and a name added to the dictionary without a row here fails the
  // count.
  ASSERT_EQ(Names().size(), 117u);
  EXPECT_EQ(EAB::dict().size(), 117u);
  for (const NameRow& row : Names()) {
    auto it = EAB::dict().find(row.name);
    // This one has to stop the test, because the next line reads through the iterator, which must
    // not happen at the end position.
    ASSERT_NE(it, EAB::dict().end()) << row.name;
    EXPECT_EQ(it->second, row.id) << row.name;

    // A new set for each row keeps the event counts and the starting values free of earlier names.
    // Without it, a change to one holder could show up in the row of another.
    EAB set;
    // An empty local type whose only use is its address: the callbacks need an owner, and the
    // lambdas carry the real state by reference.
    struct Owner {
    } owner;
    int hp = 0, attack = 0, move = 0, shield = 0;
    int64_t shieldValue = 0;
    set.OnHPUpdate.Add(engine::Callback<void(int64_t)>(&owner, "hp", [&hp](int64_t) { ++hp; }));
    set.OnAttackUpdate.Add(engine::Callback<void(int64_t)>(&owner, "attack", [&attack](int64_t) { ++attack; }));
    set.OnMoveSpeedUpdate.Add(engine::Callback<void()>(&owner, "move", [&move] { ++move; }));
    set.Shield_ValueAction.Add(engine::Callback<void(int64_t)>(&owner, "shield", [&](int64_t v) {
      ++shield;
      shieldValue = v;
    }));
    // The value before is needed because some holders have defaults: Bullet_Forward starts at 1,
    // CritValue at 20000 and Monster_DizzyDelay at 3000. Only the difference is the same 500 for
    // them as for the others.
    const int64_t before = row.read(set);
    // The result says that the name is known, not that something changed, so TrapHit% must return
    // true as well.
    EXPECT_TRUE(set.Excute(row.name, 500)) << row.name;
    EXPECT_EQ(row.read(set) - before, row.delta) << row.name;
    EXPECT_EQ(hp, row.hp) << row.name;
    EXPECT_EQ(attack, row.attack) << row.name;
    EXPECT_EQ(move, row.move) << row.name;
    EXPECT_EQ(shield, row.shield) << row.name;
    if (row.shield) {
      EXPECT_EQ(shieldValue, 500);
    }
  }
  // Names are exact: case, the "%" and the two ids without a name.
  EAB set;
  // Three of these names, Gold, BombDrop% and AgentiaDrop%, do work when they are given to
  // EntityData::ExcuteAttributes. The set itself must refuse them with false.
  for (const char* name : {"Gold", "attack", "Attack %", "BombDrop%", "AgentiaDrop%", ""}) {
    EXPECT_FALSE(set.Excute(name, 5)) << name;
  }
}

TEST_F(AttributeSetTest, SideEffectsOfTheNames) {
  EAB set;
  // The first 400 is given before the listener is added, so the event checked below starts from a
  // known old value. The steps of this test share one set and build on each other's totals, so
  // their order matters.
  set.Excute("HPMax", 400);
  int64_t previous = -1, readAtEvent = -1;
  struct Owner {
  } owner;
  set.OnHPUpdate.Add(engine::Callback<void(int64_t)>(&owner, "hp", [&](int64_t p) {
    previous = p;
    // Reading the holder from inside the callback shows the order of work: the set changes first
    // and raises the event afterwards. The listener gets the old value, 400, as its argument and
    // can already read the new one, 500.
    readAtEvent = set.HPValue.ValueLong();
  }));
  set.Excute("HPMax", 100);
  EXPECT_EQ(previous, 400);
  EXPECT_EQ(readAtEvent, 500);

  // Attack% raises the new attack; Attack raises nothing.
  int64_t attack = -1;
  set.OnAttackUpdate.Add(engine::Callback<void(int64_t)>(&owner, "atk", [&attack](int64_t a) { attack = a; }));
  set.Excute("Attack", 200);
  // The starting -1 is no possible attack here, so it shows that the listener has not been called
  // at all.
  EXPECT_EQ(attack, -1);
  set.Excute("Attack%", 5000);
  // The event carries the effective value after the change: 200 × 1.5 = 300.
  EXPECT_EQ(attack, 300);

  // Vampire results: (add + 1) × (percent × base HP + flat), on the base
  // count of HP, recomputed by their names and by HPMax.
  set.Excute("HPMax%", 10000);  // effective 1000, base 500
  set.Excute("HitVampire", 7);
  set.Excute("HitVampire%", 200);  // 0.02 × 500 = 10
  set.Excute("HitVampireAdd%", 5000);
  // The base count matters here: with the effective 1000 the share would be 20 and the result 1.5
  // × 27 = 40. The fraction of 25.5 is dropped, not rounded up.
  EXPECT_EQ(set.HitVampireResult, 25);  // 1.5 × 17 = 25.5
  set.Excute("KillVampire%", 1000);
  EXPECT_EQ(set.KillVampireResult, 50);
  set.Excute("HPMax", 500);
  // No KillVampire name was given again. HPMax raised the base count from 500 to 1000, and the
  // stored result followed: 0.1 × 1000 = 100.
  EXPECT_EQ(set.KillVampireResult, 100);

  // The largest value ever given is kept.
  set.Excute("KillMonsterLessHP%", 500);
  set.Excute("KillMonsterLessHP%", 300);
  // A negative value does not undo an earlier one: the lower 300 and the -500 are both ignored, so
  // the 500 stays. Taking away the source of this attribute leaves its effect in place.
  set.Excute("KillMonsterLessHP%", -500);
  EXPECT_EQ(set.KillMonsterLessHP.ValuePercent(), 500);

  // Copied DamageAdd% ratio 0.1 scales the in-battle values.
  EAB hero;
  // Sets up by hand what AttributeTo leaves in a target, where this holder travels as a percent.
  // The name then changes the count and not the percent, which gives 0.2 × (1 + 0.1) = 0.22.
  hero.DamageAddPercent.InitValuePercent(1000);
  hero.Excute("DamageAdd%", 2000);
  EXPECT_EQ(hero.DamageAddPercent.Value, 0.22f);
  hero.Excute("DamageAdd%", -2000);
  // With the count back at 0 the holder falls back to its percent alone, so the copied 0.1 is
  // intact after a bonus has come and gone.
  EXPECT_EQ(hero.DamageAddPercent.Value, 0.1f);

  // A revive is taken only while one is left.
  EXPECT_FALSE(set.GetCanReborn());
  set.Excute("RebornCount", 2);
  set.Reborn_Refresh_Count(1);
  // GetCanReborn is not a plain question: a call that returns true also uses up the revive, so the
  // same call right after it returns false. Calling it twice for one death would cost two.
  EXPECT_TRUE(set.GetCanReborn());
  EXPECT_FALSE(set.GetCanReborn());
}

// How one holder travels in AttributeTo.
struct CopyRow {
  // Printed when the row fails. The macros make it from the field name, so it cannot drift away
  // from the holder being tested.
  const char* holder;
  std::function<void(EAB&)> source;  // changes on the source
  std::function<void(EAB&)> target;  // what the target had before
  // Two numbers, so that a row can show what arrived and also what must have been cleared or left
  // alone. Mostly they are count and percent; the rows at the end of the table choose others.
  std::function<std::pair<int64_t, int64_t>(const EAB&)> read;
  std::pair<int64_t, int64_t> expected;
};

// Effective value → count, percent reset.
#define TO_COUNT(f, base)                                                            \
  CopyRow {                                                                          \
#f, [](EAB& s) { s.f.UpdateValueCount(37); s.f.UpdateValuePercent(10000); },       \
        [](EAB& t) { t.f.UpdateValuePercent(123); },                                   \
        [](const EAB& t) { return std::make_pair(t.f.ValueCount(), t.f.ValuePercent()); }, \
    { \
      2 * ((base) + 37), 0                                                           \
    }                                                                                \
  }
// Value in 1/10000 → percent.
#define TO_PERCENT(f, base)                                                                  \
  CopyRow {                                                                                  \
#f, [](EAB& s) { s.f.UpdateValuePercent(1234); }, [](EAB& t) { t.f.UpdateValueCount(9); }, \
        [](const EAB& t) { return std::make_pair(t.f.ValueCount(), t.f.ValuePercent()); },    \
    { \
      0, (base) + 1234                                                                       \
    }                                                                                        \
  }
// Value in 1/10000 → count.
#define TO_SCALED(f)                                                                           \
  CopyRow {                                                                                    \
#f, [](EAB& s) { s.f.UpdateValuePercent(1234); }, [](EAB& t) { t.f.UpdateValuePercent(9); }, \
        [](const EAB& t) { return std::make_pair(t.f.ValueCount(), t.f.ValuePercent()); },   \
    { \
      1234, 0                                                                                  \
    }                                                                                          \
  }
// Not copied: the target keeps its own.
#define KEPT_BASE(f, base)                                                               \
  CopyRow {                                                                              \
#f, [](EAB& s) { s.f.UpdateValueCount(37); s.f.UpdateValuePercent(37); }, [](EAB&) {}, \
        [](const EAB& t) { return std::make_pair(t.f.ValueCount(), t.f.ValuePercent()); },   \
    { \
      (base), 0                                                                          \
    }                                                                                    \
  }

// The copy rule expected for each holder. TO_COUNT gives the source 37 and +100 %, so a base of 0
// arrives as 74 and the base of 1 of activeSkillTimeValue as 76, while the 123 set on the target
// must disappear. KEPT_BASE changes the source and expects the target's default. A new holder
// needs a row here with the rule that AttributeTo applies to it.
const std::vector<CopyRow>& CopyRows() {
  static const std::vector<CopyRow> rows = {
      TO_COUNT(HPValue, 0),
      TO_COUNT(AttackValue, 0),
      TO_COUNT(DefenceValue, 0),
      TO_COUNT(MoveSpeed, 0),
      TO_COUNT(TrapDefCount, 0),
      TO_COUNT(BulletDef, 0),
      TO_COUNT(HitToFly, 0),
      TO_COUNT(HitToGround, 0),
      TO_COUNT(HitToNear, 0),
      TO_COUNT(HitToFar, 0),
      TO_COUNT(HitToBoss, 0),
      TO_COUNT(HitToElite, 0),
      TO_COUNT(BodyHittedCount, 0),
      TO_COUNT(ReboundHit, 0),
      TO_COUNT(ExtraSkill, 0),
      TO_COUNT(RebornCount, 0),
      TO_COUNT(BodyHit, 0),
      TO_COUNT(BodyHitAttackRate, 0),
      TO_COUNT(RotateSpeed, 0),
      TO_COUNT(ArrowTrack, 0),
      TO_COUNT(StaticReduce, 0),
      TO_COUNT(DamageAdd, 0),
      TO_COUNT(KillBossShield, 0),
      TO_COUNT(Shield, 0),
      TO_COUNT(Att_Fire_Add, 0),
      TO_COUNT(Att_Fire_Resist, 0),
      TO_COUNT(Att_Poison_Add, 0),
      TO_COUNT(Att_Poison_Resist, 0),
      TO_COUNT(EquipExpDrop, 0),
      TO_COUNT(activeSkillTimeValue, 1),
      TO_COUNT(activeHuntSkillTimeValue, 0),
      TO_PERCENT(ForwardAttackValue, 0),
      TO_PERCENT(ForSideAttackValue, 0),
      TO_PERCENT(SideAttackValue, 0),
      TO_PERCENT(Attack_Value, 0),
      TO_PERCENT(Damage_Resistance, 0),
      TO_PERCENT(HitRate, 10000),
      TO_PERCENT(MissRate, 0),
      TO_PERCENT(CritRate, 0),
      TO_PERCENT(CritDefRate, 0),
      TO_PERCENT(BlockRate, 0),
      TO_PERCENT(CritValue, 20000),
      TO_PERCENT(AttackSpeed, 0),
      TO_PERCENT(BeHittedAddHP, 0),
      TO_PERCENT(BulletDefPercent, 0),
      TO_PERCENT(HitToFlyPercent, 0),
      TO_PERCENT(HitToGroundPercent, 0),
      TO_PERCENT(HitToNearPercent, 0),
      TO_PERCENT(HitToFarPercent, 0),
      TO_PERCENT(HitToBossPercent, 0),
      TO_PERCENT(HitToElitePercent, 0),
      TO_PERCENT(HeadShot, 0),
      TO_PERCENT(ReboundTargetPercent, 0),
      TO_PERCENT(ExpGet, 0),
      TO_PERCENT(HitBack, 0),
      TO_PERCENT(BodyScale, 10000),
      TO_PERCENT(CritAddHP, 0),
      TO_PERCENT(CritSuperRate, 0),
      TO_PERCENT(CritSuperValue, 10000),
      TO_PERCENT(AngelR2Rate, 0),
      TO_PERCENT(HP2AttackSpeed, 0),
      TO_PERCENT(HP2HPAddPercent, 0),
      TO_PERCENT(HP2Miss, 0),
      TO_PERCENT(BabyCountAttack, 0),
      TO_PERCENT(BabyCountAttackSpeed, 0),
      TO_PERCENT(StaticReducePercent, 0),
      TO_PERCENT(DamageAddPercent, 0),
      TO_PERCENT(KillBossShieldPercent, 0),
      TO_PERCENT(KillMonsterLessHP, 0),
      TO_PERCENT(KillMonsterLessHPRatio, 0),
      TO_PERCENT(EquipDrop, 0),
      TO_PERCENT(Att_Fire_AddPercent, 0),
      TO_PERCENT(Att_Fire_ResistPercent, 0),
      TO_PERCENT(Att_Poison_AddPercent, 0),
      TO_PERCENT(Att_Poison_ResistPercent, 0),
      TO_PERCENT(Monster_ExpPercent, 0),
      TO_PERCENT(Monster_HPDrop, 0),
      TO_PERCENT(Monster_BombDrop, 0),
      TO_PERCENT(Monster_AgentiaDrop, 0),
      TO_PERCENT(Monster_GoldDrop, 0),
      TO_SCALED(TrapDef),
      TO_SCALED(HitFromFly),
      TO_SCALED(HitFromBoss),
      TO_SCALED(BodyHitted),
      KEPT_BASE(Bullet_Forward, 1),
      KEPT_BASE(Bullet_Backward, 0),
      KEPT_BASE(Bullet_Side, 0),
      KEPT_BASE(Bullet_ForSide, 0),
      KEPT_BASE(Bullet_Continue, 1),
      KEPT_BASE(RushSpeed, 0),
      KEPT_BASE(RebornHP, 0),
      KEPT_BASE(DistanceAttackValueDis, 0),
      KEPT_BASE(Monster_DizzyDelay, 3000),
      KEPT_BASE(HPAddPercent, 0),
      KEPT_BASE(HitVampirePercent, 0),
      KEPT_BASE(HitVampireAddPercent, 0),
      KEPT_BASE(KillVampirePercent, 0),
      KEPT_BASE(KillVampireAddPercent, 0),
      KEPT_BASE(RebornHPPercent, 0),
      KEPT_BASE(DistanceAttackValuePercent, 0),
      KEPT_BASE(WeaponRoundBackAttackPercent, 0),
      // HPAdd: (HPAdd% + 1) × HPAdd, truncated; the target's HPAdd% untouched.
      CopyRow{"HPAdd",
              [](EAB& s) {
                s.HPAdd.UpdateValueCount(10);
                // The bonus is worked into the copied count: 10 × 1.5 = 15. The target's own 300
                // must survive, since it will go on scaling what the target has.
                s.HPAddPercent.UpdateValuePercent(5000);
              },
              [](EAB& t) { t.HPAddPercent.UpdateValuePercent(300); },
              [](const EAB& t) { return std::make_pair(t.HPAdd.ValueCount(), t.HPAddPercent.ValuePercent()); },
              {15, 300}},
      // Vampires: the source's results become counts; the target recomputes.
      CopyRow{"HitVampire",
              [](EAB& s) {
                s.HitVampire.UpdateValueCount(8);
                s.HitVampireAddPercent.UpdateValueCount(5000);
                // The holders were changed directly and not by name, so nothing has recomputed the
                // stored result yet. AttributeTo passes on that result, here 8 × 1.5 = 12, and
                // without this call the copy would miss the change.
                s.UpdateHitVampireResult();
              },
              [](EAB& t) { t.HitVampireAddPercent.UpdateValueCount(10000); },
              [](const EAB& t) { return std::make_pair(t.HitVampire.ValueCount(), t.HitVampireResult); },
              {12, 24}},
      CopyRow{"KillVampire",
              [](EAB& s) {
                s.KillVampire.UpdateValueCount(6);
                // Needed for the same reason as above. With no percent and no bonus the result is
                // the flat 6, and the target computes 6 from it again.
                s.UpdateKillVampireResult();
              },
              [](EAB&) {},
              [](const EAB& t) { return std::make_pair(t.KillVampire.ValueCount(), t.KillVampireResult); },
              {6, 6}},
      CopyRow{"AttackModify",
              [](EAB& s) { s.AttackModify.UpdateValue(2000); },
              [](EAB&) {},
              [](const EAB& t) { return std::make_pair(t.AttackModify.ValueLong(), int64_t{0}); },
              {12000, 0}},
      CopyRow{"ArrowEject",
              [](EAB& s) {
                // This row reads count and maximum and the next one minimum and maximum, so
                // together they cover the three numbers of a range.
                s.ArrowEject.UpdateCount(1);
                s.ArrowEject.UpdateMax(4);
              },
              [](EAB&) {},
              [](const EAB& t) { return std::make_pair(int64_t{t.ArrowEject.Count()}, int64_t{t.ArrowEject.Max()}); },
              {1, 4}},
      CopyRow{"ReboundWall",
              [](EAB& s) {
                s.ReboundWall.UpdateMin(2);
                s.ReboundWall.UpdateMax(3);
              },
              [](EAB&) {},
              [](const EAB& t) { return std::make_pair(int64_t{t.ReboundWall.Min()}, int64_t{t.ReboundWall.Max()}); },
              {2, 3}},
  };
  return rows;
}

TEST_F(AttributeSetTest, EveryHolderTravelsByItsCopyRule) {
  for (const CopyRow& row : CopyRows()) {
    // Both sets are new for each row, and the target is changed before the copy. That way the row
    // sees whether the copy overwrites old values or adds to them.
    EAB source, target;
    row.source(source);
    row.target(target);
    source.AttributeTo(target);
    EXPECT_EQ(row.read(target), row.expected) << row.holder;
  }
  // A copied scaled holder: later percents scale the copied value.
  EAB source, target;
  source.TrapDef.UpdateValuePercent(2000);
  source.AttributeTo(target);
  target.Excute("TrapHittedReduce%", 5000);
  // The 2000 arrived as a count, so the later 5000 scales it: 0.2 × 1.5 = 0.3. Had it arrived as a
  // percent, the two would have added up to 0.7.
  EXPECT_EQ(target.TrapDef.Value, 0.3f);
  // The target's events stay its own and are not raised by the copy.
  int raised = 0;
  struct Owner {
  } owner;
  target.OnHPUpdate.Add(engine::Callback<void(int64_t)>(&owner, "hp", [&raised](int64_t) { ++raised; }));
  source.Excute("HPMax", 10);
  // A second copy into the same target is allowed and replaces what the first one left.
  source.AttributeTo(target);
  EXPECT_EQ(raised, 0);
  // Shows that the HP really did arrive, so the zero events above are not just the result of a
  // copy that did nothing. Code that listens for HP changes has to be told separately after a
  // copy.
  EXPECT_EQ(target.HPValue.ValueLong(), 10);
}

}  // namespace
}  // namespace entitytest
