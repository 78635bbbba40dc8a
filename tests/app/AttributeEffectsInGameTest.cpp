// The attribute effects on the hero of a running headless chapter, learned
// from their content rows: an attribute per level gained (kept in the run
// snapshot), attack speed while standing still, weapon attack and plain
// attribute strings.
#include <gtest/gtest.h>

#include "CardsRunFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/EntityParts.h"
#include "entities/HitStruct.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"
#include "skills/SkillBase.h"
#include "skills/effects/SkillAlone1111_1148.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

class AttributeEffectsInGameTest : public CardsRunFixture {};

TEST_F(AttributeEffectsInGameTest, LevelsStillnessWeaponsAndStringsChangeTheHerosNumbers) {
  Start("{}");
  EntityHero* hero = Hero();
  EntityAttributeBase& a = *hero->m_EntityData->attribute;
  const auto attack = [&a] { return a.AttackValue.ValueCount(); };

  // An attribute of 5 attack per level gained since it was learned: none at
  // first, 10 after two levels, taken back with the skill.
  const int64_t base = attack();
  hero->AddSkill(1101119);
  auto* growing = CardOf<SkillAlone1119>(hero, 1101119);
  ASSERT_NE(growing, nullptr);
  EXPECT_EQ(attack(), base);
  if (growing->playerlevel == 0) hero->OnBattleLevelUp.Invoke(1);
  const int32_t level = growing->playerlevel;
  hero->OnBattleLevelUp.Invoke(level + 2);
  EXPECT_EQ(attack(), base + 10);
  hero->RemoveSkill(1101119);
  EXPECT_EQ(attack(), base);

  // Attack speed: 5 more each second of standing still up to 20, all of it
  // gone at the first move.
  hero->AddSkill(1101134);
  auto* still = CardOf<SkillAlone1134>(hero, 1101134);
  ASSERT_NE(still, nullptr);
  ASSERT_TRUE(still->Init);
  hero->OnMoveEvent.Invoke(true);
  const int64_t speed = a.AttackSpeed.ValuePercent();
  struct Step {
    float waited;
    int32_t total;
  };
  for (const Step& s : {Step{0.5f, 0}, Step{1.1f, 5}, Step{1.1f, 10}, Step{1.1f, 15}, Step{1.1f, 20}, Step{1.1f, 20}}) {
    still->lastTime = engine::Time::time() - s.waited;
    hero->OnUpdateAction.Invoke();
    EXPECT_EQ(still->totalAddSpeed, s.total) << "after " << s.waited;
  }
  EXPECT_GT(a.AttackSpeed.ValuePercent(), speed);
  hero->OnMoveEvent.Invoke(true);
  EXPECT_EQ(still->totalAddSpeed, 0);
  EXPECT_EQ(a.AttackSpeed.ValuePercent(), speed);
  hero->RemoveSkill(1101134);

  // Attack for the listed weapon only.
  const int64_t percent = a.AttackValue.ValuePercent();
  const bool holdsListed = hero->m_Weapon && hero->m_Weapon->m_WeaponID == 1001;
  hero->AddSkill(1101135);
  EXPECT_EQ(a.AttackValue.ValuePercent() > percent, holdsListed);

  // Plain strings: on the owner's attributes and on the hero.
  const int64_t hp = a.HPValue.ValueCount();
  hero->AddSkill(1101137);
  EXPECT_EQ(a.HPValue.ValueCount(), hp + 60);
  const int64_t before = attack();
  hero->AddSkill(1101148);
  EXPECT_EQ(attack(), before + 8);

  // A buff on the hero at every use of its shield.
  hero->AddSkill(1101141);
  EXPECT_FALSE(hero->getBuffType(7201));
  hero->OnUseShieldAction.Invoke();
  EXPECT_TRUE(hero->getBuffType(7201));
  EXPECT_EQ(problems, std::vector<std::string>{});
}

// The attribute per level gained keeps its count in the run snapshot: the
// levels counted before the game closed mid-run are the hero's again when
// the run resumes, and the resumed skill goes on counting from there.
TEST_F(AttributeEffectsInGameTest, TheLevelCountGoesOnInAResumedRun) {
  // A run the snapshot keeps: the first room is behind the hero.
  ASSERT_NO_FATAL_FAILURE(StartGame());
  ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
  int rooms = 0;
  ReleaseModeManager& mode = GameLogic::Release()->Mode();
  const int32_t token = mode.SubscribeGotoNextRoom([&rooms](const RoomGenerateBase::Room&) { ++rooms; });
  const bool moved = StepUntil([&rooms] { return rooms > 1; }, 6000);
  mode.UnsubscribeGotoNextRoom(token);
  ASSERT_TRUE(moved) << "the auto-pilot left no room";
  ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
  EntityHero* hero = Hero();
  // Taken as the choice window hands it over and records it.
  hero->LearnSkill(1101119);
  LocalSave::Instance().BattleIn_UpdateLearnSkill(1101119);
  auto* growing = CardOf<SkillAlone1119>(hero, 1101119);
  ASSERT_NE(growing, nullptr);
  if (growing->playerlevel == 0) hero->OnBattleLevelUp.Invoke(1);
  hero->OnBattleLevelUp.Invoke(growing->playerlevel + 3);
  LocalSave::SkillDataOne kept;
  ASSERT_TRUE(LocalSave::Instance().GetSkillDataOne(1101119, kept));
  EXPECT_EQ(kept.intValues, std::vector<int32_t>{3});

  // The snapshot's timed write comes, then the game closes mid-run and
  // starts again on the same data folder.
  LocalSave::Instance().mBattleIn->ForceRefresh();
  ASSERT_EQ(game->Stop(), 0);
  game.reset();
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  parsed.options.pilotAnswersEventWindows = false;
  game = std::make_unique<app::GameApp>(parsed.options);
  ASSERT_TRUE(game->StartHeadless());
  ASSERT_TRUE(LocalSave::Instance().BattleIn_GetIn()) << "no run to resume";
  ASSERT_TRUE(StepUntil([] { return Hero() != nullptr && !MapCreator::Restoring(); }, 900));
  hero = Hero();
  growing = CardOf<SkillAlone1119>(hero, 1101119);
  ASSERT_NE(growing, nullptr) << "the skill did not come back with the run";
  ASSERT_TRUE(LocalSave::Instance().GetSkillDataOne(1101119, kept));
  EXPECT_EQ(kept.intValues, std::vector<int32_t>{3});
  // One level more is counted on top of the three; taking the skill away
  // takes all four levels of 5 attack, the three resumed ones among them.
  EntityAttributeBase& a = *hero->m_EntityData->attribute;
  const int64_t with = a.AttackValue.ValueCount();
  hero->OnBattleLevelUp.Invoke(growing->playerlevel + 1);
  EXPECT_EQ(a.AttackValue.ValueCount(), with + 5);
  ASSERT_TRUE(LocalSave::Instance().GetSkillDataOne(1101119, kept));
  EXPECT_EQ(kept.intValues, std::vector<int32_t>{4});
  hero->RemoveSkill(1101119);
  EXPECT_EQ(a.AttackValue.ValueCount(), with + 5 - 20);
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
