// The live registry and its queries on real entities with real colliders:
// registration with the survivor deferral and the purge, split families, the
// object cache, teardown, the side rule, the hero's target search with walls,
// the lock rule, k-nearest order, sectors, off-screen lists, shared result
// lists, bad radii and counts, and targets destroyed between frames.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EntitiesFixture.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "maps/MapCreator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "support/RunKind.h"

namespace entitytest {
namespace {

using engine::Vector3;

// Exercises the registry's bookkeeping and target queries on spawned entities with colliders.
// SetUp names the layers and creates the run's registry; Monster and Hero then place entities in
// it, Wall adds obstacles, and the test asks its queries. After something is placed or moved, Sync
// carries the new positions into physics before a query that reads colliders. Steps lets a frame
// pass, which is when deferred removals are purged. Survivor mode, pause and the random seed live
// outside the fixture's own fields, and tests switch them as they go.
class EntityManagerTest : public EntitiesTest {
 protected:
  void SetUp() override {
    EntitiesTest::SetUp();
    engine::PhysicsLayers& layers = engine::Physics::layers();
    layers.Reset();
    int i = 8;
    // Numbers start at 8, so Player is 8, Map 9, and so on up to Bullet2Map at 13. Spawn and Wall
    // look layers up by name and need these set first.
    for (const char* name : {"Player", "Map", "MapOutWall", "Stone", "Waters", "Bullet2Map"})
      layers.SetLayerName(i++, name);
    // The run's registry, whose hero the battle's team rules know.
    manager = &engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>()->Entity();
  }

  // An entity of the id at the position with a hit collider on "Player".
  EntityBase* Spawn(Vector3 pos, int32_t id = 3002, const char* path = "Game/Monster/Recording") {
    // Spawn only makes the entity; Monster is what registers it, so pets, towers and part bodies
    // can be spawned here and put in their own lists.
    EntityBase* e = EntityCreator::Create(path, id).Get();
    EXPECT_NE(e, nullptr);
    e->gameObject()->SetLayer(engine::LayerMask::NameToLayer("Player"));
    auto* c = e->gameObject()->AddComponent<engine::SphereCollider>();
    c->SetRadius(0.4f);
    c->SetTrigger(true);
    e->SetPosition(pos);
    return e;
  }
  EntityBase* Monster(Vector3 pos) {
    EntityBase* e = Spawn(pos);
    manager->Add(e);
    return e;
  }
  // The hero, whose attack range bounds its target search.
  EntityBase* Hero(Vector3 pos = {0, 0, 0}) {
    EntityBase* h = Spawn(pos, 1001, "Game/Player/Hero");
    hero_ = dynamic_cast<EntityHero*>(h);
    EXPECT_NE(hero_, nullptr);
    h->m_EntityData->CurrentHP = 100;  // the hero's numbers come from stored progress
    // Applies whatever range the fixture holds, so SetRange works both before the hero exists and
    // after.
    SetRange(range);
    // Creating a real hero may already have made it Self; SetSelf is called only when it has not.
    if (manager->Self() != h) manager->SetSelf(h);
    return h;
  }
  void SetRange(float r) {
    range = r;
    if (hero_ != nullptr) hero_->attackRange = r;
  }
  void Wall(Vector3 pos, Vector3 size, const char* layer = "MapOutWall") {
    engine::GameObject* o = engine::GameObject::Create("wall").Get();
    o->transform()->SetPosition(pos);
    o->SetLayer(engine::LayerMask::NameToLayer(layer));
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
  }
  static void Sync() { engine::Physics::SyncTransforms(); }

