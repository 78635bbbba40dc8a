// The small reusable bullets: delayed hit window, beam length and width,
// wall-crossing flight, bullets glued to a node (also the dash's), fixed
// rebounds, the ring split on a real end only, the room-bound bullet.
#include <cmath>
#include <set>

#include "WeaponsFixture.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityAttributeBase.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "weapons/CrossWallBullet.h"
#include "weapons/DelayDamageBullet.h"
#include "weapons/FollowingBullet.h"
#include "weapons/InsideRoomBullet.h"
#include "weapons/LaserBullet.h"
#include "weapons/ReboundBullet.h"
#include "weapons/SingleSplitBullet.h"
#include "weapons/WepaonSprint.h"

namespace weaponstest {
namespace {

using engine::Vector3;
using namespace GameFunctional::FunctionalBullets;

// The cast gives null when the id's bullet is of another class than T, so the null checks in the
// tests also prove that the id reaches its class.
template <class T>
T* Make(int32_t id, EntityBase* shooter = nullptr, Vector3 at = {}, float yaw = 0) {
  return dynamic_cast<T*>(BulletPools::Bullet().CreateBullet(shooter, id, at, yaw));
}

TEST_F(WeaponsTest, TheDelayedHitWindowOpensAfterATenthForTwoTenths) {
  auto* b = Make<DelayDamageBullet>(9211);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->bBoxEnable);
  struct Case {
    int step;  // total steps so far, 1/60 s each
    bool open;
  };
  int done = 0;
  // The window runs from step 6 (0.1 s) to step 18 (0.3 s). The samples sit one step to each side,
  // at 5 and 7, 17 and 19, so that rounding of the time on the edge itself cannot decide the
  // result; 40 shows that it does not open again.
  for (const Case c : {Case{5, false}, Case{7, true}, Case{17, true}, Case{19, false}, Case{40, false}}) {
    Steps(c.step - done);
    done = c.step;
    EXPECT_EQ(b->bBoxEnable, c.open) << c.step;
  }
}

class LaserTest : public WeaponsTest {
 protected:
  LaserBullet* Fire(int32_t id, EntityBase* target) {
    BulletBase* b = BulletPools::Bullet().CreateBulletAdvance(nullptr, target, id, {0, 0, 0}, target->position(), true);
    return dynamic_cast<LaserBullet*>(b);
  }
};

TEST_F(LaserTest, TheBeamIsAsLongAsTheNearestWallItMayNotPass) {
  const int stone = LayerManager::Stone();
  const int outer = LayerManager::MapOutWall();
  ASSERT_GE(stone, 0);
  ASSERT_GE(outer, 0);
  struct Case {
    const char* name;
    int32_t id;
    bool stoneAt3, outerAt6;
    float length;
  };
  // The target stands at 20, behind both walls, and does not end the beam: with no wall it runs on
  // to 100. Given the same two walls, 9212 stops at the stone and 9213 goes through it to the
  // outer wall.
  for (const Case c : {Case{"outer wall", 9212, false, true, 6}, Case{"no wall", 9212, false, false, 100},
                       Case{"stone first", 9212, true, true, 3}, Case{"passes inner walls", 9213, true, true, 6}}) {
    SCOPED_TRACE(c.name);
    std::vector<engine::GameObject*> walls;
    // A wall is placed by its centre and is 1 deep, so its near face is half a unit closer: centre
    // 3.5 gives a beam of 3, and 6.5 one of 6.
    if (c.stoneAt3) walls.push_back(Wall({0, 0.5f, 3.5f}, {4, 2, 1}, stone));
    if (c.outerAt6) walls.push_back(Wall({0, 0.5f, 6.5f}, {30, 2, 1}, outer));
    EntityBase* target = Monster({0, 0, 20});
    LaserBullet* b = Fire(c.id, target);
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->Length(), c.length, 1e-3f);
    ASSERT_NE(b->mEnd, nullptr);
    EXPECT_NEAR(b->mEnd->position().z, c.length, 1e-3f);
    EXPECT_FLOAT_EQ(b->mEnd->position().y, 0.8f);
    ASSERT_EQ(b->lines.size(), 1u);
    EXPECT_EQ(b->lines[0]->positionCount(), 2);
    EXPECT_NEAR(b->lines[0]->GetPosition(1).z, c.length, 1e-3f);
    ASSERT_FALSE(b->boxList.empty());
    EXPECT_NEAR(b->boxList[0]->size().z, c.length, 1e-3f);
    // The hit box starts at the muzzle, so its centre lies half its length ahead: at length 6 the
    // centre is 3 and the box covers 0 to 6, the same stretch as the line.
    EXPECT_NEAR(b->boxList[0]->center().z, c.length / 2, 1e-3f);
    // Beam, target and walls go at once because no step runs before the next case, whose beam
    // would otherwise stop at walls left from this one.
    b->BulletDestroyNoEffect();
    target->gameObject()->SetActive(false);
    for (engine::GameObject* w : walls) engine::DestroyImmediate(w);
  }
}

