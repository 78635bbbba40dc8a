// The pickups of a run: the flight timeline shared by plain and survivor
// pickups, which collector starts which pickup, a survivor coin's exact
// gold, the one-second flight cap, the older equipment pickup's flight, and
// the pickup index with its collector; the potion, boss chest and guide
// arrow of the survivor props, and the bag-item pickup's looks.
#include <algorithm>
#include <any>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "DropsFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/links/ServiceLink.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityType.h"
#include "framework/resources/ResourceManager1.h"
#include "maps/EquipBase.h"
#include "maps/FoodBase.h"
#include "maps/GoodsBase.h"
#include "maps/SpatialIndexManager.h"
#include "maps/SurvivorFoodBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/Resources.h"
#include "save/equip/EquipOne.h"
#include "support/NotificationRecorder.h"
#include "support/RunHero.h"
#include "tables/queries/FoodGoods.h"

namespace {
using Phase = FoodFlight::Phase;

LocalSaveParts::EquipOne PickupItem(int32_t id) {
  LocalSaveParts::EquipOne one;
  one.EquipID = id;
  one.Count = 1;
  return one;
}

engine::Ref<engine::GameObject> At(engine::Vector3 p) {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("pickup");
  o->transform()->SetPosition(p);
  return o;
}
}  // namespace

TEST_F(DropsTest, FlightRisesHoversThenFliesFasterUpToOneUnitPerStep) {
  FoodFlight flight;
  flight.Start(0);
  engine::Vector3 p{0, 0, 0};
  const engine::Vector3 far{100, 0, 0};
  EXPECT_EQ(flight.Step(0.1f, p, far), Phase::Rising);
  EXPECT_NEAR(p.y, 0.1f / 0.17f * 1.7f, 1e-4);  // on the (linear) rise curve
  EXPECT_EQ(flight.Step(0.1f, p, far), Phase::Hovering);
  EXPECT_EQ(flight.Step(0.11f, p, far), Phase::Flying);  // 0.31 s
  EXPECT_NEAR(flight.lastStep, 0.025f, 1e-4);
  EXPECT_EQ(flight.Step(0.39f, p, far), Phase::Flying);  // 0.4 s of flight
  EXPECT_NEAR(flight.lastStep, 1.0f, 1e-4);
  EXPECT_EQ(flight.Step(0.5f, p, far), Phase::Flying);
  EXPECT_FLOAT_EQ(flight.lastStep, 1.0f);  // cut to one unit

  // Caught within 0.7 of the hero, and put on it.
  struct Case {
    float distance;
    Phase phase;
  } cases[] = {{0.72f, Phase::Caught}, {0.8f, Phase::Flying}};
  for (const Case& c : cases) {
    FoodFlight g;
    g.Start(0);
    engine::Vector3 r{0, 0, 0};
    EXPECT_EQ(g.Step(0.31f, r, {c.distance, 0, 0}), c.phase) << c.distance;
    if (c.phase == Phase::Caught) {
      EXPECT_FLOAT_EQ(r.x, c.distance);
    }
  }

  // The bag-item pickup starts later and flies slower.
  FoodEquipBase equip;
  EXPECT_FLOAT_EQ(equip.flight.flyTime, 0.4f);
  EXPECT_FLOAT_EQ(equip.flight.flyDelayTime, 0.7f);
  EXPECT_FLOAT_EQ(equip.flight.flySpeed, 0.3f);
}

TEST_F(DropsTest, SurvivorFlightEndsAfterOneSecond) {
  FoodFlight flight;
  flight.maxAbsorbDuration = 1.0f;
  flight.Start(0);
  engine::Vector3 p{0, 0, 0};
  engine::Vector3 hero{3, 0, 0};
  int caughtAt = 0;
  for (int step = 1; step <= 20 && caughtAt == 0; ++step) {
    hero.x += 2.0f;  // the hero runs away faster than the pickup flies
    if (flight.Step(0.125f, p, hero) == Phase::Caught) caughtAt = step;
  }
  EXPECT_EQ(caughtAt, 11);  // 1.375 s: 1.075 s of flight; at 1.25 s only 0.95 s
  EXPECT_EQ(p, hero);
}

