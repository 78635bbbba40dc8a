// The things skills leave in the world, on live entities with their effect
// rows and templates: the trail's areas laid by walked distance, their
// debuffs on the enemies standing in them, their removal at the next room,
// the circling shield and blades spread over their rings, and the blades'
// and kill area's contact components.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EffectSendsFixture.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityParentBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "skills/effects/SkillAlone1013_1080.h"
#include "skills/effects/SkillAlone1016_1032GoodCtrl.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"

namespace skilltest {
namespace {

// Fixture for the cases below: a hero of type 1001 standing at 0 and a default monster, both
// living entities. The member template's users should note two functions called Live: the plain
// call makes an entity, while SkillsTest::Live(path) counts the objects of a prefab path, so the
// qualified form is needed for counts.
class TrailAndRingEffectsTest : public EffectSendsTest {
 protected:
  void SetUp() override {
    EffectSendsTest::SetUp();
    engine::PhysicsLayers& layers = engine::Physics::layers();
    layers.Reset();
    layers.SetLayerName(8, "Player");
    release->Mode();
    SkillAloneAttrGoodBase::InitData();
    hero = Live(1001);
    monster = Live();
    Place(hero, 0);
  }
  void TearDown() override {
    // Registered() belongs to the class, not to an object, so its entries would carry over between
    // tests of one process. The blade test's counts of 3 and then 2 need a registry that starts
    // empty, so InitData runs on both sides of a test.
    EffectSendsTest::TearDown();
    SkillAloneAttrGoodBase::InitData();
  }
  static void NextRoom() { GameLogic::Release()->Mode().OnGotoNextRoom(RoomGenerateBase::Room{}); }
  // Looks at the skill's first effect alone. A null skill, a skill without effects and a first
  // effect of another type all give null, so callers can pass an Install result straight in and
  // assert on the pointer.
  template <class E>
  static E* EffectOf(SkillBase* s) {
    return s != nullptr && !s->Effects().empty() ? dynamic_cast<E*>(s->Effects().front().get()) : nullptr;
  }
  // Repeated calls hand back the same collider, so an exit in a test names the very body that
  // entered. The layer is the one SetUp named "Player".
  engine::Collider* BodyOf(EntityBase* e) {
    e->gameObject()->SetLayer(8);
    if (auto* c = e->gameObject()->GetComponent<engine::SphereCollider>()) return c;
    return e->gameObject()->AddComponent<engine::SphereCollider>();
  }
  // The turn in degrees of an object about its ring's centre.
  static float AngleOf(engine::GameObject* o) { return o->transform()->localRotation().EulerAngles().y; }
  // The shorter way round between two turns, 0 to 180: 350 and 10 differ by 340, which gives 20.
  static float Apart(float a, float b) {
    float d = std::fabs(a - b);
    while (d > 360) d -= 360;
    return d > 180 ? 360 - d : d;
  }

