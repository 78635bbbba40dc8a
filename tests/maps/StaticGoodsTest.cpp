// Static goods' looks drawn from the chapter's tile set, the room-event
// bubble's clip with the greedy shop's, and the spawner pool with its
// straight-flying projectile, on templates and atlases of the test's own.
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "MapsFixture.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/sprites/SpriteAtlasCache.h"
#include "maps/GoodsCreateBase.h"
#include "maps/GoodsCreateManager.h"
#include "maps/GoodsEventEmojiCtrl.h"
#include "maps/GoodsGreedyShopCtrl.h"
#include "maps/LayerManager.h"
#include "maps/MapGoodBase.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/TextMesh.h"
#include "support/RunHero.h"

namespace {

// Builds goods objects from JSON templates and an atlas written by the test, then checks what
// their components did to the object tree. Static goods choose their sprites while they are
// instantiated and are gone from their object a step later. The bubble and shop test wires
// animations by hand and reads the clip's speed and time after each call. The pool tests take
// projectiles from the manager reached through ReleaseManager, fly them and let them return under
// their name. The resource manager and the atlas cache are static state, so set-up and tear-down
// reset both around each test.
class StaticGoodsTest : public MapsTest {
 protected:
  void SetUp() override {
    MapsTest::SetUp();
    ResourceManager1::Reset();
    ResourceManager1::SetUsingAssetBundle(false);
    SpriteAtlasCache::Reset();
    SpriteAtlasCache::Install();
  }
  void TearDown() override {
    SpriteAtlasCache::Reset();
    ResourceManager1::Reset();
    ResourceManager1::SetUsingAssetBundle(true);
    MapsTest::TearDown();
  }

