// The twelfth trial in the running game: its challenge row names the elite
// hazard and the debuff field, so a room of the trial brings, after the
// elite's flash, one of the row's elite monsters as a special elite with the
// elite skill, and a debuff field inside the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "InGameFixture.h"
#include "attacks/bullets/Bullet1020005_1020009.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/GameObject.h"

namespace {

class EliteTrialInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "challenge", "--challenge", "2112"}));
    StepUntilHeroAndMonster();
  }
  // The special elite the hazard brought: one of the row's monsters (every
  // monster of the trial carries the trial's enemy skills).
  static EntityMonsterBase* Elite() {
    for (EntityMonsterBase* m : Monsters())
      if (m->IsSpecialElite && (m->ClassID == 3025 || m->ClassID == 3040)) return m;
    return nullptr;
  }
};

TEST_F(EliteTrialInGameTest, ARoomBringsOneOfTheRowsElitesWithTheEliteSkillAndADebuffField) {
  ASSERT_NE(Hero(), nullptr);
  Hero()->m_EntityData->Modify_Invincible(true);
  EntityMonsterBase* elite = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        elite = Elite();
        return elite != nullptr && !engine::FindObjectsOfType<Bullet1020005>().empty();
      },
      60 * 60))
      << "no elite with the elite skill, or no debuff field, within a minute of the trial";
  const std::vector<int32_t>& skills = elite->GetSkillList();
  EXPECT_NE(std::find(skills.begin(), skills.end(), 1020007), skills.end());
  EXPECT_EQ(Problems("has no row"), 0);
  EXPECT_EQ(Problems("is not an id"), 0);
}

}  // namespace
