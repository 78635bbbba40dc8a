// Hits and HP: the reaction record, the damage rule's case table, the
// hit-interval and invincibility gates, knock-back, the HP change with its
// last chances, reborn and death sent once, the lost-HP bonuses, the whole
// hit pipeline with shields, rebound and the sweep cache, damage tracking,
// the death road's timing, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "EntitiesFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityAction.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityLifeCtrl.h"
#include "entities/HittedData.h"
#include "entity_view/HpChangerFlow.h"
#include "entity_view/HpChangerManager.h"
#include "entity_view/HpChangerMono.h"
#include "framework/driver/Updater.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/LiveObjects.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace entitytest {
namespace {

using engine::Ref;

// Builds entities and hit records, sends them through the game's hit and HP code, and compares HP,
// events and floating numbers with values worked out by hand. A test makes a record with Bullet or
// Of, then passes it to Hit for the whole pipeline, or calls one stage such as GetHurt, GetMiss or
// ChangeHP directly. Damage is negative and healing positive. Shown reads the numbers back from
// the pool that SetUp installs, so that must happen before the first hit. Chance is controlled by
// seeding the game's generator immediately before the step that draws.
class HitPipelineTest : public EntitiesTest {
 protected:
  void SetUp() override {
    EntitiesTest::SetUp();
    // The floating numbers go to a pool of this test.
    pool = std::make_unique<HpChangerManager>();
    // The lambda captures the fixture and looks the pool up at each call, so the hook must not
    // outlive the fixture.
    HpChangerFlow::Pool() = [this] { return pool.get(); };
    weapon.WeaponID = 1001;
    weapon.BulletType = 0;
    weapon.BackRatio = 1;
    // The part keeps plain pointers to the fixture's weapon and bullet, so a test that changes
    // either one changes the hits it sends afterwards.
    part.weapon = &weapon;
    part.bullet = &bullet;
  }
  void TearDown() override {
    // The hook goes first, so nothing can ask for a pool that is already destroyed.
    HpChangerFlow::ResetPool();
    pool.reset();
    EntitiesTest::TearDown();
  }
  // The id picks the entity's starting data. The tests rely on 3001 starting at 400 HP, 3002 at
  // 120, and 1001 being the player's own hero.
  RecordingEntity* Make(int32_t id = 3001) {
    auto* e = dynamic_cast<RecordingEntity*>(EntityCreator::Create("Game/Monster/Recording", id).Get());
    EXPECT_NE(e, nullptr);
    return e;
  }
  HitStruct Bullet(EntityBase* source, int64_t value) {
    HitStruct h;
    h.source = Ref<EntityBase>(source);
    h.before_hit = value;
    h.sourcetype = HitSourceType::eBullet;
    // This is the address of the fixture's part, not a copy: a record kept for later still sees
    // changes made to the weapon or bullet.
    h.bulletdata = &part;
    return h;
  }
  static HitStruct Of(HitSourceType kind, EntityBase* source, int64_t value) {
    HitStruct h;
    h.source = Ref<EntityBase>(source);
    h.before_hit = value;
    h.sourcetype = kind;
    // Only a value of 1 or more is marked as a heal. Zero keeps the default type, which the
    // zero-hit test depends on.
    if (value >= 1) h.type = HitType::Add;
    return h;
  }
  static void Hit(EntityBase* target, const HitStruct& h) { EntityLifeCtrl::OnEntityHittedOnce(*target, h); }
  // Seeds the game's generator so that its next draw in [0, 1] satisfies
  // `want`; answers the seed.
  static uint64_t SeedNextDraw(const std::function<bool(float)>& want) {
    // Tries seeds one by one and tests the first draw of each. The search is bounded, so an
    // impossible condition ends in a test failure and not in an endless loop.
    for (uint64_t seed = 1; seed < 100000; ++seed) {
      GameLogic::SetRandomSeed(seed);
      if (want(GameLogic::RandomFloat(0.0f, 1.0f))) {
        // The test draw has used up the value that was wanted, so the generator is seeded again
        // and the code under test receives that same draw.
        GameLogic::SetRandomSeed(seed);
        return seed;
      }
    }
    ADD_FAILURE() << "no seed gives that draw";
    return 0;
  }
  // How many draws `run` takes from the game's generator seeded with `seed`.
  static int DrawsTakenBy(uint64_t seed, const std::function<void()>& run) {
    // Counts draws without a hook in the generator: it takes the value that follows the run, then
    // replays the seed until that value turns up. If the run draws twice, the next value is the
    // third of the sequence and is found at n = 2. This holds as long as a draw of whatever range
    // moves the generator on by one step.
    GameLogic::SetRandomSeed(seed);
    run();
    // The wide range makes it unlikely that an earlier draw happens to equal this one and gives
    // too low a count.
    const int32_t next = GameLogic::Random(0, 1 << 30);
    GameLogic::SetRandomSeed(seed);
    for (int n = 0; n < 1000; ++n)
      if (GameLogic::Random(0, 1 << 30) == next) return n;
    // No match within 1000 draws gives -1, which cannot equal an expected count.
    return -1;
  }

  // The values of the floating numbers shown so far, in order.
  std::vector<int64_t> Shown() {
    std::vector<int64_t> values;
    // Empty entries and objects without the number component are skipped, so the result can be
    // shorter than the use list.
    for (const auto& o : pool->mUseList[HpChangerManager::kBattleKey])
      if (auto* mono = o != nullptr ? o->GetComponent<HpChangerMono>() : nullptr) values.push_back(mono->realHit);
    return values;
  }

