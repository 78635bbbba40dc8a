// Map goods against a hero on a fixed frame step: the spikes' once-per-second
// hit, the periodic trap's cycle, the map bomb, hold-to-break by frames and
// by time with its progress bar, the crystal and the parkour door switch,
// the rotating trap, the teleport doors' 0.4 s and the star gates' jump.
#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "DropsFixture.h"
#include "battle/GameLogic.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityType.h"
#include "maps/DeadGoodMgr.h"
#include "maps/GoodStarGate.h"
#include "maps/Goods1021.h"
#include "maps/Goods1151.h"
#include "maps/Goods2001.h"
#include "maps/GoodsBase.h"
#include "maps/LayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/widgets/Slider.h"
#include "support/NotificationRecorder.h"

namespace {

// Gives the tests a hero with a hand-driven world around him. SetUp replaces the hooks of
// GoodsBase with lambdas that read this fixture's members, so a test steers the goods by changing
// now, frame or flying and then reads the outcome from hits. No hook touches a real clock or a
// real hero's health.
class MapGoodsTest : public DropsTest {
 protected:
  void SetUp() override {
    DropsTest::SetUp();
    heroObject = engine::GameObject::Create("hero");
    hero = heroObject->AddComponent<EntityBase>();
    auto& r = GoodsBase::Get();
    r.Hero = [this] { return hero; };
    r.Alive = [this](EntityBase*) { return alive; };
    r.Flying = [this](EntityBase*) { return flying; };
    // This hook has a side effect: a yes starts a new half second, so merely asking uses up the
    // chance for whichever goods asks next. All goods in one test share it.
    r.CanTrapHit = [this](EntityBase*) {
      // Yes at most once per 0.5 s, restarting the half second.
      if (now - lastTrapYes < 0.5f) return false;
      lastTrapYes = now;
      return true;
    };
    // Trap damage arrives here as a negative change of health, which is why the tests compare with
    // -150 or -20 although TrapDamage returns a positive 150.
    r.TrapHit = [this](EntityBase*, int64_t value) { hits.push_back({now, value}); };
    r.TrapDamage = [] { return int64_t{150}; };
    r.Now = [this] { return now; };
    r.Frame = [this] { return frame; };
  }

  // Returns a bare pointer, which the tests go on using after the reference from Create is gone. A
  // test that must see its object destroyed keeps an engine::Ref of its own instead.
  template <class T>
  T* Goods(const char* name = "goods") {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
  // One frame of 1/60 s.
  void NextFrame() {
    ++frame;
    // Time is worked out afresh from the frame count, so rounding does not build up: frame 30 is
    // exactly 0.5 s. It also overwrites any value a test wrote into now by hand, so the two ways
    // of moving the clock should not be mixed within one sequence.
    now = static_cast<float>(frame) / 60.0f;
  }

  engine::Ref<engine::GameObject> heroObject;
  EntityBase* hero = nullptr;
  bool alive = true, flying = false;
  // The last yes starts well in the past, so the first question at time 0 is granted: 0 - (-10) is
  // more than 0.5.
  float now = 0, lastTrapYes = -10;
  int frame = 0;
  struct Hit {
    float at;
    int64_t value;
  };
  std::vector<Hit> hits;
};

// Three seconds give hits at about 0, 1 and 2 s. The hook alone would grant six in that time, one
// each half second, so a count of three shows that the spikes keep their own one-second rule.
TEST_F(MapGoodsTest, SpikesHitAStandingHeroOncePerSecond) {
  auto* spikes = Goods<Goods1004>();
  for (int i = 0; i < 60 * 3; ++i) {  // three seconds on the spikes, stepped every frame
    spikes->ChildTriggerEnter(heroObject.Get());
    // The loop does not call the goods' Step, so the frame mark is set by hand. It has to be set
    // before NextFrame so that it names the frame of this contact.
    spikes->rule.lastStepFrame = frame;  // the goods' own step ran this frame
    NextFrame();
  }
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].value, -150);
  // The tolerance of 0.02 s is a little more than one frame, 1/60 or about 0.0167 s, since a hit
  // can only fall on a frame.
  EXPECT_NEAR(hits[1].at - hits[0].at, 1.0f, 0.02f);
  EXPECT_NEAR(hits[2].at - hits[1].at, 1.0f, 0.02f);

