// The battle service point: the pause counter and the time scale, the base's
// link landing here, the live-enemy counter, the boss-room follow-up of a
// death, teams, the coin and experience splits, and the random draws and
// weighted picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityCallBase.h"
#include "entities/EntityManager.h"
#include "framework/links/GameLogic.h"
#include "platform/core/GameObject.h"

namespace {

using battletest::BattleTest;
using engine::GameObject;

class GameLogicTest : public BattleTest {};

// An object carrying an entity of `type`.
GameObject* Entity(const char* name, EntityType type) {
  GameObject* o = GameObject::Create(name).Get();
  o->AddComponent<EntityBase>()->m_Type = type;
  return o;
}

TEST_F(GameLogicTest, PausingWindowsNestAndTheTimeScaleFollowsTheCounter) {
  GameLogic::SetPause(true);  // the skill choice opens
  GameLogic::SetPause(true);  // and the pause window over it
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  GameLogic::SetPause(false);  // one closes: still paused
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  GameLogic::SetPause(false);  // the last closes
  EXPECT_FALSE(GameLogic::Paused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameLogicTest, TheCounterIsNotClampedSoAnExtraCloseShowsInTheNextPause) {
  GameLogic::SetPause(false);  // an extra close takes the counter to -1
  EXPECT_FALSE(GameLogic::Paused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  GameLogic::SetPause(true);  // back to 0: this window does not pause
  EXPECT_FALSE(GameLogic::Paused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  GameLogic::SetPause(true);
  EXPECT_TRUE(GameLogic::Paused());
}

TEST_F(GameLogicTest, SlowMotionsSetTheRunningScaleThroughTheCounter) {
  // Through the base's face, as the slow motions reach it.
  Zek::link::GameLogic::SetTimeScale(0.15f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.15f);
  // A pause over a slow motion stops the game; the slow motion goes on
  // setting its scale, which the engine takes once the pause ends.
  GameLogic::SetPause(true);
  Zek::link::GameLogic::SetTimeScale(0.5f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(GameLogic::TimeScale(), 0.5f);
  GameLogic::SetPause(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  GameLogic::ResetState();
  EXPECT_FLOAT_EQ(GameLogic::TimeScale(), 1.0f);
}

TEST_F(GameLogicTest, PauseOnlyActorCountsButLeavesTheTimeScale) {
  GameLogic::SetPauseOnlyActor(true);
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  GameLogic::SetPauseOnlyActor(false);
  EXPECT_FALSE(GameLogic::Paused());
}

TEST_F(GameLogicTest, TheBaseFaceLandsOnTheBattleServicePoint) {
  Zek::link::GameLogic::SetPause(true);
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  GameLogic::SetPause(false);
  EXPECT_FALSE(Zek::link::GameLogic::Paused());

  Zek::link::GameLogic::SetInGame(true);
  EXPECT_TRUE(GameLogic::InGame());
  GameLogic::EffectQualityLevel = 0;
  EXPECT_EQ(Zek::link::GameLogic::EffectQualityLevel(), 0);

  // One generator: the face's draws and the battle's draws share a sequence.
  Zek::link::GameLogic::SetRandomSeed(99);
  const int32_t viaFace = Zek::link::GameLogic::Random(0, 1000000);
  GameLogic::SetRandomSeed(99);
  EXPECT_EQ(GameLogic::Random(0, 1000000), viaFace);
}

TEST_F(GameLogicTest, EnemyCountAddsWhatIsWrittenAndClampsAtZero) {
  GameLogic::EnemyCount(2);
  GameLogic::EnemyCount(1);
  EXPECT_EQ(GameLogic::EnemyCount(), 3);
  GameLogic::EnemyCount(-5);
  EXPECT_EQ(GameLogic::EnemyCount(), 0);
  GameLogic::EnemyCount(4);
  GameLogic::EnemyCount(-GameLogic::EnemyCount());  // the door passage empties it
  EXPECT_EQ(GameLogic::EnemyCount(), 0);
}

TEST_F(GameLogicTest, AMonsterDeathIsRecordedCountedAndAnnounced) {
  // Every listener of the run hears each death once, in the order added; a
  // removed one hears no more, and the battle's reset forgets the rest.
  std::vector<std::string> heard;
  struct Ear {
    std::vector<std::string>* out;
    const char* name;
    void Hear() { out->push_back(name); }
  } first{&heard, "first"}, second{&heard, "second"};
  GameLogic::entityDeadAction.Add({&first, &Ear::Hear});
  GameLogic::entityDeadAction.Add({&second, &Ear::Hear});
  GameLogic::EnemyCount(2);
  GameLogic::MonsterDead(std::vector<std::string>{"3001", "a", "b", "c", "d", "e"});
  EXPECT_EQ(GameLogic::EnemyCount(), 1);
  ASSERT_EQ(GameLogic::var_entitylist.size(), 1u);
  EXPECT_EQ(GameLogic::var_entitylist[0][0], "3001");
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(log, (std::vector<std::string>{"8025 RoomTest MonsterDead EnemyCount:1"}));
  GameLogic::entityDeadAction.Remove({&first, &Ear::Hear});
  GameLogic::MonsterDead(std::vector<std::string>{"3001", "a", "b", "c", "d", "e"});
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
  GameLogic::ResetState();
  GameLogic::MonsterDead(std::vector<std::string>{"3001", "a", "b", "c", "d", "e"});
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(GameLogicTest, TeamsOfTheHeroItsPetsAndEveryoneElse) {
  // The run registry's hero, a pet and a part body it owns, a pet owned by a
  // monster, and the monster.
  auto* release = GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
  GameObject* hero = Entity("hero", EntityType::Hero);
  GameObject* monster = Entity("monster", EntityType::Soldier);
  auto owned = [](const char* name, EntityType type, GameObject* owner) {
    GameObject* o = GameObject::Create(name).Get();
    auto* e = o->AddComponent<EntityCallBase>();
    e->m_Type = type;
    e->SetParent(owner->GetComponent<EntityBase>());
    return o;
  };
  GameObject* pet = owned("pet", EntityType::Baby, hero);
  GameObject* part = owned("part", EntityType::PartBody, hero);
  GameObject* strayPet = owned("strayPet", EntityType::Baby, monster);
  EXPECT_EQ(GameLogic::GetTeam(hero), 2);  // no hero yet
  release->Entity().SetSelf(hero->GetComponent<EntityBase>());

  EXPECT_EQ(GameLogic::GetTeam(nullptr), 0);
  EXPECT_EQ(GameLogic::GetTeam(hero), 1);
  EXPECT_EQ(GameLogic::GetTeam(pet), 1);
  EXPECT_EQ(GameLogic::GetTeam(part), 1);
  EXPECT_EQ(GameLogic::GetTeam(strayPet), 2);
  EXPECT_EQ(GameLogic::GetTeam(monster), 2);
  EXPECT_TRUE(GameLogic::IsSameTeam(hero, pet));
  EXPECT_FALSE(GameLogic::IsSameTeam(hero, monster));
  EXPECT_TRUE(GameLogic::IsSameTeam(nullptr, nullptr));
  EXPECT_FALSE(GameLogic::IsSameTeam(nullptr, monster));
}

std::vector<std::pair<int, int>> Coins(const std::vector<BattleDropData>& list) {
  std::vector<std::pair<int, int>> out;
  for (const auto& d : list) {
    EXPECT_EQ(d.type, FoodType::eGold);
    out.emplace_back(static_cast<int>(d.childtype), d.IntData());
  }
  return out;
}

TEST_F(GameLogicTest, GoldSplitsIntoCoinsLargestFirst) {
  using V = std::vector<std::pair<int, int>>;
  EXPECT_EQ(Coins(GameLogic::GetGoldList(1234)), (V{{2106, 1000}, {2104, 100}, {2104, 100}, {2104, 34}}));
  EXPECT_EQ(Coins(GameLogic::GetGoldList(1200)), (V{{2106, 1000}, {2104, 100}, {2104, 100}}));
  EXPECT_EQ(Coins(GameLogic::GetGoldList(0)), V{});
  EXPECT_EQ(Coins(GameLogic::GetGoldList(99)), (V{{2104, 99}}));
  EXPECT_EQ(Coins(GameLogic::GetGoldList(500)), (V{{2105, 500}}));
  EXPECT_EQ(Coins(GameLogic::GetGoldList(2750)),
            (V{{2106, 1000}, {2106, 1000}, {2105, 500}, {2104, 100}, {2104, 100}, {2104, 50}}));
}

TEST_F(GameLogicTest, ExperienceSplitsIntoTensThenOnes) {
  const auto list = GameLogic::GetExpList(25);
  std::vector<int> ids;
  for (const auto& d : list) {
    EXPECT_EQ(d.type, FoodType::eExp);
    EXPECT_EQ(d.IntData(), 0);
    ids.push_back(static_cast<int>(d.childtype));
  }
  EXPECT_EQ(ids, (std::vector<int>{3002, 3002, 3001, 3001, 3001, 3001, 3001}));
  EXPECT_TRUE(GameLogic::GetExpList(0).empty());
  EXPECT_EQ(list[0].ToString(), "FoodType:eExp FoodOneType:eExp02 data:0");
}

TEST_F(GameLogicTest, RandomRangesKeepTheirEnds) {
  GameLogic::SetRandomSeed(3);
  EXPECT_EQ(GameLogic::Random(7, 7), 7);
  EXPECT_EQ(GameLogic::Random(7, 2), 7);
  std::set<int32_t> ints;
  for (int i = 0; i < 400; ++i) ints.insert(GameLogic::Random(0, 4));
  EXPECT_EQ(ints, (std::set<int32_t>{0, 1, 2, 3}));  // the maximum is excluded
  EXPECT_EQ(GameLogic::Random(2.5f, 2.5f), 2.5f);    // the float form includes its ends
  for (int i = 0; i < 400; ++i) {
    const float f = GameLogic::Random(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_FALSE(GameLogic::RandomPercent(0.0f));
  EXPECT_TRUE(GameLogic::RandomPercent(1.01f));
}

TEST_F(GameLogicTest, SixtyFourBitBoundsAreDrawnWhole) {
  // Cutting these bounds to 32 bits would give a range of nothing (both end
  // in 0x00000000) and always answer the minimum.
  const int64_t min = int64_t{5} << 32, max = int64_t{6} << 32;
  GameLogic::SetRandomSeed(11);
  std::set<int64_t> seen;
  for (int i = 0; i < 20; ++i) {
    const int64_t v = GameLogic::Random(min, max);
    EXPECT_GE(v, min);
    EXPECT_LT(v, max);
    seen.insert(v);
  }
  EXPECT_GT(seen.size(), 1u);
  // Within 32 bits the 64-bit form draws exactly as the 32-bit one.
  GameLogic::SetRandomSeed(11);
  const int64_t wide = GameLogic::Random(int64_t{-50}, int64_t{50});
  GameLogic::SetRandomSeed(11);
  EXPECT_EQ(wide, GameLogic::Random(-50, 50));
}

TEST_F(GameLogicTest, WeightedPicks) {
  GameLogic::SetRandomSeed(5);
  EXPECT_EQ(GameLogic::GetRandomElementWithWight({1, 2, 3}, {0, 0, 0}), -1);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(GameLogic::GetRandomElementWithWight({10, 20}, {0, 5}), 20);
  EXPECT_EQ(GameLogic::GetRandomElementWithWight({}, {}), -1);
  EXPECT_EQ(GameLogic::GetRandomElementWithWight({1, 2}, {1}), -1);
  EXPECT_EQ(GameLogic::GetRandomElementWithWight({1, 2}, {1, -1}), -1);

  std::map<int32_t, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[GameLogic::GetRandomElementWithWight({1, 2}, {1, 3})];
  EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);

  EXPECT_EQ(GameLogic::GetRandomElementsWithWeight({1, 2}, {0, 0}, 3), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(GameLogic::GetRandomElementsWithWeight({7}, {2}, 2), (std::vector<int32_t>{7, 7}));
  EXPECT_TRUE(GameLogic::GetRandomElementsWithWeight({1, 2}, {1}, 3).empty());
}

TEST_F(GameLogicTest, RandomNumbersRepeatOnlyWhenTheyMust) {
  GameLogic::SetRandomSeed(8);
  auto perm = GameLogic::GetRandomNumbers(5, 5);
  std::sort(perm.begin(), perm.end());
  EXPECT_EQ(perm, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  const auto some = GameLogic::GetRandomNumbers(3, 5);
  EXPECT_EQ(some.size(), 5u);
  for (int32_t v : some) EXPECT_TRUE(v >= 0 && v < 3);
  EXPECT_EQ(GameLogic::GetRandomElements({42}), 42);
}

TEST_F(GameLogicTest, ASeededRunDrawsTheSameSequence) {
  auto draw = [] {
    std::vector<int64_t> out;
    for (int i = 0; i < 10; ++i) out.push_back(GameLogic::Random(0, 1000));
    out.push_back(GameLogic::GetRandomElementWithWight({1, 2, 3}, {1, 1, 1}));
    return out;
  };
  GameLogic::SetRandomSeed(2024);
  const auto first = draw();
  GameLogic::SetRandomSeed(2024);
  EXPECT_EQ(draw(), first);
}

}  // namespace
