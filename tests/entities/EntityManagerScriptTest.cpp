// The scripts' calls into the live registry answer as the C++ calls do: the
// properties, registration and removal, split families with their out
// values, the queries with points and both forms of the overloaded ones, and
// a wrong argument refused with its reason.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EntitiesFixture.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaState.h"
#include "support/RunKind.h"

namespace entitytest {
namespace {

using engine::Vector3;

// Runs Lua chunks against a registry that C++ holds at the same time, and checks that both sides
// see the same state and give the same answers. SetUp builds the registry, registers the bindings
// and opens the Lua state, where the registry becomes the global mgr; Spawn then publishes each
// entity under its own name. The query tests ask C++ first and splice its answers into the script
// text as expected values. Run turns a failed Lua assert into a test failure.
class EntityManagerScriptTest : public EntitiesTest {
 protected:
  void SetUp() override {
    EntitiesTest::SetUp();
    engine::PhysicsLayers& layers = engine::Physics::layers();
    layers.Reset();
    int i = 8;
    for (const char* name : {"Player", "Map", "MapOutWall", "Stone", "Waters", "Bullet2Map"})
      layers.SetLayerName(i++, name);
    // The run's registry, whose hero the battle's team rules know.
    manager = &engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>()->Entity();
    ScriptBindings::RegisterAll();  // the framework's GameObject and every module's faces
    lua = std::make_unique<engine::LuaState>();
    Global("mgr", manager);
  }
  // The Lua state goes first, so its globals no longer name engine objects when the base fixture
  // tears down.
  void TearDown() override {
    lua.reset();
    EntitiesTest::TearDown();
  }

  // A monster, or a recording entity of the hero's id; with the hero's path,
  // the hero itself, whose search reaches 10.
  EntityBase* Spawn(const std::string& name, Vector3 pos, int32_t id = 3002,
                    const char* path = "Game/Monster/Recording") {
    EntityBase* e = EntityCreator::Create(path, id).Get();
    // The cast gives null for a recording entity, even one with the hero's id 1001, so the range
    // is set just where the path made a real hero.
    if (auto* hero = dynamic_cast<EntityHero*>(e)) hero->attackRange = 10;
    EXPECT_NE(e, nullptr);
    e->gameObject()->SetName(name);
    e->gameObject()->SetLayer(engine::LayerMask::NameToLayer("Player"));
    auto* c = e->gameObject()->AddComponent<engine::SphereCollider>();
    c->SetRadius(0.4f);
    c->SetTrigger(true);
    e->SetPosition(pos);
    // The name doubles as the Lua variable, so it must be a plain identifier, and a second Spawn
    // with the same name would replace the first in scripts.
    Global(name, e);
    return e;
  }
  template <typename T>
  void Global(const std::string& name, T* object) {
    engine::LuaBinding::Push(lua->L(), object);
    lua_setglobal(lua->L(), name.c_str());
  }
  // Each call is a chunk of its own: globals last from one to the next, locals do not. The first
  // failed assert ends the chunk, so the lines after it are not run, while the C++ test goes on.
  void Run(const std::string& code) {
    auto result = lua->DoString(code);
    EXPECT_TRUE(result.ok()) << result.error;
  }

