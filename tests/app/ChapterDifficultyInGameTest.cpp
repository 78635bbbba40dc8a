// The deep forge (chapter 8) in runs of the installed game: the hero
// chapter whose row names a difficulty row, which the scripts apply before
// the run starts. Its soldiers whose rows mark them as elites (or as
// difficulty forms) come as elites and fire their elite attacks; its bosses
// build their harder forms (more guards, longer spins and volleys). The same
// kinds in the ember caves and the windswept keep (chapters 6 and 7) stay
// plain.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "ai/AIBase.h"
#include "ai/bosses/AIBosses5010To5012.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/DDALogic.h"
#include "framework/util/ContentUseLog.h"
#include "support/TestFolder.h"
#include "tables/Character_Char.h"

namespace {

// Counts the attacks of one id anywhere in an AI's list, through its
// sequences and choices.
int AttacksOf(const AIBase& ai, int32_t attackId) {
  int n = 0;
  auto walk = [&](auto&& self, ActionBasic::ActionBase* a, int depth) -> void {
    if (a == nullptr || depth > 16) return;
    auto all = [&](const std::vector<AIBase::ActionPtr>& list) {
      for (const AIBase::ActionPtr& c : list) self(self, c.get(), depth + 1);
    };
    if (auto* attack = dynamic_cast<AIBase::ActionAttack*>(a)) {
      n += attack->attackId == attackId;
    } else if (auto* s = dynamic_cast<AIBase::ActionSequence*>(a)) {
      all(s->list);
    } else if (auto* c = dynamic_cast<AIBase::ActionChooseIf*>(a)) {
      all(c->list);
    } else if (auto* r = dynamic_cast<AIBase::ActionChooseRandom*>(a)) {
      all(r->actionList);
    } else if (auto* ch = dynamic_cast<AIBase::ActionChoose*>(a)) {
      self(self, ch->ResultTrue.get(), depth + 1);
      self(self, ch->ResultFalse.get(), depth + 1);
    }
  };
  for (const AIBase::ActionPtr& a : ai.GetActionList()) walk(walk, a.get(), 0);
  return n;
}

class ChapterRunFixture : public InGameFixture {
 protected:
  // Each test starts its own chapter (Start).
  void SetUp() override {}
  void Start(const std::string& chapter, bool acted = false) {
    std::vector<std::string> args{"--chapter", chapter};
    if (acted) {
      actedFile = TestFolder("chapter-difficulty-acted");
      args.insert(args.end(), {"--acted-ids", actedFile.string()});
    }
    ASSERT_NO_FATAL_FAILURE(StartGame(args));
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }));
    Hero()->m_EntityData->Modify_Invincible(true);
  }
  void TearDown() override {
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    if (EntityHero* hero = Hero()) hero->m_EntityData->Modify_Invincible(false);
    InGameFixture::TearDown();
    if (!actedFile.empty()) std::filesystem::remove(actedFile);
  }
  // The live monsters of the ids in the room served `layout`, once each id
  // has one there.
  std::vector<engine::Ref<EntityMonsterBase>> MonstersOf(const std::string& layout, const std::vector<int32_t>& ids) {
    PlayerPrefsEncrypt::SetString("TestTMXID", layout);
    std::vector<engine::Ref<EntityMonsterBase>> found;
    StepUntil(
        [&] {
          found.clear();
          for (EntityMonsterBase* m : Monsters())
            if (m->m_Data != nullptr && !m->GetIsDead() &&
                std::find(ids.begin(), ids.end(), m->m_Data->CharID) != ids.end())
              found.emplace_back(m);
          for (int32_t id : ids)
            if (std::none_of(found.begin(), found.end(), [&](const auto& m) { return m->m_Data->CharID == id; }))
              return false;
          return true;
        },
        20000);
    return found;
  }
  std::filesystem::path actedFile;
};

// ---- Elite soldiers -------------------------------------------------------------------------------

