// Map goods against a hero on a fixed frame step: the spikes' once-per-second
// hit, the periodic trap's cycle, the map bomb, hold-to-break by frames and
// by time, the teleport doors' 0.4 s and the star gates' jump.
#include <algorithm>
#include <string>
#include <vector>

#include "DropsFixture.h"
#include "battle/GameLogic.h"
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
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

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
    r.CanTrapHit = [this](EntityBase*) {
      // Yes at most once per 0.5 s, restarting the half second.
      if (now - lastTrapYes < 0.5f) return false;
      lastTrapYes = now;
      return true;
    };
    r.TrapHit = [this](EntityBase*, int64_t value) { hits.push_back({now, value}); };
    r.TrapDamage = [] { return int64_t{150}; };
    r.Now = [this] { return now; };
    r.Frame = [this] { return frame; };
  }

  template <class T>
  T* Goods(const char* name = "goods") {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
  // One frame of 1/60 s.
  void NextFrame() {
    ++frame;
    now = static_cast<float>(frame) / 60.0f;
  }

  engine::Ref<engine::GameObject> heroObject;
  EntityBase* hero = nullptr;
  bool alive = true, flying = false;
  float now = 0, lastTrapYes = -10;
  int frame = 0;
  struct Hit {
    float at;
    int64_t value;
  };
  std::vector<Hit> hits;
};

TEST_F(MapGoodsTest, SpikesHitAStandingHeroOncePerSecond) {
  auto* spikes = Goods<Goods1004>();
  for (int i = 0; i < 60 * 3; ++i) {  // three seconds on the spikes, stepped every frame
    spikes->ChildTriggerEnter(heroObject.Get());
    spikes->rule.lastStepFrame = frame;  // the goods' own step ran this frame
    NextFrame();
  }
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].value, -150);
  EXPECT_NEAR(hits[1].at - hits[0].at, 1.0f, 0.02f);
  EXPECT_NEAR(hits[2].at - hits[1].at, 1.0f, 0.02f);

  // Flying over them, or something that is not the hero, takes nothing.
  hits.clear();
  flying = true;
  for (int i = 0; i < 120; ++i, NextFrame()) spikes->ChildTriggerEnter(heroObject.Get());
  flying = false;
  for (int i = 0; i < 120; ++i, NextFrame()) spikes->ChildTriggerEnter(engine::GameObject::Create("bullet").Get());
  EXPECT_TRUE(hits.empty());
}

TEST_F(MapGoodsTest, PeriodicTrapComesUpEveryFourSecondsForTwo) {
  auto* trap = Goods<Goods1003>();
  std::vector<std::pair<float, bool>> seen;
  const float dt = 0.25f;
  for (int i = 1; i <= 48; ++i) {  // 12 s
    trap->Cycle(dt);
    seen.emplace_back(static_cast<float>(i) * dt, trap->Up());
  }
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

TEST_F(MapGoodsTest, HoldToBreakByFramesAndByTime) {
  std::vector<std::vector<BattleDropData>> sprays;
  DeadGoodCtrl::Spawner() = [](const std::string&) -> engine::GameObject* { return nullptr; };

  // 1021: 90 frames of contact; anything leaving restarts the count.
  auto* stone = Goods<Goods1021>();
  stone->ChildTriggerEnter(heroObject.Get());
  for (int i = 0; i < 50; ++i, NextFrame()) stone->Step();
  EXPECT_EQ(stone->trapTime, 40);
  EXPECT_NEAR(stone->Progress(), 50.0f + 50.0f * 40 / 90, 1e-3);
  stone->ChildTriggetExit(engine::GameObject::Create("bullet").Get());
  EXPECT_EQ(stone->trapTime, 90);
  stone->ChildTriggerEnter(heroObject.Get());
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
  while (!chest->Broken() && now < again + 3.0f) {
    NextFrame();
    chest->Step();
  }
  EXPECT_TRUE(chest->Broken());
  EXPECT_NEAR(now - again, 1.5f, 1.0f / 60.0f + 1e-4f);
}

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
  EXPECT_EQ(b->state, Goods1151::DoorState::eThrough);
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
  while (now < 1.5f) {
    NextFrame();
    pair.action.Tick(now);
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));

  // Arriving on B does not send the hero back until he has left B.
  b->ChildTriggerEnter(heroObject.Get());
  EXPECT_TRUE(pair.action.Empty());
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

TEST_F(MapGoodsTest, StarGateSendsTheHeroToItsPartner) {
  std::vector<bool> stick;
  GoodStarGate::Stick() = [&](EntityBase*, bool attach) { stick.push_back(attach); };
  auto* gate = Goods<GoodStarGate>("gate 2016");
  auto partner = engine::GameObject::Create("partner 2016");
  partner->transform()->SetPosition({20, 0, -4});
  gate->destination = engine::Ref<engine::Transform>(partner->transform());

  flying = true;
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
  engine::Engine::Instance().Step();
  EXPECT_FALSE(bomb);  // the bomb is gone
}

}  // namespace

namespace {

TEST_F(MapGoodsTest, RailTrapRisingSpikesAndTheBuffPickup) {
  // 2001: out to the end at speed 3 and back, overshooting by at most a step.
  auto* rail = Goods<Goods2001>();
  rail->SetEndPosition({6, 0, 0});
  float furthest = 0;
  bool back = false;
  for (int i = 0; i < 300; ++i) {
    rail->Move(0.1f);
    furthest = std::max(furthest, rail->transform()->localPosition().x);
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
  for (int i = 0; i < 16; ++i) spikes->Cycle(0.25f);
  ASSERT_TRUE(spikes->Up());
  now = 20;
  spikes->ChildTriggerEnter(heroObject.Get());
  spikes->ChildTriggerEnter(heroObject.Get());
  EXPECT_EQ(hits.size(), 1u);

  // 2017: untouched, it goes after 10 s.
  engine::Ref<engine::GameObject> pickup = engine::GameObject::Create("buff pickup");
  auto* buff = pickup->AddComponent<Goods2017>();
  buff->Age(9.9f);
  engine::Engine::Instance().Step();
  EXPECT_TRUE(pickup);
  buff->Age(0.1f);
  engine::Engine::Instance().Step();
  EXPECT_FALSE(pickup);
}

}  // namespace
