// The weapon kinds built on the base: the wind-up dash and the jump, the
// tweened dash stopped by a stone, the bow's muzzle-flash throttle, the red
// aim lines bending at walls, their fan, the red decals, and the damage
// factor of a skill weapon.
#include <cmath>

#include "WeaponsFixture.h"
#include "entities/EntityAction.h"
#include "entity_view/AnimatorBase.h"
#include "framework/pools/AutoTimers.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletLineCtrl.h"
#include "weapons/BulletRedLineCtrl.h"
#include "weapons/RedLineCtrl.h"
#include "weapons/SkillBullets.h"
#include "weapons/SkillWeapons.h"
#include "weapons/WeaponActor.h"
#include "weapons/WeaponJump.h"
#include "weapons/WeaponSprintBase.h"
#include "weapons/WepaonSprint.h"

namespace weaponstest {
namespace {

using GameFunctional::FunctionalWeapons::WeaponJump;

// Arms entities with a weapon class the test picks itself, so a number passed here does not select
// the class: 7001 goes to both WeaponJump and WepaonSprint below. Tests that want the class found
// by number call ChangeWeapon instead.
class WeaponKindsTest : public WeaponsTest {
 protected:
  // The entity takes ownership before Init runs, so the weapon is already the owner's m_Weapon
  // while it initialises. The returned pointer is borrowed: do not delete it.
  template <class W>
  W* Arm(EntityBase* e, int32_t id) {
    auto w = std::make_unique<W>();
    W* raw = w.get();
    e->m_Weapon = std::move(w);
    raw->Init(*e, id);
    return raw;
  }
};

TEST_F(WeaponKindsTest, TheWindUpDashMovesTwoMetresInATenthAfterItsDelay) {
  EntityBase* e = Monster({0, 0, 0});
  auto* w = Arm<WeaponSprintBase>(e, 7003);
  ASSERT_TRUE(w->OnAttackStartStartAction);
  w->OnAttackStartStartAction();
  Steps(23);  // 0.383 s: still waiting
  EXPECT_NEAR(e->position().z, 0, 1e-4f);
  Steps(6);  // 0.483 s: under way
  EXPECT_GT(e->position().z, 0.5f);
  EXPECT_LT(e->position().z, 2.0f);
  // This makes 35 steps, 0.583 s in all. A dash of a tenth of a second that is about half done at
  // 0.45 s is over by then, so the full 2 can be checked closely.
  Steps(6);
  EXPECT_NEAR(e->position().z, 2, 1e-3f);
  EXPECT_NEAR(e->position().x, 0, 1e-3f);
  EXPECT_TRUE(w->isDelayEnd);
  EXPECT_NE(w->mBulletModel.Get(), nullptr);

  // A wind-up that fires after 0.45 s leaves the dash half done.
  EntityBase* f = Monster({5, 0, 0});
  auto* v = Arm<WeaponSprintBase>(f, 7003);
  v->OnAttackStartStartAction();
  // The wait reads the game clock instead of counting steps. The slack of 1e-4 keeps float error
  // in the summed frame times from adding one more frame when the clock stands just short of 0.45
  // s.
  const float start = Zek::Util::Updater::AliveTime();
  while (Zek::Util::Updater::AliveTime() - start < 0.45f - 1e-4f) Steps(1);
  v->OnAttackStartEndAction();
  // Taken after the end action, so the 20 further steps (a third of a second) would show up as
  // extra distance if the dash were still running.
  const float moved = f->position().z;
  Steps(20);
  EXPECT_FLOAT_EQ(f->position().z, moved);
  EXPECT_GT(moved, 0.5f);
  EXPECT_LT(moved, 1.5f);
}

TEST_F(WeaponKindsTest, AJumpOfHeightTwoLastsAboutOnePointTwoSixSecondsAndLandsOnTheTarget) {
  EntityBase* e = Monster({0, 0, 0});
  auto* w = Arm<WeaponJump>(e, 7001);
  int finished = 0;
  w->JumpAttack(nullptr, {0, 0, 6}, 2, true, false, 10, [&finished] { ++finished; });
  // 2 * sqrt(0.4) is 1.2649, the time to rise 2 and fall back under a gravity of 10: sqrt(2 * 2 /
  // 10) each way.
  EXPECT_NEAR(w->duration, 2 * std::sqrt(0.4f), 1e-5f);
  EXPECT_NEAR(w->duration, 1.26f, 0.01f);
  float top = 0;
  int frames = 0;
  // The limit of 200 frames ends the loop if isFall never clears. The length check then fails, as
  // 200 / 60 is 3.33 s.
  while (w->isFall && frames < 200) {
    Steps(1);
    top = std::max(top, e->position().y);
    ++frames;
  }
  // The tolerance is two and a half frames around 75.6, so 74 to 78 frames pass.
  EXPECT_NEAR(frames / 60.0f, 1.26f, 2.5f / 60);
  EXPECT_NEAR(top, 2, 0.1f);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(e->position().z, 6, 1e-5f);
  EXPECT_NEAR(e->position().y, 0, 1e-5f);
  // The landing has already reported, and removing the weapon afterwards must not report a second
  // time.
  e->UnInstallWeapon();
  EXPECT_EQ(finished, 1);
}

TEST_F(WeaponKindsTest, ATweenedDashStopsAtAStoneUnlessItFlies) {
  const int stone = LayerManager::Stone();
  ASSERT_GE(stone, 0);
  // The stone is 1 deep around z 4.5, so its near face is at z 4, where the walking dash is
  // expected to stop. Both passes of the loop run against this same stone.
  Wall({0, 0.5f, 4.5f}, {4, 2, 1}, stone);
  for (bool fly : {false, true}) {
    SCOPED_TRACE(fly ? "flying" : "walking");
    EntityBase* e = Monster({0, 0, 0});
    auto* w = Arm<WepaonSprint>(e, 7001);
    int done = 0;
    w->SprintAttackToPoint(nullptr, fly, {0, 0, 10}, 20, false, [&done] { ++done; });
    Steps(50);
    EXPECT_NEAR(e->position().z, fly ? 10.0f : 4.0f, 1e-3f);
    // A dash cut short by the stone still counts as finished: the callback runs once in both
    // passes. Only removal of the weapon, tested below, leaves it uncalled.
    EXPECT_EQ(done, 1);
    e->SetPosition({0, 0, 0});
    e->UnInstallWeapon();
  }
  // Removal in mid-dash leaves the owner where it is, unfinished.
  EntityBase* e = Monster({-10, 0, 0});
  auto* w = Arm<WepaonSprint>(e, 7001);
  int done = 0;
  // This dash starts at x -10, well clear of the stone, which spans x -2 to 2, so only the removal
  // can keep it from reaching z 10.
  w->SprintAttackWithDistance(nullptr, true, {-10, 0, 10}, 6, 6, false, [&done] { ++done; });
  Steps(30);
  e->UnInstallWeapon();
  const float z = e->position().z;
  Steps(60);
  EXPECT_FLOAT_EQ(e->position().z, z);
  EXPECT_LT(z, 6);
  EXPECT_EQ(done, 0);
  // A first argument of 2 is refused with an exception, here on a weapon that was never
  // initialised and has no owner.
  EXPECT_THROW(WepaonSprint().SprintAttack(2, {}, nullptr, false, 0, 1, false, nullptr), std::out_of_range);
}

TEST_F(WeaponKindsTest, TheMuzzleFlashShowsAtMostOnceInTwoFrames) {
  engine::GameObject* o = engine::GameObject::Create("bow").Get();
  auto* actor = o->AddComponent<WeaponActor>();
  Steps(1);
  int shown = 0;
  // Asking has a side effect: the call that returns true also records the showing, so the other
  // four calls in this frame return false. Call it only when the effect will really be played.
  for (int i = 0; i < 5; ++i) shown += actor->IsLegalPlayCreateFx("game/hero/flare") ? 1 : 0;
  EXPECT_EQ(shown, 1);                                         // five bullets in one frame
  EXPECT_TRUE(actor->IsLegalPlayCreateFx("game/hero/other"));  // per path
  Steps(1);
  // This refusal must not restart the wait. If it did, the call one frame later would still be
  // refused, although two frames have passed since the flash was shown.
  EXPECT_FALSE(actor->IsLegalPlayCreateFx("game/hero/flare"));  // the next frame
  Steps(1);
  EXPECT_TRUE(actor->IsLegalPlayCreateFx("game/hero/flare"));  // two frames later
}

TEST_F(WeaponKindsTest, AimLinesBendAtWallsAndFanOut) {
  const int wall = LayerManager::MapOutWall();
  ASSERT_GE(wall, 0);
  // The wall is 1 deep around z 10.5, so the lines meet its face at z 10. The hero stands in front
  // of it at z 8 and gives the direction, not the end of the line.
  Wall({0, 0.5f, 10.5f}, {30, 3, 1}, wall);
  EntityBase* shooter = Monster({0, 0, 0});
  EntityBase* hero = Hero({0, 0, 8});
  shooter->m_HatredTargetP = hero;
  RedLineCtrl line;
  line.Init(shooter, false, 1, 0);
  // The third argument counts the bends, and there is one segment more than that: 1 gives two
  // segments here, 0 gives one below.
  ASSERT_EQ(line.lineCtrlList.size(), 2u);
  EXPECT_FALSE(line.lineCtrlList[0]->ShowsLast());
  EXPECT_TRUE(line.lineCtrlList[1]->ShowsLast());
  const float first = line.lineCtrlList[0]->ShownSize().x;
  EXPECT_NEAR(line.RedLineList[0]->transform()->position().z + first, 10, 0.05f);
  // The second segment starts at the wall and runs back along the rebound.
  EXPECT_NEAR(line.RedLineList[1]->transform()->position().z, 10, 0.05f);
  // The line meets the wall head on, so it returns at yaw 180. The remainder folds the difference
  // into -180 to 180, so a yaw read as -180 passes as well.
  EXPECT_NEAR(std::remainder(line.RedLineList[1]->transform()->eulerAngles().y - 180, 360.0f), 0, 0.5f);
  line.DeInit();
  EXPECT_TRUE(line.RedLineList.empty());

  // One segment only: the last-segment sprite.
  RedLineCtrl single;
  single.Init(shooter, false, 0, 0);
  ASSERT_EQ(single.lineCtrlList.size(), 1u);
  EXPECT_TRUE(single.lineCtrlList[0]->ShowsLast());
  single.DeInit();

  RedLinesCtrl fan;
  fan.Init(shooter, true, 0, 3, 20);
  ASSERT_EQ(fan.list.size(), 3u);
  EXPECT_FLOAT_EQ(fan.list[0].offsetangle, 20);
  EXPECT_FLOAT_EQ(fan.list[1].offsetangle, 0);
  EXPECT_FLOAT_EQ(fan.list[2].offsetangle, -20);
  fan.DeInit();
  EXPECT_TRUE(fan.list.empty());
}

// A line started before its shooter has a target has no direction to
// measure along: it casts no ray (which would warn) and measures once the
// target is there.
TEST_F(WeaponKindsTest, AnAimLineWithoutATargetWaitsForOne) {
  std::vector<std::string> warnings;
  const auto id = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogKind kind) {
    // Finding the text at position 0 is a starts-with test, so warnings from elsewhere do not
    // count.
    if (kind == engine::LogKind::Warning && text.rfind("Physics:", 0) == 0) warnings.push_back(text);
  });
  EntityBase* shooter = Monster({0, 0, 0});
  shooter->m_HatredTargetP = engine::Ref<EntityBase>();
  RedLineCtrl line;
  line.Init(shooter, false, 0, 0);
  ASSERT_EQ(line.lineCtrlList.size(), 1u);
  line.Update();
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  shooter->m_HatredTargetP = Hero({0, 0, 8});
  line.Update();
  EXPECT_NEAR(line.RedLineList[0]->transform()->eulerAngles().y, 0, 0.5f);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  line.DeInit();
  engine::Log::RemoveListener(id);
}