  // The sprites share one rectangle because the tests compare names, not pixels. For {"a", "b"}
  // the comma goes in front of the second entry only, which keeps the list valid JSON.
  void WriteMapAtlas(const std::vector<std::string>& sprites) {
    std::string json = R"({"tag":"t","texture":{"file":"x.png","width":64,"height":64},"sprites":[)";
    for (size_t i = 0; i < sprites.size(); ++i)
      json += (i ? "," : "") + std::string(R"({"name":")") + sprites[i] + R"(","rect":[0,0,8,4]})";
    Write("Atlas/map0101.json", json + "]}");
  }
  // A template that does not load gives an empty Ref, so callers assert on the result before they
  // use it.
  engine::Ref<engine::GameObject> Make(const std::string& path) {
    auto source = ResourceManager1::Load<engine::ObjectTemplate>(path);
    return source ? engine::Instantiate(source) : engine::Ref<engine::GameObject>();
  }
  // A missing child, a child without a renderer and a renderer without a sprite all give "(none)",
  // so a failed check prints a name instead of following a null pointer.
  static std::string SpriteOf(engine::GameObject& o, const char* path) {
    engine::Transform* t = o.transform()->Find(path);
    auto* r = t != nullptr ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r != nullptr && r->sprite ? r->sprite->name : std::string("(none)");
  }
};

TEST_F(StaticGoodsTest, StaticGoodsDrawAVariantOfTheirElementWithItsShadowAndLeave) {
  // Chapter 1 draws variant 1 or 2 of element 1 and variant 1 of the others;
  // an element the chapter lacks falls back to variant 1.
  Run().MapCreatorCtrl();  // the run's map builder, of chapter 1 (tile id 1)
  // `element` is the element expected on screen, which may differ from the elementid in `fields`:
  // MapGood1007 is given 5 and still draws 2.
  struct Case {
    const char* component;
    const char* fields;  // the template's own fields
    int element;
  };
  const std::vector<Case> cases = {
      {"MapGood1001", "{}", 1},
      {"MapGood1001", R"({"elementid": 5})", 5},  // 1001 takes the template's element
      {"MapGood1007", R"({"elementid": 5})", 2},  // the numbered ones keep their own
      {"MapGood1016", "{}", 13},
      {"MapGood1029", "{}", 17},
      {"MapGood2999", "{}", 50},
  };
  std::vector<std::string> sprites;
  for (const Case& c : cases) {
    // For element 1 the four names are element0101, element0102, elementshadow0101 and
    // elementshadow01. The atlas offers both variants of each element, so an element that should
    // stay on variant 1 is not held there by a missing sprite.
    sprites.push_back(fmt::format("element{0:02}01", c.element));
    sprites.push_back(fmt::format("element{0:02}02", c.element));
    // Only variant 1 has a shadow of its own; the others use the element's.
    sprites.push_back(fmt::format("elementshadow{0:02}01", c.element));
    sprites.push_back(fmt::format("elementshadow{0:02}", c.element));
  }
  WriteMapAtlas(sprites);
  std::set<std::string> seenFor1;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string path = "Game/Goods/Static" + std::to_string(i);
    // Doubled braces are literal braces to fmt; only {0} and {1} are filled in. The index in the
    // path gives each case a template of its own, which matters because MapGood1001 appears twice.
    Write(path + ".json", fmt::format(R"({{"components": [{{"type": "{0}", "fields": {1}}}],
        "children": [{{"name": "child", "children": [
          {{"name": "good", "components": [{{"type": "SpriteRenderer"}}]}},
          {{"name": "shadow", "components": [{{"type": "SpriteRenderer"}}]}}]}}]}})",
                                      c.component, c.fields));
    // Element 1 is drawn 30 times to meet both variants. If the two are equally likely, the chance
    // of seeing just one is 2 * 0.5^30, about one in 537 million. The other elements need a single
    // object.
    for (int n = 0; n < (c.element == 1 ? 30 : 1); ++n) {
      engine::Ref<engine::GameObject> o = Make(path);
      ASSERT_TRUE(o) << path;
      const std::string good = SpriteOf(*o, "child/good");
      const std::string shadow = SpriteOf(*o, "child/shadow");
      const std::string first = fmt::format("element{0:02}01", c.element);
      EXPECT_TRUE(good == first || good == fmt::format("element{0:02}02", c.element)) << c.component << " " << good;
      // The shadow belongs to the variant drawn.
      EXPECT_EQ(shadow, good == first ? fmt::format("elementshadow{0:02}01", c.element)
                                      : fmt::format("elementshadow{0:02}", c.element))
          << c.component;
      if (c.element == 1) seenFor1.insert(good);
      // The sprites were read before this step, so drawing is done by the time Make returns. The
      // component itself goes with the step, and the lookup by the base type covers each of the
      // numbered classes.
      Steps(1);
      EXPECT_EQ(o->GetComponent<MapGoodBase>(), nullptr) << c.component << " stays on its object";
    }
  }
  // Comparing whole sets demands that both variants turned up and that no third name did.
  EXPECT_EQ(seenFor1, (std::set<std::string>{"element0101", "element0102"}));
}

TEST_F(StaticGoodsTest, SpikesShowTheirFixedSpriteAndMissingChildrenLeaveTheTemplateAlone) {
  WriteMapAtlas({"element1201", "element2001", "element0101"});
  // The fragment nests child/spike/spikes/sprite and is shared by both templates, so the two
  // objects differ only in their component, and so does the sprite expected: element1201 for 1004,
  // element2001 for 1104.
  const std::string spikes =
      R"("children": [{"name": "child", "children": [{"name": "spike", "children": [{"name": "spikes",
         "children": [{"name": "sprite", "components": [{"type": "SpriteRenderer"}]}]}]}]}])";
  Write("Game/Goods/S1004.json", R"({"components": [{"type": "MapGood1004"}], )" + spikes + "}");
  Write("Game/Goods/S1104.json", R"({"components": [{"type": "MapGood1104"}], )" + spikes + "}");
  auto a = Make("Game/Goods/S1004");
  auto b = Make("Game/Goods/S1104");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(SpriteOf(*a, "child/spike/spikes/sprite"), "element1201");
  EXPECT_EQ(SpriteOf(*b, "child/spike/spikes/sprite"), "element2001");

  // No children, or no room being built: nothing drawn, and the component still goes.
  Write("Game/Goods/Bare.json", R"({"components": [{"type": "MapGood1001"}]})");
  auto bare = Make("Game/Goods/Bare");
  ASSERT_TRUE(bare);
  Steps(1);
  EXPECT_EQ(bare->GetComponent<MapGoodBase>(), nullptr);
  EXPECT_EQ(a->GetComponent<MapGoodBase>(), nullptr);
}