TEST_F(DropsTest, MagnetPullsLyingPickupsButNotTheHeart) {
  engine::Ref<engine::GameObject> hero = At({0, 0, 0});
  roomfall::test::SetRunHero(hero.Get());
  struct Case {
    const char* layer;
    bool heartStarts;
    bool orbStarts;
  } cases[] = {{"PlayerAbsorb", false, true}, {"PlayerAbsorbImme", true, false}, {"Default", false, false}};
  for (const Case& c : cases) {
    auto heart = At({1, 0, 0})->AddComponent<Food1001>();
    auto orb = At({1, 0, 0})->AddComponent<Food3001>();
    heart->TouchedBy(c.layer);
    orb->TouchedBy(c.layer);
    EXPECT_EQ(heart->IsAbsorbing(), c.heartStarts) << c.layer;
    EXPECT_EQ(orb->IsAbsorbing(), c.orbStarts) << c.layer;
  }
  roomfall::test::SetRunHero(nullptr);
  auto alone = At({1, 0, 0})->AddComponent<Food3002>();
  alone->TouchedBy("PlayerAbsorb");
  EXPECT_FALSE(alone->IsAbsorbing());  // no hero, no flight
  EXPECT_EQ(alone->FoodId(), 3002);
}

TEST_F(DropsTest, SurvivorCoinsGiveExactlyTheirGold) {
  int64_t gold = 0;
  const TableTool::FoodGoods::Apply add = [&gold](const TableTool::FoodGoods::GoodData& d) {
    if (d.goodType == "Gold") gold += d.value;
  };
  for (int32_t amount : {12, 25, 1, 999}) {
    auto coin = At({0, 0, 0})->AddComponent<Food2101>();
    coin->FoodID = 3003;  // the row says "Gold + 1"
    coin->Init(FoodType::eGold, BattleDropData::Data(amount));
    for (const std::string& text : coin->GoodsStrings()) TableTool::FoodGoods::GetAttribute(text, add);
  }
  EXPECT_EQ(gold, 12 + 25 + 1 + 999);

  // A coin without an amount gives its row's gold; the heart heals by the
  // chapter's string, 170 scaled by the chapter's ratio 1.5.
  auto plain = At({0, 0, 0})->AddComponent<Food2101>();
  plain->FoodID = 3003;
  plain->Init(FoodType::eGold, BattleDropData::Data());
  EXPECT_EQ(plain->GoodsStrings(), std::vector<std::string>{"Gold + 1"});
  auto heart = At({0, 0, 0})->AddComponent<Food1001>();
  EXPECT_EQ(heart->GoodsStrings(), std::vector<std::string>{"HPRecover + 255"});
}

TEST_F(DropsTest, EquipmentPickupFliesOnTheBattleClock) {
  EquipBase equip;
  equip.mAbsorbTime = 0;
  engine::Vector3 p{0, 0, 0};
  const engine::Vector3 far{100, 0, 0};
  EXPECT_EQ(equip.Step(0.1f, 0.02f, p, far), EquipBase::Phase::Rising);
  EXPECT_FLOAT_EQ(p.y, 0.2f);
  EXPECT_EQ(equip.Step(0.25f, 0.02f, p, far), EquipBase::Phase::Hovering);
  EXPECT_EQ(equip.Step(0.5f, 0.02f, p, far), EquipBase::Phase::Flying);
  EXPECT_NEAR(equip.lastStep, 0.7f, 1e-4);
  EXPECT_EQ(equip.Step(1.3f, 0.02f, p, far), EquipBase::Phase::Flying);
  EXPECT_FLOAT_EQ(equip.lastStep, 2.5f);  // 3.5 before the cap
  engine::Vector3 near{0, 0, 0};
  EXPECT_EQ(equip.Step(0.31f, 0.02f, near, {1.0f, 0, 0}), EquipBase::Phase::Caught);

  // A pickup started while there is no live hero does not start.
  auto lying = At({0, 0, 0})->AddComponent<Equip1000001>();
  lying->BeAbsorb(At({0, 0, 0}).Get());  // an object that is no hero
  EXPECT_FALSE(lying->bStartAbsorb);
  EXPECT_EQ(lying->ClassID, 1000001);
}