  // Flying over them, or something that is not the hero, takes nothing.
  hits.clear();
  flying = true;
  // Two seconds is longer than both the half second of the hook and the one second of the spikes,
  // so neither wait can explain the missing hits.
  for (int i = 0; i < 120; ++i, NextFrame()) spikes->ChildTriggerEnter(heroObject.Get());
  flying = false;
  for (int i = 0; i < 120; ++i, NextFrame()) spikes->ChildTriggerEnter(engine::GameObject::Create("bullet").Get());
  EXPECT_TRUE(hits.empty());
}

// The trap is down for the first 4 s, then up for 2 s out of every 4: up from 4 to 6, down from 6
// to 8, up from 8 to 10, and up again at 12.
TEST_F(MapGoodsTest, PeriodicTrapComesUpEveryFourSecondsForTwo) {
  auto* trap = Goods<Goods1003>();
  std::vector<std::pair<float, bool>> seen;
  // A quarter of a second is exact in binary, so the sums inside the trap and the times stored
  // here carry no rounding, and upAt can compare floats with ==.
  const float dt = 0.25f;
  for (int i = 1; i <= 48; ++i) {  // 12 s
    trap->Cycle(dt);
    seen.emplace_back(static_cast<float>(i) * dt, trap->Up());
  }
  // A time that was not sampled reads as down, so ask only for multiples of 0.25 from 0.25 to 12.
  auto upAt = [&](float t) {
    for (const auto& [at, up] : seen)
      if (at == t) return up;
    return false;
  };
  EXPECT_FALSE(upAt(3.75f));
  EXPECT_TRUE(upAt(4.0f));
  EXPECT_TRUE(upAt(5.75f));
  EXPECT_FALSE(upAt(6.0f));
  EXPECT_FALSE(upAt(7.75f));
  EXPECT_TRUE(upAt(8.0f));
  EXPECT_FALSE(upAt(10.0f));
  EXPECT_TRUE(upAt(12.0f));

  // A contact begun with the hero takes 20, whatever the room's trap damage.
  trap->ChildTriggerEnter(heroObject.Get());
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].value, -20);
}

