// The battle's answers to the monsters: the entity pools behind the service
// point (nothing outside a run, the run's pools inside it, pre-loading by
// the room builder's template path), the maximum HP of a monster id under
// the mode's attributes, and a boss's total on the run's boss bar.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameModeBase.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBossBase.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"

namespace {

using battletest::BattleTest;

// A mode whose monsters all get the given attribute lines.
class AttributeMode : public GameModeBase {
 public:
  explicit AttributeMode(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  // Returned by value, so each monster built under the mode gets its own copy and the stored lines
  // stay whole for the next one.
  std::vector<std::string> GetMonsterTmxAttributes() override { return lines_; }
  // From here on the answers are neutral: empty lists, zeros and a single layer. A raised value in
  // a test can then come only from the monster attribute lines.
  std::vector<std::string> GetMapAttributes() override { return {}; }
  std::vector<std::string> GetTmxIds(int32_t, int32_t) override { return {}; }
  int32_t GetMaxLayer() override { return 1; }
  int64_t GetMapStandardDefence() override { return 0; }
  DropManager::DropData GetDropData() override { return {}; }
  int32_t GetDropDataGold(const TableTool::Soldier_soldier&) override { return 0; }
  int32_t GetDropDataEquipExp(const TableTool::Soldier_soldier&) override { return 0; }

 private:
  std::vector<std::string> lines_;
};

// Puts its own character rows in front of the shared fixture's tables. No run exists until a test
// calls StartRun, so the answers outside a run can be checked too.
class MonsterRunTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Characters of these tests, served before the battle's own tables.
    static TableTool::TableSource::Bytes chars = [] {
      // This lambda initialises a static, so the rows are compiled once per process and later
      // tests reuse the bytes. A failed compile is therefore reported only by the first test that
      // gets here.
      const auto* columns = TableTool::TableSchema::Find("Character_Char");
      std::vector<uint8_t> bytes;
      roomfall::tables::CompileError error;
      const bool ok = roomfall::tables::TableCompiler::CompileCsv(
          *columns,
          battletest::FullCsv("Character_Char", "CharID,TypeID,ModelID,HP,BodyScale",
                              {"3002,11,Monster_Plain,120,1", "3061,11,Monster_Plain,100,1",
                               "3062,11,Monster_Plain,50,1", "5018,21,Boss_Big,1000,1"}),
          "Character_Char", bytes, error);
      EXPECT_TRUE(ok) << error.Text();
      return bytes;
    }();
    const std::string file = TableTool::TableSchema::Find("Character_Char")->file;
    // The loader in place is copied before it is replaced. The new one falls back on that copy;
    // going through the Load member instead would make it call itself without end.
    auto base = TableTool::TableSource::Get().Load;
    TableTool::TableSource::Get().Load =
        [base, file](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
      // Just the file name is compared. For a path without a slash, rfind gives npos, adding 1
      // wraps to 0, and the whole path is taken.
      if (path.substr(path.rfind('/') + 1) == file) return chars;
      return base(path);
    };
  }

  // Adding the component is what makes a run current: until then the entity pools answer null, and
  // afterwards GameLogic works on this holder's cache.
  ReleaseManager* StartRun() {
    engine::GameObject* holder = engine::GameObject::Create("ReleaseManager").Get();
    return holder->AddComponent<ReleaseManager>();
  }
};