TEST_F(DropsTest, IndexCellsAndTheReachOfAQuery) {
  SpatialIndex index;
  EXPECT_EQ(SpatialIndex::CellOf({2.9f, 0, -0.1f}), (SpatialIndex::Cell{2, -1}));
  auto inReach = At({3.7f, 0, 0});
  auto outOfReach = At({3.8f, 0, 0});
  auto diagonal = At({-2.7f, 0, -2.5f});  // 3.68 away, in cell (-3, -3)
  for (auto* o : {&inReach, &outOfReach, &diagonal}) index.Insert(*o);
  const auto found = index.Query({0, 0, 0}, 3.7f);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], diagonal);  // cells in x order
  EXPECT_EQ(found[1], inReach);

  // A moved object keeps its old cell.
  auto moved = At({10.5f, 0, 0});
  index.Insert(moved);
  moved->transform()->SetPosition({1, 0, 0});
  index.Remove(moved);  // its new cell has no list: nothing happens
  EXPECT_NE(index.CellList({10, 0}), nullptr);
  EXPECT_EQ(index.Query({0, 0, 0}, 3.7f).size(), 2u);    // its old cell is not visited
  const auto nearOld = index.Query({9.0f, 0, 0}, 8.5f);  // its old cell is visited: found at its new place
  EXPECT_NE(std::find(nearOld.begin(), nearOld.end(), moved), nearOld.end());

  // Destroyed objects are dropped from the cells a query visits.
  auto a = At({5.2f, 0, 5.1f}), b = At({5.4f, 0, 5.3f}), c = At({5.6f, 0, 5.5f});
  for (auto* o : {&a, &b, &c}) index.Insert(*o);
  engine::DestroyImmediate(a);
  engine::DestroyImmediate(c);
  EXPECT_EQ(index.CellList({5, 5})->size(), 3u);
  const auto live = index.Query({5, 0, 5}, 1.0f);
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0], b);
  EXPECT_EQ(index.CellList({5, 5})->size(), 1u);
  index.Remove(b);
  EXPECT_EQ(index.CellList({5, 5}), nullptr);  // an emptied list is dropped
}

TEST_F(DropsTest, CollectorRunsEveryFewHundredthsUnlessPausedOrOff) {
  SpatialIndexManager* collector = SpatialIndexManager::Instance();
  ASSERT_NE(collector, nullptr);
  EXPECT_EQ(collector->gameObject()->name(), "SpatialIndexManager");
  EXPECT_EQ(SpatialIndexManager::Instance(), collector);
  EXPECT_FLOAT_EQ(collector->Reach(), 3.7f);  // no hero, no "CollectRange"
  collector->Tick(0.03f);
  EXPECT_FLOAT_EQ(collector->timer, 0.03f);
  GameLogic::SetPause(true);
  collector->Tick(0.03f);
  EXPECT_FLOAT_EQ(collector->timer, 0.03f);
  GameLogic::SetPause(false);
  collector->Clear();
  collector->Tick(0.03f);
  EXPECT_FLOAT_EQ(collector->timer, 0.03f);
  collector->Init();
  collector->Tick(0.03f);
  EXPECT_FLOAT_EQ(collector->timer, 0.06f);  // no live hero: no pass, the timer keeps growing
}