// The two goods count differently. The stone counts frames in which it was stepped, the chest
// measures time on the Now hook, and for both an interrupted hold starts again from the full
// length.
TEST_F(MapGoodsTest, HoldToBreakByFramesAndByTime) {
  std::vector<std::vector<BattleDropData>> sprays;
  // With no object spawned, a broken goods still registers its spray with DeadGoodMgr, and that
  // count is what gets checked.
  DeadGoodCtrl::Spawner() = [](const std::string&) -> engine::GameObject* { return nullptr; };

  // 1021: 90 frames of contact; anything leaving restarts the count.
  auto* stone = Goods<Goods1021>();
  stone->ChildTriggerEnter(heroObject.Get());
  for (int i = 0; i < 50; ++i, NextFrame()) stone->Step();
  EXPECT_EQ(stone->trapTime, 40);
  // Progress runs from 100 down to 50, not to 0: with 40 of 90 frames left it is 50 + 50 * 40 /
  // 90, about 72.2.
  EXPECT_NEAR(stone->Progress(), 50.0f + 50.0f * 40 / 90, 1e-3);
  // The bullet was not what started the hold, yet its leaving puts the count back from 40 to 90.
  stone->ChildTriggetExit(engine::GameObject::Create("bullet").Get());
  EXPECT_EQ(stone->trapTime, 90);
  stone->ChildTriggerEnter(heroObject.Get());
  // If both steps of a frame counted, the stone would break at the 45th frame. Only one does, so
  // 89 frames leave exactly one to go, and the single Step after the loop, in a new frame,
  // finishes it.
  for (int i = 0; i < 89; ++i, NextFrame()) {
    stone->Step();
    stone->Step();  // a second step in the same frame does not count
  }
  EXPECT_FALSE(stone->Broken());
  stone->Step();
  EXPECT_TRUE(stone->Broken());
  EXPECT_EQ(DeadGoodMgr::Instance().Count(), 1u);  // the experience spray started

  // 1025: 1.5 s; leaving after 1.4 s and coming back needs another 1.5 s.
  auto* chest = Goods<Goods1025>();
  chest->ChildTriggerEnter(heroObject.Get());
  const float start = now;
  while (now < start + 1.4f) {
    NextFrame();
    chest->Step();
  }
  chest->ChildTriggetExit(heroObject.Get());
  EXPECT_FALSE(chest->bStartCheck);
  chest->ChildTriggerEnter(heroObject.Get());
  const float again = now;
  // The 3 s limit ends the loop even if the chest does not break, so a failure shows up in the
  // checks below rather than as a hang.
  while (!chest->Broken() && now < again + 3.0f) {
    NextFrame();
    chest->Step();
  }
  EXPECT_TRUE(chest->Broken());
  // The break is noticed on the first frame at or after 1.5 s, so it may come one frame late; the
  // extra 1e-4 covers float rounding.
  EXPECT_NEAR(now - again, 1.5f, 1.0f / 60.0f + 1e-4f);
}

// The jump belongs to the pair of doors, not to one door: DoorData holds both doors and the timed
// action. The test ticks that action by hand, and the hero is hidden on entry and shown again
// after he has been moved.
TEST_F(MapGoodsTest, DoorsCarryTheHeroAfterPointFourSeconds) {
  std::vector<bool> shown;
  Goods1151::ShowHero() = [&](EntityBase*, bool show) { shown.push_back(show); };
  auto* a = Goods<Goods1151>("door A");
  auto* b = Goods<Goods1151>("door B");
  a->transform()->SetPosition({1, 0, 1});
  b->transform()->SetPosition({9, 0, 5});
  auto& pair = Goods1151::DoorData();
  pair.AddDoor(a);
  pair.AddDoor(b);

  a->ChildTriggerEnter(heroObject.Get());
  EXPECT_EQ(shown, std::vector<bool>{false});
  // The far door is marked at once, before the hero gets there, so that his arrival on it does not
  // start a trip back.
  EXPECT_EQ(b->state, Goods1151::DoorState::eThrough);
  // This stops at frame 23, about 0.383 s, just short of the jump. The next loop runs to frame 25,
  // about 0.417 s, and so passes 0.4 s.
  while (now < 0.38f) {
    NextFrame();
    pair.action.Tick(now);
  }
  EXPECT_NE(hero->position(), b->transform()->position());
  while (now < 0.41f) {
    NextFrame();
    pair.action.Tick(now);
  }
  EXPECT_EQ(hero->position(), b->transform()->position());
  // Running well past the jump shows that the sequence ends by itself: the hero is hidden once and
  // shown once, with no later call.
  while (now < 1.5f) {
    NextFrame();
    pair.action.Tick(now);
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));

  // Arriving on B does not send the hero back until he has left B.
  b->ChildTriggerEnter(heroObject.Get());
  EXPECT_TRUE(pair.action.Empty());
  // Leaving is what makes the door usable again, so the same touch that was ignored above now
  // starts a trip.
  b->ChildTriggetExit(heroObject.Get());
  EXPECT_EQ(b->state, Goods1151::DoorState::eNormal);
  b->ChildTriggerEnter(heroObject.Get());
  EXPECT_FALSE(pair.action.Empty());

  // A door alone in its room ignores the hero.
  pair.Clear();
  auto* lone = Goods<Goods1151>("lone door");
  pair.AddDoor(lone);
  lone->ChildTriggerEnter(heroObject.Get());
  EXPECT_TRUE(pair.action.Empty());
}