TEST_F(WeaponKindsTest, AFanStartedAgainPutsAwayItsEarlierLines) {
  EntityBase* shooter = Monster({0, 0, 0});
  shooter->m_HatredTargetP = Hero({0, 0, 8});
  RedLinesCtrl fan;
  fan.Init(shooter, true, 0, 3, 20);
  // The pieces are noted before the second Init, which rebuilds fan.list. They are held as Refs so
  // that a piece that no longer exists can be told by a null Get() below.
  std::vector<engine::Ref<engine::GameObject>> first;
  for (RedLineCtrl& line : fan.list) first.insert(first.end(), line.RedLineList.begin(), line.RedLineList.end());
  ASSERT_EQ(first.size(), 3u);
  fan.Init(shooter, true, 0, 1, 0);
  ASSERT_EQ(fan.list.size(), 1u);
  // One of the returned pieces is taken again for the new line; the others
  // lie hidden in the pool instead of staying shown where they were.
  int shown = 0;
  for (const auto& o : first) shown += o.Get() != nullptr && o->activeInHierarchy() ? 1 : 0;
  EXPECT_LE(shown, 1);
  fan.DeInit();
}

TEST_F(WeaponKindsTest, RedDecalsTakeTheirPlaceSizeAndTime) {
  // The decals come from the run's map-effect pool; their templates despawn
  // after 0.8 s unless told otherwise.
  EntityBase* e = Monster({0, 0, 0});
  engine::GameObject* kept = BulletHelper::CreateTipRedCircle(e, {1, 0, 2}, 3, 0.8f);
  ASSERT_NE(kept, nullptr);
  EXPECT_NEAR(kept->transform()->position().x, 1, 1e-5f);
  EXPECT_NEAR(kept->transform()->localScale().x, 3, 1e-5f);
  EXPECT_FLOAT_EQ(kept->GetComponent<AutoDespawn>()->DespawnTime, 0.8f);
  engine::GameObject* changed = BulletHelper::CreateTipRedCircle(e, {}, 1, 1.5f);
  ASSERT_NE(changed, nullptr);
  // The template's own time is 0.8, so only a different value such as 1.5 shows that the argument
  // reaches the decal.
  EXPECT_FLOAT_EQ(changed->GetComponent<AutoDespawn>()->DespawnTime, 1.5f);
  engine::GameObject* line = BulletHelper::CreateTipRedLine(e, {}, 7, 90, 1);
  ASSERT_NE(line, nullptr);
  // Only the length of 7 comes from the call, as the z scale; the width of 3 is not an argument.
  // The 90 becomes the yaw.
  EXPECT_EQ(line->transform()->localScale(), (engine::Vector3{3, 1, 7}));
  EXPECT_NEAR(line->transform()->localEulerAngles().y, 90, 1e-3f);
  // No effect row: no decal.
  EXPECT_EQ(BulletHelper::CreateTipRedQuad(e, {}, 1, 1, 0, 1), nullptr);
}