TEST_F(DropsTest, CollectorStartsThePropsInReachAndTheMagnetOnlyGold3003) {
  engine::Ref<engine::GameObject> heroObject = At({0.5f, 0, 0.5f});
  auto* hero = heroObject->AddComponent<EntityHero>();
  hero->m_EntityData = std::make_unique<EntityData>();
  hero->m_EntityData->CurrentHP = 100;
  roomfall::test::SetRunHero(heroObject.Get());

  auto prop = [](engine::Vector3 p, int32_t foodId) {
    auto* food = At(p)->AddComponent<FoodSurvivorProp>();
    food->FoodID = foodId;
    food->dropRadius = 0;
    food->Init(FoodType::eSurvivorGold, BattleDropData::Data(1));  // lands and registers
    return food;
  };
  SpatialIndexManager* collector = SpatialIndexManager::Instance();
  FoodSurvivorProp* near = prop({3.5f, 0, 0.5f}, 3004);
  FoodSurvivorProp* far = prop({8.5f, 0, 0.5f}, 3003);
  FoodSurvivorProp* farOther = prop({0.5f, 0, 40}, 3005);
  collector->Tick(0.03f);
  EXPECT_FALSE(near->isCollect);  // not yet 0.04 s
  collector->Tick(0.03f);
  EXPECT_TRUE(near->isCollect);
  EXPECT_TRUE(near->IsAbsorbing());
  EXPECT_FALSE(far->isCollect);
  EXPECT_FLOAT_EQ(collector->timer, 0);

  collector->CollectAllEnergy();
  EXPECT_TRUE(far->isCollect);
  EXPECT_FALSE(farOther->isCollect);
  const auto left = collector->Query({0.5f, 0, 40}, 1);
  ASSERT_EQ(left.size(), 1u);  // the other pickups stay registered
  EXPECT_EQ(left[0].Get(), farOther->gameObject());
  collector->Clear();
}

TEST_F(DropsTest, BombPropKillsSoldiersAndHurtsBossesByTwentyAttacks) {
  auto* hero = At({0, 0, 0})->AddComponent<EntityHero>();
  hero->m_EntityData = std::make_unique<EntityData>();
  hero->m_EntityData->attribute = std::make_unique<EntityAttributeBase>();
  hero->m_EntityData->attribute->AttackValue = EntityAttributeBase::ValueBase(35);
  auto entity = [](EntityType type, int64_t maxHP) {
    EntityBase* e = At({1, 0, 1})->AddComponent<EntityBase>();
    e->SetEntityType(type);
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->MaxHP = maxHP;
    return e;
  };
  EntityBase* soldier = entity(EntityType::Soldier, 400);
  EntityBase* boss = entity(EntityType::Boss, 90000);
  float range = 0;
  Goods2018::Around() = [&](EntityBase&, float r) {
    range = r;
    return std::vector<EntityBase*>{soldier, boss};
  };
  std::vector<std::pair<EntityBase*, int64_t>> hits;
  FoodSurvivorBomb3101::SkillHit() = [&](EntityBase* source, EntityBase* target, int64_t hp) {
    EXPECT_EQ(source, hero);
    hits.emplace_back(target, hp);
  };
  auto* bomb = At({0, 0, 0})->AddComponent<FoodSurvivorBomb3101>();
  bomb->GetGoods(*hero);
  EXPECT_FLOAT_EQ(range, 12.0f);
  const std::vector<std::pair<EntityBase*, int64_t>> expected = {{soldier, -400}, {boss, -700}};
  EXPECT_EQ(hits, expected);
}