// The hero is detached from the stick on entry and attached again on arrival. The checks at 0.19 s
// and 0.21 s place the jump at about 0.2 s.
TEST_F(MapGoodsTest, StarGateSendsTheHeroToItsPartner) {
  std::vector<bool> stick;
  GoodStarGate::Stick() = [&](EntityBase*, bool attach) { stick.push_back(attach); };
  auto* gate = Goods<GoodStarGate>("gate 2016");
  auto partner = engine::GameObject::Create("partner 2016");
  partner->transform()->SetPosition({20, 0, -4});
  // The gate is given only a transform; the partner here is a plain object with no gate component.
  gate->destination = engine::Ref<engine::Transform>(partner->transform());

  flying = true;
  // The flying touch must be turned away before CanTrapHit is asked. The clock does not move
  // before the next touch, so a yes spent here would make that one fail.
  gate->ChildTriggerEnter(heroObject.Get());
  EXPECT_TRUE(gate->action.Empty());  // a flying hero passes over
  flying = false;
  gate->ChildTriggerEnter(heroObject.Get());
  EXPECT_EQ(stick, std::vector<bool>{false});
  now += 0.19f;
  gate->action.Tick(now);
  EXPECT_NE(hero->position(), partner->transform()->position());
  now += 0.02f;
  gate->action.Tick(now);
  EXPECT_EQ(hero->position(), partner->transform()->position());
  EXPECT_EQ(stick, (std::vector<bool>{false, true}));

  // Open to trap hits at most every 0.5 s: touching again at once does nothing.
  gate->ChildTriggerEnter(heroObject.Get());
  EXPECT_TRUE(gate->action.Empty());
}

}  // namespace

namespace {

// The expected loss depends on the type of the target: the soldier's 900 equals the hero's MaxHP,
// the boss's 700 is 20 times his attack of 35, and the tower, though in range, gets no hit.
TEST_F(MapGoodsTest, MapBombKillsSoldiersAndHurtsBossesAroundTheHero) {
  hero->m_EntityData = std::make_unique<EntityData>();
  hero->m_EntityData->MaxHP = 900;
  hero->m_EntityData->attribute = std::make_unique<EntityAttributeBase>();
  hero->m_EntityData->attribute->AttackValue = EntityAttributeBase::ValueBase(35);
  auto entity = [](EntityType type) {
    EntityBase* e = engine::GameObject::Create("entity")->AddComponent<EntityBase>();
    e->SetEntityType(type);
    return e;
  };
  EntityBase* soldier = entity(EntityType::Soldier);
  EntityBase* boss = entity(EntityType::Boss);
  EntityBase* tower = entity(EntityType::Tower);
  float askedRange = 0;
  // The range is only recorded, not applied: all three entities come back whatever is asked, so
  // leaving the tower out is up to the bomb.
  Goods2018::Around() = [&](EntityBase&, float range) {
    askedRange = range;
    return std::vector<EntityBase*>{soldier, boss, tower};
  };
  std::vector<std::pair<EntityBase*, int64_t>> skillHits;
  Goods2018::SkillHit() = [&](EntityBase* target, int64_t hp) { skillHits.emplace_back(target, hp); };

  engine::Ref<engine::GameObject> bomb = engine::GameObject::Create("bomb");
  bomb->AddComponent<Goods2018>()->ChildTriggerEnter(engine::GameObject::Create("monster").Get());
  EXPECT_TRUE(skillHits.empty());  // only the hero sets it off
  bomb->GetComponent<Goods2018>()->ChildTriggerEnter(heroObject.Get());
  EXPECT_FLOAT_EQ(askedRange, 12.0f);
  const std::vector<std::pair<EntityBase*, int64_t>> expected = {{soldier, -900}, {boss, -700}};
  EXPECT_EQ(skillHits, expected);
  // Destruction is completed by the engine step, after which the Ref reads as empty. The component
  // must not be used beyond this point.
  engine::Engine::Instance().Step();
  EXPECT_FALSE(bomb);  // the bomb is gone
}

}  // namespace

