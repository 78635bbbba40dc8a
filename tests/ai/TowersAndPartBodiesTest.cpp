// The summoning tower's cycle and the part bodies' turrets and rebuilds.
#include "AIFixture.h"
#include "ai/AITowerCallBase.h"
#include "framework/driver/Updater.h"
#include "framework/links/SdkManagerLink.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"

namespace aitest {
namespace {

using Zek::Util::Updater;

class TwoSpotTower : public AITowerCallBase {
 protected:
  void OnInitOnce() override {
    callid = 3002;
    callcount = 2;
    AITowerCallBase::OnInitOnce();
  }
};

class TowersAndPartBodiesTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    map = &MakeOpenRoom();
    Summonable({3002});
  }
  std::vector<Summoned>& summons = summoned;
  MapCreator* map = nullptr;
};

TEST_F(TowersAndPartBodiesTest, ATowerSummonsOnEachSpotASecondAfterItsMarkerLeft) {
  auto* tower = Start<TwoSpotTower>(MakeEntity(3060));
  const float built = Updater::AliveTime();
  // The cycle begins after the phase drawn at build.
  const auto& list = tower->GetActionList();
  ASSERT_EQ(list.size(), 3u);
  const float phase = static_cast<ActionBasic::ActionWait*>(list[0].get())->waitTime;
  EXPECT_GE(phase, 0.5f);
  EXPECT_LT(phase, 1.5f);
  Steps(static_cast<int>((phase + 1.4f) * 60));
  ASSERT_EQ(summons.size(), 2u);
  EXPECT_NEAR(summons[0].at - built, phase + 1.0f, 0.06f);
  EXPECT_NEAR(summons[1].at - built, phase + 1.25f, 0.06f);
  // The spots are drawn in the room's quarters in turn.
  EXPECT_EQ(QuarterOf(*map, summons[0].spot), 0);
  EXPECT_EQ(QuarterOf(*map, summons[1].spot), 1);
  EXPECT_EQ(tower->prevs.size(), 2u);
}

TEST_F(TowersAndPartBodiesTest, ATowerEndingInItsCycleSummonsNothingMoreAndReturnsItsMarkers) {
  auto* tower = Start<TwoSpotTower>(MakeEntity(3060));
  const float phase = static_cast<ActionBasic::ActionWait*>(tower->GetActionList()[0].get())->waitTime;
  Steps(static_cast<int>((phase + 0.5f) * 60));
  EXPECT_EQ(Shown("Game/PrevEffect/TowerPrev_3057"), 2);
  tower->DeInit();
  Steps(120);
  EXPECT_TRUE(summons.empty());
  // Its markers went back to the battle's effects.
  EXPECT_EQ(Shown("Game/PrevEffect/TowerPrev_3057"), 0);
}

TEST_F(TowersAndPartBodiesTest, ATowerWithoutItsMonsterIsReported) {
  std::vector<std::string> bugs;
  Zek::link::SdkManagerLink::Get().Bugly_Report = [&](std::string_view, std::string_view m, std::string_view) {
    bugs.emplace_back(m);
  };
  Start<AITowerCallBase>(MakeEntity(3060));
  EXPECT_EQ(bugs, (std::vector<std::string>{"AIBase.callid == 0", "AIBase.callcount == 0"}));
}

TEST_F(TowersAndPartBodiesTest, ATurretWithoutATargetOnlyWaits) {
  for (const char* cls : {"AI1801", "AI1804", "AI1805", "AI1806", "AI1807"}) {
    SCOPED_TRACE(cls);
    Record().clear();
    EntityBase* body = MakeEntity(3060);
    body->m_HatredTargetP = nullptr;
    auto ai = AIBase::Registry::Instance().Create(cls);
    ai->SetEntity(body);
    ai->Init(false);
    Steps(120);
    EXPECT_EQ(Count("weapon 1060"), 0);
    body->SetHatredTarget(hero);
    Steps(60);
    EXPECT_GE(Count("weapon 1060"), 1);
    ai->DeInit();
  }
}

TEST_F(TowersAndPartBodiesTest, TheSprintingBodyWaitsOnlyOnItsFirstBuild) {
  EntityBase* body = MakeEntity(3060);
  auto ai = AIBase::Registry::Instance().Create("AI1803");
  ai->SetEntity(body);
  ai->Init(false);
  EXPECT_EQ(ai->GetActionList().size(), 5u);  // wait, collider, chase, sprint, rebuild
  // One lap: the 1 s wait, a chase of up to 1 s and the 1.2 s sprint.
  Steps(240);
  EXPECT_EQ(ai->GetActionList().size(), 3u);  // chase, sprint, rebuild
  ai->DeInit();
}

}  // namespace
}  // namespace aitest
