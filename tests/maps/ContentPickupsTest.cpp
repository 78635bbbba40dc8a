// The game's own pickups: every pickup id a kill or a goods can drop has a
// template carrying its pickup and a landing trigger, and a food row that
// gives what the kind promises; the hero's magnet touches only the pickups'
// layer and reaches a pickup across the room once it is switched on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/resources/ResourceManager1.h"
#include "maps/BattleDropData.h"
#include "maps/FoodBase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/Resources.h"
#include "support/RunHero.h"
#include "tables/TableSource.h"

namespace {

const std::filesystem::path kContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// Both tests run against the real runtime content rather than made-up tables. Engine, resource
// cache, content roots and physics layers are process-wide, so each test resets the engine and
// clears the cache on the way in and again on the way out, and leaves no objects or loaded
// templates to the next one.
class ContentPickupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    engine::Resources::Clear();
    // Templates and tables are found through separate roots, so both must be pointed at the
    // content.
    engine::Resources::SetContentRoot(kContent);
    TableTool::TableSource::SetContentRoot(kContent.string());
    // The path is relative to the resource root, so this has to follow SetContentRoot. A failed
    // assertion here makes gtest skip the test body, which would otherwise check collision pairs
    // that were never loaded.
    ASSERT_TRUE(engine::Physics::layers().LoadSettings("Settings/PhysicsLayers"));
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::Resources::Clear();
    engine::Log::SetConsole(true);
  }

  // Gives an empty Ref when the template does not load, so callers assert on the result before
  // they use it.
  static engine::Ref<engine::GameObject> Make(const std::string& path, engine::Transform* parent = nullptr) {
    auto source = ResourceManager1::Load<engine::ObjectTemplate>(path);
    return source ? engine::Instantiate(source, parent) : engine::Ref<engine::GameObject>();
  }
};

TEST_F(ContentPickupsTest, EveryDroppedIdHasItsPickupAndAFoodRowOfItsKind) {
  struct Case {
    FoodOneType id;
    const char* gives;  // the attribute the food row applies first
  };
  const Case cases[] = {
      {FoodOneType::eExp01, "Exp +"},        {FoodOneType::eExp02, "Exp +"},
      {FoodOneType::eGold01, "Gold +"},      {FoodOneType::eGold02, "Gold +"},
      {FoodOneType::eGold03, "Gold +"},      {FoodOneType::eGold04, "Gold +"},
      {FoodOneType::eGold05, "Gold +"},      {FoodOneType::eGold06, "Gold +"},
      {FoodOneType::eHP0020, "HPRecover +"}, {static_cast<FoodOneType>(1001), "HPRecover +"},
  };
  for (const Case& c : cases) {
    const int32_t id = static_cast<int32_t>(c.id);
    engine::Ref<engine::GameObject> o = Make("Game/Food/" + std::to_string(id));
    ASSERT_TRUE(o) << id;
    auto* food = o->GetComponent<FoodBase>();
    ASSERT_NE(food, nullptr) << id << " carries no pickup";
    // Catches a template that loads under one id but carries the pickup of another.
    EXPECT_EQ(food->FoodId(), id);
    auto* box = o->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr) << id;
    EXPECT_TRUE(box->isTrigger()) << id;
    const std::vector<std::string> strings = food->GoodsStrings();
    // Must stop the test here, since the next check indexes the first string.
    ASSERT_FALSE(strings.empty()) << id << " has no food row";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "HPRecover + 50" gives 0 for "HPRecover +", while any other start gives npos. The amount is
    // left unchecked.
    EXPECT_EQ(strings[0].rfind(c.gives, 0), 0u) << id << " gives " << strings[0];
  }
  // A bag item's pickup hands over the item, not a food row.
  engine::Ref<engine::GameObject> bag = Make("Game/Food/1010101");
  ASSERT_TRUE(bag);
  ASSERT_NE(bag->GetComponent<FoodBase>(), nullptr);
  EXPECT_TRUE(bag->GetComponent<FoodBase>()->IsEquipFood());
}

TEST_F(ContentPickupsTest, TheMagnetTouchesOnlyPickupsAndReachesAcrossTheRoom) {
  const engine::PhysicsLayers& layers = engine::Physics::layers();
  const int magnet = engine::LayerMask::NameToLayer("PlayerAbsorb");
  const int collector = engine::LayerMask::NameToLayer("PlayerAbsorbImme");
  // True means the pair is ignored, so neither layer may meet any of these.
  for (const char* other : {"Player", "Map", "Bullet", "Fly", "Stone", "Default"}) {
    EXPECT_TRUE(layers.GetIgnoreLayerCollision(magnet, engine::LayerMask::NameToLayer(other))) << other;
    EXPECT_TRUE(layers.GetIgnoreLayerCollision(collector, engine::LayerMask::NameToLayer(other))) << other;
  }
  // The counterpart of the loop above, which would also pass if every pair were ignored.
  EXPECT_FALSE(layers.GetIgnoreLayerCollision(magnet, engine::LayerMask::NameToLayer("Goods")));
  EXPECT_FALSE(layers.GetIgnoreLayerCollision(collector, engine::LayerMask::NameToLayer("Goods")));

  // The hero with its body model; an orb lies at the far end of a room of
  // 11 x 15 cells.
  engine::Ref<engine::GameObject> hero = engine::GameObject::Create("hero");
  hero->AddComponent<engine::Rigidbody>()->SetKinematic(true);
  engine::Ref<engine::GameObject> body = Make("Game/Models/Hero_Ranger", hero->transform());
  ASSERT_TRUE(body);
  engine::Transform* node = body->transform()->Find("Coin_Absorb");
  ASSERT_NE(node, nullptr);
  // Ties the layer pairs checked above to the node the hero's model really carries.
  EXPECT_EQ(node->gameObject()->layer(), magnet);
  EXPECT_FALSE(node->gameObject()->activeSelf());
  roomfall::test::SetRunHero(hero.Get());
  engine::Ref<engine::GameObject> orb = Make("Game/Food/3001");
  ASSERT_TRUE(orb);
  // The hero is given no position, so measured from the origin the orb is sqrt(5*5 + 14*14), about
  // 14.9 units away.
  orb->transform()->SetPosition({5, 0, 14});
  auto* food = orb->GetComponent<FoodBase>();
  // The same three steps run before and after the node is switched on, so its activation is the
  // only difference between the two results.
  for (int i = 0; i < 3; ++i) engine::Engine::Instance().Step();
  EXPECT_FALSE(food->IsAbsorbing()) << "the magnet is off while monsters live";
  node->gameObject()->SetActive(true);
  for (int i = 0; i < 3; ++i) engine::Engine::Instance().Step();
  // Shows that the pull has begun, not that the orb has been collected.
  EXPECT_TRUE(food->IsAbsorbing());
}

}  // namespace