TEST_F(LaserTest, TheBeamWidensAtItsStartAndNarrowsAtTheEndOfItsLife) {
  EntityBase* target = Monster({0, 0, 20});
  LaserBullet* b = Fire(9212, target);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->lines.size(), 1u);
  const float full = b->startwidth;
  EXPECT_FLOAT_EQ(full, 0.5f);
  Steps(6);  // 0.1 s of the 0.2 s widening
  EXPECT_NEAR(b->lines[0]->widthMultiplier, full / 2, 0.01f);
  Steps(30);
  EXPECT_NEAR(b->lines[0]->widthMultiplier, full, 1e-4f);
  // The near-end mark at 1 s - 0.2 s, then half narrowed 0.1 s later.
  Steps(12 + 6);
  EXPECT_TRUE(b->bNearEnd);
  EXPECT_NEAR(b->lines[0]->widthMultiplier, full / 2, 0.03f);
  // The end of its life gives the lines their width back for the next use.
  Steps(10);
  EXPECT_FALSE(b->bInit);
  EXPECT_FLOAT_EQ(b->lines[0]->widthMultiplier, full);

  // Taken back half widened at a room change, it starts its next life at
  // its full width all the same.
  LaserBullet* next = Fire(9212, target);
  // The pool has to hand back the same object here, or the width check at the end would look at a
  // bullet that never had an interrupted life.
  ASSERT_EQ(next, b);
  Steps(6);
  // Six steps leave the lines at about 0.25 of their 0.5. A next life that took this for its full
  // width would start with half a beam.
  BulletPools::Bullet().CacheAll();
  LaserBullet* third = Fire(9212, target);
  ASSERT_EQ(third, b);
  EXPECT_FLOAT_EQ(third->startwidth, full);
}

TEST_F(WeaponsTest, AWallCrossingBulletFliesSixtyUnitsInItsThreeSeconds) {
  const int stone = LayerManager::Stone();
  // The near face is at 10, across the flight path; a bullet stopped by it would end with z near
  // 10 instead of 60.
  Wall({0, 0.5f, 10.5f}, {4, 2, 1}, stone);
  auto* b = Make<CrossWallBullet>(9214);
  ASSERT_NE(b, nullptr);
  int steps = 0;
  float z = 0;
  while (b->bInit && steps < 400) {
    // Read before the step, so that z keeps the last place in flight and not one the bullet may
    // have after it was put away.
    z = b->transform()->position().z;
    Steps(1);
    ++steps;
  }
  // 3 s are 180 steps, and one more may pass before the end shows. 60 units in that time are a
  // third of a unit a step, so the 0.5 below allows for a last step missing from z.
  EXPECT_NEAR(steps, 181, 1);
  EXPECT_NEAR(z, 60, 0.5f);
}

TEST_F(WeaponsTest, AFollowingBulletRidesItsNodeUntilItIsPutAway) {
  engine::GameObject* node = engine::GameObject::Create("hand").Get();
  node->transform()->SetPosition({5, 1, 5});
  node->transform()->SetRotation(engine::Quaternion::Yaw(90));
  auto* b = Make<FollowingBullet>(9215);
  ASSERT_NE(b, nullptr);
  b->SetTransform(node->transform());
  Steps(1);
  EXPECT_EQ(b->transform()->position(), (Vector3{5, 1, 5}));
  EXPECT_NEAR(b->transform()->eulerAngles().y, 90, 1e-3f);
  node->transform()->SetPosition({-2, 0, 3});
  Steps(1);
  EXPECT_EQ(b->transform()->position(), (Vector3{-2, 0, 3}));
  b->BulletDestroyNoEffect();
  EXPECT_EQ(b->Followed(), nullptr);
  // A destroyed node is simply no longer followed.
  auto* c = Make<FollowingBullet>(9215);
  ASSERT_NE(c, nullptr);
  c->SetTransform(node->transform());
  engine::DestroyImmediate(node);
  Steps(1);
  EXPECT_EQ(c->Followed(), nullptr);
  EXPECT_GT(c->transform()->position().z, 0);
}