  std::unique_ptr<HpChangerManager> pool;
  TableTool::Weapon_weapon weapon;
  BulletBase bullet;
  HitBulletStruct part;
};

// ---- Hit record ---------------------------------------------------------------------

TEST_F(HitPipelineTest, ReactionRecordAngleRatiosAndGates) {
  HittedData plain;
  EXPECT_EQ(plain.type, EHittedType::eNormal);
  EXPECT_EQ(plain.angle(), 0.0f);
  // The angle is the y part of the vector given to the constructor.
  EXPECT_EQ(HittedData(engine::Vector3(0, 90, 0)).angle(), 90.0f);
  BulletBase b;
  // Once a bullet is set, the angle follows its yaw in place of the record's own direction.
  b.yaw = 33;
  plain.SetBullet(&b);
  EXPECT_EQ(plain.angle(), 33.0f);
  // The ratios act as factors: 1 * 0.5 * 2 = 1. Adding them up would give at least 2.5.
  plain.AddBackRatio(0.5f);
  plain.AddBackRatio(2);
  EXPECT_EQ(plain.backtatio, 1.0f);
  HittedData defence;
  // A defended hit still lands and only its reaction is suppressed, whereas the invincible type
  // below stops the hit itself.
  defence.type = EHittedType::eDefence;
  EXPECT_TRUE(defence.GetCanHitted());
  EXPECT_FALSE(defence.GetPlayHitted());
  HittedData inv;
  inv.type = EHittedType::eInvincible;
  EXPECT_FALSE(inv.GetCanHitted());
}

// ---- Damage rule -------------------------------------------------------------------

struct RuleCase {
  const char* name;
  HitSourceType kind;
  int64_t before;
  // Runs after both entities exist and before the rule, so it can change the target, the source or
  // the bullet's snapshot.
  std::function<void(EntityBase& target, EntityBase& source, BulletBase& bullet)> setup;
  // The signed result of the rule, so damage is expected as a negative number.
  int64_t expected;
  HitType type;
};

// Runs the damage rule alone, through GetHurt, so no HP changes and no number is shown. Percent
// attributes count in ten-thousandths: 5000 is 50 %. Each row isolates one term or the order of
// two.
TEST_F(HitPipelineTest, DamageRuleCaseTable) {
  using A = EntityAttributeBase;
  // Returns a reference, because the setups must change the entity's own attributes and not a
  // copy.
  auto attr = [](EntityBase& e) -> A& { return *e.m_EntityData->attribute; };
  const std::vector<RuleCase> cases = {
      {"plain bullet", HitSourceType::eBullet, -100, [](EntityBase&, EntityBase&, BulletBase&) {}, -100,
       HitType::Normal},
      {"ground bonus count and percent", HitSourceType::eBullet, -100,
       [&](EntityBase&, EntityBase& s, BulletBase&) {
         // The count is added before the percentage: (100 + 20) * 1.5 = 180. The other order would
         // give 170.
         attr(s).HitToGround.InitValueCount(20);
         attr(s).HitToGroundPercent.InitValuePercent(5000);
       },
       -180, HitType::Normal},
      {"fly bonus only against flyers", HitSourceType::eBullet, -100,
       [&](EntityBase& t, EntityBase& s, BulletBase&) {
         // The ground bonus of 500 % is there to show up if it were applied to a flyer. Only the
         // 100 % fly bonus counts: 100 * 2 = 200.
         t.bFlyStone = true;
         attr(s).HitToFlyPercent.InitValuePercent(10000);
         attr(s).HitToGroundPercent.InitValuePercent(50000);
       },
       -200, HitType::Normal},
      {"elite bonus", HitSourceType::eBullet, -100,
       [&](EntityBase& t, EntityBase& s, BulletBase&) {
         t.m_bElite = true;
         attr(s).HitToElitePercent.InitValuePercent(5000);
       },
       -150, HitType::Normal},
      {"boss bonus", HitSourceType::eBullet, -100,
       [&](EntityBase& t, EntityBase& s, BulletBase&) {
         t.m_Type = EntityType::Boss;
         attr(s).HitToBossPercent.InitValuePercent(10000);
       },
       -200, HitType::Normal},
      {"bullet reduction", HitSourceType::eBullet, -100,
       [&](EntityBase& t, EntityBase&, BulletBase&) {
         // The percentage comes off first, then the count: 100 * 0.8 - 10 = 70. The other order
         // would give 72.
         attr(t).BulletDefPercent.InitValuePercent(2000);
         attr(t).BulletDef.InitValueCount(10);
       },
       -70, HitType::Normal},
      {"body reduction clamps at -1 first", HitSourceType::eBody, -5,
       [&](EntityBase& t, EntityBase&, BulletBase&) {
         // The count alone would turn -5 into +15, so the value stops at -1. Halving that gives
         // -0.5, and the result is still a full point of damage.
         attr(t).BodyHittedCount.InitValueCount(20);
         attr(t).BodyHitted.InitValuePercent(5000);
       },
       -1, HitType::Normal},
      {"body percent", HitSourceType::eBody, -100,
       [&](EntityBase& t, EntityBase&, BulletBase&) { attr(t).BodyHitted.InitValuePercent(2500); }, -75,
       HitType::Normal},
      {"a certain block halves", HitSourceType::eBullet, -100,
       [&](EntityBase& t, EntityBase&, BulletBase&) { attr(t).BlockRate.InitValuePercent(10000); }, -50,
       HitType::Block},
      {"bullet crit: snapshot + CritValue", HitSourceType::eBullet, -100,
       [](EntityBase&, EntityBase&, BulletBase& b) {
         // The bullet carries its crit chance in its own snapshot, and a chance of 1 makes the
         // crit certain. A plain crit doubles, and the extra 0.5 adds to that factor: 100 * (2 +
         // 0.5) = 250.
         b.mBulletTransmit.CritRate = 1;
         b.mBulletTransmit.bulletCritValue = 0.5f;
       },
       -250, HitType::Crit},
      {"crit defence cancels", HitSourceType::eBullet, -100,
       [&](EntityBase& t, EntityBase&, BulletBase& b) {
         // The defence rate is subtracted from the chance: 0.5 - 0.5 = 0. No draw can crit, so the
         // row needs no seed.
         b.mBulletTransmit.CritRate = 0.5f;
         attr(t).CritDefRate.InitValuePercent(5000);
       },
       -100, HitType::Normal},
      {"body crit uses the source's rate", HitSourceType::eBody, -100,
       [&](EntityBase&, EntityBase& s, BulletBase&) { attr(s).CritRate.InitValuePercent(10000); }, -200, HitType::Crit},
      {"from boss", HitSourceType::eBody, -100,
       [&](EntityBase& t, EntityBase& s, BulletBase&) {
         // The term depends on the type of the source, but the reduction is read from the target:
         // 100 * (1 - 0.5) = 50.
         s.m_Type = EntityType::Boss;
         attr(t).HitFromBoss.InitValuePercent(5000);
       },
       -50, HitType::Normal},
      {"from flyer", HitSourceType::eBody, -100,
       [&](EntityBase& t, EntityBase& s, BulletBase&) {
         s.bFlyStone = true;
         attr(t).HitFromFly.InitValuePercent(5000);
       },
       -50, HitType::Normal},
      {"hero defence d/(d+S+100)", HitSourceType::eBullet, -100,
       [&](EntityBase& t, EntityBase&, BulletBase&) {
         // With d = 100 and S = 0 the share taken off is 100 / (100 + 0 + 100) = 0.5. The setup
         // makes the target a hero for this term.
         t.m_Type = EntityType::Hero;
         attr(t).DefenceValue.InitValueCount(100);
       },
       -50, HitType::Normal},
      {"trap reduction clamps at -1", HitSourceType::eTrap, -5,
       [&](EntityBase& t, EntityBase&, BulletBase&) { attr(t).TrapDefCount.InitValueCount(20); }, -1, HitType::Normal},
      {"standing still loses 30 %", HitSourceType::eSkill, -100,
       [](EntityBase& t, EntityBase&, BulletBase&) {
         // The holder may not exist yet on a fresh entity, so it is created before its value is
         // set.
         if (!t.m_EntityData->mStaticReducePercent) {
           t.m_EntityData->mStaticReducePercent = std::make_unique<EntityData::StaticAddData>();
         }
         t.m_EntityData->mStaticReducePercent->value = 3000;
       },
       -70, HitType::Normal},
      {"reductions to -0.3 still deal 1", HitSourceType::eSkill, -1,
       [&](EntityBase& t, EntityBase&, BulletBase&) { attr(t).Damage_Resistance.InitValuePercent(7000); }, -1,
       HitType::Normal},
      {"flat terms above 0 still deal 1", HitSourceType::eSkill, -10,
       [&](EntityBase& t, EntityBase&, BulletBase&) { attr(t).DamageAdd.InitValueCount(50); }, -1, HitType::Normal},
      {"general modifiers", HitSourceType::eSkill, -100,
       [&](EntityBase& t, EntityBase&, BulletBase&) {
         // A negative count means more damage, and it is applied before the percentage: (-100 -
         // 20) * 1.5 = -180. The other order would give -170.
         attr(t).DamageAdd.InitValueCount(-20);
         attr(t).DamageAddPercent.InitValuePercent(5000);
       },
       -180, HitType::Normal},
      {"fire element on a skill", HitSourceType::eSkill, -100,
       [](EntityBase&, EntityBase& s, BulletBase&) {
         // The two tags are summed before they multiply: 1 + 0.25 + 0.25 = 1.5. Multiplying them
         // one after the other would give 1.5625 and a different result.
         s.m_EntityData->AddOrUpdateTag("FireDamage", 0, 0.25f);
         s.m_EntityData->AddOrUpdateTag("AllKindDamagePlus", 0, 0.25f);
       },
       -150, HitType::Normal},
      {"traps get no element", HitSourceType::eTrap, -100,
       [](EntityBase&, EntityBase& s, BulletBase&) { s.m_EntityData->AddOrUpdateTag("FireDamage", 0, 0.5f); }, -100,
       HitType::Normal},
      {"buff hits are never dodged", HitSourceType::eBuff, -100,
       [&](EntityBase& t, EntityBase&, BulletBase&) { attr(t).MissRate.InitValuePercent(10000); }, -100,
       HitType::Normal},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a fresh pair of entities, so attributes, types and tags set by one row cannot
    // reach the next.
    RecordingEntity* target = Make();
    RecordingEntity* source = Make(3002);
    BulletBase b;
    // The row has its own bullet, so a crit chance set by one setup is gone in the next. The
    // weapon is still the fixture's.
    HitBulletStruct bp{&weapon, &b};
    c.setup(*target, *source, b);
    HitStruct h = Of(c.kind, source, c.before);
    // The row's name decides whether the hit carries fire: it must contain "element" or begin with
    // "traps". Renaming a row can therefore change its input. The row that begins with "trap
    // reduction" does not match.
    if (std::string(c.name).find("element") != std::string::npos || std::string(c.name).find("traps") == 0) {
      h.element = EElementType::eFire;
    }
    // The local part is linked to bullet hits only, so the other kinds run without bullet data.
    if (c.kind == HitSourceType::eBullet) h.bulletdata = &bp;
    const HitStruct out = target->m_EntityData->GetHurt(h);
    EXPECT_EQ(out.real_hit, c.expected);
    EXPECT_EQ(out.type, c.type);
    target->DeInit();
    source->DeInit();
  }
}

TEST_F(HitPipelineTest, DodgeChanceIsClampedAndADodgeStopsTheRule) {
  RecordingEntity* target = Make();
  RecordingEntity* source = Make(3002);
  // A hit rate of 30 % against a dodge rate of 90 % leaves less than the lower limit, so the
  // outcome depends on that limit alone.
  source->m_EntityData->attribute->HitRate.InitValuePercent(3000);
  target->m_EntityData->attribute->MissRate.InitValuePercent(9000);
  int misses = 0;
  target->OnMiss.Add(engine::Callback<void()>(this, "probe1", [&] { ++misses; }));
  // The chance to hit is cut to 0.05 from below: a draw under it hits, one
  // just above it misses.
  SeedNextDraw([](float r) { return r < 0.05f; });
  EXPECT_FALSE(target->m_EntityData->GetMiss(source));
  SeedNextDraw([](float r) { return r >= 0.05f && r < 0.1f; });
  EXPECT_TRUE(target->m_EntityData->GetMiss(source));
  // Without a source there is nothing to dodge, even at a dodge rate of 90 %.
  EXPECT_FALSE(target->m_EntityData->GetMiss(nullptr));
  // A dodged bullet: no block, crit or defence step, the miss is raised.
  target->m_EntityData->attribute->BlockRate.InitValuePercent(10000);
  // A draw of 0.05 or more is a dodge at this clamped chance. The certain block set above would
  // change the type if the rule went on after it.
  const uint64_t seed = SeedNextDraw([](float r) { return r >= 0.05f; });
  HitStruct out;
  // Exactly one draw is the proof that the rule stops: the dodge roll is made and no later roll
  // follows.
  EXPECT_EQ(DrawsTakenBy(seed, [&] { out = target->m_EntityData->GetHurt(Bullet(source, -100)); }), 1);
  EXPECT_EQ(out.type, HitType::Miss);
  EXPECT_EQ(out.real_hit, 0);
  // The counter has run since the start of the test, so 1 also shows that the direct GetMiss call
  // above, which answered true, did not raise the event.
  EXPECT_EQ(misses, 1);
}

TEST_F(HitPipelineTest, PoisonBonusGrowsWithBulletsUpToItsCap) {
  RecordingEntity* target = Make();
  RecordingEntity* source = Make(3002);
  // 5 % for each bullet, at most 20 %: three bullets give a factor of 1.15, and from four on it
  // stays at 1.2.
  source->m_EntityData->AddOrUpdateTag("BulletPoisonDamagePlus", 0, 0.05f);
  source->m_EntityData->AddOrUpdateTag("BulletPoisonMaxDamagePlus", 0, 0.2f);
  HitStruct h = Of(HitSourceType::eSkill, source, -1000);
  h.element = EElementType::ePoison;
  // The count is read from the game and not assumed, so the expected value follows the source's
  // real number of bullets.
  const int64_t bullets = EntityData::GetBulletsNum(source);
  const float per = 0.05f * static_cast<float>(bullets);
  // Uses float steps and rounds up in size, since a last-bit difference in the factor could move
  // the rounded result by one.
  const float b = 1.0f + (per < 0.2f ? per : 0.2f);
  EXPECT_EQ(target->m_EntityData->GetHurt(h).real_hit, static_cast<int64_t>(-std::ceil(1000.0f * b)));
}

TEST_F(HitPipelineTest, BuffDamageResistanceAndBadValues) {
  RecordingEntity* target = Make();
  target->m_EntityData->attribute->Att_Fire_Resist.InitValueCount(2);
  target->m_EntityData->attribute->Att_Fire_ResistPercent.InitValuePercent(5000);
  // The buff hits reach the target as hit commands of the buff.
  ProbeCtrl* probe = target->AddController<ProbeCtrl>();
  // The flat resistance comes off first, then the percentage: (9.2 - 2) * 0.5 = 3.6, rounded up in
  // size to 4. The other order would give 2.6 and so 3.
  target->m_EntityData->ExcuteBuffs(nullptr, 1, "Att_Fire", -9.2f);
  // Ice has no resistance set here, so only the rounding shows: 9.2 becomes 10.
  target->m_EntityData->ExcuteBuffs(nullptr, 1, "Att_Ice", -9.2f);
  // Stops the test on a wrong count, because the checks below index into the list.
  ASSERT_EQ(probe->hits.size(), 2u);
  for (const HitStruct& h : probe->hits) {
    EXPECT_EQ(h.sourcetype, HitSourceType::eBuff);
    EXPECT_EQ(h.buffid, 1);
  }
  EXPECT_EQ(probe->hits[0].before_hit, -4);
  EXPECT_EQ(probe->hits[0].element, EElementType::eFire);
  EXPECT_EQ(probe->hits[1].before_hit, -10);
  EXPECT_EQ(probe->hits[1].element, EElementType::eIce);
  // Not a number or infinite: nothing is sent, one report each.
  probe->hits.clear();
  // Cleared so that the count below covers just the two bad values.
  errors.clear();
  target->m_EntityData->ExcuteBuffs(nullptr, 1, "Att_Fire", std::numeric_limits<float>::quiet_NaN());
  target->m_EntityData->ExcuteBuffs(nullptr, 1, "", -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(probe->hits.empty());
  EXPECT_EQ(Errors("no finite value"), 2);
  // The largest damage a record can carry stays a defined 64-bit value.
  const HitStruct huge =
      target->m_EntityData->GetHurt(Of(HitSourceType::eSkill, nullptr, std::numeric_limits<int64_t>::min()));
  // The smallest 64-bit value has no positive counterpart, so a plain negation would overflow. The
  // bound is loose on purpose: sign and size matter here, not the rounding of so large a number.
  EXPECT_LT(huge.real_hit, -1000000000000LL);
}

// ---- Gates and knock-back --------------------------------------------------------

TEST_F(HitPipelineTest, HitIntervalInvincibilityAndParkourGate) {
  RecordingEntity* e = Make();
  EXPECT_TRUE(e->GetHittedData(false, 0).GetCanHitted());
  e->m_EntityData->HittedInterval = 1;
  // The last hit is set to the present moment, so no time of the one-second interval has passed.
  e->HittedLastTime = Zek::Util::Updater::AliveTime();
  EXPECT_FALSE(e->GetHittedData(false, 0).GetCanHitted());
  // Dropped before any value is computed.
  Hit(e, Bullet(Make(3002), -50));
  // The entity keeps its full 400 HP, so the gate holds for the whole pipeline and not just for
  // the record it returns.
  EXPECT_EQ(e->m_EntityData->CurrentHP, 400);
  EXPECT_TRUE(Shown().empty());
  // Switches the interval gate off, so the refusals below can only come from invincibility or
  // parkour mode.
  e->m_EntityData->HittedInterval = 0;
  // Invincibility is counted and not a plain switch: two on and one off leave one holder, and the
  // entity stays protected until the second off.
  e->m_EntityData->Modify_Invincible(true);
  e->m_EntityData->Modify_Invincible(true);
  e->m_EntityData->Modify_Invincible(false);
  EXPECT_FALSE(e->GetHittedData(false, 0).GetCanHitted());
  e->m_EntityData->Modify_Invincible(false);
  e->isParkourMode = true;
  EXPECT_FALSE(e->GetHittedData(false, 0).GetCanHitted());
  e->isParkourMode = false;
  EXPECT_TRUE(e->GetHittedData(false, 0).GetCanHitted());
}

TEST_F(HitPipelineTest, KnockBackDirectionNoneForBossesAndSuperArmour) {
  RecordingEntity* e = Make();
  // A yaw of 90 degrees points along x, and the ratio scales the length: (1, 0, 0) * 2. The checks
  // allow for the small error of the trigonometry.
  HittedData d(engine::Vector3(0, 90, 0));
  d.backtatio = 2;
  EXPECT_TRUE(e->SetHitted(d));
  EXPECT_NEAR(e->HittedDirection.x, 2.0f, 1e-4f);
  EXPECT_NEAR(e->HittedDirection.z, 0.0f, 1e-4f);
  EXPECT_TRUE(Recorded("Animator.Hitted"));
  e->m_Type = EntityType::Boss;
  // A boss still accepts the reaction but is not pushed: the direction is zero while the strength
  // stays readable in HittedX.
  EXPECT_TRUE(e->SetHitted(d));
  EXPECT_EQ(e->HittedDirection.x, 0.0f);
  EXPECT_NEAR(e->HittedX, 2.0f, 1e-4f);
  e->mSuperArmor = 1;
  // Super armour refuses the reaction as a whole, which the return value reports.
  EXPECT_FALSE(e->SetHitted(d));
}

// ---- HP change ---------------------------------------------------------------------

TEST_F(HitPipelineTest, ChangeHPOvershootKillAndDeathSentOnce) {
  RecordingEntity* e = Make();
  EntityData* d = e->m_EntityData.get();
  d->MaxHP = 1000;
  d->CurrentHP = 900;
  // A heal returns the full 500 although only 100 fit below the maximum. Damage, further down,
  // returns just what was really lost.
  EXPECT_EQ(d->ChangeHP(nullptr, 500), 500);
  EXPECT_EQ(d->CurrentHP, 1000);
  int deadBefore = 0, dead = 0;
  auto* probe = e->AddController<ProbeCtrl>();
  probe->onCommand = [&](ProbeCtrl&, EBattleAction a) {
    // The comparison adds 0 or 1, so each counter gives how often its command was sent.
    deadBefore += a == EBattleAction::EBattle_Action_Dead_Before;
    dead += a == EBattleAction::EBattle_Action_Dead;
  };
  d->CurrentHP = 120;
  std::vector<int64_t> changes;
  e->OnChangeHPAction.Add(engine::Callback<void(int64_t, int64_t, float, int64_t)>(
      this, "probe2", [&](int64_t, int64_t, float, int64_t c) { changes.push_back(c); }));
  // 300 damage on 120 HP is cut to -120, and the change event below carries that same cut value.
  EXPECT_EQ(d->ChangeHP(nullptr, -300), -120);
  EXPECT_EQ(d->CurrentHP, 0);
  EXPECT_EQ(deadBefore, 1);
  EXPECT_EQ(dead, 1);
  EXPECT_EQ(changes, (std::vector<int64_t>{-120}));
  // A pet's HP never changes, the events still run.
  RecordingEntity* pet = Make(3002);
  pet->m_Type = EntityType::Baby;
  // The returned change is 0 for a pet, in line with its HP staying at 120.
  EXPECT_EQ(pet->m_EntityData->ChangeHP(nullptr, -50), 0);
  EXPECT_EQ(pet->m_EntityData->CurrentHP, 120);
}

TEST_F(HitPipelineTest, HeroDeadRecoverChargeIsUsedEitherWay) {
  RecordingEntity* hero = Make(1001);
  ASSERT_TRUE(hero->IsSelf());
  EntityData* d = hero->m_EntityData.get();
  d->MaxHP = 1000;
  d->CurrentHP = 100;
  // The fixture's recover chance is 0: the charge goes, the hero dies.
  EXPECT_EQ(d->mDeadRecover, 1);
  // The overshoot is 350 - 100 = 250, a quarter of the maximum of 1000, which is small enough for
  // the recover charge to be tried.
  d->ChangeHP(nullptr, -350);
  EXPECT_EQ(d->mDeadRecover, 0);
  EXPECT_EQ(d->CurrentHP, 0);
  // A 40 % overshoot does not touch the charge.
  d->CurrentHP = 100;
  d->mDeadRecover = 1;
  // Here the overshoot is 500 - 100 = 400, or 40 % of the maximum.
  d->ChangeHP(nullptr, -500);
  EXPECT_EQ(d->mDeadRecover, 1);
  // A challenge that forbids healing: no HP, change 0 still reported.
  NoHealChallenge noHeal;
  d->CurrentHP = 100;
  EXPECT_EQ(d->ChangeHP(nullptr, 50), 0);
  EXPECT_EQ(d->CurrentHP, 100);
}

TEST_F(HitPipelineTest, HuntSkillReplacesTheHerosDeath) {
  RecordingEntity* hero = Make(1001);
  EntityData* d = hero->m_EntityData.get();
  // The run's hero is the hunter; its active skill, when it fires, spends
  // the active-skill energy.
  PlayerPrefsEncrypt::SetString("heroId", "111310");
  engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>()->Mode();
  ASSERT_EQ(ReleaseManager::CurHeroId(), 111310);
  // Energy to spend, so that its drop to 0 below is evidence that the skill fired.
  GameLogic::integral = 50;
  d->attribute->activeHuntSkillTimeValue.InitValueCount(1);
  d->MaxHP = 1000;
  d->CurrentHP = 100;
  // An overshoot of 4900 is far above the 40 % that already leaves the recover charge alone, so
  // this rescue comes from the hunt skill.
  d->ChangeHP(nullptr, -5000);
  ASSERT_TRUE(hero->IsSelf()) << static_cast<int>(hero->m_Type);
  // The HP left is checked as a range: from 1 to 49, below 5 % of the maximum.
  EXPECT_GE(d->CurrentHP, 1);
  EXPECT_LE(d->CurrentHP, 49);
  EXPECT_EQ(GameLogic::integral, 0);
  EXPECT_EQ(d->attribute->activeHuntSkillTimeValue.ValueLong(), 0);
  EXPECT_EQ(d->mDeadRecover, 1);
}

TEST_F(HitPipelineTest, RebornAmountsAndTheZeroReborn) {
  struct Case {
    int64_t reborns;
    float tag;
    int64_t expected;
  };
  // RebornHP 10, RebornHPPercent 25 %, MaxHP 400.
  for (const Case c : {Case{1, 0.5f, 210}, Case{2, 0.5f, 210}, Case{1, 0, 110}, Case{2, 0, 110}}) {
    SCOPED_TRACE(c.reborns * 10 + static_cast<int>(c.tag * 10));
    RecordingEntity* e = Make();
    EntityData* d = e->m_EntityData.get();
    d->attribute->RebornCount.InitValueCount(c.reborns);
    d->attribute->RebornHP.InitValueCount(10);
    d->attribute->RebornHPPercent.InitValuePercent(2500);
    // For the rows with 0 the tag is left out altogether and not added with a value of zero.
    if (c.tag > 0) d->AddOrUpdateTag("TalentRebornHP", 0, c.tag);
    int dead = 0;
    e->AddController<ProbeCtrl>()->onCommand = [&](ProbeCtrl&, EBattleAction a) {
      dead += a == EBattleAction::EBattle_Action_Dead;
    };
    d->ChangeHP(nullptr, -1000);
    EXPECT_EQ(d->CurrentHP, c.expected);
    // A reborn that restores HP must keep the death command from being sent at all.
    EXPECT_EQ(dead, 0);
    e->DeInit();
  }
  // A reborn of 0 HP: the entity stays at 0, no further reborn is rolled,
  // and death is sent once.
  RecordingEntity* e = Make();
  EntityData* d = e->m_EntityData.get();
  // No reborn HP is set, so the first of the three charges restores nothing.
  d->attribute->RebornCount.InitValueCount(3);
  int before = 0, dead = 0;
  e->AddController<ProbeCtrl>()->onCommand = [&](ProbeCtrl&, EBattleAction a) {
    before += a == EBattleAction::EBattle_Action_Dead_Before;
    dead += a == EBattleAction::EBattle_Action_Dead;
  };
  d->ChangeHP(nullptr, -1000);
  EXPECT_EQ(d->CurrentHP, 0);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(dead, 1);
  // One charge is spent, not all three: a reborn that leaves 0 HP does not start another.
  EXPECT_EQ(d->attribute->RebornCount.ValueLong(), 2);
}

TEST_F(HitPipelineTest, LostHPAttackSpeedBonus) {
  RecordingEntity* e = Make();
  EntityData* d = e->m_EntityData.get();
  d->attribute->HP2AttackSpeed.InitValuePercent(5000);
  d->ChangeHP(nullptr, -240);  // 160 of 400 left: 60 % lost
  // 60 % lost at a rate of 50 % gives 30 %, which is 3000 in ten-thousandths.
  EXPECT_EQ(d->mHP2AttackSpeed, 3000);
  d->ChangeHP(nullptr, 1000);
  // The heal brings the entity back to full, so the bonus is worked out again and falls to 0
  // instead of keeping its highest value.
  EXPECT_EQ(d->mHP2AttackSpeed, 0);
}

TEST_F(HitPipelineTest, EntityChangeHPHooksBossBarAndKillOrder) {
  RecordingEntity* e = Make();
  RecordingEntity* source = Make(3002);
  e->m_Type = EntityType::Boss;
  // The run's boss bar follows each change of the boss's HP.
  BattleModuleData& run = GameLogic::BattleData();
  // The battle data is shared by the whole run, so the bar is cleared before use and again at the
  // end.
  run.BossHPClear();
  // The bar holds 100 although the boss has 30 HP. It keeps its own total and is moved by the
  // amount of each change: 100 - 10 = 90.
  run.AddBossMaxHP(100);
  e->m_EntityData->CurrentHP = 30;
  e->ChangeHP(source, -10);
  // changeHp holds the size of the loss without a sign, while hp keeps the signed change.
  EXPECT_EQ(e->changeHp, 10);
  EXPECT_EQ(e->hp, -10);
  EXPECT_EQ(e->hit_Entity, source);
  EXPECT_EQ(run.BossCurrentHP, 90);
  // A heal leaves the hit fields alone.
  e->HittedLastTime = -5;
  e->ChangeHP(nullptr, 5);
  EXPECT_EQ(e->hp, -10);
  EXPECT_EQ(e->HittedLastTime, -5.0f);
  EXPECT_EQ(run.BossCurrentHP, 95);
  // The killing hit: the death road before OnChangeHP and the source's hook.
  Record().clear();
  source->OnHitAction.Add(engine::Callback<void(EntityBase*, engine::Vector3)>(
      this, "probe-order", [](EntityBase*, engine::Vector3) { Record().push_back("source.OnHitAction"); }));
  e->ChangeHP(source, -100);
  // The boss had 30 - 10 + 5 = 25 HP, so the loss is 25 and not 100, and the bar goes from 95 to
  // 70.
  EXPECT_EQ(e->changeHp, 25);
  EXPECT_EQ(run.BossCurrentHP, 70);
  // Checked first, because an absent entry has a negative index and would let the order check
  // below pass.
  ASSERT_GE(IndexOf("Animator.Dead"), 0);
  EXPECT_LT(IndexOf("Animator.Dead"), IndexOf("source.OnHitAction"));
  // At 0 HP the ordinary change does nothing.
  e->ChangeHP(source, -5);
  EXPECT_EQ(run.BossCurrentHP, 70);
  run.BossHPClear();
}

// ---- Hit pipeline ----------------------------------------------------------------

TEST_F(HitPipelineTest, PetsDeadTargetsAndGoneSendersTakeNothing) {
  RecordingEntity* pet = Make();
  pet->m_Type = EntityType::Baby;
  Hit(pet, Of(HitSourceType::eSkill, nullptr, -50));
  EXPECT_EQ(pet->m_EntityData->CurrentHP, 400);
  RecordingEntity* deadOne = Make();
  // HP is set directly, so the entity is at 0 without having gone through the death road.
  deadOne->m_EntityData->CurrentHP = 0;
  Hit(deadOne, Of(HitSourceType::eSkill, nullptr, -50));
  // An ordinary heal cannot bring back an entity at 0 HP; that is left to the reborn path inside
  // ChangeHP.
  Hit(deadOne, Of(HitSourceType::eRecover, nullptr, 50));
  EXPECT_EQ(deadOne->m_EntityData->CurrentHP, 0);
  // The sender is destroyed before its bullet hit arrives.
  RecordingEntity* target = Make();
  RecordingEntity* sender = Make(3002);
  HitStruct h = Bullet(sender, -50);
  engine::Destroy(Ref<engine::GameObject>(sender->gameObject()));
  // Destruction is completed by the next step, after which the sender's reference in the record is
  // empty.
  Steps(1);
  Hit(target, h);
  EXPECT_EQ(target->m_EntityData->CurrentHP, 400);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(HitPipelineTest, CountShieldSwallowsDamageNotHealing) {
  RecordingEntity* e = Make();
  e->m_EntityData->ResetShieldCount();
  // Below the maximum, so that the heal further down has room to show.
  e->m_EntityData->CurrentHP = 300;
  Hit(e, Bullet(Make(3002), -50));
  EXPECT_EQ(e->m_EntityData->CurrentHP, 300);
  EXPECT_TRUE(Shown().empty());
  Hit(e, Of(HitSourceType::eRecover, nullptr, 40));
  EXPECT_EQ(e->m_EntityData->CurrentHP, 340);
  EXPECT_EQ(Shown(), (std::vector<int64_t>{40}));
  // The second bullet lands, 340 - 50 = 290, so the reset gave a shield for a single hit.
  Hit(e, Bullet(Make(3002), -50));
  EXPECT_EQ(e->m_EntityData->CurrentHP, 290);
}

TEST_F(HitPipelineTest, ValueShieldAbsorbsBeforeHitHooksAndHP) {
  RecordingEntity* e = Make();
  e->m_EntityData->Shield_CurrentHitValue = 30;
  int64_t seen = 0;
  e->OnHitted.Add(
      engine::Callback<void(EntityBase*, int64_t)>(this, "probe3", [&](EntityBase*, int64_t v) { seen = v; }));
  // The shield takes 30 of the 50 and is used up. The hook, the HP, the floating number and the
  // hit fields then all see the remaining 20.
  Hit(e, Bullet(Make(3002), -50));
  EXPECT_EQ(seen, -20);
  EXPECT_EQ(e->m_EntityData->CurrentHP, 380);
  EXPECT_EQ(Shown(), (std::vector<int64_t>{-20}));
  EXPECT_EQ(e->m_EntityData->Shield_CurrentHitValue, 0);
  EXPECT_EQ(e->changeHp, 20);
  EXPECT_EQ(e->hp, -20);
}

TEST_F(HitPipelineTest, ReboundSendsBackCountAndShareNotAgainstBosses) {
  for (const bool boss : {false, true}) {
    SCOPED_TRACE(boss);
    RecordingEntity* target = Make();
    RecordingEntity* source = Make(3002);
    // Enough HP to survive the rebound, and a round base for the share: 5 % of 2000 is 100.
    source->m_EntityData->MaxHP = 2000;
    source->m_EntityData->CurrentHP = 2000;
    if (boss) source->m_Type = EntityType::Boss;
    target->m_EntityData->attribute->ReboundHit.InitValueCount(10);
    target->m_EntityData->attribute->ReboundTargetPercent.InitValuePercent(500);
    // The source rebounds too, but a rebound is never rebounded again.
    source->m_EntityData->attribute->ReboundHit.InitValueCount(10);
    ProbeCtrl* back = source->AddController<ProbeCtrl>();
    ProbeCtrl* front = target->AddController<ProbeCtrl>();
    // The source gets back the count plus the share, 10 + 100 = 110. A boss gets the count alone,
    // so 10.
    Hit(target, Of(HitSourceType::eBody, source, -50));
    ASSERT_EQ(back->hits.size(), 1u);
    EXPECT_EQ(back->hits[0].type, HitType::Rebound);
    EXPECT_EQ(back->hits[0].source.Get(), target);
    EXPECT_EQ(back->hits[0].before_hit, boss ? -10 : -110);
    // The rebound is applied unchanged and sends nothing back.
    Hit(source, back->hits[0]);
    EXPECT_EQ(source->m_EntityData->CurrentHP, boss ? 1990 : 1890);
    for (const HitStruct& h : front->hits) EXPECT_NE(h.type, HitType::Rebound);
  }
}

TEST_F(HitPipelineTest, ForbiddenHealsAndZeroHitsShowNothing) {
  // Forbids healing for as long as the object lives, which is the rest of this test.
  NoHealChallenge noHeal;
  RecordingEntity* hero = Make(1001);
  hero->m_EntityData->MaxHP = 1000;
  hero->m_EntityData->CurrentHP = 500;
  Hit(hero, Of(HitSourceType::eRecover, nullptr, 100));
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 500);
  // A zero value that is not a miss changes nothing and shows nothing.
  RecordingEntity* e = Make();
  HitStruct zero = Of(HitSourceType::eRecover, nullptr, 0);
  Hit(e, zero);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(e->m_EntityData->CurrentHP, 400);
  // A dodged bullet shows its miss and changes nothing.
  e->m_EntityData->attribute->MissRate.InitValuePercent(10000);
  EntityBase* shooter = Make(3002);
  // A dodge rate of 100 % still leaves a 5 % chance to hit, so the draw must be fixed. Seeding
  // comes after the shooter is made, right before the roll.
  SeedNextDraw([](float r) { return r >= 0.05f; });
  Hit(e, Bullet(shooter, -50));
  // A miss is shown as a number with the value 0, unlike the zero heal above, which shows none.
  EXPECT_EQ(Shown(), (std::vector<int64_t>{0}));
  EXPECT_EQ(e->m_EntityData->CurrentHP, 400);
}

TEST_F(HitPipelineTest, HeroAtTenHPIgnoresAHitWithItsRecoverCharge) {
  RecordingEntity* hero = Make(1001);
  hero->m_EntityData->CurrentHP = 8;
  // 50 damage on 8 HP would kill. The hit is dropped as a whole, with no number shown, but the
  // recover charge is spent for it.
  Hit(hero, Of(HitSourceType::eBody, Make(3002), -50));
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 8);
  EXPECT_EQ(hero->m_EntityData->mDeadRecover, 0);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(HitPipelineTest, KillingHitOnABossShowsHeadShotAndRewritingChains) {
  RecordingEntity* boss = Make(5018);
  boss->m_Type = EntityType::Boss;
  boss->m_EntityData->CurrentHP = 30;
  // The hit effects come from the run's map-effect pool.
  engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
  // The target's chain runs first, then the source's, each on the result.
  RecordingEntity* source = Make(3002);
  std::vector<std::string> order;
  // Each link receives the record that the previous one returned, so the order changes the result:
  // -10 * 2 - 1 = -21 leaves 30 - 21 = 9. With the source first it would be -22 and leave 8.
  boss->m_EntityAction->OnHittedWithData.Add(engine::Callback<HitStruct(HitStruct)>(this, "probe4", [&](HitStruct h) {
    order.push_back("target");
    h.real_hit *= 2;
    return h;
  }));
  source->m_EntityAction->OnMakeHitWithData.Add(
      engine::Callback<HitStruct(HitStruct, EntityBase*)>(this, "probe5", [&](HitStruct h, EntityBase*) {
        order.push_back("source");
        h.real_hit -= 1;
        return h;
      }));
  Hit(boss, Of(HitSourceType::eBody, source, -10));
  // Checked before the second hit, which would add two more entries.
  EXPECT_EQ(order, (std::vector<std::string>{"target", "source"}));
  EXPECT_EQ(boss->m_EntityData->CurrentHP, 9);
  // The same -21 now exceeds the 9 HP left, so this hit is the kill.
  Hit(boss, Of(HitSourceType::eBody, source, -10));
  // The plain hit effect, and the head-hit effect of the kill.
  EXPECT_EQ(roomfall::test::LiveObjectsNamed("Effect/Hit/Plain"), 1);
  EXPECT_EQ(roomfall::test::LiveObjectsNamed("Effect/WeaponHit/Hitted_HitHead"), 1);
  EXPECT_EQ(boss->m_EntityData->CurrentHP, 0);
}

TEST_F(HitPipelineTest, LaserSweepComputesOnceAndReplaysForTheOthers) {
  RecordingEntity* source = Make(3002);
  std::vector<RecordingEntity*> targets;
  for (int i = 0; i < 5; ++i) targets.push_back(Make());
  // The fourth is invincible and holds a value shield, the fifth a count
  // shield.
  targets[3]->m_EntityData->Modify_Invincible(true);
  targets[3]->m_EntityData->Shield_CurrentHitValue = 30;
  targets[4]->m_EntityData->ResetShieldCount();
  weapon.SpecialAttribute = 16;
  bullet.isHitCache = true;
  // A certain crit makes the cached result -50 * 2 = -100, so a target that received the raw value
  // would stand out.
  bullet.mBulletTransmit.CritRate = 1;
  // One computation (miss, block and crit draws; the crit is certain),
  // replayed for the others; each of the four floating numbers draws its
  // offset (two draws).
  EXPECT_EQ(DrawsTakenBy(3,
                         [&] {
                           for (RecordingEntity* t : targets) Hit(t, Bullet(source, -50));
                         }),
            3 + 4 * 2);
  // Replay is turned off and the list emptied, so this sweep's result cannot answer a later hit of
  // the same bullet.
  bullet.isHitCache = false;
  bullet.hitCacheList.clear();
  // The fourth target is among them: the replayed damage passes its invincibility and leaves the
  // 30 points of its value shield unused.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(targets[i]->m_EntityData->CurrentHP, 300) << i;
  EXPECT_EQ(targets[3]->m_EntityData->Shield_CurrentHitValue, 30);
  // The count shield does work against a replayed hit: no damage and no number.
  EXPECT_EQ(targets[4]->m_EntityData->CurrentHP, 400);
  EXPECT_EQ(Shown(), (std::vector<int64_t>{-100, -100, -100, -100}));
  EXPECT_TRUE(bullet.throughByCrit);
}

TEST_F(HitPipelineTest, DamageTrackerNames) {
  DamageTrackerMgr& tracker = DamageTrackerMgr::Instance();
  // The tracker is a single shared object, so tracking is started here and cleared at the end for
  // the sake of other tests.
  tracker.InitTrack(1);
  RecordingEntity* target = Make();
  RecordingEntity* source = Make(3002);
  Hit(target, Bullet(source, -5));
  HitStruct buff = Of(HitSourceType::eBuff, source, -5);
  buff.buffid = 2132;
  Hit(target, buff);
  // The name serves one hit only: the next skill hit is booked as "Meteor", and the one after it
  // falls back to "Skill-".
  tracker.SetDamageName("Meteor");
  Hit(target, Of(HitSourceType::eSkill, source, -5));
  Hit(target, Of(HitSourceType::eSkill, source, -5));
  Hit(target, Of(HitSourceType::eTrap, nullptr, -5));
  // Damage from a pet is booked in the second dictionary, where its body hit has no name of its
  // own.
  source->m_Type = EntityType::Baby;
  Hit(target, Of(HitSourceType::eBody, source, -5));
  ASSERT_TRUE(tracker.Current().has_value());
  std::vector<std::string> names;
  for (const auto& [name, total] : tracker.Current()->damageDict) names.push_back(name);
  for (const auto& [name, total] : tracker.Current()->planeDamageDict) names.push_back("pet " + name);
  // The entries stand in the order of their first hit. Sorted by name, "Buff-2132" would come
  // before "Bullet-1001".
  EXPECT_EQ(names,
            (std::vector<std::string>{"Bullet-1001", "Buff-2132", "Meteor", "Skill-", "UnKnown-", "pet UnKnown-"}));
  EXPECT_TRUE(tracker.GetDamageName().empty());
  tracker.Clear();
}

// ---- Death road --------------------------------------------------------------------

class TimedAnimator : public RecordingAnimator {
 public:
  // Only the death state has a length, so the wait measured below can come from no other
  // animation.
  float GetAnimationTime(std::string_view state) const override { return state == "Dead" ? 1.0f : 0.0f; }
};

TEST_F(HitPipelineTest, DeathRoadTearsTheBodyDownAfterMostOfTheDeathAnimation) {
  // Must be set before Make, because the entity gets its animator while it is being created.
  RecordingEntity::makeAnimator = [] { return std::make_unique<TimedAnimator>(); };
  RecordingEntity* e = Make();
  // Watches the entity without relying on the raw pointer, which must not be used once the body is
  // gone.
  Ref<EntityBase> alive(e);
  Record().clear();
  const float t0 = Zek::Util::Updater::AliveTime();
  Hit(e, Of(HitSourceType::eSkill, nullptr, -1000));
  EXPECT_EQ(e->m_EntityData->CurrentHP, 0);
  EXPECT_TRUE(Recorded("Animator.Dead"));
  // The logic is torn down within the hit itself, while the animator has to stay until the
  // animation has mostly played.
  EXPECT_TRUE(Recorded("OnDeInitLogic"));
  EXPECT_FALSE(Recorded("Animator.DeInit"));
  // Turned off by the logic tear-down and again by the death: a reused
  // object starts its next life with the counter one lower.
  EXPECT_EQ(e->collidercount, -1);
  ASSERT_NE(e->mDeadSeq, nullptr);
  // 0.8 s of the 1 s death animation on the battle clock, then the body goes.
  int frames = 0;
  // The limit of 200 steps turns a body that never goes into a failed check instead of a hanging
  // test.
  for (; frames < 200 && !Recorded("Animator.DeInit"); ++frames) Steps(1);
  EXPECT_TRUE(Recorded("Animator.DeInit"));
  // Slightly under 0.8 to allow for float error. The upper bound of 0.9 leaves room for the steps
  // in which time advances.
  EXPECT_GE(Zek::Util::Updater::AliveTime() - t0, 0.79f);
  EXPECT_LE(Zek::Util::Updater::AliveTime() - t0, 0.9f);
  // One more step lets the destruction finish, after which the reference is empty.
  Steps(1);
  EXPECT_EQ(alive, nullptr);
}

}  // namespace
}  // namespace entitytest
