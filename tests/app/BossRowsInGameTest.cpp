// Every boss of chapter 1's boss pool, each served as the next room of a
// running headless chapter, fires only the weapons and bullets its row
// lists (WeaponIds, BulletIds). The row's lists name the ids the room tool
// reports as used and the bullets set aside when the room starts, so a
// weapon or bullet fired but not listed is a fault of the row; a row that
// lists another boss's weapon in place of its own fails here too, by the
// weapons it does fire.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "tables/Character_Char.h"
#include "tables/generated/Character_CharModel.h"
#include "tables/generated/LocalModelManager.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/WeaponBase.h"

namespace {

constexpr int32_t kBossType = 21;

struct BossRoom {
  const char* layout;
  int32_t boss;
};

// The boss rooms one run plays: a chapter ends after its last room, and
// each served boss takes two rooms (the one made ahead first), so the pool
// is played in several runs.
using BossRooms = std::vector<BossRoom>;

void PrintTo(const BossRoom& room, std::ostream* out) { *out << room.layout << " " << room.boss; }

std::set<int32_t> Numbers(const std::string& text) {
  std::set<int32_t> ids;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find(';', at);
    const std::string item = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!item.empty()) ids.insert(std::stoi(item));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return ids;
}

class BossRowsInGameTest : public InGameFixture, public ::testing::WithParamInterface<BossRooms> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }));
  }
  void TearDown() override {
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    InGameFixture::TearDown();
  }

  // The boss of the id once it stands in the room served the layout. The
  // room already made ahead of the served one may hold another boss; that
  // one falls at once so the hero walks on.
  EntityMonsterBase* BossOf(const BossRoom& room) {
    PlayerPrefsEncrypt::SetString("TestTMXID", room.layout);
    EntityMonsterBase* boss = nullptr;
    StepUntil(
        [&] {
          for (EntityMonsterBase* m : Monsters()) {
            if (m->m_Data == nullptr || m->GetIsDead() || m->m_Data->TypeID != kBossType) continue;
            if (m->m_Data->CharID == room.boss) {
              boss = m;
            } else {
              m->ChangeHPMust(m, -m->m_EntityData->CurrentHP);
            }
          }
          return boss != nullptr;
        },
        20000);
    return boss;
  }

  uint64_t last_ = 0;
};

TEST_P(BossRowsInGameTest, EachBossFiresWhatItsRowLists) {
  // Two minutes of each fight, with the hero by turns fighting near the
  // boss and kept far from it (some attacks are taken only at a distance).
  constexpr int kFrames = 7200;
  constexpr int kPhase = 600;
  for (const BossRoom& room : GetParam()) {
    SCOPED_TRACE(room.layout);
    engine::Ref<EntityMonsterBase> boss(BossOf(room));
    ASSERT_NE(boss.Get(), nullptr) << room.boss;
    ASSERT_NE(Hero(), nullptr);
    Hero()->m_EntityData->Modify_Invincible(true);
    for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) last_ = std::max(last_, serial);
    std::set<int32_t> weapons, bullets;
    const engine::Vector3 heroAt = Hero()->position();
    for (int frame = 0; frame < kFrames && boss.Get() != nullptr; ++frame) {
      if ((frame / kPhase) % 2 == 1) {
        const engine::Vector3 away = FarthestFreeCell(boss->position());
        Hero()->SetPosition(engine::Vector3(away.x, Hero()->position().y, away.z));
      }
      Step();
      EntityMonsterBase* b = boss.Get();
      if (b == nullptr) break;
      // Kept in the fight; its losses still count for attacks that follow
      // a loss of health.
      if (b->m_EntityData->CurrentHP < b->m_EntityData->MaxHP / 5) b->m_EntityData->CurrentHP = b->m_EntityData->MaxHP;
      if (b->m_Weapon) weapons.insert(b->m_Weapon->m_WeaponID);
      for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) {
        if (serial <= last_) continue;
        last_ = serial;
        engine::GameObject* o = ref.Get();
        BulletBase* bullet = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
        if (bullet != nullptr && bullet->GetEntity() == b) bullets.insert(bullet->BulletID);
      }
    }
    const TableTool::Character_Char* row =
        TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(room.boss);
    ASSERT_NE(row, nullptr);
    const std::set<int32_t> listedWeapons = Numbers(row->WeaponIds);
    std::set<int32_t> listedBullets;
    for (const auto& [id, count] : row->BulletIdDict()) listedBullets.insert(id);
    for (int32_t id : weapons) {
      EXPECT_EQ(listedWeapons.count(id), 1u) << "boss " << room.boss << " fires weapon " << id << " unlisted";
    }
    for (int32_t id : bullets) {
      EXPECT_EQ(listedBullets.count(id), 1u) << "boss " << room.boss << " fires bullet " << id << " unlisted";
    }
    Hero()->SetPosition(heroAt);
    if (EntityMonsterBase* b = boss.Get()) b->ChangeHPMust(b, -b->m_EntityData->CurrentHP);
    Hero()->m_EntityData->Modify_Invincible(false);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ChapterOnePool, BossRowsInGameTest,
    ::testing::Values(BossRooms{{"Lv_01_B01", 5002},
                                {"Lv_01_B02", 5007},
                                {"Lv_01_B03", 5008},
                                {"Lv_01_B04", 5009},
                                {"Lv_01_B05", 5010},
                                {"Lv_01_B06", 5011}},
                      BossRooms{{"Lv_01_B07", 5012},
                                {"Lv_01_B08", 5013},
                                {"Lv_01_B09", 5014},
                                {"Lv_01_B10", 5015},
                                {"Lv_01_B11", 5016},
                                {"Lv_01_B12", 5017}},
                      BossRooms{{"Lv_01_B13", 5018},
                                {"Lv_01_B14", 5019},
                                {"Lv_01_B15", 5020},
                                {"Lv_01_B16", 5021},
                                {"Lv_01_B17", 5022},
                                {"Lv_01_B18", 5023}},
                      BossRooms{{"Lv_01_B19", 5024},
                                {"Lv_01_B20", 5025},
                                {"Lv_01_B21", 5026},
                                {"Lv_01_B22", 5038},
                                {"Lv_01_B23", 5039},
                                {"Lv_01_B24", 5040}},
                      BossRooms{{"Lv_01_B25", 5041},
                                {"Lv_01_B26", 5001},
                                {"Lv_01_B27", 5003},
                                {"Lv_01_B28", 5004},
                                {"Lv_01_B29", 5005},
                                {"Lv_01_B30", 5027}},
                      BossRooms{{"Lv_01_B31", 5028},
                                {"Lv_01_B32", 5006},
                                {"Lv_01_B35", 5029},
                                {"Lv_01_B36", 5030},
                                {"Lv_01_B37", 5031},
                                {"Lv_01_B38", 5032}},
                      BossRooms{{"Lv_01_B39", 5033},
                                {"Lv_01_B40", 5034},
                                {"Lv_01_B41", 5035},
                                {"Lv_01_B42", 5036},
                                {"Lv_01_B43", 5037},
                                {"Lv_01_B44", 5042}},
                      BossRooms{{"Lv_01_B45", 5043}, {"Lv_01_B46", 5044}, {"Lv_01_B47", 5045}, {"Lv_01_B48", 5046}}),
    // Named by the first layout of the run.
    [](const ::testing::TestParamInfo<BossRooms>& run) {
      return std::string("From") + (run.param.front().layout + std::string("Lv_01_").size());
    });

}  // namespace
