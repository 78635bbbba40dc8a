// The map-effect pool: objects made from one loaded template, the idle cap
// per key, timed effects taken back from the run's effect pool, returning
// what is in use at a room change, survivor runs that keep no record, and
// the end of the run.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/MapEffectManager.h"
#include "battle/ReleaseManager.h"
#include "framework/pools/AutoTimers.h"
#include "framework/pools/EffectManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

using battletest::BattleTest;
using engine::GameObject;

class MapEffectManagerTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Template("Game/Effect/Spark", R"({"name":"Spark"})");
    Save();
  }
  size_t Idle(const std::string& key) {
    auto it = pool().mEffectList.find(key);
    return it == pool().mEffectList.end() ? 0 : it->second.size();
  }
  MapEffectManager& pool() {
    if (!pool_) pool_ = std::make_unique<MapEffectManager>();
    return *pool_;
  }
  std::unique_ptr<MapEffectManager> pool_;
};

TEST_F(MapEffectManagerTest, TheFortyFirstIdleObjectOfAKeyIsDestroyed) {
  std::vector<engine::Ref<GameObject>> taken;
  for (int i = 0; i < 41; ++i) taken.emplace_back(pool().Get("Game/Effect/Spark"));
  for (auto& o : taken) {
    ASSERT_TRUE(o);
    EXPECT_EQ(o->name(), "Game/Effect/Spark");
    pool().Cache(o.Get());
  }
  EXPECT_EQ(Idle("Game/Effect/Spark"), 40u);
  Steps(1);
  EXPECT_FALSE(taken.back());  // destroyed
  EXPECT_TRUE(taken.front());
}

TEST_F(MapEffectManagerTest, ThePreferenceSetsTheCap) {
  PlayerPrefsEncrypt::SetInt("MapEffectCount", 2);
  for (int i = 0; i < 3; ++i) pool().Cache(GameObject::Create("Game/Effect/Spark").Get());
  EXPECT_EQ(Idle("Game/Effect/Spark"), 2u);
}

TEST_F(MapEffectManagerTest, ObjectsComeFromOneParkedTemplateAndIdleOnesAreReused) {
  GameObject* a = pool().Get("Game/Effect/Spark");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent()->gameObject(), GameNode::m_PoolMapParent());
  GameObject* parked = pool().GetClone("Game/Effect/Spark");
  EXPECT_FALSE(parked->activeSelf());
  EXPECT_EQ(parked->transform()->localPosition().x, 10000);
  a->transform()->SetLocalScale({3, 3, 3});
  pool().Cache(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform()->localScale().x, 1);
  EXPECT_EQ(pool().Get("Game/Effect/Spark"), a);
  EXPECT_EQ(pool().Get("Game/Effect/Missing"), nullptr);
  EXPECT_EQ(pool().mCloneList.count("Game/Effect/Missing"), 0u);
}

// A timed effect that goes back to the run's effect pool when its time is up
// is handed out again by the map pool, not made anew.
TEST_F(MapEffectManagerTest, ATimedEffectBackInTheRunsPoolIsReused) {
  EffectManager effects;
  GameObject* a = pool().Get("Game/Effect/Spark");
  ASSERT_NE(a, nullptr);
  a->AddComponent<AutoDespawn>()->SetDespawnTime(0.05f);
  a->transform()->SetLocalScale({3, 3, 3});
  Steps(10);
  ASSERT_FALSE(a->activeSelf());
  ASSERT_EQ(effects.mEffectList["Game/Effect/Spark"].size(), 1u);
  ASSERT_GT(effects.clock(), 0.0f);
  EXPECT_EQ(pool().Get("Game/Effect/Spark"), a);
  // Taken back through the map pool, the key counts as just used in the
  // run's pool, whose trim of idle keys would otherwise empty its queue.
  EXPECT_EQ(effects.GetLastUseTime("Game/Effect/Spark"), effects.clock());
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform()->localScale().x, 1);
  EXPECT_EQ(a->transform()->parent()->gameObject(), GameNode::m_PoolMapParent());
  EXPECT_TRUE(effects.mEffectList["Game/Effect/Spark"].empty());
  // Handed out a second time, it is still listed once among those in use, so
  // the list does not grow with every hit of the room.
  EXPECT_EQ(pool().mUseList["Game/Effect/Spark"].size(), 1u);
  Steps(10);  // its timer runs again from its new start
  ASSERT_FALSE(a->activeSelf());
  EXPECT_EQ(pool().Get("Game/Effect/Spark"), a);
  EXPECT_EQ(pool().mUseList["Game/Effect/Spark"].size(), 1u);
  pool().Clear();  // in use, so the room change returns it to the map pool
  EXPECT_EQ(Idle("Game/Effect/Spark"), 1u);
  EXPECT_TRUE(pool().mUseList["Game/Effect/Spark"].empty());
}