  EntityManager* manager = nullptr;
  std::unique_ptr<engine::LuaState> lua;
};

TEST_F(EntityManagerScriptTest, RegistrationPropertiesAndSplitFamilies) {
  EntityBase* hero = Spawn("hero", {0, 0, 0}, 1001);
  hero->m_EntityData->CurrentHP = 100;
  Spawn("a", {2, 0, 0});
  Spawn("b", {5, 0, 0});
  // The script's numbers trace the counter: two Adds make it 2, the script writes 7, and Remove(b)
  // takes one off to leave 6 while the list holds 1. The counter is thus kept apart from the
  // length of the list.
  Run(R"(
    assert(mgr.Self == nil)
    mgr.Self = hero
    assert(mgr.Self:gameObject():name() == "hero")
    assert(mgr:IsSelfObject(hero:gameObject()))
    mgr:Add(a)
    mgr:Add(b)
    assert(mgr:GetEntityCount() == 2 and mgr:GetActiveEntityCount() == 2)
    assert(mgr.CurMonsterCount == 2)
    mgr.CurMonsterCount = 7
    assert(#mgr:GetEntities() == 2)
    assert(mgr:GetEntityBase(a:gameObject()):gameObject():name() == "a")
    assert(EntityManager.CheckIsSameTeamForHero(hero) and not EntityManager.CheckIsSameTeamForHero(a))
    mgr:Remove(b)
    assert(mgr:GetEntityCount() == 1 and mgr.CurMonsterCount == 6)

    -- no family: answered true with nothing handed out
    local none = mgr:GetDivideDead("d1")
    assert(none.result and none.goodlist == nil and none.entitytype == 0)
    mgr:AddDivide("d1", 3002, 11)
  )");
  EXPECT_EQ(manager->Self(), hero);
  EXPECT_EQ(manager->CurMonsterCount, 6);
  // The family as C++ sees it, then the script's answer for the same record.
  std::optional<std::vector<int32_t>> goods;
  EntityType type = EntityType::Invalid;
  // d2 gets the same id and type as the script's d1 but its own key, so neither side's question
  // touches the other's record. The lambda runs at once and fills type, which the next Run reads.
  const bool cxx = [&] {
    manager->AddDivide("d2", {"d2", 3002, static_cast<EntityType>(11)});
    return manager->GetDivideDead("d2", goods, type);
  }();
  // A family whose one member is still alive answers false and Invalid, so the text becomes
  // r.result == false and r.entitytype == 0.
  Run("local r = mgr:GetDivideDead('d1'); assert(r.result == " + std::string(cxx ? "true" : "false") +
      " and r.entitytype == " + std::to_string(static_cast<int>(type)) + ", 'as C++')");
}

// Scripts reach the run's registry by itself, and see none once it is gone.
TEST_F(EntityManagerScriptTest, ScriptsReachTheRunsRegistry) {
  manager->Add(Spawn("a", {2, 0, 0}));
  Run(R"(
    local current = EntityManager.Current()
    assert(current ~= nil and current:GetEntityCount() == 1)
    current.CurMonsterCount = 9
  )");
  EXPECT_EQ(manager->CurMonsterCount, 9);
  // The registry goes with its object. The global mgr still names it in Lua, so the last chunk
  // asks Current() alone.
  engine::DestroyImmediate(manager->gameObject());
  manager = nullptr;
  Run("assert(EntityManager.Current() == nil)");
}

TEST_F(EntityManagerScriptTest, QueriesAnswerAsTheirCxxForms) {
  EntityBase* hero = Spawn("hero", {0, 0, 0}, 1001, "Game/Player/Hero");
  hero->m_EntityData->CurrentHP = 100;
  if (manager->Self() != hero) manager->SetSelf(hero);
  for (auto [name, x] : {std::pair{"a", 2.0f}, {"b", 4.0f}, {"c", 8.0f}}) manager->Add(Spawn(name, {x, 0, 0.5f}));
  engine::Physics::SyncTransforms();

  // Joins in list order, so "ab" and "ba" differ and the comparison covers order as well as
  // members.
  auto names = [](const std::vector<EntityBase*>& list) {
    std::string s;
    for (EntityBase* e : list) s += e->gameObject()->name();
    return s;
  };
  const std::string near = manager->GetNearEntity(*hero, 10, false, false)->gameObject()->name();
  const std::string nearPos = manager->GetNearEntity(*hero, Vector3{8, 0, 0}, false)->gameObject()->name();
  const std::string round = names(manager->GetRoundPosEntities({3, 0, 0}, 1.6f, false));
  const std::string sector = names(manager->GetSectorEntities(*hero, 5, 0, 90, false));
  // Seen from the hero, a bears about 76 degrees from +z and b about 83: inside the 90 of the
  // five-argument call, outside the 60 of this one.
  const std::string sector2 = names(manager->GetSectorEntities(*hero, 9, 60, false));
  const bool none = !manager->GetRandomEntitiesInCamera(hero, 10, 0, false).has_value();
  // The last call passes the number 3 where a point belongs. The message counts it as argument 1
  // because the colon call's mgr is not numbered, and %( in the pattern stands for a plain
  // bracket.
  Run(R"(
    local function names(list)
      local s = ""
      for _, e in ipairs(list) do s = s .. e:gameObject():name() end
      return s
    end
    assert(mgr:GetNearEntity(hero, 10, false, false):gameObject():name() == ")" +
      near + R"(", "range form")
    assert(mgr:GetNearEntity(hero, {x = 8, y = 0, z = 0}, false):gameObject():name() == ")" +
      nearPos + R"(", "point form")
    assert(names(mgr:GetRoundPosEntities({x = 3, y = 0, z = 0}, 1.6, false)) == ")" +
      round + R"(")
    assert(names(mgr:GetSectorEntities(hero, 5, 0, 90, false)) == ")" +
      sector + R"(", "five arguments")
    assert(names(mgr:GetSectorEntities(hero, 9, 60, false)) == ")" +
      sector2 + R"(", "four arguments")
    assert((mgr:GetRandomEntitiesInCamera(hero, 10, 0, false) == nil) == )" +
      std::string(none ? "true" : "false") + R"()
    assert(type(mgr:GetRandomEntitiesInCamera(hero, 10, false)) == "table")
    assert(mgr:GetNearTarget(hero) ~= nil)
    local ok, err = pcall(function() return mgr:GetRoundPosEntities(3, 1.6, false) end)
    assert(not ok and string.find(err, "bad argument #1 to 'GetRoundPosEntities' %(point expected"), err)
  )");
}

// The point-taking and list queries answer from scripts as in C++ (nearest
// first for the k-nearest list), and the room's teardown leaves the hero.
TEST_F(EntityManagerScriptTest, PointAndListQueriesAndTheRoomTeardown) {
  EntityBase* hero = Spawn("hero", {0, 0, 0}, 1001, "Game/Player/Hero");
  hero->m_EntityData->CurrentHP = 100;
  if (manager->Self() != hero) manager->SetSelf(hero);
  // Added out of distance order: the first two registered are c and a, so the "ab" expected below
  // shows a sort by distance.
  for (auto [name, x] : {std::pair{"c", 8.0f}, {"a", 2.0f}, {"b", 4.0f}}) manager->Add(Spawn(name, {x, 0, 0.5f}));
  engine::Physics::SyncTransforms();
  auto names = [](const std::vector<EntityBase*>& list) {
    std::string s;
    for (EntityBase* e : list) s += e->gameObject()->name();
    return s;
  };
  EXPECT_EQ(names(manager->GetNearEntitiesWithNum(*hero, 10, false, 2)), "ab");
  const std::string withPos = names(manager->GetRoundEntitiesWithPos({4, 0, 0.5f}, hero, 2.5f, false));
  const std::string forPos = names(manager->GetRoundEntitiesForPosition({4, 0, 0.5f}, 2.5f, false));
  const std::string round = names(manager->GetRoundEntities(*hero, 5, false));
  // Two empty lists would compare equal and prove nothing, so the test stops here if C++ found no
  // one.
  ASSERT_FALSE(withPos.empty());
  // MonstersClear comes last in the chunk because it empties the registry that the queries above
  // it read.
  Run(R"(
    local function names(list)
      local s = ""
      for _, e in ipairs(list) do s = s .. e:gameObject():name() end
      return s
    end
    local at = {x = 4, y = 0, z = 0.5}
    assert(names(mgr:GetNearEntitiesWithNum(hero, 10, false, 2)) == "ab")
    assert(names(mgr:GetRoundEntitiesWithPos(at, hero, 2.5, false)) == ")" +
      withPos + R"(")
    assert(names(mgr:GetRoundEntitiesForPosition(at, 2.5, false)) == ")" +
      forPos + R"(")
    assert(names(mgr:GetRoundEntities(hero, 5, false)) == ")" +
      round + R"(")
    mgr:MonstersClear()
    assert(mgr:GetEntityCount() == 0 and mgr.Self:gameObject():name() == "hero")
  )");
  EXPECT_EQ(manager->GetEntityCount(), 0);
}

TEST_F(EntityManagerScriptTest, TheScriptsPreloadAndReleaseParkedCopies) {
  EntityCacheManager& pools = roomfall::test::StartRunPools();
  Run("EntityManager.PreLoadEntities(3002, 5, 3)");
  Steps(1);
  EXPECT_EQ(pools.CountEntity(3002), 3);
  // The entity and its body are counted apart, and the third argument, 3, is the number expected
  // of each.
  EXPECT_EQ(pools.CountEntityBody(3002), 3);
  Run("EntityManager.ReleasePreLoadEntities(3002)");
  EXPECT_EQ(pools.CountEntity(3002), 0);
  EXPECT_EQ(pools.CountEntityBody(3002), 0);
}

}  // namespace
}  // namespace entitytest