namespace {

// Three separate goods share one fixture here, so both the hits and the half second of CanTrapHit
// carry over from one part to the next unless they are reset.
TEST_F(MapGoodsTest, RailTrapRisingSpikesAndTheBuffPickup) {
  // 2001: out to the end at speed 3 and back, overshooting by at most a step.
  auto* rail = Goods<Goods2001>();
  rail->SetEndPosition({6, 0, 0});
  float furthest = 0;
  bool back = false;
  // Each step covers 3 * 0.1 = 0.3, so the 6 units out take about 20 steps; 300 steps allow
  // several trips both ways.
  for (int i = 0; i < 300; ++i) {
    rail->Move(0.1f);
    furthest = std::max(furthest, rail->transform()->localPosition().x);
    // Counts as coming back only on the return leg and past the middle, so a small correction at
    // the far end is not enough.
    back = back || (rail->state == 1 && rail->transform()->localPosition().x < 3);
  }
  EXPECT_LE(furthest, 6.0f + 0.3f + 1e-4f);
  EXPECT_GE(furthest, 6.0f);
  EXPECT_TRUE(back);
  rail->ChildTriggerEnter(heroObject.Get());
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].value, -150);

  // 1104: down at first; while up, the spikes' once-per-second rule.
  hits.clear();
  auto* spikes = Goods<Goods1104>();
  spikes->ChildTriggerEnter(heroObject.Get());
  EXPECT_TRUE(hits.empty());
  // Sixteen quarters make 4 s, the moment the spikes come up.
  for (int i = 0; i < 16; ++i) spikes->Cycle(0.25f);
  ASSERT_TRUE(spikes->Up());
  // The rail's hit took the yes at time 0. Moving the clock far past it lets the first touch
  // count, and the second touch at the same instant is then refused.
  now = 20;
  spikes->ChildTriggerEnter(heroObject.Get());
  spikes->ChildTriggerEnter(heroObject.Get());
  EXPECT_EQ(hits.size(), 1u);

  // 2017: untouched, it goes after 10 s.
  engine::Ref<engine::GameObject> pickup = engine::GameObject::Create("buff pickup");
  auto* buff = pickup->AddComponent<Goods2017>();
  buff->Age(9.9f);
  // The step gives a pending destruction the chance to happen; without it the pickup would still
  // be there whether or not it had expired.
  engine::Engine::Instance().Step();
  EXPECT_TRUE(pickup);
  buff->Age(0.1f);
  engine::Engine::Instance().Step();
  EXPECT_FALSE(pickup);
}

}  // namespace