TEST_F(WeaponKindsTest, TheSpinningBladeWeaponRaisesTheDamageFactorWhileInstalled) {
  EntityBase* e = Monster({0, 0, 0});
  const int64_t before = e->m_EntityData->attribute->AttackModify.ValueLong();
  e->ChangeWeapon(8003);
  // Multiplying before dividing keeps the integer arithmetic right: 10000 gives 14500, while 145 /
  // 100 taken first would be 1.
  EXPECT_EQ(e->m_EntityData->attribute->AttackModify.ValueLong(), before * 145 / 100);
  ASSERT_TRUE(e->m_Weapon->OnAttackEndStartAction);
  // The action is run by hand before the removal, to check that the two together still bring the
  // factor back to its start, neither leaving a rest nor taking the raise off twice.
  e->m_Weapon->OnAttackEndStartAction();
  e->UnInstallWeapon();
  EXPECT_NEAR(static_cast<double>(e->m_EntityData->attribute->AttackModify.ValueLong()), static_cast<double>(before),
              1.0);
}

}  // namespace
}  // namespace weaponstest

namespace weaponstest {
namespace {

TEST_F(WeaponKindsTest, TheReturningBladeHitsAgainOnItsWayBackWithTheReturnBonus) {
  for (int bonus = 0; bonus < 2; ++bonus) {
    SCOPED_TRACE(bonus);
    // The second round stands 20 further along x, so its bullet does not meet the wall left from
    // the first, which spans x -2 to 2.
    const float x = 20.0f * static_cast<float>(bonus);
    EntityBase* hero = Hero({x, 0, 0});
    hero->m_EntityData->attribute->WeaponRoundBackAttackPercent.InitValuePercent(5000 * bonus);
    EntityBase* enemy = Monster({x, 0, 4});
    Wall({x, 0, 8}, {4, 1, 0.5f}, LayerManager::MapOutWall());
    BulletBase* b = BulletPools::PlayerBullet().CreateBulletInternal(hero, 8001, {x, 0, 0}, 0, false, false);
    ASSERT_NE(b, nullptr) << (errors.empty() ? std::string() : errors.back());
    ASSERT_NE(dynamic_cast<Bullet8001*>(b), nullptr);
    // The shot's own attack (the shooter's with its row's), half again on
    // the way back with the bonus.
    const int64_t a = b->mBulletTransmit.GetAttack();
    ASSERT_GT(a, 0);
    Steps(240);
    // 5000 stands for half again. With an attack of 101 the hits are -101 and -151, since a / 2
    // rounds down. Comparing the whole list also checks the order and that no third hit lands.
    const std::vector<int64_t> want = {-a, bonus != 0 ? -(a + a / 2) : -a};
    EXPECT_EQ(Values(enemy), want);
    EXPECT_FALSE(b->bInit);  // ended near its shooter
  }
}

}  // namespace
}  // namespace weaponstest