namespace {

// What the survivor props tell the HUD and the window system.
class PropsTest : public DropsTest {
 protected:
  void SetUp() override {
    DropsTest::SetUp();
    heroObject = At({0, 0, 0});
    hero = heroObject->AddComponent<EntityHero>();
    hero->m_EntityData = std::make_unique<EntityData>();
    hero->m_EntityData->CurrentHP = 100;
    roomfall::test::SetRunHero(heroObject.Get());
    roomfall::test::RecordingFacade::Install([this](const std::string& name, const std::any& body) {
      if (name == "MainUI_LayerUpdate") return;  // the run source's own, set by the cases
      const auto* object = std::any_cast<engine::GameObject*>(&body);
      const auto* id = std::any_cast<int32_t>(&body);
      notes.push_back(name + (object != nullptr ? " object" : id != nullptr ? " " + std::to_string(*id) : ""));
    });
    GameLogic::BattleData().SetBattleSource(BattleModuleData::BattleSource::eWorld);
  }
  void TearDown() override {
    GameLogic::BattleData().SetBattleSource(BattleModuleData::BattleSource::eWorld);
    SpatialIndexManager::Instance()->Clear();
    DropsTest::TearDown();
  }
  template <class T>
  T* Prop(int32_t foodId, bool guidable = false) {
    auto* food = At({2, 0, 2})->AddComponent<T>();
    food->FoodID = foodId;
    food->isGuidable = guidable;
    food->Init(FoodType::eSurvivorGold, BattleDropData::Data(0));
    return food;
  }