TEST_F(StaticGoodsTest, EmojiBubbleGrowsInNearAndShrinksAwayFar) {
  auto bubble = engine::GameObject::Create("bubble");
  auto child = engine::GameObject::Create("child", bubble->transform());
  auto* ani = child->AddComponent<engine::LegacyAnimation>();
  // Automatic play is off so that a playing clip can only come from the calls under test. The clip
  // lasts 0.5 seconds, the start time expected of Far below.
  ani->playAutomatically = false;
  ani->AddClip(std::make_shared<engine::AnimationClip>("EventEmojiNear", 0.5f));
  auto text = engine::GameObject::Create("Text", child->transform());
  auto* mesh = text->AddComponent<engine::TextMesh>();
  mesh->SetText("!");
  // The bubble's component is added after its child, animation and text exist; the two asserts
  // show that it has found them without being handed either.
  auto* emoji = bubble->AddComponent<GoodsEventEmojiCtrl>();
  ASSERT_EQ(emoji->ani, ani);
  ASSERT_EQ(emoji->text, mesh);
  EXPECT_EQ(mesh->text(), "");  // cleared when enabled

  struct Case {
    bool near;
    float speed;
    float startTime;
  };
  // Near plays the clip forward from 0. Far plays the same clip at speed -1 and so has to start at
  // its end, 0.5, since nothing lies before 0. Near comes once more after Far to show that speed
  // and time are both set anew.
  for (const Case& c : {Case{true, 1, 0}, Case{false, -1, 0.5f}, Case{true, 1, 0}}) {
    // The text is filled again before each call, otherwise the empty text left by the previous
    // round would satisfy the check.
    mesh->SetText("?");
    c.near ? emoji->Near() : emoji->Far();
    EXPECT_EQ(mesh->text(), "");
    const engine::LegacyClipState* state = ani->GetState("EventEmojiNear");
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(ani->IsPlaying("EventEmojiNear"));
    EXPECT_FLOAT_EQ(state->speed, c.speed);
    EXPECT_FLOAT_EQ(state->time, c.startTime);
  }
  bubble->SetActive(false);
  EXPECT_FALSE(ani->enabled());

  // The greedy shop plays its miss animation backward when it shows up and
  // forward, with its bubble coming near, when the hero enters it.
  bubble->SetActive(true);
  auto shop = engine::GameObject::Create("greedy shop");
  // The shop plays its clip on activation, so it is kept inactive until ani and eMojiCtrl are
  // assigned.
  shop->SetActive(false);
  auto* shopAni = shop->AddComponent<engine::LegacyAnimation>();
  shopAni->playAutomatically = false;
  shopAni->AddClip(std::make_shared<engine::AnimationClip>("GreedyShop_Miss", 0.4f));
  auto* greedy = shop->AddComponent<GoodsGreedyShopCtrl>();
  greedy->ani = shopAni;
  greedy->eMojiCtrl = emoji;
  // Far leaves the bubble's clip at speed -1, so the 1 read after OnHeroEnter must come from the
  // shop's call to the bubble.
  emoji->Far();
  shop->SetActive(true);
  EXPECT_TRUE(shopAni->IsPlaying("GreedyShop_Miss"));
  EXPECT_FLOAT_EQ(shopAni->GetState("GreedyShop_Miss")->speed, -1);
  greedy->OnHeroEnter();
  EXPECT_FLOAT_EQ(ani->GetState("EventEmojiNear")->speed, 1);
  // The window opens and the object goes in the next update.
  EXPECT_TRUE(greedy->bEvent);
  Steps(1);
  // The Ref compares equal to null once its object has been destroyed, even though the variable
  // was never reassigned.
  EXPECT_TRUE(shop == nullptr);
}