  EntityBase* hero = nullptr;
  EntityBase* monster = nullptr;
};

TEST_F(TrailAndRingEffectsTest, TheTrailLaysOneAreaPerSpacingWalkedAndCarriesTheRest) {
  struct Case {
    const char* name;
    int32_t effect;
    std::vector<float> steps;
    size_t areas;
    float carried;
  };
  // The spacing is 2. Ten half steps lay an area after the fourth and the eighth, and the last two
  // steps leave 1.0. A move takes off one spacing at most, so 4.5 lays one area and keeps 2.5
  // rather than laying two.
  const std::vector<Case> cases = {
      {"ten half steps", 1014, std::vector<float>(10, 0.5f), 2, 1.0f},
      {"one long step lays one area", 1014, {4.5f}, 1, 2.5f},
      {"short of the spacing", 1045, {1.0f, 0.5f}, 0, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string areaPath = "Game/SkillPrefab/SkillAlone" + std::to_string(c.effect);
    // Areas of earlier cases outlive their trail.
    const int before = SkillsTest::Live(areaPath);
    // The arguments are the spacing and an area's life in seconds; 30 keeps areas from running out
    // while they are counted.
    SkillBase* s = Install(hero, Row(c.effect, {"2", "30"}));
    auto* trail = EffectOf<SkillAlone1014>(s);
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(trail->good.Get(), nullptr);
    EXPECT_FALSE(trail->good->activeSelf());  // hidden until the first move
    for (float d : c.steps) hero->SetPositionBy(engine::Vector3(d, 0, 0));
    EXPECT_EQ(trail->ctrl->mList.size(), c.areas);
    EXPECT_FLOAT_EQ(trail->ctrl->currentdis, c.carried);
    EXPECT_EQ(SkillsTest::Live(areaPath), before + static_cast<int>(c.areas));
    // front() is the oldest area. Half steps reach the spacing at x = 2; the single step lays its
    // area where the move ended, at 4.5, not where the spacing was crossed.
    if (c.areas > 0) {
      // Each area at the owner's position when laid: the last at the end.
      EXPECT_FLOAT_EQ(trail->ctrl->mList.front()->transform()->position().x, c.steps.size() == 1 ? 4.5f : 2.0f);
    }
    EXPECT_TRUE(trail->good->activeSelf());
    EXPECT_FLOAT_EQ(trail->good->transform()->position().x, hero->position().x);
    // Uninstalling comes before the hero is put back, so the way back cannot feed this trail.
    // Starting again from 0 keeps the expected positions valid for the next case.
    s->Uninstall();
    NextRoom();
    Place(hero, 0);
  }
}

TEST_F(TrailAndRingEffectsTest, AnEnemyInAnAreaIsDebuffedEveryStepUntilItLeavesAndTheNextRoomClearsAll) {
  SkillBase* s = Install(hero, Row(1014, {"2", "30"}));
  auto* trail = EffectOf<SkillAlone1014>(s);
  ASSERT_NE(trail, nullptr);
  // Two moves, because a single move of 4 would lay one area.
  hero->SetPositionBy(engine::Vector3(2, 0, 0));
  hero->SetPositionBy(engine::Vector3(2, 0, 0));
  ASSERT_EQ(trail->ctrl->mList.size(), 2u);
  // This pointer is good until NextRoom, which takes the area out of the world; nothing below that
  // call may use it.
  SkillAloneGoodCtrlBase* area = trail->ctrl->mList.front();
  area->OnTriggerEnter(BodyOf(monster));
  area->OnTriggerEnter(BodyOf(hero));  // the owner's own team: never listed
  Steps(3);
  const int inside = SentCount(monster, 100);
  // A lower bound: the test does not fix whether the contact itself already sends. What counts is
  // that both buffs go out equally often and that the number stands still after the exit.
  EXPECT_GE(inside, 3);
  EXPECT_EQ(SentCount(monster, 6003), inside);
  EXPECT_EQ(SentCount(hero, 100), 0);
  area->OnTriggerExit(BodyOf(monster));
  Steps(3);
  EXPECT_EQ(SentCount(monster, 100), inside);

  NextRoom();
  EXPECT_TRUE(trail->ctrl->mList.empty());
  EXPECT_EQ(SkillsTest::Live("Game/SkillPrefab/SkillAlone1014"), 0);
  EXPECT_FALSE(trail->good->activeSelf());
  // Half a unit is short of the spacing, so the look returns without a new area being needed.
  hero->SetPositionBy(engine::Vector3(0.5f, 0, 0));
  EXPECT_TRUE(trail->good->activeSelf());  // shown again by the next move
}

TEST_F(TrailAndRingEffectsTest, AnAreaEndsWithItsLifeAndAnUninstalledTrailStopsLaying) {
  SkillBase* s = Install(hero, Row(1014, {"1", "0.5"}));
  auto* trail = EffectOf<SkillAlone1014>(s);
  ASSERT_NE(trail, nullptr);
  hero->SetPositionBy(engine::Vector3(1, 0, 0));
  ASSERT_EQ(trail->ctrl->mList.size(), 1u);
  StepSeconds(0.6f);
  EXPECT_TRUE(trail->ctrl->mList.empty());  // forgotten through its de-init
  EXPECT_EQ(SkillsTest::Live("Game/SkillPrefab/SkillAlone1014"), 0);

  hero->SetPositionBy(engine::Vector3(1, 0, 0));
  s->Uninstall();
  // The laid area outlives the effect; no new ones come.
  EXPECT_EQ(SkillsTest::Live("Game/SkillPrefab/SkillAlone1014"), 1);
  // Three spacings' worth of walking, which would lay an area if the effect still listened to
  // moves.
  hero->SetPositionBy(engine::Vector3(3, 0, 0));
  EXPECT_EQ(SkillsTest::Live("Game/SkillPrefab/SkillAlone1014"), 1);
  // The look goes back to its pool five seconds later.
  EXPECT_EQ(SkillsTest::Live("Game/SkillPrefab/SkillAlone1014Effect"), 1);
  // Long enough for both ends: the look's five seconds and the 0.5 s life of the area laid last.
  StepSeconds(5.2f);
  EXPECT_EQ(SkillsTest::Live("Game/SkillPrefab/SkillAlone1014Effect"), 0);
  EXPECT_EQ(SkillsTest::Live("Game/SkillPrefab/SkillAlone1014"), 0);
}

TEST_F(TrailAndRingEffectsTest, ShieldsAndBladesSpreadEvenlyOverTheirRings) {
  std::vector<engine::GameObject*> shields;
  for (int k = 0; k < 2; ++k) {
    auto* shield = EffectOf<SkillAlone1015>(Install(hero, Row(1015)));
    ASSERT_NE(shield, nullptr);
    ASSERT_NE(shield->obj.Get(), nullptr);
    shields.push_back(shield->obj.Get());
    EXPECT_EQ(shield->obj->GetComponent<EntityParentBase>()->GetEntityParent(), hero);
  }
  EXPECT_NEAR(Apart(AngleOf(shields[0]), AngleOf(shields[1])), 180, 0.5f);

  std::vector<SkillBase*> blades;
  for (int k = 0; k < 3; ++k) blades.push_back(Install(hero, Row(1073, {"1073_01", "0.5", "100"})));
  std::vector<float> angles;
  // Angles are read once the three blades are in, so the check is on the finished ring. Turns of
  // 0, 60 and 120 would pass.
  for (SkillBase* b : blades) {
    auto* blade = EffectOf<SkillAlone1073>(b);
    ASSERT_NE(blade, nullptr);
    ASSERT_NE(blade->obj.Get(), nullptr);
    angles.push_back(AngleOf(blade->obj.Get()));
  }
  EXPECT_NEAR(Apart(angles[0], angles[1]), 60, 0.5f);
  EXPECT_NEAR(Apart(angles[1], angles[2]), 60, 0.5f);
  EXPECT_EQ(SkillAloneAttrGoodBase::Registered().size(), 3u);

  // A registered blade stays over a room change; taken back it is gone.
  NextRoom();
  EXPECT_EQ(SkillAloneAttrGoodBase::Registered().size(), 3u);
  // Uninstalling has to drop both the registry entry and the object in the world; the two counts
  // below check one each.
  blades[0]->Uninstall();
  EXPECT_EQ(SkillAloneAttrGoodBase::Registered().size(), 2u);
  EXPECT_EQ(SkillsTest::Live("Game/SkillPrefab/SkillAlone1073_01"), 2);
}

TEST_F(TrailAndRingEffectsTest, ContactComponentsHitAndBuffTheEnemiesTheyTouch) {
  // Blades 01 and 03 scale the first figure, blade 04 the second. Expected hits are cut towards
  // zero, so an attack of 25 at 0.5 would give -12, not -13.
  const int64_t attack = hero->m_EntityData->GetAttack(20);
  const int64_t base = hero->m_EntityData->attribute->AttackValue.ValueCount();
  struct Case {
    const char* name;
    std::function<SkillAloneAttrGoodBase*(engine::GameObject*)> add;
    std::vector<float> args;
    std::vector<int64_t> hits;
    int32_t buff;
    std::vector<float> buffArgs;
  };
  // A blade's arguments are its damage factor and the buff it sends: {2, 6003} hits for twice the
  // attack and sends 6003. Blade 04 also passes its factor on as the buff's argument. The kill
  // area takes no arguments and deals no hit, just buff 1017.
  const std::vector<Case> cases = {
      {"blade 01",
       [](engine::GameObject* o) { return o->AddComponent<SkillAlone1016GoodCtrl01>(); },
       {0.5f, 100},
       {static_cast<int64_t>(std::trunc(-0.5 * static_cast<double>(attack)))},
       100,
       {}},
      {"blade 03",
       [](engine::GameObject* o) { return o->AddComponent<SkillAlone1016GoodCtrl03>(); },
       {2, 6003},
       {-2 * attack},
       6003,
       {}},
      {"blade 04 on the base attack",
       [](engine::GameObject* o) { return o->AddComponent<SkillAlone1016GoodCtrl04>(); },
       {1.5f, 100},
       {static_cast<int64_t>(std::trunc(-1.5 * static_cast<double>(base)))},
       100,
       {1.5f}},
      {"kill area", [](engine::GameObject* o) { return o->AddComponent<SkillAlone1032GoodCtrl>(); }, {}, {}, 1017, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hero and monster are shared by the cases, so leftover records would spoil the next counts.
    sent.clear();
    skillHits.clear();
    engine::GameObject* o = engine::GameObject::Create(c.name).Get();
    SkillAloneAttrGoodBase* part = c.add(o);
    // Unregistered: a contact does nothing and does not fail.
    part->OnTriggerEnter(BodyOf(monster));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(skillHits.empty());
    // Add ties the object to its owner and arguments; before it the component has no one to hit
    // for. It takes the object, not the component, so the component must already be attached.
    ASSERT_TRUE(SkillAloneAttrGoodBase::Add(hero, o, true, c.args).has_value());
    part->OnTriggerEnter(BodyOf(hero));  // the owner itself: nothing
    part->OnTriggerEnter(BodyOf(monster));
    EXPECT_EQ(SkillHitsOn(monster), c.hits);
    ASSERT_EQ(SentCount(monster, c.buff), 1);
    for (const Sent& s : sent) {
      if (s.target != monster) continue;
      EXPECT_EQ(s.source, hero);
      EXPECT_EQ(s.args, c.buffArgs);
    }
    SkillAloneAttrGoodBase::Remove(o);
  }
}

}  // namespace
}  // namespace skilltest