namespace weaponstest {
namespace {

TEST_F(WeaponKindsTest, ALinkLineEndsOnceItsBulletsAreMoreThanAThousandApart) {
  EntityBase* shooter = Monster({0, 0, -5});
  // The limit itself still holds the link: exactly 1000 stays, 1000.01 ends it.
  for (float apart : {1000.0f, 1000.01f}) {
    SCOPED_TRACE(apart);
    BulletBase* a = BulletPools::Bullet().CreateBulletInternal(shooter, 9904, {0, 0, 0}, 0, false, false);
    BulletBase* b = BulletPools::Bullet().CreateBulletInternal(shooter, 9904, {apart, 0, 0}, 0, false, false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    engine::GameObject* o = engine::GameObject::Create("BulletLine").Get();
    auto* line = o->AddComponent<BulletLineCtrl>();
    int ended = 0;
    line->mOverDistanceEvent = [&ended] { ++ended; };
    line->Init(a, b);
    Steps(2);
    EXPECT_EQ(line->bStart, apart <= 1000.0f);
    EXPECT_EQ(ended, apart <= 1000.0f ? 0 : 1);
    // Cache reports through the same event, but only if the line has not ended yet. At 1000 this
    // call brings the count from 0 to 1; at 1000.01 the distance has already reported and the
    // count stays at 1.
    line->Cache();
    line->Cache();  // only once
    EXPECT_EQ(ended, 1);
    a->BulletCache();
    b->BulletCache();
  }
}

}  // namespace
}  // namespace weaponstest

namespace weaponstest {
namespace {

TEST_F(WeaponKindsTest, TheReturningBladeWeaponTakesItsSkillAwayAgain) {
  EntityBase* e = Monster({0, 0, 0});
  const int64_t before = e->m_EntityData->attribute->AttackModify.ValueLong();
  // The second round asks for the weapon already held. The list must still have one entry, so the
  // first install's skill has to go before the new one is added.
  for (int i = 0; i < 2; ++i) {
    e->ChangeWeapon(8001);
    EXPECT_EQ(e->skillsAttributeList.size(), 1u) << i;
    EXPECT_LT(e->m_EntityData->attribute->AttackModify.ValueLong(), before);
  }
  e->UnInstallWeapon();
  EXPECT_TRUE(e->skillsAttributeList.empty());
  EXPECT_NEAR(static_cast<double>(e->m_EntityData->attribute->AttackModify.ValueLong()), static_cast<double>(before),
              1.0);
}

}  // namespace
}  // namespace weaponstest

namespace weaponstest {
namespace {

TEST_F(WeaponKindsTest, AJumpWeaponRemovedUnusedLeavesItsOwnerInPlaceAndBlockedAgain) {
  // The owner stands away from the origin on purpose: a removal that moved it to a landing point
  // never set, such as zero, would show.
  EntityBase* e = Monster({2, 0, 3});
  EntityData& d = *e->m_EntityData;
  const bool stone = d.IsFlyStone();
  Arm<WeaponJump>(e, 7001);
  // Being armed is enough to set the flag, without any jump, so the removal has to put back the
  // value noted above.
  EXPECT_TRUE(d.IsFlyStone());
  e->UnInstallWeapon();
  EXPECT_EQ(d.IsFlyStone(), stone);
  EXPECT_NEAR(e->position().x, 2, 1e-5f);
  EXPECT_NEAR(e->position().z, 3, 1e-5f);
}

}  // namespace
}  // namespace weaponstest