TEST_F(MonsterRunTest, TheEntityPoolsAnswerOnlyInARunAndPreloadByTheRoomsTemplate) {
  // Starts at 7 so that the 0 expected below proves a miss writes the id, rather than leaving it
  // as it was.
  int32_t id = 7;
  EXPECT_EQ(GameLogic::EntityGet(3002, false), nullptr);
  EXPECT_EQ(GameLogic::EntityGetRandomExist(id), nullptr);
  EXPECT_EQ(id, 0);
  // With no run there is no cache to empty, and the call must simply return.
  GameLogic::ReleaseAllEntities();
  EXPECT_EQ(ReleaseManager::CurrentEntityCache(), nullptr);

  ReleaseManager* run = StartRun();
  EXPECT_EQ(ReleaseManager::CurrentEntityCache(), &run->EntityCache());
  Template(MapCreator::GetEntityPath(3002), R"({"name": "SoldierNode3002", "components": []})");
  Template("Game/Models/Monster_Plain", R"({"name": "Monster_Plain", "components": []})");
  // Five made ahead of a wave, three kept.
  EntityManager::PreLoadEntities(3002, 5, 3);
  Steps(1);
  // Three and not five: the last argument of the preload bounds what stays parked. The model
  // bodies are pooled beside the entities and counted apart.
  EXPECT_EQ(run->EntityCache().CountEntity(3002), 3);
  EXPECT_EQ(run->EntityCache().CountEntityBody(3002), 3);

  // A random take hands out a parked entity, already active, and writes back which id it belongs
  // to.
  engine::GameObject* any = GameLogic::EntityGetRandomExist(id);
  ASSERT_NE(any, nullptr);
  EXPECT_EQ(id, 3002);
  EXPECT_TRUE(any->activeSelf());
  EXPECT_NE(GameLogic::EntityGet(3002, true), nullptr);  // a new copy: the parked ones stay
  // Only the random take used up a parked copy: 3 - 1 = 2.
  EXPECT_EQ(run->EntityCache().CountEntity(3002), 2);
  GameLogic::EntityCache(3002, any, 10);
  EXPECT_EQ(run->EntityCache().CountEntity(3002), 3);
  // Releasing by id drops the parked entities of that id and their bodies together.
  GameLogic::ReleaseCacheEntity(3002);
  EXPECT_EQ(run->EntityCache().CountEntity(3002), 0);
  EXPECT_EQ(run->EntityCache().CountEntityBody(3002), 0);
}

TEST_F(MonsterRunTest, TheRunsKindReachesTheMonsters) {
  using Source = BattleModuleData::BattleSource;
  using Mode = BattleModuleData::GameMode;
  using Kind = EntityMonsterBase::RunKind;
  // A challenge source keeps the Main kind and shows only in its own flag, while the three
  // dungeons and parkour have a kind each and also count as survivor runs.
  const struct {
    Mode mode;
    Source source;
    EntityMonsterBase::RunKind kind;
    bool survivor, challenge;
  } cases[] = {
      {Mode::eLevel, Source::eWorld, Kind::Main, false, false},
      {Mode::eGold1, Source::eActivity, Kind::Main, false, false},
      {Mode::eLevel, Source::eChallenge2, Kind::Main, false, true},
      {Mode::eLevel, Source::eMaterialDungeon, Kind::MaterialDungeon, true, false},
      {Mode::eLevel, Source::eGoldDungeon, Kind::GoldDungeon, true, false},
      {Mode::eLevel, Source::eCrystalDungeon, Kind::CrystalDungeon, true, false},
      {Mode::eLevel, Source::eParkour, Kind::Parkour, true, false},
  };
  for (const auto& c : cases) {
    BattleModuleData& run = GameLogic::BattleData();
    run.SetMode(c.mode, c.source);
    // The survivor answer is remembered once it has been asked, so it has to be dropped after each
    // change of mode; otherwise a case could read the answer of the one before it.
    run.ResetInitData();
    EXPECT_EQ(EntityMonsterBase::CurrentRunKind(), c.kind) << static_cast<int>(c.source);
    EXPECT_EQ(run.isEnterSurvivor(), c.survivor) << static_cast<int>(c.source);
    EXPECT_EQ(run.isEnterSourceChallenge(), c.challenge) << static_cast<int>(c.source);
  }
}

TEST_F(MonsterRunTest, MaximumHPFollowsTheModesMonsterAttributes) {
  // No mode data is set yet, so the row's own 100 comes back unchanged.
  EXPECT_EQ(GameLogic::GetMaxHP(3061), 100);
  EXPECT_EQ(GameLogic::GetMaxHP(4444), 0);  // no row
  GameLogic::BattleData().SetModeData(std::make_unique<AttributeMode>(std::vector<std::string>{"HPMax% + 50"}));
  // The line adds half: 100 x 1.5 = 150, and for the next id 50 x 1.5 = 75.
  EXPECT_EQ(GameLogic::GetMaxHP(3061), 150);
  EXPECT_EQ(GameLogic::GetMaxHP(3062), 75);
}

