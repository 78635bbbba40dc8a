// Preloading a character fills the run's pools with its bullets, effects and
// sounds before the first shot; rooms with waves preload nothing; the list
// forms read "id,count" items.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/GameLogic.h"
#include "battle/HoldManager.h"
#include "battle/MapEffectManager.h"
#include "battle/ReleaseManager.h"
#include "framework/data/SoundManager.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "ui/screens/BattleHUDWidgets.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

using battletest::BattleTest;
using engine::GameObject;

class PreloadTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    holder = GameObject::Create("ReleaseManager").Get();
    release = holder->AddComponent<ReleaseManager>();
    release->Effect();  // the run's effect cache
    // The weapon row's create path is the suffix of the creation look's
    // template, the one its bullets take.
    for (const char* path :
         {"Effect/CharHit", "Effect/BulletHit", "Effect/BulletDead", "Game/BulletCreate/BulletCreate_Effect/Create1001",
          "Game/Bullet/Bullet1001", "Game/Bullet/Bullet5092"})
      Template(path, "{}");
  }

  // The active objects whose name holds `name` (the pools keep an inactive
  // source object of each template besides).
  static std::vector<GameObject*> Made(const std::string& name) {
    std::vector<GameObject*> out;
    for (GameObject* o : GameObject::AllObjects())
      if (o->activeSelf() && o->name().find(name) != std::string::npos) out.push_back(o);
    return out;
  }
  // Every object made of a template, in use or waiting in a pool.
  static size_t Built(const std::string& name) {
    size_t n = 0;
    for (GameObject* o : GameObject::AllObjects())
      if (o->name().find(name) != std::string::npos) ++n;
    return n;
  }

  // How many objects of each effect template the map-effect pool handed
  // out; each lies below the floor.
  std::map<std::string, int> MapEffectsInUse() {
    std::map<std::string, int> n;
    for (const char* name : {"CharHit", "BulletHit", "BulletDead", "Create1001"}) {
      for (GameObject* o : Made(name)) {
        ++n[name];
        EXPECT_EQ(o->transform()->position(), (engine::Vector3{0, -100, 0})) << name;
      }
    }
    return n;
  }

  // The bullets of `id` waiting in the run's shared pool; none is in use.
  static size_t Waiting(int32_t id) {
    EXPECT_EQ(BulletPools::Bullet().InUseCount(), 0u);
    return BulletPools::Bullet().IdleCount(id);
  }

  GameObject* holder = nullptr;
  ReleaseManager* release = nullptr;
};

TEST_F(PreloadTest, ACharacterPreloadsItsBulletsEffectsAndSounds) {
  HoldManager::PreLoadResources(3001);

  EXPECT_EQ(Waiting(1001), 5u) << "five new bullets, all given back";
  EXPECT_EQ(MapEffectsInUse(),
            (std::map<std::string, int>{{"CharHit", 1}, {"BulletHit", 2}, {"BulletDead", 5}, {"Create1001", 5}}));
}

TEST_F(PreloadTest, NothingIsPreloadedInAWaveRoomOrForAnUnknownCharacter) {
  // The map builder's wave panel of a room with waves.
  release->MapCreatorCtrl().mWaveData = std::make_shared<BattleLevelWaveData>();
  release->MapCreatorCtrl().mWaveData->maxwave = 1;
  HoldManager::PreLoadResources(3001);
  release->MapCreatorCtrl().mWaveData->maxwave = 0;
  HoldManager::PreLoadResources(3999);
  HoldManager::PreLoadResources(3002);  // no bullets
  EXPECT_EQ(Waiting(1001), 0u);
  EXPECT_TRUE(MapEffectsInUse().empty());
}

TEST_F(PreloadTest, TheListFormsReadIdAndCount) {
  HoldManager::PreLoadBullets({"5092,20", "bad", "7,x"});
  EXPECT_EQ(Waiting(5092), 20u);
  EXPECT_EQ(Waiting(7), 0u);  // the malformed items are skipped
  HoldManager::PreLoadMapEffects({"Effect/BulletHit,3"});
  EXPECT_EQ(MapEffectsInUse(), (std::map<std::string, int>{{"BulletHit", 3}}));
}

TEST_F(PreloadTest, PreloadedGoodsGoBackToTheEffectCache) {
  Template("Game/Food/1001", "{}");
  HoldManager::PreLoadGoods({"1001,3"});
  // Given back: three objects wait in the cache, and the next three takes
  // reuse them.
  EXPECT_TRUE(Made("Food/1001").empty());
  const size_t built = Built("Food/1001");
  EXPECT_EQ(built, 3u);
  for (int i = 0; i < 3; ++i) GameLogic::EffectGet("Game/Food/1001");
  EXPECT_EQ(Made("Food/1001").size(), 3u);
  EXPECT_EQ(Built("Food/1001"), built);
}

TEST_F(PreloadTest, ReleasingTheBattleObjectsKeepsThePools) {
  HoldManager::PreLoadBullet(1001, 3);
  ASSERT_EQ(Waiting(1001), 3u);
  HoldManager::PreLoadMapEffect("Effect/BulletHit", 2);
  HoldManager::ReleaseAllResourcesAboutEntity();
  EXPECT_EQ(Waiting(1001), 0u) << "the waiting bullets are let go";
  // The map effects are back in their pool: the next take reuses one.
  EXPECT_TRUE(Made("BulletHit").empty());
  const size_t built = Built("BulletHit");
  GameLogic::MapEffectGet("Effect/BulletHit");
  EXPECT_EQ(Built("BulletHit"), built);
}

}  // namespace