// Adds what the projectile needs: a ReleaseManager to reach the pool through, the template of id
// 1102 and a run hero to collide with. The base set-up runs first because writing and loading
// templates depends on it. `holder` is a plain pointer to a component, while heroObject is a Ref
// the contact test reads again.
class SpawnerPoolTest : public StaticGoodsTest {
 protected:
  void SetUp() override {
    StaticGoodsTest::SetUp();
    holder = engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
    // The template is named "template" on purpose: the name "1102" seen on pooled objects is then
    // known to come from the pool and not from the file.
    Write("Game/Goods/GoodsCreate1102.json", R"({"name": "template", "components": [{"type": "GoodsCreate1102"}]})");
    heroObject = engine::GameObject::Create("hero");
    heroObject->AddComponent<EntityBase>();
    roomfall::test::SetRunHero(heroObject.Get());
  }
  // With `object` given, the collider and the layer go onto that object and `name` is unused; this
  // is how the hero itself gets a collider. Otherwise a new object is made.
  static engine::Collider* Collider(const char* name, int layer, engine::GameObject* object = nullptr) {
    engine::GameObject* o = object != nullptr ? object : engine::GameObject::Create(name).Get();
    o->SetLayer(layer);
    return o->AddComponent<engine::BoxCollider>();
  }

  ReleaseManager* holder = nullptr;
  engine::Ref<engine::GameObject> heroObject;
};

TEST_F(SpawnerPoolTest, ObjectsComeFromTheQueueOfTheirIdAndGoBackByTheirName) {
  GoodsCreateManager& pool = holder->GoodsCreate();
  engine::Ref<engine::GameObject> first = pool.Get(1102);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name(), "1102");
  EXPECT_NE(first->GetComponent<GoodsCreate1102>(), nullptr);
  EXPECT_EQ(pool.InUse(), 1u);

  // Returning goes through the projectile itself, without naming the pool or the id. The object
  // ends up inactive under the bullet parent and moves from the in-use count to the queue of 1102.
  first->GetComponent<GoodsCreateBase>()->Cache();
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->transform()->parent(), GameNode::m_BulletParent()->transform());
  EXPECT_EQ(pool.InUse(), 0u);
  EXPECT_EQ(pool.Free(1102), 1u);

  EXPECT_EQ(pool.Get(1102), first.Get());  // reused, active again
  EXPECT_TRUE(first->activeSelf());
  // `first` is in use again and the queue is empty, so this Get has to build a second object.
  engine::Ref<engine::GameObject> second = pool.Get(1102);
  ASSERT_TRUE(second);
  EXPECT_NE(second.Get(), first.Get());

  // A queued object destroyed meanwhile is passed over.
  pool.Cache(second.Get());
  engine::DestroyImmediate(second.Get());
  // The queue of 1102 holds just the destroyed object. Get drops it and builds a new one, and Free
  // is 0 afterwards, so the dead entry is not kept.
  engine::Ref<engine::GameObject> third = pool.Get(1102);
  ASSERT_TRUE(third);
  EXPECT_NE(third.Get(), first.Get());
  EXPECT_EQ(pool.Free(1102), 0u);

  // A name that is no id cannot be queued; a missing template gives nothing.
  engine::Ref<engine::GameObject> stranger = engine::GameObject::Create("rock");
  pool.Cache(stranger.Get());
  EXPECT_FALSE(stranger->activeSelf());
  EXPECT_EQ(pool.Get(77), nullptr);
  EXPECT_TRUE(log->Contains("GoodsCreate77"));

  // Released with the battle's pools: the objects in use go, queued ones are forgotten.
  pool.Cache(third.Get());
  HoldManager::ReleaseAllResourcesAboutEntity();
  Steps(1);
  // At the release `first` was in use and `third` was queued. A Ref tests false once its object is
  // destroyed, so the pair shows that only the object in use was destroyed, while both counts fell
  // to 0.
  EXPECT_FALSE(first);
  EXPECT_TRUE(third);
  EXPECT_EQ(pool.InUse(), 0u);
  EXPECT_EQ(pool.Free(1102), 0u);

  // And at the run's tear-down.
  engine::Ref<engine::GameObject> last = pool.Get(1102);
  ASSERT_TRUE(last);
  // After this call the holder has no pool any more, so `pool` is not used again; the last check
  // asks the holder.
  holder->Release();
  Steps(1);
  EXPECT_FALSE(last);
  EXPECT_EQ(holder->GoodsCreateIfAny(), nullptr);  // forgotten with the run
}