// The room's monster attributes raise every monster the room builds (an
// elite's HPMax% by a quarter more); without mode data nothing is raised.
TEST_F(MonsterRunTest, TheModesMonsterAttributesRaiseTheRoomsMonsters) {
  StartRun();
  Template("Game/Soldier/SoldierNode3002", R"({"name": "Soldier3002", "components": [{"type": "EntitySoldier3002"}]})");
  auto make = [](bool elite) {
    engine::Ref<EntityBase> e = EntityCreator::Create("Game/Soldier/SoldierNode3002", 3002, {.elite = elite});
    // Not an ASSERT, because gtest's fatal checks need a function returning void and this lambda
    // returns the entity. The caller stops on null instead.
    EXPECT_NE(e, nullptr);
    return e;
  };
  // Percentages are held in hundredths of a percent, so +50 % reads 5000. An elite's is 5000 x
  // 1.25 = 6250, which makes 120 x 1.625 = 195 HP; its attack stays at the plain 2000.
  const struct {
    bool withMode, elite;
    int64_t maxHP, hpPercent, attackPercent;
  } cases[] = {
      {false, false, 120, 0, 0},
      {true, false, 180, 5000, 2000},
      {true, true, 195, 6250, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.withMode) + " " + std::to_string(c.elite));
    // Mode data stays set on the shared battle data from one case to the next, so the case without
    // it has to come first.
    if (c.withMode)
      GameLogic::BattleData().SetModeData(
          std::make_unique<AttributeMode>(std::vector<std::string>{"HPMax% + 50", "Attack% + 20"}));
    engine::Ref<EntityBase> soldier = make(c.elite);
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->m_EntityData->MaxHP, c.maxHP);
    EXPECT_EQ(soldier->m_EntityData->attribute->HPValue.ValuePercent(), c.hpPercent);
    EXPECT_EQ(soldier->m_EntityData->attribute->AttackValue.ValuePercent(), c.attackPercent);
  }
}

TEST_F(MonsterRunTest, ABossBarCountsTheBossAndTheMonstersItTurnsInto) {
  StartRun();
  // A mode without attribute lines keeps the sum on the bar at the plain HP of the rows.
  GameLogic::BattleData().SetModeData(std::make_unique<AttributeMode>(std::vector<std::string>{}));
  Template("Game/Boss/BossNode5018", R"({"name": "Boss5018", "components": [{"type": "EntityBoss5018"}]})");
  engine::Ref<EntityBase> boss = EntityCreator::Create("Game/Boss/BossNode5018", 5018, {.roomType = 3});
  ASSERT_NE(boss, nullptr);
  ASSERT_EQ(boss->m_Type, EntityType::Boss);
  // Own 1000 + 2 x 100 + 6 x 50.
  EXPECT_EQ(GameLogic::BattleData().BossMaxHP, 1500);
  EXPECT_EQ(GameLogic::BattleData().BossCurrentHP, 1500);
  bool added = false;
  // Each matching note overwrites the result, so the last one decides. The cast throws if such a
  // note carries anything but an EntityBase pointer.
  for (const auto& [name, body] : notes) {
    if (name != "BATTLE_UI_BOSSHP_UPDATENEW") continue;
    added = std::any_cast<EntityBase*>(body) == boss.Get();
  }
  EXPECT_TRUE(added);
  // The boss's damage moves the bar.
  boss->ChangeHP(nullptr, -500);
  EXPECT_EQ(GameLogic::BattleData().BossCurrentHP, 1000);
  // A summoned boss adds nothing.
  EntityCreator::Create("Game/Boss/BossNode5018", 5018, {.call = true, .roomType = 3});
  // Counting the summoned boss as well would have doubled the total to 3000.
  EXPECT_EQ(GameLogic::BattleData().BossMaxHP, 1500);
}

}  // namespace