TEST_F(MapEffectManagerTest, ARoomChangeReturnsWhatIsInUseOnce) {
  GameObject* a = pool().Get("Game/Effect/Spark");
  GameObject* b = pool().Get("Game/Effect/Spark");
  pool().Clear();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(Idle("Game/Effect/Spark"), 2u);
  pool().Clear();
  EXPECT_EQ(Idle("Game/Effect/Spark"), 2u);
  // An effect that then returns itself waits once, not twice.
  pool().Cache(a);
  EXPECT_EQ(Idle("Game/Effect/Spark"), 2u);
}

TEST_F(MapEffectManagerTest, ASurvivorRunKeepsNoRecordSoEffectsStayOut) {
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eGoldDungeon);
  GameObject* a = pool().Get("Game/Effect/Spark");
  pool().Clear();
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(pool().mUseList.empty());
}

TEST_F(MapEffectManagerTest, TheEndOfTheRunDestroysEverything) {
  engine::Ref<GameObject> used = pool().Get("Game/Effect/Spark");
  engine::Ref<GameObject> idle = pool().Get("Game/Effect/Spark");
  pool().Cache(idle.Get());
  GameObject* named = GameNode::GetPoolByName("Fx");
  pool().Release();
  Steps(1);
  EXPECT_FALSE(used);
  EXPECT_FALSE(idle);
  EXPECT_TRUE(pool().mEffectList.empty());
  EXPECT_TRUE(pool().mCloneList.empty());
  EXPECT_NE(GameNode::GetPoolByName("Fx"), named);  // forgotten, made again
}

TEST_F(MapEffectManagerTest, TheServicePointRoutesEffectsByTheKindOfRun) {
  EXPECT_EQ(GameLogic::MapEffectGet("Game/Effect/Spark"), nullptr);  // no battle
  GameObject* loose = GameObject::Create("loose").Get();
  engine::Ref<GameObject> looseRef = loose;
  GameLogic::EffectCache(loose);
  Steps(1);
  EXPECT_FALSE(looseRef);  // destroyed without a battle

  GameObject* holder = GameObject::Create("ReleaseManager").Get();
  auto* release = holder->AddComponent<ReleaseManager>();
  GameLogic::PlayEffect(3100008, {1, 0, 2});
  ASSERT_EQ(release->MapEffect().mUseList["Game/Effect/Spark"].size(), 1u);
  GameObject* fx = release->MapEffect().mUseList["Game/Effect/Spark"][0].Get();
  EXPECT_EQ(fx->transform()->position().x, 1);
  EXPECT_EQ(fx->transform()->localScale().x, 2);  // NormalScale

  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eGoldDungeon);
  GameLogic::ResetInitData();
  GameObject* survivorFx = GameLogic::PlayEffectWithRet(3100008, {0, 0, 0});
  EXPECT_EQ(survivorFx->transform()->localScale().x, 0.5f);     // SurvivorScale
  GameObject* any = GameLogic::EffectGet("Game/Effect/Spark");  // survivor runs use the map pool for all
  ASSERT_NE(any, nullptr);
  GameLogic::EffectCache(any);
  EXPECT_FALSE(any->activeSelf());
}

}  // namespace