TEST_F(SpawnerPoolTest, ProjectileFliesStraightAlongItsYawAndEndsAtAWallTheHeroOrAHundredUnits) {
  struct Case {
    float yaw;
    engine::Vector3 after10;
  };
  // The heading is (sin yaw, 0, cos yaw), so a flight of 10 ends at x = 10 for 90 degrees and at z
  // = -10 for 180.
  for (const Case& c : {Case{0, {0, 0, 10}}, Case{90, {10, 0, 0}}, Case{180, {0, 0, -10}}}) {
    engine::GameObject* o = holder->GoodsCreate().Get(1102);
    ASSERT_NE(o, nullptr);
    o->transform()->SetPosition({0, 0, 0});
    o->transform()->SetEulerAngles({0, c.yaw, 0});
    auto* shot = o->GetComponent<GoodsCreate1102>();
    // The same pooled object serves all three rounds. Its flown distance has to start from zero
    // each time, or the second round would already end on its first Fly.
    shot->Init();
    shot->Fly(10);
    const engine::Vector3 p = o->transform()->position();
    EXPECT_NEAR(p.x, c.after10.x, 1e-4f) << c.yaw;
    EXPECT_NEAR(p.z, c.after10.z, 1e-4f) << c.yaw;
    // One flight of 10 and eight more make 90 units, still under the limit; the ninth repeat
    // reaches 100 and returns the object to the pool.
    for (int i = 0; i < 8; ++i) shot->Fly(10);
    EXPECT_TRUE(o->activeSelf());  // 90 units
    shot->Fly(10);
    EXPECT_FALSE(o->activeSelf()) << "ends after 100 units";
  }
  EXPECT_EQ(holder->GoodsCreate().Free(1102), 1u);  // each went back to the pool

  // Contacts: walls and stones end it, and the hero's own object on "Player";
  // anything else on "Player" does not.
  struct Contact {
    const char* what;
    engine::Collider* collider;
    bool ends;
  };
  const std::vector<Contact> contacts = {
      {"outer wall", Collider("wall", LayerManager::MapOutWall()), true},
      {"stone", Collider("stone", LayerManager::Stone()), true},
      {"another on Player", Collider("partner", LayerManager::Player()), false},
      {"the hero", Collider("hero", LayerManager::Player(), heroObject.Get()), true},
      {"bullet", Collider("bullet", LayerManager::Bullet()), false},
  };
  for (const Contact& c : contacts) {
    engine::GameObject* o = holder->GoodsCreate().Get(1102);
    auto* shot = o->GetComponent<GoodsCreate1102>();
    shot->Init();
    // The handler is called directly, so the outcome does not depend on a physics step or on where
    // the colliders stand.
    shot->OnTriggerEnter(c.collider);
    EXPECT_EQ(!o->activeSelf(), c.ends) << c.what;
    // A projectile that survived its contact is handed back here, so the next round can take it
    // again.
    if (o->activeSelf()) shot->Cache();
  }
}

}  // namespace
