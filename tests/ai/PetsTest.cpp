// The pets' AIs on pet entities whose parent is the hero, in an open fixture
// room: volleys by pet kind and enemy distance (a pet without a move
// controller never reaches its hop spot, so each hop ends at its 5 s limit),
// the room-change placement, the rebuild on a state change, and the pet
// moves' legs, stops and ends.
#include <cmath>
#include <memory>

#include "AIFixture.h"
#include "ai/pets/AIBabyBase.h"
#include "ai/pets/AIMoveBabyGround.h"
#include "ai/pets/AIMoveBabyMoveParent.h"
#include "ai/pets/AIMoveBabyNormal.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityCallBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "tables/generated/LocalModels.h"

namespace aitest {
namespace {

using Zek::Util::Updater;

// The move fields the tests read.
struct WanderProbe : AIMoveBabyNormal {
  using AIMoveBabyNormal::AIMoveBabyNormal;
};

class PetsTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    map = &MakeOpenRoom(21);
    MakeBattle()->Entity().SetSelf(hero);
  }
  // A pet of the id beside the hero (at the hero's z - 1), its parent the hero.
  EntityCallBase* Pet(int32_t id, float x = 0, float z = 4) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("pet" + std::to_string(id));
    auto* e = go->AddComponent<EntityCallBase>();
    e->ClassID = id;
    e->m_Data = TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(id);
    e->m_Type = EntityType::Baby;
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->MaxHP = e->m_EntityData->CurrentHP = 100;
    e->m_AniCtrl = std::make_unique<RecAnimator>();
    auto aim = std::make_unique<AttackControl>();
    aim->Init(e);
    e->m_AttackCtrl = std::move(aim);
    e->SetPosition(engine::Vector3(x, 0, z));
    e->SetParent(hero);
    keep_.push_back(go);
    return e;
  }
  EntityBase* Enemy(float x, float z) {
    EntityBase* m = MakeEntity(3001, x, z);
    GameLogic::Release()->Entity().Add(m);
    return m;
  }
  std::unique_ptr<AIBase> Run(int32_t id, EntityBase* pet) {
    auto ai = AIBase::Registry::Instance().Create("AI" + std::to_string(id));
    EXPECT_TRUE(ai) << id;
    if (!ai) return ai;
    ai->SetEntity(pet);
    ai->Init(false);
    return ai;
  }
  // The game times of the pet's trigger presses.
  std::vector<float> Presses(float seconds) {
    std::vector<float> out;
    size_t seen = Record().size();
    const float start = Updater::AliveTime();
    while (Updater::AliveTime() - start < seconds) {
      Steps(1);
      for (; seen < Record().size(); ++seen)
        if (Record()[seen] == "press") out.push_back(Updater::AliveTime() - start);
    }
    return out;
  }
  MapCreator* map = nullptr;

 private:
  std::vector<engine::Ref<engine::GameObject>> keep_;
};