namespace {

// A goods with the parent and grandparent objects of its template.
struct HeldGoods {
  engine::Ref<engine::GameObject> root, parent, self;
  engine::BoxCollider* collider = nullptr;
};

template <class T>
HeldGoods Held(const char* name) {
  HeldGoods g;
  g.root = engine::GameObject::Create(std::string(name) + " root");
  g.root->transform()->SetPosition({4, 0, 6});
  g.parent = engine::GameObject::Create("parent", g.root->transform());
  // A scale other than 1 shows whether a pulse goes back to the parent's own size or merely to 1.
  g.parent->transform()->SetLocalScale({2, 2, 2});
  g.collider = g.parent->AddComponent<engine::BoxCollider>();
  g.self = engine::GameObject::Create("goods", g.parent->transform());
  // The goods is added last, when the parents and the collider above it already exist for it to
  // find.
  g.self->AddComponent<T>();
  return g;
}

// The full hold of 3 s is divided by the speed: 3 / 2 = 1.5 s. The second half of the test uses
// that shorter time to break the crystal.
TEST_F(MapGoodsTest, CrystalHoldsHalfAsLongWithASpeedUpOfTwoAndSpraysOneSurvivorGoldPiece) {
  std::vector<std::string> spawned;
  DeadGoodCtrl::Spawner() = [&](const std::string& path) -> engine::GameObject* {
    spawned.push_back(path);
    return nullptr;
  };
  // Must be set before Held, because lifeTime is already shortened by the time the component has
  // been added.
  GameLogic::CrystalVipSpeed = 2;
  HeldGoods g = Held<Goods1026>("crystal");
  auto* crystal = g.self->GetComponent<Goods1026>();
  EXPECT_FLOAT_EQ(crystal->lifeTime, 1.5f);
  // Switching off and on runs the enabling code again; dividing a second time would leave 0.75 s.
  g.self->SetActive(false);
  g.self->SetActive(true);
  EXPECT_FLOAT_EQ(crystal->lifeTime, 1.5f);  // enabling again does not shorten it further

  // Held for 1.4 s the parent pulses; leaving undoes the count and the pulse.
  crystal->ChildTriggerEnter(heroObject.Get());
  bool pulsed = false;
  const float start = now;
  while (now < start + 1.4f) {
    NextFrame();
    // The pulse is moved by the engine while the hold is counted by the crystal's Step, so both
    // have to run in each frame.
    engine::Engine::Instance().Step();
    crystal->Step();
    pulsed = pulsed || g.parent->transform()->localScale().x < 1.99f;
  }
  EXPECT_TRUE(pulsed);
  EXPECT_FALSE(crystal->Broken());
  crystal->ChildTriggetExit(heroObject.Get());
  EXPECT_FALSE(crystal->bStartCheck);
  EXPECT_EQ(g.parent->transform()->localScale(), (engine::Vector3{2, 2, 2}));
  // A pulse that was only reset and not stopped would change the scale again during these steps.
  for (int i = 0; i < 30; ++i) engine::Engine::Instance().Step();
  EXPECT_EQ(g.parent->transform()->localScale(), (engine::Vector3{2, 2, 2}));  // the pulse is gone

  // A full 1.5 s again breaks it: colliders off, one survivor gold piece 3003.
  crystal->ChildTriggerEnter(heroObject.Get());
  const float again = now;
  while (!crystal->Broken() && now < again + 3) {
    NextFrame();
    crystal->Step();
  }
  EXPECT_NEAR(now - again, 1.5f, 1.0f / 60.0f + 1e-4f);
  EXPECT_FALSE(g.collider->enabled());
  EXPECT_EQ(DeadGoodMgr::Instance().Count(), 1u);
  // The root does not vanish at the moment of breaking; a few engine steps let its removal finish.
  // After that the crystal pointer and the collider are no longer valid.
  for (int i = 0; i < 6; ++i) engine::Engine::Instance().Step();
  EXPECT_FALSE(g.root);
  // The speed is global and outlives this test, so it is put back for tests that run later.
  GameLogic::CrystalVipSpeed = 0;
  EXPECT_EQ(spawned, std::vector<std::string>{"Game/Food/3003"});
}

// The first hold is broken off after a second and must open nothing; the second runs to the end.
// The notifications give the order: show on touching, hide on leaving and hide again on opening.
TEST_F(MapGoodsTest, ParkourSwitchShowsItsTipWhileHeldAndOpensTheDoorOnce) {
  std::vector<std::string> notes;
  roomfall::test::RecordingFacade::Install([&](const std::string& name, const std::any&) { notes.push_back(name); });
  int opened = 0;
  SideModeLink::Get().OpenParkourDoor = [&] { ++opened; };  // the parkour run is not built
  HeldGoods g = Held<Goods2999>("switch");
  auto* door = g.self->GetComponent<Goods2999>();
  door->effObjectBefore = engine::GameObject::Create("before");
  door->effObject = engine::GameObject::Create("effect");
  door->tipObj = engine::GameObject::Create("tip");
  door->effObject->SetActive(false);
  // The tip is switched off by hand so that finding it active after one engine step proves that
  // the goods turned it on.
  door->tipObj->SetActive(false);
  engine::Engine::Instance().Step();
  EXPECT_TRUE(door->tipObj->activeSelf());  // shown from the start

  door->ChildTriggerEnter(heroObject.Get());
  EXPECT_TRUE(door->effObject->activeSelf());
  for (int i = 0; i < 60; ++i, NextFrame()) door->Step();
  door->ChildTriggetExit(heroObject.Get());
  EXPECT_FALSE(door->effObject->activeSelf());
  EXPECT_EQ(notes, (std::vector<std::string>{"Parkour_ShowOpenDoorTip", "Parkour_HideOpenDoorTip"}));

  door->ChildTriggerEnter(heroObject.Get());
  // At 60 frames a second, 181 frames are just over 3 s, with one frame to spare for rounding.
  for (int i = 0; i < 181 && !door->isDoneOpen; ++i) {
    NextFrame();
    door->Step();
  }
  EXPECT_TRUE(door->isDoneOpen);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(door->effObjectBefore->activeSelf());
  EXPECT_FALSE(door->tipObj->activeSelf());
  EXPECT_FALSE(g.collider->enabled());
  EXPECT_EQ(notes.back(), "Parkour_HideOpenDoorTip");

  // Done: touching it again does nothing.
  const size_t seen = notes.size();
  door->ChildTriggerEnter(heroObject.Get());
  // These 240 frames are longer than the hold that opened the door, so a count that had started
  // again would have shown up.
  for (int i = 0; i < 240; ++i, NextFrame()) door->Step();
  EXPECT_EQ(notes.size(), seen);
  EXPECT_EQ(opened, 1);
}

// A hit needs both the right owner and the right layer. The partner has the player layer but is
// not the hero, the absorb part belongs to the hero but has another layer, and neither may hurt
// him.
TEST_F(MapGoodsTest, RotatingTrapTurnsTwoDegreesAStepAndHurtsOnlyTheHerosPlayerCollider) {
  engine::Ref<engine::GameObject> trap = engine::GameObject::Create("trap");
  // The blade has to exist before the component is added, because effect is expected to be set
  // right afterwards.
  engine::Ref<engine::GameObject> blade = engine::GameObject::Create("Goods1005", trap->transform());
  auto* goods = trap->AddComponent<Goods1005>();
  ASSERT_NE(goods->effect, nullptr);
  PauseObject* turning = goods->effect;
  // 45 steps of 2 degrees make 90.
  for (int i = 0; i < 45; ++i) turning->UpdateProcess();
  EXPECT_NEAR(blade->transform()->localEulerAngles().y, 90.0f, 1e-3f);

  auto collider = [](engine::GameObject* o, int layer) {
    o->SetLayer(layer);
    return o->AddComponent<engine::BoxCollider>();
  };
  engine::Collider* heroOnPlayer = collider(heroObject.Get(), LayerManager::Player());
  engine::Collider* otherOnPlayer = collider(engine::GameObject::Create("partner").Get(), LayerManager::Player());
  engine::GameObject* heroPart = engine::GameObject::Create("absorb", heroObject->transform()).Get();
  engine::Collider* heroOnAbsorb = collider(heroPart, LayerManager::PlayerAbsorb());
  for (engine::Collider* c : {otherOnPlayer, heroOnAbsorb}) goods->effect->OnTriggerEnter(c);
  EXPECT_TRUE(hits.empty());
  goods->effect->OnTriggerEnter(heroOnPlayer);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].value, -20);  // not the room's trap damage
}