struct EliteCase {
  const char* chapter;
  const char* layout;
  std::vector<int32_t> soldiers;
  // The elite attacks their lists hold (only elites fire them).
  std::vector<int32_t> eliteWeapons;
  bool elite;
};

void PrintTo(const EliteCase& c, std::ostream* out) { *out << "chapter " << c.chapter << " " << c.layout; }

class EliteSoldiersInGameTest : public ChapterRunFixture, public ::testing::WithParamInterface<EliteCase> {};

TEST_P(EliteSoldiersInGameTest, TheForgesSoldiersComeAsElitesAndFireTheirEliteAttacks) {
  const EliteCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(c.chapter, true));
  // The chapter's row names its difficulty; the scripts applied it.
  EXPECT_EQ(DDALogic::IsMonsterAI, c.elite);
  EXPECT_EQ(DDALogic::IsBossAI, c.elite);
  EXPECT_EQ(GameLogic::BattleData().IsHeroMode(), c.elite);

  std::vector<engine::Ref<EntityMonsterBase>> soldiers = MonstersOf(c.layout, c.soldiers);
  ASSERT_FALSE(soldiers.empty()) << "none of the soldiers stand in " << c.layout;
  for (const auto& m : soldiers) {
    m->m_EntityData->Modify_Invincible(true);
    EXPECT_EQ(m->m_bElite, c.elite) << m->m_Data->CharID;
    ASSERT_NE(m->GetAI(), nullptr);
    EXPECT_EQ(m->GetAI()->mTypeName, "AI" + std::to_string(m->m_Data->CharID));
    int held = 0;
    for (int32_t w : c.eliteWeapons) held += AttacksOf(*m->GetAI(), w);
    // An elite's list holds its elite attack; a plain one's never does.
    if (!c.elite) {
      EXPECT_EQ(held, 0) << m->m_Data->CharID;
    }
  }
  auto fired = [&](int32_t w) {
    return Zek::Util::ContentUseLog::Text().find("weapon " + std::to_string(w) + " loaded acted") != std::string::npos;
  };
  if (c.elite) {
    StepUntil([&] { return std::all_of(c.eliteWeapons.begin(), c.eliteWeapons.end(), fired); }, 7200);
    for (int32_t w : c.eliteWeapons) EXPECT_TRUE(fired(w)) << "elite weapon " << w << " never fired";
  }
  for (int32_t w : c.eliteWeapons) EXPECT_EQ(Problems("Weapon " + std::to_string(w) + " has no row"), 0);
  for (const auto& m : soldiers)
    if (m.Get() != nullptr) m->m_EntityData->Modify_Invincible(false);
}

INSTANTIATE_TEST_SUITE_P(Chapters, EliteSoldiersInGameTest,
                         ::testing::Values(EliteCase{"8", "Lv_08_N01", {3091}, {1097}, true},
                                           EliteCase{"8", "Lv_08_N02", {3095, 3096}, {1093, 1099}, true},
                                           EliteCase{"8", "Lv_08_N04", {3102}, {}, true},
                                           EliteCase{"8", "Lv_08_N14", {3054}, {1096}, true},
                                           EliteCase{"8", "Lv_08_N15", {3072, 3076, 3085}, {1091}, true},
                                           EliteCase{"8", "Lv_08_N16", {3089, 3090}, {1092}, true},
                                           EliteCase{"7", "Lv_07_N14", {3089, 3090}, {1092}, false},
                                           EliteCase{"7", "Lv_07_N13", {3085}, {1091}, false}),
                         [](const ::testing::TestParamInfo<EliteCase>& p) { return std::string(p.param.layout); });

// The forge's elite thunder turret strikes with its elite bolt, and the
// elite burrower carries the skill of its row.
class ForgeInGameTest : public ChapterRunFixture {};

