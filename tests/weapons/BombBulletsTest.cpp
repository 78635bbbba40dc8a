// Bombs: the thrown bomb's minimum throw, fuse and growing cross; the
// bomb-laying challenge's cell in the bomb grid; the falling bomb's
// quickening fall, its single burst into four and its spreading effect; the
// effect's scaled emission.
#include <cmath>
#include <set>
#include <vector>

#include "WeaponsFixture.h"
#include "maps/MapCreator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/BulletBombBase.h"
#include "weapons/BulletBombDodge.h"
#include "weapons/BulletBombDodge_effect.h"

namespace weaponstest {
namespace {

using engine::Vector3;

class BombTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    // An open room of 15 x 15 cells round the origin for the bomb grid.
    MapCreator& map = release->MapCreatorCtrl();
    map.width = map.height = 15;
    map.CombineOffset = {-7, 7};
    map.findpathRect.Reset(15, 15, 0);
    map.tiledata.Reset(15, 15, 0);
    map.mCallRect.Reset(15, 15, 0);
    map.TmxGoodsList.Reset(15, 15);
    map.Bomberman_Init();
    Zek::Util::Updater::GetUpdater();  // every step lasts the fixed 1/60 s
    Steps(1);
  }
  static std::vector<BulletBase*> Live(int32_t id) {
    std::vector<BulletBase*> out;
    for (const auto& [key, ref] : BulletPools::Bullet().m_UseList) {
      BulletBase* b = ref.Get() != nullptr ? ref->GetComponent<BulletBase>() : nullptr;
      if (b != nullptr && b->bInit && b->BulletID == id) out.push_back(b);
    }
    return out;
  }
};

TEST_F(BombTest, AThrownBombFliesAtLeastThreeUnitsThenExplodesIntoAGrowingCross) {
  EntityBase* target = Monster({0, 0, 1});
  auto* b = dynamic_cast<BulletBombBase*>(BulletPools::Bullet().CreateBullet(nullptr, target, 9250, {}, 0));
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->boxListCount, 2);
  EXPECT_FALSE(b->bBoxEnable);
  int step = 0;
  while (b->bbMoveEnable && step < 120) {
    Steps(1);
    ++step;
  }
  // It lands 3 units out and lies there for its fuse.
  EXPECT_NEAR(b->transform()->position().z, 3, 0.11f);
  EXPECT_TRUE(b->bInit);
  EXPECT_FALSE(b->bColliderUpdate);
  Steps(58 - step);
  EXPECT_FALSE(b->bColliderUpdate);
  Steps(3);  // 1 s after it was aimed
  EXPECT_TRUE(b->bColliderUpdate);
  EXPECT_TRUE(b->bBoxEnable);
  Steps(14);  // a quarter second into the explosion: arms half grown
  EXPECT_NEAR(b->boxList[0]->size().x, 5.5f, 0.4f);
  EXPECT_NEAR(b->boxList[1]->size().z, 5.5f, 0.4f);
  EXPECT_FLOAT_EQ(b->boxList[0]->size().z, 1);
  float reach = 0;
  while (b->bInit && step < 400) {
    reach = b->boxList[0]->size().x;
    Steps(1);
    ++step;
  }
  EXPECT_FALSE(b->bInit);
  EXPECT_NEAR(reach, 11, 0.4f);
}

TEST_F(BombTest, ALaidBombHoldsItsCellFromItsStartToItsEndOrItsReturn) {
  MapCreator& map = release->MapCreatorCtrl();
  const Vector3 at{2, 0, -1};
  struct Case {
    const char* name;
    bool takenBack;  // a room change takes it back before its end
  };
  for (const Case& c : {Case{"ends by exploding", false}, Case{"taken back at a room change", true}}) {
    SCOPED_TRACE(c.name);
    BulletBase* b = BulletPools::Bullet().CreateBullet(nullptr, nullptr, 9251, at, 0);
    ASSERT_NE(dynamic_cast<BulletBomberman*>(b), nullptr);
    EXPECT_FALSE(map.Bomberman_is_empty(at));
    Steps(30);
    EXPECT_FALSE(map.Bomberman_is_empty(at));
    if (c.takenBack)
      BulletPools::Bullet().CacheAll();
    else
      Steps(90);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(map.Bomberman_is_empty(at));
  }
}