  EntityManager* manager = nullptr;
  float range = 10;
  EntityHero* hero_ = nullptr;
};

TEST_F(EntityManagerTest, RegistersWithTheSurvivorDeferralAndPurges) {
  roomfall::test::SetSurvivorRun(false);
  EntityBase* a = Monster({1, 0, 0});
  EXPECT_TRUE(a->isInList);
  EXPECT_EQ(manager->CurMonsterCount, 1);

  // Outside survivor runs a removal is at once; a re-add counts again.
  manager->RemoveLogic(a);
  EXPECT_EQ(manager->GetEntityCount(), 0);
  EXPECT_EQ(manager->CurMonsterCount, 0);
  // The removal at once leaves this flag set, whereas the purge further down clears it, so the
  // flag does not tell whether the entity is listed.
  EXPECT_TRUE(a->isInList);
  manager->Add(a);
  // The second Add finds the entity already listed and counts nothing, so both numbers stay at 1.
  manager->Add(a);
  EXPECT_EQ(manager->GetEntityCount(), 1);
  EXPECT_EQ(manager->CurMonsterCount, 1);

  // Survivor runs defer the removal to the purge; a re-add cancels it.
  roomfall::test::SetSurvivorRun(true);
  manager->RemoveLogic(a);
  EXPECT_TRUE(a->isEntityRemove);
  // Comes before the step, so the purge finds nothing marked: the count stays 1, neither 2 from
  // the re-add nor 0 from the removal.
  manager->Add(a);
  Steps(1);
  EXPECT_EQ(manager->GetEntityCount(), 1);
  EXPECT_EQ(manager->CurMonsterCount, 1);
  manager->RemoveLogic(a);
  EXPECT_EQ(manager->GetEntityCount(), 1);
  Steps(1);
  EXPECT_EQ(manager->GetEntityCount(), 0);
  EXPECT_EQ(manager->CurMonsterCount, 0);
  EXPECT_FALSE(a->isInList);

  // A destroyed entry is purged and counted down; the purge also runs paused.
  EntityBase* b = Monster({2, 0, 0});
  // Destroyed without being removed first, so the purge has to find the dead entry by itself.
  engine::DestroyImmediate(b->gameObject());
  Zek::link::GameLogic::SetPause(true);
  Steps(1);
  Zek::link::GameLogic::SetPause(false);
  EXPECT_EQ(manager->GetEntityCount(), 0);
  EXPECT_EQ(manager->CurMonsterCount, 0);

  // What the registry does not hold is ignored.
  manager->RemoveLogic(nullptr);
  manager->Remove(nullptr);
  manager->RemoveTower(nullptr);
  manager->RemoveDivide("none");
  EXPECT_EQ(manager->CurMonsterCount, 0);
}

TEST_F(EntityManagerTest, EntitiesLeaveAndJoinSplitFamiliesThroughTheCurrentRegistry) {
  // DeInit and SetDivideID are given no registry, so they can only reach this one if Current()
  // names it.
  ASSERT_EQ(EntityManager::Current(), manager);
  EntityBase* a = Monster({1, 0, 0});
  a->DeInit();  // its tear-down takes it out of the registry
  EXPECT_EQ(manager->GetEntityCount(), 0);

  EntityBase* b = Monster({2, 0, 0});
  b->SetDivideID("fam");
  EntityBase* c = Monster({3, 0, 0});
  c->SetDivideID("fam");
  std::optional<std::vector<int32_t>> goods;
  // Starts as Boss, which no answer here gives, so a type left unwritten would show.
  EntityType type = EntityType::Boss;
  EXPECT_FALSE(manager->GetDivideDead("fam", goods, type));
  manager->RemoveDivide("fam");
  manager->RemoveDivide("fam");
  EXPECT_TRUE(manager->GetDivideDead("fam", goods, type));
  // The test names no type; Soldier comes from the entities that joined.
  EXPECT_EQ(type, EntityType::Soldier);
  EXPECT_FALSE(goods.has_value());
}

TEST_F(EntityManagerTest, SplitFamiliesAnswerOnlyWhenEveryMemberDied) {
  std::optional<std::vector<int32_t>> goods;
  EntityType type = EntityType::Boss;
  EXPECT_TRUE(manager->GetDivideDead("never", goods, type));
  EXPECT_EQ(type, EntityType::Invalid);
  EXPECT_FALSE(goods.has_value());

  // Three adds under one key count three members. Two removals leave one, which answers false; the
  // third leaves none and the answer is true with Elite.
  for (int i = 0; i < 3; ++i) manager->AddDivide("d1", {"d1", 3002, EntityType::Elite});
  manager->RemoveDivide("d1");
  manager->RemoveDivide("d1");
  EXPECT_FALSE(manager->GetDivideDead("d1", goods, type));
  EXPECT_EQ(type, EntityType::Invalid);
  manager->RemoveDivide("d1");
  EXPECT_TRUE(manager->GetDivideDead("d1", goods, type));
  EXPECT_EQ(type, EntityType::Elite);
  // The true answer used up the record, so asking again is like asking for a family that never
  // was: true, but Invalid.
  EXPECT_TRUE(manager->GetDivideDead("d1", goods, type));
  EXPECT_EQ(type, EntityType::Invalid);
}

TEST_F(EntityManagerTest, ObjectCacheKeepsAMissUntilDeInit) {
  engine::GameObject* o = engine::GameObject::Create("plain").Get();
  // This miss is remembered, so the component added next stays unseen until DeInit clears the
  // cache.
  EXPECT_EQ(manager->GetEntityByChild(o), nullptr);
  auto* e = o->AddComponent<RecordingEntity>();
  EXPECT_EQ(manager->GetEntityByChild(o), nullptr);
  manager->DeInit();
  EXPECT_EQ(manager->GetEntityByChild(o), e);
  EntityBase* m = Monster({1, 0, 0});
  EXPECT_EQ(manager->GetEntityBase(m->gameObject()), m);
  // The object carries an entity but was never added, so GetEntityBase gives null where
  // GetEntityByChild found it.
  EXPECT_EQ(manager->GetEntityBase(o), nullptr);
}

TEST_F(EntityManagerTest, TeardownBetweenRoomsKeepsHeroPetsAndPartBodies) {
  EntityBase* hero = Hero();
  EntityBase* pet = Spawn({1, 0, 0});
  EntityBase* part = Spawn({2, 0, 0});
  EntityBase* tower = Spawn({3, 0, 0});
  manager->SetBaby(pet);
  manager->SetPartBody(part);
  manager->AddTower(tower);
  manager->AddTower(tower);
  EXPECT_EQ(Errors("AddTower is already contains"), 1);
  EXPECT_EQ(manager->Towers().size(), 1u);
  Monster({4, 0, 0});
  Monster({5, 0, 0});
  // Only the two monsters count here; pet, part body and tower sit in lists of their own.
  EXPECT_EQ(manager->GetActiveEntityCount(), 2);

  manager->MonstersClear();
  EXPECT_EQ(manager->GetEntityCount(), 0);
  EXPECT_TRUE(manager->Towers().empty());
  EXPECT_EQ(manager->Self(), hero);
  EXPECT_EQ(manager->Heroes().size(), 1u);
  EXPECT_EQ(manager->Babies().size(), 1u);
  EXPECT_EQ(manager->PartBodies().size(), 1u);

  // DeInit also drops the heroes, pets and part bodies that MonstersClear kept.
  manager->DeInit();
  EXPECT_EQ(manager->CurMonsterCount, 0);
  EXPECT_TRUE(manager->Heroes().empty());
  EXPECT_TRUE(manager->Babies().empty());
  EXPECT_TRUE(manager->PartBodies().empty());
}

TEST_F(EntityManagerTest, SideRuleGivesEachAskerTheOtherList) {
  EntityBase* hero = Hero();
  EntityBase* m = Monster({1, 0, 0});
  // Addresses are compared, since the call hands back the registry's own list and not a copy. The
  // flag set to true gives the asker's own side, as the third line shows.
  EXPECT_EQ(&manager->GetTargetList(*hero, false), &manager->GetEntities());
  EXPECT_EQ(&manager->GetTargetList(*m, false), &manager->Heroes());
  EXPECT_EQ(&manager->GetTargetList(*m, true), &manager->GetEntities());
  EXPECT_TRUE(manager->IsSelfObject(hero->gameObject()));
  EXPECT_FALSE(manager->IsSelfObject(m->gameObject()));
}

TEST_F(EntityManagerTest, HeroSearchPrefersHittableAndFallsBackToTheNearest) {
  EntityBase* hero = Hero();
  EXPECT_EQ(manager->FindTargetInCamera(), nullptr);

  // A wall between the hero and the nearer monster: the farther clear one wins.
  EntityBase* nearBehindWall = Monster({3, 0, 0});
  EntityBase* farClear = Monster({0, 0, 6});
  Monster({20, 0, 0});  // beyond the attack range
  // Stands at x = 1.5, across the line to the monster at 3, and leaves the line along z to the one
  // at 6 open.
  Wall({1.5f, 0, 0}, {0.2f, 1, 4});
  Sync();
  EXPECT_EQ(manager->FindTargetInCamera(), farClear);

  // Survivor runs ignore walls.
  roomfall::test::SetSurvivorRun(true);
  EXPECT_EQ(manager->FindTargetInCamera(), nearBehindWall);
  roomfall::test::SetSurvivorRun(false);

  // Only blocked candidates: the nearest of them.
  farClear->SetPosition({-3.5f, 0, 0});
  // Now both are blocked, at 3 and 3.5, so distance alone decides.
  Wall({-1.5f, 0, 0}, {0.2f, 1, 4});
  Sync();
  EXPECT_EQ(manager->FindTargetInCamera(), nearBehindWall);

  // Hidden, out of camera, sunk below the floor, hero-side or dead: never.
  nearBehindWall->m_Body->bVisible = false;  // its body reports itself off the screen
  // From here the nearer monster is out, and each reason is tried on the other one alone; what the
  // last check changed is put back before the next.
  EXPECT_EQ(manager->FindTargetInCamera(), farClear);
  farClear->showmeshcount = 0;
  EXPECT_EQ(manager->FindTargetInCamera(), nullptr);
  farClear->showmeshcount = 1;
  farClear->SetPosition({-3.5f, -1.5f, 0});
  Sync();
  EXPECT_EQ(manager->FindTargetInCamera(), nullptr);
  farClear->SetPosition({-3.5f, 0, 0});
  farClear->m_EntityData->CurrentHP = 0;
  Sync();
  EXPECT_EQ(manager->FindTargetInCamera(), nullptr);
  (void)hero;
}

TEST_F(EntityManagerTest, ATargetDestroyedBetweenFramesIsNeverHandedOut) {
  EntityBase* hero = Hero();
  EntityBase* a = Monster({2, 0, 0});
  EntityBase* b = Monster({4, 0, 0});
  Sync();
  EXPECT_EQ(manager->FindTargetInCamera(), a);
  engine::Destroy(a->gameObject());
  Steps(1);
  Sync();
  EXPECT_EQ(manager->FindTargetInCamera(), b);
  EXPECT_EQ(manager->GetNearTarget(*hero), b);
  EXPECT_EQ(manager->GetNearEntity(*hero, 100, false, false), b);
  std::vector<EntityBase*> near = manager->GetNearEntitiesWithNum(*hero, 100, false, 5);
  EXPECT_EQ(near, std::vector<EntityBase*>{b});
  // No step follows, so the purge has not run and the entry may still be listed: the queries
  // themselves must pass over it.
  engine::DestroyImmediate(b->gameObject());
  EXPECT_EQ(manager->FindTargetExclude(nullptr), nullptr);
  EXPECT_EQ(manager->GetRandomEntity(*hero, 100, false), nullptr);
  EXPECT_EQ(manager->FindCanAttackRandom(*hero), nullptr);
}

TEST_F(EntityManagerTest, NearTargetUsesTheHeroRangeAndTheLockRule) {
  EntityBase* hero = Hero();
  EntityBase* m = Monster({12, 0, 0});
  SetRange(10);
  EXPECT_EQ(manager->GetNearTarget(*m), nullptr);  // the hero is beyond the hero's own range
  SetRange(13);
  EXPECT_EQ(manager->GetNearTarget(*m), hero);

  SetRange(10);
  EntityBase* locked = Monster({2, 0, 0});
  locked->IsTargetLock = true;
  Sync();
  EXPECT_EQ(manager->GetNearTargetWithLock(*hero), locked);  // the only candidate
  EXPECT_EQ(manager->GetNearTarget(*hero), locked);
  // Farther than the locked one at 2, yet preferred by the lock rule; GetNearTarget pays no heed
  // to the lock.
  EntityBase* free = Monster({5, 0, 0});
  Sync();
  EXPECT_EQ(manager->GetNearTargetWithLock(*hero), free);
  // An entity without a target of its own takes the registry's nearest.
  hero->SetHatredTarget(nullptr);
  EXPECT_EQ(hero->m_HatredTarget(), locked);
}

TEST_F(EntityManagerTest, KNearestKeepsTheEarlierOfEqualDistancesFirst) {
  EntityBase* hero = Hero();
  std::vector<EntityBase*> at;
  // Indices 1 and 3 tie at distance 1 and index 4 follows at 2, so the three nearest are 1, 3, 4
  // in that order. A reach of 3 leaves the same three however many are asked for.
  for (float d : {5.0f, 1.0f, 4.0f, 1.0f, 2.0f}) at.push_back(Monster({d, 0, 0}));
  EXPECT_EQ(manager->GetNearEntitiesWithNum(*hero, 100, false, 3), (std::vector<EntityBase*>{at[1], at[3], at[4]}));
  EXPECT_EQ(manager->GetNearEntitiesWithNum(*hero, 100, false, 9).size(), 5u);
  EXPECT_EQ(manager->GetNearEntitiesWithNum(*hero, 3, false, 9).size(), 3u);
  for (int32_t n : {0, -2}) EXPECT_TRUE(manager->GetNearEntitiesWithNum(*hero, 100, false, n).empty());
  // NaN makes every ordered comparison false, so a plain r <= 0 test would let it through; it has
  // to be refused like zero and negative radii.
  for (float r : {-1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_TRUE(manager->GetNearEntitiesWithNum(*hero, r, false, 3).empty());
    EXPECT_TRUE(manager->GetRoundEntities(*hero, r, false).empty());
    EXPECT_EQ(manager->GetNearEntity(*hero, r, false, false), nullptr);
    EXPECT_TRUE(manager->GetRoundSelfEntities(*hero, r, false).empty());
  }
}

TEST_F(EntityManagerTest, NearEntityAvoidsTheHeroTargetUnlessItIsTheOnlyOne) {
  EntityBase* hero = Hero();
  EntityBase* a = Monster({1, 0, 0});
  EntityBase* b = Monster({3, 0, 0});
  hero->SetHatredTarget(a);
  EXPECT_EQ(manager->GetNearEntity(*hero, 10, false, true), b);
  EXPECT_EQ(manager->GetNearEntity(*hero, 10, false, false), a);
  // With a reach of 2 only a is left, b being at 3, so the hero's own target is returned after
  // all.
  EXPECT_EQ(manager->GetNearEntity(*hero, 2, false, true), a);
}

TEST_F(EntityManagerTest, SectorWrapsAroundNorthAndConeUsesTheBodyForward) {
  EntityBase* hero = Hero();
  // Bearings run from +z towards +x: at(5, 3) is about (0.26, 0, 2.99).
  auto at = [](float bearing, float d) {
    const float r = bearing * 3.14159265f / 180.0f;
    return Vector3(std::sin(r) * d, 0, std::cos(r) * d);
  };
  EntityBase* five = Monster(at(5, 3));
  EntityBase* west = Monster(at(335, 3));
  Monster(at(40, 3));
  Monster(at(5, 30));
  // 335 and 5 lie 15 degrees to either side of 350, across the wrap at 360, while 40 lies 50 away.
  // The last monster fails on distance, 30 against 10.
  EXPECT_EQ(manager->GetSectorEntities(*hero, 10, 350, 20, false), (std::vector<EntityBase*>{five, west}));
  // The cone along the hero's forward (+z) with half angle 30.
  EXPECT_EQ(manager->GetSectorEntities(*hero, 10.0f, 30.0f, false), (std::vector<EntityBase*>{five, west}));
  five->SetPosition(at(5, 3) + Vector3(0, 2, 0));  // raised: skipped
  EXPECT_EQ(manager->GetSectorEntities(*hero, 10.0f, 30.0f, false), (std::vector<EntityBase*>{west}));
}

TEST_F(EntityManagerTest, OffScreenListAndSharedRoundList) {
  Hero();
  std::vector<EntityBase*> monsters;
  for (int i = 0; i < 10; ++i) monsters.push_back(Monster({static_cast<float>(i), 0, 0}));
  // A camera far behind the row sees all of it; five of them then walk off
  // the screen to the right.
  engine::GameObject* eye = engine::GameObject::Create("Camera").Get();
  eye->AddComponent<engine::Camera>();
  eye->transform()->SetPosition({0, 0, -100});
  // All ten are on the screen, and the list is empty: the call gathers those off the screen,
  // whatever its name suggests.
  EXPECT_TRUE(manager->GetEntitiesInCamera(3).empty());
  for (int i = 5; i < 10; ++i) monsters[static_cast<size_t>(i)]->SetPosition({1000.0f + i, 0, 0});
  const std::vector<EntityBase*>& off = manager->GetEntitiesInCamera(3);
  EXPECT_EQ(off, (std::vector<EntityBase*>{monsters[5], monsters[6], monsters[7]}));
  EXPECT_TRUE(manager->GetEntitiesInCamera(0).empty());

  // The next round_list query reuses the very same list.
  const std::vector<EntityBase*>& first = manager->GetRoundPosEntities({0, 0, 0}, 1.5f, false);
  EXPECT_EQ(first.size(), 2u);
  const std::vector<EntityBase*>& second = manager->GetRoundPosEntities({2, 0, 0}, 0.5f, false);
  EXPECT_EQ(&first, &second);
  // The first reference now shows the second query's answer. A caller that needs a result beyond
  // the next such query has to copy it.
  EXPECT_EQ(first, std::vector<EntityBase*>{monsters[2]});
  Sync();
  EXPECT_EQ(&manager->GetRoundEntitiesForPosition({0, 0, 0}, 1.5f, false), &first);
  EXPECT_EQ(first.size(), 2u);
}

TEST_F(EntityManagerTest, RandomPicksComeFromTheSeededDraw) {
  EntityBase* hero = Hero();
  EXPECT_FALSE(manager->GetRandomEntitiesInCamera(hero, 10, 4, false).has_value());
  EntityBase* a = Monster({1, 0, 0});
  Monster({50, 0, 0});
  // One monster is within 10, so a draw of 4 fills up by repeating it; with two in reach, a draw
  // of 2 gives different ones.
  std::optional<std::vector<EntityBase*>> four = manager->GetRandomEntitiesInCamera(hero, 10, 4, false);
  ASSERT_TRUE(four.has_value());
  ASSERT_EQ(four->size(), 4u);
  EXPECT_EQ((*four)[0], a);
  Monster({2, 0, 0});
  std::optional<std::vector<EntityBase*>> two = manager->GetRandomEntitiesInCamera(hero, 10, 2, false);
  ASSERT_EQ(two->size(), 2u);
  EXPECT_NE((*two)[0], (*two)[1]);

  Zek::link::GameLogic::SetRandomSeed(7);
  EntityBase* r1 = manager->GetRandomEntity(*hero, 10, false);
  Zek::link::GameLogic::SetRandomSeed(7);
  EXPECT_EQ(manager->GetRandomEntity(*hero, 10, false), r1);
  EXPECT_NE(r1, nullptr);
}

TEST_F(EntityManagerTest, ArrowEjectPrefersHittableNeighbours) {
  Hero({0, 0, -20});  // any entity in reach qualifies, the hero as well: keep it away
  EntityBase* from = Monster({0, 0, 5});
  EntityBase* blocked = Monster({2, 0, 5});
  EntityBase* clear = Monster({0, 0, 8});
  // Blocks the line to the neighbour 2 away, so the clear one 3 away is chosen, each of the five
  // times.
  Wall({1, 0, 5}, {0.2f, 1, 2});
  Sync();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->FindArrowEject(*from, EntityManager::ArrowEjectDistance), clear);
  clear->m_EntityData->CurrentHP = 0;
  EXPECT_EQ(manager->FindArrowEject(*from, EntityManager::ArrowEjectDistance), blocked);
  EXPECT_EQ(manager->FindArrowEject(*from, -1), nullptr);
  // A dead arrow source hands over to the hero's nearest.
  from->m_EntityData->CurrentHP = 0;
  // Measured from the hero at z = -20, the blocked monster is about 25.1 away and within 30; the
  // source and the clear one are dead by now.
  EXPECT_EQ(manager->FindNearAliveArrowEjectEntity(from, 30), blocked);
}

TEST_F(EntityManagerTest, ObstacleAndNearWallTests) {
  EntityBase* hero = Hero({0, 0, 0});
  EntityBase* m = Monster({0, 0, 6});
  Sync();
  EXPECT_FALSE(EntityManager::IsObstacleBetweenEntities(*hero, *m));
  Wall({0, 0, 3}, {4, 1, 0.2f}, "Stone");
  Sync();
  EXPECT_TRUE(EntityManager::IsObstacleBetweenEntities(*hero, *m));

  EXPECT_FALSE(manager->IsHearNearWall(1));  // no room built
  // The run's room: its corner cells, turned a quarter (x, z) -> (z, -x),
  // bound the hero's walls.
  MapCreator& map = GameLogic::Release()->MapCreatorCtrl();
  map.width = 11;
  map.height = 11;
  const Vector3 c0 = map.GetWorldPosition(0, 0);
  const Vector3 c1 = map.GetWorldPosition(map.width, map.height);
  // The turn makes world x out of the cells' z, and world z out of minus their x; hence minX reads
  // z, and midZ takes the mean of x with its sign changed.
  const float minX = std::min(c0.z, c1.z);
  const float midZ = (c0.x + c1.x) * -0.5f;
  hero->SetPosition({(c0.z + c1.z) * 0.5f, 0, midZ});
  EXPECT_FALSE(manager->IsHearNearWall(1));
  // 0.8 in from the wall at the lowest x: near for a limit of 1, not for 0.5.
  hero->SetPosition({minX + 0.8f, 0, midZ});
  EXPECT_TRUE(manager->IsHearNearWall(1));
  EXPECT_FALSE(manager->IsHearNearWall(0.5f));
}

}  // namespace
}  // namespace entitytest