TEST_F(WeaponsTest, TheDashesBulletFollowsItsStartNode) {
  EntityBase* e = Monster({0, 0, 0});
  auto weapon = std::make_unique<WepaonSprint>();
  WepaonSprint* w = weapon.get();
  e->m_Weapon = std::move(weapon);
  w->Init(*e, 9215);
  engine::GameObject* start = engine::GameObject::Create("start", e->transform()).Get();
  start->transform()->SetLocalPosition({0, 0, 1});
  w->SprintAttackToPoint(start->transform(), true, {0, 0, 10}, 10, true, nullptr);
  FollowingBullet* found = nullptr;
  for (const auto& [key, ref] : BulletPools::Bullet().m_UseList)
    if (ref.Get() != nullptr && found == nullptr) found = ref->GetComponent<FollowingBullet>();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Followed(), start->transform());
  // It takes the node's place at its own step, so it trails the dash by at
  // most the dash's one step (10 m/s: 1/6 m).
  Steps(30);
  EXPECT_NEAR(found->transform()->position().z, start->transform()->position().z, 0.17f);
  // Two transforms that both stood still at the start would pass the check above; this one proves
  // that the dash moved them.
  EXPECT_GT(found->transform()->position().z, 3);
}

TEST_F(WeaponsTest, AReboundBulletHasItsOwnReboundCount) {
  EntityBase* shooter = Monster({0, 0, 0});
  // The shooter's 5 differs from the bullet's 2, so a count taken over from the shooter would
  // show.
  shooter->m_EntityData->attribute->ReboundWall = EntityAttributeBase::ValueRange(5, 5, 5);
  auto* b = Make<ReboundBullet>(9216, shooter);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->mBulletTransmit.attribute->ReboundWall.Value(), 2);
  EXPECT_EQ(b->mReboundWallCount, 2);
  EXPECT_EQ(b->mReboundWallMaxCount, 2);
}

class SplitTest : public WeaponsTest {
 protected:
  // Yaws of the split bullets in use.
  std::multiset<int> SplitYaws() {
    std::multiset<int> yaws;
    for (const auto& [key, ref] : BulletPools::Bullet().m_UseList) {
      BulletBase* b = ref.Get() != nullptr ? ref->GetComponent<BulletBase>() : nullptr;
      // The yaw is brought to whole degrees from 0 to 359: -90 becomes 270, and 359.9999 becomes
      // -0.0001, then 360, then 0, so a tiny rounding error cannot turn a 0 into a 360.
      if (b != nullptr && b->bInit && b->BulletID == 9901)
        yaws.insert(static_cast<int>(std::lround(std::remainder(b->yaw, 360.0f) + 360)) % 360);
    }
    return yaws;
  }
};

TEST_F(SplitTest, ASplittingBulletSplitsOnlyWhenItsFlightEndsWithoutAHit) {
  auto* b = Make<SingleSplitBullet>(9217, nullptr, {0, 0, 0});
  ASSERT_NE(b, nullptr);
  Steps(40);  // 5 m at 10 m/s
  EXPECT_FALSE(b->bInit);
  EXPECT_EQ(SplitYaws(), (std::multiset<int>{0, 90, 180, 270}));
  BulletPools::Bullet().CacheAll();
  ASSERT_TRUE(SplitYaws().empty());

  // A bullet that hits somebody does not split.
  EntityBase* hero = Hero({0, 0, 3});
  EntityBase* shooter = Monster({-5, 0, 0});
  auto* hitting = Make<SingleSplitBullet>(9217, shooter, {0, 0, 0});
  ASSERT_NE(hitting, nullptr);
  Steps(40);
  EXPECT_FALSE(probes[hero]->hits.empty());
  EXPECT_FALSE(hitting->bInit);
  EXPECT_TRUE(SplitYaws().empty());
}

TEST_F(SplitTest, BulletsTakenBackAtARoomChangeDoNotSplit) {
  auto* b = Make<SingleSplitBullet>(9217, nullptr, {0, 0, 0});
  ASSERT_NE(b, nullptr);
  // These are 5 of the 30 steps of its flight: the bullet is still on its way, so its end comes
  // from the pool and not from its distance.
  Steps(5);
  BulletPools::Bullet().CacheAll();
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_TRUE(SplitYaws().empty());
  EXPECT_EQ(BulletPools::Bullet().InUseCount(), 0u);
}

TEST_F(WeaponsTest, ARoomBoundBulletEndsWhenTheRunMovesOn) {
  ReleaseModeManager& mode = release->Mode();
  auto* b = Make<InsideRoomBullet>(9218);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->Subscribed());
  Steps(5);
  mode.OnGotoNextRoom(RoomGenerateBase::Room{});
  EXPECT_FALSE(b->bInit);
  EXPECT_FALSE(b->Subscribed());
  // Its next use listens again; a later room change finds no stale handler.
  auto* again = Make<InsideRoomBullet>(9218);
  // Getting the same object back matters: a handler left from its first life would still point to
  // it.
  ASSERT_EQ(again, b);
  EXPECT_TRUE(again->Subscribed());
  again->BulletDestroyNoEffect();
  EXPECT_FALSE(again->Subscribed());
  mode.OnGotoNextRoom(RoomGenerateBase::Room{});
  EXPECT_FALSE(again->bInit);
}

}  // namespace
}  // namespace weaponstest