TEST_F(BombTest, AFallingBombQuickensLandsAndBurstsOnceIntoFourWithItsAttack) {
  auto* b = dynamic_cast<BulletBombDodge*>(BulletPools::Bullet().CreateBullet(nullptr, 3034, {0, 21, 0}, 0));
  ASSERT_NE(b, nullptr);
  b->SetEndPos({0, 0, 0});
  b->SetTarget(nullptr, 1);
  b->mBulletTransmit.SetAttack(35);
  ASSERT_NE(b->effect, nullptr);
  EXPECT_FALSE(b->effect->gameObject()->activeSelf());
  std::vector<float> heights{21};
  while (!b->bStartBomb && heights.size() < 400) {
    Steps(1);
    heights.push_back(b->transform()->position().y);
  }
  ASSERT_TRUE(b->bStartBomb);
  // Each step falls 5 % further than the one before.
  for (size_t i = 2; i + 1 < heights.size(); ++i)
    EXPECT_NEAR((heights[i - 1] - heights[i]) / (heights[i - 2] - heights[i - 1]), 1.05f, 1e-3f) << i;
  Steps(58);
  EXPECT_TRUE(Live(3035).empty());
  Steps(3);  // 1 s after landing
  std::vector<BulletBase*> made = Live(3035);
  ASSERT_EQ(made.size(), 4u);
  std::set<int> yaws;
  for (BulletBase* s : made) {
    yaws.insert(static_cast<int>(std::lround(s->yaw)) % 360);
    EXPECT_EQ(s->mBulletTransmit.GetAttack(), 35);
  }
  EXPECT_EQ(yaws, (std::set<int>{0, 90, 180, 270}));
  EXPECT_TRUE(b->bColliderUpdate);
  EXPECT_TRUE(b->effect->gameObject()->activeSelf());
  // It waits out its 1.5 s dead delay while its effect spreads, and never
  // bursts again.
  Steps(15);
  EXPECT_NEAR(b->effect->localScale().x, 1, 0.1f);
  int bursts = 4;
  for (int i = 0; i < 120 && b->bInit; ++i) {
    const size_t before = Live(3035).size();
    Steps(1);
    if (Live(3035).size() > before) bursts += 4;
  }
  EXPECT_EQ(bursts, 4);
  EXPECT_FALSE(b->bInit);
}

TEST_F(BombTest, TheBombEffectScalesItsBurstsAndRatesAndSortsByDepth) {
  engine::GameObject* root = engine::GameObject::Create("bombfx").Get();
  root->transform()->SetPosition({0, 0, 7.6f});
  std::vector<engine::ParticleSystem*> systems;
  for (const char* name : {"effect01", "effect02", "effect03", "effect04"}) {
    engine::GameObject* child = engine::GameObject::Create(name, root->transform()).Get();
    systems.push_back(child->AddComponent<engine::ParticleSystem>());
  }
  systems[0]->emission.bursts = {engine::ParticleBurst{0, 30, 30}, engine::ParticleBurst{0.1f, 7, 7}};
  systems[1]->emission.rateOverTime = 12;
  systems[3]->emission.rateOverTime = 5;
  auto* sprite = engine::GameObject::Create("s", root->transform()).Get()->AddComponent<engine::SpriteRenderer>();
  auto* fx = root->AddComponent<BulletBombDodge_effect>();
  struct Case {
    float scale;
    int burst0, burst1;
    float rate2, rate4;
  };
  for (const Case& c : {Case{0.5f, 15, 3, 6, 2.5f}, Case{2, 60, 14, 24, 10}, Case{1, 30, 7, 12, 5}}) {
    SCOPED_TRACE(c.scale);
    fx->SetScale(c.scale);
    EXPECT_EQ(systems[0]->emission.bursts[0].maxCount, c.burst0);
    EXPECT_EQ(systems[0]->emission.bursts[1].maxCount, c.burst1);
    EXPECT_FLOAT_EQ(systems[1]->emission.rateOverTime, c.rate2);
    EXPECT_FLOAT_EQ(systems[3]->emission.rateOverTime, c.rate4);
  }
  EXPECT_EQ(sprite->sortingOrder(), -7);
}

}  // namespace
}  // namespace weaponstest
