// The crowd of a survivor run in the installed game: every monster is a
// crowd agent, and those on a survivor crowd move walk through the crowd at
// the maximum speed their move speed gives (a third of it over 3.5 per
// step of a quarter second), their bodies kept on their agents, while the
// others stand still in it and walk by their own move controllers.
#include <gtest/gtest.h>

#include <cmath>

#include "InGameFixture.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "maps/RVOManager.h"
#include "platform/core/Object.h"

namespace {

class CrowdInGameTest : public InGameFixture {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "survivor", "--seed", "5"})); }
};

TEST_F(CrowdInGameTest, MonstersOnACrowdMoveWalkThroughTheCrowdAtTheirSpeed) {
  int walkers = 0;
  int standing = 0;
  float walked = 0.0f;
  for (int round = 0; round < 12 && (walkers < 5 || standing < 5); ++round) {
    Step(1500);
    RVOManager* crowd = RVOManager::Existing();
    ASSERT_NE(crowd, nullptr) << "a survivor run has a crowd";
    engine::CrowdSimulator& sim = crowd->GetSimulator();
    for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>()) {
      if (!m->IsAlive() || m->GetIsDead() || m->m_EntityData == nullptr) continue;
      SCOPED_TRACE("monster " + std::to_string(m->ClassID));
      ASSERT_TRUE(m->IsAgent && m->rvoAgentId > 0) << "every monster of the run is a crowd agent";
      if (!m->IsAgentMoveEnable) {
        EXPECT_EQ(sim.GetAgentMaxSpeed(m->rvoAgentId), 0.0f) << "a monster off a crowd move stands in the crowd";
        ++standing;
        continue;
      }
      if (m->survivorMoveAction == nullptr) continue;
      ++walkers;
      EXPECT_FLOAT_EQ(sim.GetAgentMaxSpeed(m->rvoAgentId), m->m_EntityData->GetSpeed() / 3.5f * 0.3f);
      const engine::Vector3 before = m->position();
      Step(1);
      if (m->survivorMoveAction == nullptr) continue;
      const engine::CrowdVector agent = sim.GetAgentPosition(m->rvoAgentId);
      const engine::Vector3 after = m->position();
      EXPECT_NEAR(after.x, agent.x, 1e-3f) << "the body stands on its agent";
      EXPECT_NEAR(after.z, agent.y, 1e-3f);
      walked += std::hypot(after.x - before.x, after.z - before.z);
    }
  }
  EXPECT_GE(walkers, 5) << "monsters walk on crowd moves";
  EXPECT_GE(standing, 5) << "monsters of other moves stand in the crowd";
  EXPECT_GT(walked, 0.0f) << "the walkers moved";
}

}  // namespace
