// The auto-pilot's decision of each lap against a run registry of plain
// entities: stand while the enemies lose health, wander beside a close enemy
// with a clear line, walk toward the first enemy otherwise, and head past the
// exit of a cleared room.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ai/hero/AIHeroAuto.h"
#include "ai/hero/AIMove3046.h"
#include "ai_moves/BaseAIMoveRandom.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

class Pilot : public AIHeroAuto {
 public:
  using AIHeroAuto::OnInit;
  // One lap's decision on a fresh list.
  std::vector<std::string> Decide() {
    ActionClear();
    OnInit();
    std::vector<std::string> kinds;
    for (const auto& a : GetActionList()) {
      if (auto* move = dynamic_cast<AIMove3046*>(a.get()))
        kinds.push_back("path " + std::to_string(move->NearPos) + (move->target.Get() ? " to enemy" : " to exit"));
      else if (dynamic_cast<AutoAIMoveRandom*>(a.get()))
        kinds.push_back("wander");
      else if (auto* wait = dynamic_cast<ActionWait*>(a.get()))
        kinds.push_back("wait " + std::to_string(wait->waitTime));
      else
        kinds.push_back("other");
    }
    return kinds;
  }
};

class AIHeroAutoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    holder = engine::GameObject::Create("ReleaseManager");
    release = holder->AddComponent<ReleaseManager>();
    hero = Entity("hero", {0, 0, 0}, 100);
    pilot.m_Entity = hero;
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::Log::SetConsole(true);
  }
  EntityBase* Entity(const std::string& name, engine::Vector3 at, int64_t hp) {
    engine::GameObject* o = engine::GameObject::Create(name).Get();
    auto* e = o->AddComponent<EntityBase>();
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->CurrentHP = e->m_EntityData->MaxHP = hp;
    e->SetPosition(at);
    return e;
  }
  EntityBase* Enemy(engine::Vector3 at, int64_t hp) {
    EntityBase* e = Entity("enemy", at, hp);
    release->Entity().Add(e);
    return e;
  }

  engine::Ref<engine::GameObject> holder;
  ReleaseManager* release = nullptr;
  EntityBase* hero = nullptr;
  Pilot pilot;
};

const std::string kWait = "wait " + std::to_string(0.5f);
const std::string kToEnemy = "path " + std::to_string(1.5f) + " to enemy";
const std::string kToExit = "path " + std::to_string(1.2f) + " to exit";

TEST_F(AIHeroAutoTest, EachLapDecidesByTheEnemiesHealth) {
  EntityBase* far = Enemy({6, 0, 0}, 50);
  Enemy({-8, 0, 3}, 70);
  // The first decision of a fresh pilot stands: nothing to compare with yet.
  EXPECT_EQ(pilot.Decide(), std::vector<std::string>{kWait});
  EXPECT_EQ(pilot.m_EntitiesHPs, 120);
  EXPECT_TRUE(pilot.bReRandom);
  // Nobody lost health: walk toward the first enemy of the list.
  EXPECT_EQ(pilot.Decide(), (std::vector<std::string>{kToEnemy, kWait}));
  // The enemies keep losing health: the hero stands, lap after lap.
  for (int64_t hp : {40, 30, 10}) {
    far->m_EntityData->CurrentHP = hp;
    EXPECT_EQ(pilot.Decide(), std::vector<std::string>{kWait}) << hp;
  }
}

TEST_F(AIHeroAutoTest, AFirstEnemyCloseByWithAClearLineGivesAWander) {
  struct Case {
    engine::Vector3 at;
    std::string move;
  };
  const Case cases[] = {
      {{1, 0, 0}, "wander"}, {{0, 0, 1.4f}, "wander"}, {{1.6f, 0, 0}, kToEnemy}, {{5, 0, 5}, kToEnemy}};
  for (const Case& c : cases) {
    release->Entity().MonstersClear();
    for (const auto& e : std::vector<engine::Ref<EntityBase>>(release->Entity().GetEntities()))
      release->Entity().Remove(e.Get());
    Enemy(c.at, 10);
    pilot.m_EntitiesHPs = 10;  // no health lost since the last lap
    EXPECT_EQ(pilot.Decide(), (std::vector<std::string>{c.move, kWait})) << c.at.x << "," << c.at.z;
  }
}

TEST_F(AIHeroAutoTest, AClearedRoomSendsTheHeroPastTheExitEveryLap) {
  for (int lap = 0; lap < 3; ++lap) EXPECT_EQ(pilot.Decide(), (std::vector<std::string>{kToExit, kWait})) << lap;
  EXPECT_EQ(pilot.m_EntitiesHPs, 0);
}

}  // namespace