TEST_F(PetsTest, VolleysFollowThePetKindAndTheEnemysDistance) {
  struct Case {
    int32_t id;
    float petZ;      // the hero stands at z 5
    float enemyAt;   // ahead of the pet (along +z, its facing); 0 for none
    size_t presses;  // in 12 s
    float firstAt, firstBy;
  };
  const Case cases[] = {
      // 8 from the hero: a volley of three, 0.5 s, the hop back (5 s):
      // volleys at 0, 5.5 and 11 s.
      {2002, -3, 5, 9, 0, 0.1f},
      {2002, -3, 0, 0, 0, 0},
      // The hop to the enemy first (5 s), then two shots and 1 s: 0+5, 6+5.
      {2001, 4, 5, 4, 5.0f, 5.1f},
      {2001, 4, 0, 0, 0, 0},
      // The drone's weapon reaches 5: two shots every half second and the
      // frames between the steps.
      {2030, 4, 4, 40, 0, 0.1f},
      {2030, 4, 7, 0, 0, 0},
      // The ground pet beside its slot: one shot every 0.1 s and the frames
      // between the steps.
      {2007, 4, 5, 60, 0.1f, 0.2f},
      {2007, 4, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("AI" + std::to_string(c.id) + " enemy at " + std::to_string(c.enemyAt));
    StopAll();
    Record().clear();
    EntityCallBase* pet = Pet(c.id, 0, c.petZ);
    EntityBase* enemy = c.enemyAt > 0 ? Enemy(0, c.petZ + c.enemyAt) : nullptr;
    auto ai = Run(c.id, pet);
    const std::vector<float> presses = Presses(12.0f);
    ai->DeInit();
    if (enemy != nullptr) enemy->gameObject()->SetActive(false);
    if (c.id != 2030 && c.id != 2007) {
      EXPECT_EQ(presses.size(), c.presses);
    } else {
      // Frames between the steps make the exact count vary a little.
      EXPECT_GE(presses.size(), c.presses * 7 / 10);
      EXPECT_LE(presses.size(), c.presses * 12 / 10 + (c.presses > 0 ? 1 : 0));
    }
    if (c.presses == 0) continue;
    ASSERT_FALSE(presses.empty());
    EXPECT_GE(presses[0], c.firstAt);
    EXPECT_LE(presses[0], c.firstBy + 0.05f);
  }
}

TEST_F(PetsTest, APetWithoutItsPetRowFiresSingleShotsWithOneReport) {
  Enemy(0, 2);
  auto a = Run(2003, Pet(2003, 0, -3));
  auto b = Run(2003, Pet(2003, 1, -3));
  const std::vector<float> presses = Presses(3.0f);
  EXPECT_EQ(Reports("pet 2003 has no Character_Baby row"), 1);
  EXPECT_EQ(presses.size(), 2u);  // one shot each, then the 5 s hop back
  a->DeInit();
  b->DeInit();
}

TEST_F(PetsTest, ANewRoomPutsThePetBesideTheHeroAndAStateChangeRebuildsItsBehaviour) {
  EntityCallBase* pet = Pet(2002, 4, -3);
  auto owned = Run(2002, pet);
  auto* ai = dynamic_cast<AIBabyBase*>(owned.get());
  ASSERT_NE(ai, nullptr);
  EXPECT_FALSE(ai->IsDelayTime);
  EXPECT_FLOAT_EQ(ai->waitTime, 500);
  EXPECT_EQ(ai->AttackID, 1202);
  EXPECT_EQ(ai->mParent, hero);
  Steps(5);
  ASSERT_EQ(ai->GetActionList().size(), 1u);
  const AIBase::ActionPtr first = ai->GetActionList()[0];
  ai->OnBabyStateChange();
  ASSERT_EQ(ai->GetActionList().size(), 1u);
  EXPECT_NE(ai->GetActionList()[0], first);

  GameLogic::Release()->Mode().OnGotoNextRoom(RoomGenerateBase::Room{});
  EXPECT_FLOAT_EQ(pet->position().x, hero->position().x + 2);
  EXPECT_FLOAT_EQ(pet->position().z, hero->position().z);
  owned->DeInit();
  // Unsubscribed: a later room leaves the pet where it is.
  pet->SetPosition(engine::Vector3(-3, 0, 0));
  GameLogic::Release()->Mode().OnGotoNextRoom(RoomGenerateBase::Room{});
  EXPECT_FLOAT_EQ(pet->position().x, -3);
}

TEST_F(PetsTest, TheWanderHeadsBackFromAfarAndStopsItsLegsAtTheRoomsEdge) {
  // 10 from the hero with a wander distance of 8: the longest leg, toward him.
  for (int i = 0; i < 20; ++i) {
    EntityCallBase* far = Pet(2002, 0, -5);
    auto move = std::make_shared<WanderProbe>(far, 500, 2000, 8.0f);
    move->Init();
    EXPECT_FLOAT_EQ(move->Move_NextDurationTime, 2.0f);
    const float heading = std::atan2(move->Move_NextX, move->Move_NextY) * 57.29578f;
    EXPECT_LE(std::fabs(heading), 15.0f + 1e-3f);
    move->ForceEnd();
  }
  // Beside the room's right edge, within its wander distance: every random
  // leg ends inside the room's margin, and those toward the edge are cut.
  const auto [lo, hi] = map->GetCorners();
  int cut = 0;
  for (int i = 0; i < 60; ++i) {
    EntityCallBase* near = Pet(2002, hi.x - 1.2f, 4.5f);
    auto move = std::make_shared<WanderProbe>(near, 500, 2000, 50.0f);
    move->Init();
    const engine::Vector3 end =
        near->position() + engine::Vector3(move->Move_NextX, 0, move->Move_NextY) * move->Move_NextDurationTime;
    EXPECT_LE(end.x, hi.x - 1 + 1e-3f);
    EXPECT_GE(move->Move_NextDurationTime, 0.0f);
    EXPECT_LE(move->Move_NextDurationTime, 2.0f);
    if (move->Move_NextDurationTime < 0.5f) ++cut;
    move->ForceEnd();
  }
  EXPECT_GT(cut, 0);
}

TEST_F(PetsTest, HopsAndWalksEndAtOnceWithoutAGoalAndHopsGiveUpAfterFiveSeconds) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<ActionBasic::ActionBase>(EntityCallBase*)> make;
    bool withEnemy;
    float endsBy;  // 0: ends at its start
  };
  const Case cases[] = {
      {"ground walk beside the hero",
       [](EntityCallBase* p) { return std::make_shared<AIMoveBabyGround>(p, 0, 1.1f, 2.0f); }, false, 0},
      {"hop back without a parent",
       [](EntityCallBase* p) { return std::make_shared<AIMoveBabyMoveParent>(p, nullptr, 1, 5.0f); }, false, 0},
      {"enemy hop without an enemy", [](EntityCallBase* p) { return std::make_shared<AIMoveBabyMoveEnemy>(p, 99.0f); },
       false, 0},
      // The pet has no move controller: it never arrives.
      {"unreachable hop back",
       [this](EntityCallBase* p) { return std::make_shared<AIMoveBabyMoveParent>(p, hero, 1, 60.0f); }, false, 5},
      {"unreachable enemy hop", [](EntityCallBase* p) { return std::make_shared<AIMoveBabyMoveEnemy>(p, 99.0f); }, true,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntityCallBase* pet = Pet(2002, 0, 4);
    EntityBase* enemy = c.withEnemy ? Enemy(0, -6) : nullptr;
    auto move = c.make(pet);
    const float start = Updater::AliveTime();
    move->Init();
    while (!move->IsEnd() && Updater::AliveTime() - start < 10) {
      Steps(1);
      move->Update();
    }
    EXPECT_TRUE(move->IsEnd());
    EXPECT_NEAR(Updater::AliveTime() - start, c.endsBy, c.endsBy > 0 ? 0.05f : 0.0f);
    if (enemy != nullptr) {
      EXPECT_EQ(pet->m_HatredTarget(), enemy);
      enemy->gameObject()->SetActive(false);
    }
  }
}

}  // namespace
}  // namespace aitest