TEST_F(ForgeInGameTest, TheEliteTurretStrikesWithItsBoltAndTheEliteBurrowerHoldsItsSkill) {
  ASSERT_NO_FATAL_FAILURE(Start("8", true));
  std::vector<engine::Ref<EntityMonsterBase>> turret = MonstersOf("Lv_08_N04", {3102});
  ASSERT_FALSE(turret.empty());
  for (const auto& m : turret) m->m_EntityData->Modify_Invincible(true);
  EXPECT_TRUE(StepUntil(
      [] {
        return Zek::Util::ContentUseLog::Text().find("bullet 1095 loaded acted") != std::string::npos ||
               Zek::Util::ContentUseLog::Text().find("weapon 1095 loaded acted") != std::string::npos;
      },
      3600));
  for (const auto& m : turret)
    if (m.Get() != nullptr) m->m_EntityData->Modify_Invincible(false);
  std::vector<engine::Ref<EntityMonsterBase>> burrower = MonstersOf("Lv_08_N05", {3104});
  ASSERT_FALSE(burrower.empty());
  for (const auto& m : burrower) {
    EXPECT_TRUE(m->m_bElite);
    const auto& skills = m->GetSkillList();
    EXPECT_NE(std::find(skills.begin(), skills.end(), 1100014), skills.end());
  }
  EXPECT_EQ(Problems("1100014"), 0);
}

// ---- The bosses' harder forms ---------------------------------------------------------------------

struct BossCase {
  const char* chapter;
  const char* layout;
  int32_t boss;
  int32_t attack;  // an attack whose count the difficulty raises (0: the guards of 5012)
  int count;
  bool hard;
};

void PrintTo(const BossCase& c, std::ostream* out) { *out << "chapter " << c.chapter << " " << c.layout; }

class DifficultyFormsInGameTest : public ChapterRunFixture, public ::testing::WithParamInterface<BossCase> {};

TEST_P(DifficultyFormsInGameTest, TheForgesBossesBuildTheirHarderForms) {
  const BossCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(c.chapter));
  EXPECT_EQ(DDALogic::IsBossAI, c.hard);
  std::vector<engine::Ref<EntityMonsterBase>> bosses = MonstersOf(c.layout, {c.boss});
  ASSERT_EQ(bosses.size(), 1u) << c.layout;
  EntityMonsterBase* boss = bosses.front().Get();
  EXPECT_EQ(boss->m_bElite, c.hard);
  AIBase* ai = boss->GetAI();
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->mTypeName, "AI" + std::to_string(c.boss));
  if (c.attack != 0) {
    EXPECT_EQ(AttacksOf(*ai, c.attack), c.count);
  } else {
    auto* guards = dynamic_cast<AI5012*>(ai);
    ASSERT_NE(guards, nullptr);
    EXPECT_EQ(static_cast<int>(guards->ids.size()), c.count);
    EXPECT_EQ(guards->maxCount, c.count);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, DifficultyFormsInGameTest,
    ::testing::Values(
        // Boss 5004: eight shots of 1205 a volley instead of six, five of
        // 1207 instead of three.
        BossCase{"8", "Lv_08_B17", 5004, 1205, 8, true}, BossCase{"8", "Lv_08_B17", 5004, 1207, 5, true},
        BossCase{"6", "Lv_06_B04", 5004, 1205, 6, false}, BossCase{"6", "Lv_06_B04", 5004, 1207, 3, false},
        // Boss 5012: eight guards instead of four.
        BossCase{"8", "Lv_08_B18", 5012, 0, 8, true}, BossCase{"6", "Lv_06_B12", 5012, 0, 4, false},
        // Boss 5013: seven spin shots a spin volley instead of five (seven
        // volleys over its four attack sequences).
        BossCase{"8", "Lv_08_B19", 5013, 5302, 49, true}, BossCase{"6", "Lv_06_B13", 5013, 5302, 35, false},
        // Boss 5017: its fourth attack group twice (in each of the four
        // places its list holds it).
        BossCase{"8", "Lv_08_B20", 5017, 1323, 8, true}, BossCase{"7", "Lv_07_B02", 5017, 1323, 4, false}),
    [](const ::testing::TestParamInfo<BossCase>& p) {
      return std::string(p.param.layout) + "_" + std::to_string(p.param.attack);
    });

}  // namespace