  engine::Ref<engine::GameObject> heroObject;
  EntityHero* hero = nullptr;
  std::vector<std::string> notes;
};

TEST_F(PropsTest, PotionShowsItsTipUntilItFliesAndTeachesTheSkillOfItsRow) {
  auto* potion = Prop<FoodSurvivorAgentia>(3201);
  EXPECT_EQ(notes, std::vector<std::string>{"BattleUI_DROPTIP_SHOW object"});
  potion->ToCollect();
  EXPECT_EQ(notes.back(), "BattleUI_DROPTIP_HIDE object");
  potion->GetGoods(*hero);
  EXPECT_EQ(hero->GetLearnSkillCount(), 1);
  EXPECT_EQ(notes.back(), "BATTLE_NORMAL_TIP 3201");

  // A row without strings teaches nothing but still names the food.
  notes.clear();
  Prop<FoodSurvivorAgentia>(3202)->GetGoods(*hero);
  EXPECT_EQ(hero->GetLearnSkillCount(), 1);
  EXPECT_EQ(notes.back(), "BATTLE_NORMAL_TIP 3202");

  // In parkour no tip is shown.
  notes.clear();
  GameLogic::BattleData().SetBattleSource(BattleModuleData::BattleSource::eParkour);
  Prop<FoodSurvivorAgentia>(3201);
  EXPECT_TRUE(notes.empty());
}

TEST_F(PropsTest, BossChestLeavesItsBreadcrumb) {
  std::vector<std::pair<int, std::string>> crumbs;
  ServiceLink::Get().dotLogStrMsg = [&](int id, const std::string& text) { crumbs.emplace_back(id, text); };
  Prop<FoodSurvivorProp3009>(3009)->GetGoods(*hero);
  const std::vector<std::pair<int, std::string>> expected = {{8025, "RoomTest FoodSurvivorProp3009 BattleBossChou"}};
  EXPECT_EQ(crumbs, expected);
}

TEST_F(PropsTest, GuideArrowFollowsAGuidablePropOutsideParkourAndSprintPropsWaitForTheWave) {
  struct Case {
    BattleModuleData::BattleSource source;
    bool sprint;
    bool guidable;
    std::vector<std::string> shown;  // after landing and after arriving
    DropLifeType life;
  };
  const std::vector<Case> cases = {
      {BattleModuleData::BattleSource::eWorld,
       false,
       true,
       {"BattleUI_GUIDE_SHOW object", "BattleUI_GUIDE_HIDE object"},
       DropLifeType::AlwaysExist},
      {BattleModuleData::BattleSource::eWorld, false, false, {}, DropLifeType::AlwaysExist},
      {BattleModuleData::BattleSource::eParkour, false, true, {}, DropLifeType::AlwaysExist},
      {BattleModuleData::BattleSource::eParkour, true, true, {}, DropLifeType::CollectAfterWave},
  };
  for (const Case& c : cases) {
    notes.clear();
    GameLogic::BattleData().SetBattleSource(c.source);
    SideModeLink::Get().ParkourSprint = [&c] { return c.sprint; };
    auto* prop = Prop<Food3004>(3003, c.guidable);
    EXPECT_EQ(prop->GetDropLifeType(), c.life);
    prop->AbsorbEnd();
    EXPECT_EQ(notes, c.shown);
  }
}

// The bag-item pickup's looks on a template of our own.
class BagItemLooksTest : public DropsTest {
 protected:
  void SetUp() override {
    DropsTest::SetUp();
    content_ = dataDir_ / "content";
    std::filesystem::create_directories(content_ / "Game/WeaponHand");
    std::ofstream(content_ / "Game/WeaponHand/WeaponHand1010101.json") << R"({"name": "bow"})";
    engine::Resources::Clear();
    engine::Resources::SetContentRoot(content_);
    ResourceManager1::Reset();
    ResourceManager1::SetUsingAssetBundle(false);
  }
  void TearDown() override {
    engine::Resources::Clear();
    ResourceManager1::Reset();
    ResourceManager1::SetUsingAssetBundle(true);
    DropsTest::TearDown();
  }
  std::filesystem::path content_;
};

TEST_F(BagItemLooksTest, WeaponsShowTheirHandModelAndOtherItemsAFlatIcon) {
  engine::Ref<engine::GameObject> pickup = At({0, 0, 0});
  engine::GameObject* rotate =
      engine::GameObject::Create("rotate", engine::GameObject::Create("child", pickup->transform())->transform()).Get();
  auto* sprite = engine::GameObject::Create("sprite", rotate->transform())->AddComponent<engine::SpriteRenderer>();
  auto* back = engine::GameObject::Create("spriteBg", rotate->transform())->AddComponent<engine::SpriteRenderer>();
  auto* food = pickup->AddComponent<FoodEquipBase>();
  ASSERT_EQ(food->sprite, sprite);
  ASSERT_EQ(food->spriteBg, back);
  food->meshparent = engine::GameObject::Create("mesh", pickup->transform())->transform();
  food->effectparent = engine::GameObject::Create("effects", pickup->transform())->transform();

  // A weapon (type 0, slot 1): its hand model under the mesh node, no flat sprite.
  food->Init(BattleDropData::Data(PickupItem(1010101)));
  ASSERT_EQ(food->meshparent->childCount(), 1u);
  engine::Transform* model = food->meshparent->GetChild(0);
  EXPECT_EQ(model->localPosition(), (engine::Vector3{0.67f, 2, -0.06f}));
  EXPECT_EQ(model->localScale(), (engine::Vector3{3.5f, 3.5f, 3.5f}));
  EXPECT_FALSE(sprite->gameObject()->activeSelf());
  EXPECT_FALSE(back->gameObject()->activeSelf());
  EXPECT_NEAR(pickup->transform()->localEulerAngles().y, 45.0f, 1e-3f);
  EXPECT_FALSE(food->effectparent->gameObject()->activeSelf());  // until it lands

  // Reused for another item: the old model goes and a flat icon shows, unturned.
  food->Init(BattleDropData::Data(PickupItem(1040101)));
  engine::Engine::Instance().Step();
  EXPECT_EQ(food->meshparent->childCount(), 0u);
  EXPECT_TRUE(sprite->gameObject()->activeSelf());
  EXPECT_NEAR(pickup->transform()->localEulerAngles().y, 0.0f, 1e-3f);

  // Landing shows the drop effect node; the flight hides it again.
  food->DropEnd();
  EXPECT_TRUE(food->effectparent->gameObject()->activeSelf());
  food->BeAbsorb(pickup.Get());
  EXPECT_FALSE(food->effectparent->gameObject()->activeSelf());
}

}  // namespace
