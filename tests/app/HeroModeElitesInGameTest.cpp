// Chapter 5 is played in hero mode: in a run entered from the chapter list,
// the soldiers its layouts place whose rows allow it come as elites, and
// the bomber (3038) and the caster of spinning shots (3039) then fire their
// elite attack, weapon 1319. The same soldiers in a chapter-1 layout stay
// plain and never fire it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "attacks/weapons/Weapon1222_1333.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/ContentUseLog.h"
#include "platform/core/GameObject.h"
#include "support/TestFolder.h"
#include "tables/Character_Char.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

constexpr int32_t kEliteAttack = 1319;

struct Case {
  const char* chapter;
  const char* layout;
  bool elite;
};

void PrintTo(const Case& c, std::ostream* out) { *out << "chapter " << c.chapter << " " << c.layout; }

class HeroModeElitesInGameTest : public InGameFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    // The run keeps its record of the ids that acted only when asked for one.
    acted = TestFolder("hero-mode-acted");
    ASSERT_NO_FATAL_FAILURE(StartGame({"--chapter", GetParam().chapter, "--acted-ids", acted.string()}));
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }));
  }
  void TearDown() override {
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    InGameFixture::TearDown();
    std::filesystem::remove(acted);
  }
  std::filesystem::path acted;

  // The live soldiers of the ids in the room served `layout`, once each id
  // has one there.
  std::vector<engine::Ref<EntityMonsterBase>> SoldiersOf(const std::string& layout, const std::vector<int32_t>& ids) {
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
};

TEST_P(HeroModeElitesInGameTest, TheBomberAndCasterAreElitesOnlyInTheHeroChapter) {
  const Case& c = GetParam();
  // The run of `--chapter N` counts as entered from the chapter list.
  EXPECT_TRUE(GameLogic::BattleData().isEnterSourceMain());
  EXPECT_EQ(GameLogic::BattleData().IsHeroMode(), c.elite);

  std::vector<engine::Ref<EntityMonsterBase>> soldiers = SoldiersOf(c.layout, {3038, 3039});
  ASSERT_FALSE(soldiers.empty()) << "no 3038 and 3039 in " << c.layout;
  ASSERT_NE(Hero(), nullptr);
  Hero()->m_EntityData->Modify_Invincible(true);
  for (const auto& m : soldiers) {
    m->m_EntityData->Modify_Invincible(true);
    EXPECT_EQ(m->m_bElite, c.elite) << m->m_Data->CharID;
  }

  // Each soldier's weapons for a minute, or until every one has blinked with
  // the elite attack (to a point near the hero; it fires no bullet) and the
  // run has counted the attack as fired.
  std::map<int32_t, bool> blinked;  // CharID -> blinked with weapon 1319
  std::map<int32_t, bool> shot;     // CharID -> fired a bullet
  std::map<const EntityMonsterBase*, engine::Vector3> before;
  uint64_t last = 0;
  for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) last = std::max(last, serial);
  StepUntil(
      [&] {
        for (const auto& m : soldiers) {
          if (m.Get() == nullptr) continue;
          const engine::Vector3 at = m->position();
          const auto was = before.find(m.Get());
          // The blink ends with the soldier set down at once elsewhere,
          // much farther than a frame's walk.
          if (was != before.end() && m->m_Weapon != nullptr && m->m_Weapon->m_WeaponID == kEliteAttack &&
              dynamic_cast<Weapon1319*>(m->m_Weapon.get()) != nullptr) {
            const float dx = at.x - was->second.x, dz = at.z - was->second.z;
            if (dx * dx + dz * dz > 1.0f) blinked[m->m_Data->CharID] = true;
          }
          before[m.Get()] = at;
        }
        for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) {
          if (serial <= last) continue;
          last = serial;
          engine::GameObject* o = ref.Get();
          BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
          for (const auto& m : soldiers)
            if (b != nullptr && m.Get() != nullptr && b->GetEntity() == m.Get()) shot[m->m_Data->CharID] = true;
        }
        // The weapon counts as fired once the blink's lead-in clip is over.
        return c.elite && blinked.size() == 2 &&
               Zek::Util::ContentUseLog::Text().find("weapon 1319 loaded acted") != std::string::npos;
      },
      3600);
  for (int32_t id : {3038, 3039}) {
    EXPECT_TRUE(shot[id]) << id << " fired nothing";
    EXPECT_EQ(blinked[id], c.elite) << id;
  }
  const std::string text = Zek::Util::ContentUseLog::Text();
  EXPECT_EQ(text.find("weapon 1319 loaded acted") != std::string::npos, c.elite);
  EXPECT_EQ(Problems("1319"), 0);
  for (const auto& m : soldiers)
    if (m.Get() != nullptr) m->m_EntityData->Modify_Invincible(false);
  if (EntityHero* hero = Hero()) hero->m_EntityData->Modify_Invincible(false);
}

INSTANTIATE_TEST_SUITE_P(Chapters, HeroModeElitesInGameTest,
                         ::testing::Values(Case{"5", "Lv_05_N07", true}, Case{"5", "Lv_05_N08", true},
                                           Case{"1", "Lv_01_N40", false}),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.layout); });

}  // namespace