// The bar mirrors the goods' progress. The stone after 45 of 90 frames and the chest after 0.75 of
// 1.5 s both stand at 75.
TEST_F(MapGoodsTest, HoldProgressBarGoesFromAHundredToFiftyWhileCountingAndHidesOnLeaving) {
  auto bar = [] {
    engine::Ref<engine::GameObject> o = engine::GameObject::Create("bar");
    auto* slider = engine::GameObject::Create("slider", o->transform())->AddComponent<engine::Slider>();
    slider->SetMinValue(0);
    slider->SetMaxValue(100);
    o->SetActive(false);
    return o;
  };
  auto value = [](const engine::Ref<engine::GameObject>& o) {
    // The true includes inactive objects, so the slider can be read even while its bar is hidden.
    return o->GetComponentInChildren<engine::Slider>(true)->value();
  };
  HeldGoods a = Held<Goods1021>("stone");
  auto* stone = a.self->GetComponent<Goods1021>();
  stone->bar.sliderObject = bar();
  stone->ChildTriggerEnter(heroObject.Get());
  for (int i = 0; i < 45; ++i, NextFrame()) stone->Step();
  EXPECT_TRUE(stone->bar.sliderObject->activeSelf());
  EXPECT_NEAR(value(stone->bar.sliderObject), 75.0f, 1e-3f);
  stone->ChildTriggetExit(heroObject.Get());
  EXPECT_FALSE(stone->bar.sliderObject->activeSelf());

  HeldGoods b = Held<Goods1025>("chest");
  auto* chest = b.self->GetComponent<Goods1025>();
  chest->bar.sliderObject = bar();
  chest->ChildTriggerEnter(heroObject.Get());
  EXPECT_TRUE(chest->bar.sliderObject->activeSelf());
  EXPECT_NEAR(value(chest->bar.sliderObject), 100.0f, 1e-3f);
  const float start = now;
  // The small allowance keeps rounding from adding a frame at the boundary. One frame moves the
  // bar by about 50 / 90 = 0.56, which the tolerance of 0.6 below takes in.
  while (now < start + 0.75f - 1e-4f) {
    NextFrame();
    chest->Step();
  }
  EXPECT_NEAR(value(chest->bar.sliderObject), 75.0f, 0.6f);
  chest->ChildTriggetExit(heroObject.Get());
  EXPECT_FALSE(chest->bar.sliderObject->activeSelf());

  // The bar goes with its goods.
  engine::Ref<engine::GameObject> shown = chest->bar.sliderObject;
  engine::DestroyImmediate(b.root.Get());
  engine::Engine::Instance().Step();
  EXPECT_FALSE(shown);
}

}  // namespace

namespace {

// The hero's pickup magnet and collector are children of the hero that
// reach across the room: a trap they touch has not caught the hero; a body
// part on the hero's own layer has.
TEST_F(MapGoodsTest, TheHerosMagnetTouchingATrapIsNotTheHero) {
  struct Case {
    const char* name;
    int32_t layer;
    size_t hits;
  };
  // The clock stands still through all three cases, so the magnet and the collector must be
  // refused before CanTrapHit is asked. Had either used up the yes, the body would get no hit.
  const Case cases[] = {{"magnet", LayerManager::PlayerAbsorb(), 0},
                        {"collector", LayerManager::PlayerAbsorbImme(), 0},
                        {"body", LayerManager::Player(), 1}};
  for (const Case& c : cases) {
    hits.clear();
    engine::Ref<engine::GameObject> part = engine::GameObject::Create("part", heroObject->transform());
    part->SetLayer(c.layer);
    auto* rail = Goods<Goods2001>();
    rail->ChildTriggerEnter(part.Get());
    EXPECT_EQ(hits.size(), c.hits) << c.name;
  }
}

}  // namespace
