// The game's own stage rows: the registry serves the real stage-table models
// from the compiled content; chapter 1 is a plain chapter of rooms that ends
// in a boss room, and the survivor chapter, the dungeons and the parkour run
// have plans whose every monster, layout and spawn-event set exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "StageFixture.h"
#include "tables/generated/Character_CharModel.h"
#include "tables/generated/Language_lauguageModel.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Stage_Level_activitylevelModel.h"

namespace {

using TableTool::LocalModelManager;
using TableTool::StageTables;

class ContentStageTablesTest : public stagetest::StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    TableTool::TableSource::Get().Load = &TableTool::TableSource::LoadFromFolders;
    TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  }
  void TearDown() override {
    TableTool::TableSource::SetContentRoot("");
    StageFixture::TearDown();
  }
};

TEST_F(ContentStageTablesTest, ChapterOneLoadsCleanlyAndEndsInABossRoom) {
  LocalModelManager registry;
  registry.InitializeAll();
  StageTables stage(registry);
  stage.StartupInit();
  EXPECT_TRUE(errors.empty()) << errors.front();

  // The registry's models hold the real columns.
  const auto* row = registry.Stage_Level_stagechapter()->GetBeanById(101);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->TiledID, 1);
  EXPECT_EQ(row->GameType, 0);
  EXPECT_FALSE(row->StyleSequence.empty());
  // Chapter 2 is the survivor arena, chapter 3 the shrine's rooms, chapter 4
  // one of wave rooms: three monster waves 10 s apart, two boss waves 20 s
  // apart, its last room a boss room; chapters 5 to 8 plain runs again,
  // chapter 9 a second survivor arena, chapter 10 a plain run of guardians.
  EXPECT_EQ(stage.Chapters().maxChapter, 10);
  for (int32_t c : {6, 7, 8, 10}) {
    EXPECT_FALSE(stage.Chapters().is_wave_room(c)) << c;
    EXPECT_FALSE(stage.Chapters().is_survivor_room(c)) << c;
  }
  EXPECT_TRUE(stage.Chapters().is_survivor_room(9));
  EXPECT_FALSE(stage.Chapters().is_wave_room(5));
  EXPECT_FALSE(stage.Chapters().is_survivor_room(5));
  EXPECT_FALSE(stage.Chapters().is_wave_room(1));
  EXPECT_FALSE(stage.Chapters().is_survivor_room(1));
  EXPECT_TRUE(stage.Chapters().is_survivor_room(2));
  EXPECT_FALSE(stage.Chapters().is_survivor_room(3));
  EXPECT_FALSE(stage.Chapters().is_wave_room(3));
  EXPECT_TRUE(stage.Chapters().is_wave_room(4));
  const auto* waves = registry.Stage_Level_stagechapter()->GetBeanById(104);
  ASSERT_NE(waves, nullptr);
  EXPECT_EQ(waves->GameArgs, (std::vector<int32_t>{3, 10, 2, 20}));
  EXPECT_EQ(stage.Levels().GetStageLevel_MaxLevel(4), 3);

  const int32_t count = stage.Levels().GetStageLevel_MaxLevel(1);
  EXPECT_GE(count, 13);  // twelve rooms or more and the boss room
  // Layout ids are plain names of seven characters or more.
  auto plainId = [](const std::string& id) {
    return id.size() >= 7 &&
           std::all_of(id.begin(), id.end(), [](unsigned char ch) { return std::isalnum(ch) != 0 || ch == '_'; });
  };
  for (int32_t level = 1; level <= count; ++level) {
    SCOPED_TRACE(level);
    const auto& ids = stage.Levels().GetStageLevel_RoomIds(1, level, 1, 0, false, 0);
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
      EXPECT_TRUE(plainId(id)) << id;
      // The layout's letter at index 6 names its room type: B for the boss.
      EXPECT_EQ(id[6] == 'B', level == count) << id;
    }
    EXPECT_GE(stage.Levels().GetStageLevel_Attributes(1, level).size(), 2u);
  }
  EXPECT_TRUE(stage.Chapters().IsMaxLevel(1, count));

  // Every room layout made for the chapter is drawn by one of its levels:
  // the first time through from the first-visit list where a level has
  // one, on later visits from its whole list.
  std::set<std::string> drawn;
  for (int32_t level = 1; level <= count; ++level)
    for (int32_t visits : {0, 1})
      for (const std::string& id : stage.Levels().GetStageLevel_RoomIds(1, level, visits, 0, false, 0))
        drawn.insert(id);
  // The summoning caster's layout is met on a first pass as well as later.
  for (int32_t visits : {0, 1}) {
    const auto& ids = stage.Levels().GetStageLevel_RoomIds(1, 12, visits, 0, false, 0);
    EXPECT_NE(std::find(ids.begin(), ids.end(), "Lv_01_N36"), ids.end()) << visits;
  }
  const std::filesystem::path rooms = std::filesystem::path(ROOMFALL_CONTENT_DIR) / "Game/Map/Tiled/eLevel/Main1";
  int layouts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(rooms)) {
    const std::string id = entry.path().stem().string();
    if (!id.starts_with("Lv_01_")) continue;
    ++layouts;
    EXPECT_TRUE(drawn.count(id)) << id << " stands in no level of chapter 1";
  }
  EXPECT_GT(layouts, 0);
  EXPECT_FLOAT_EQ(stage.Levels().GetChapterHpMax(), 0.02f);

  // The rooms' monster attributes: a gentle curve that grows room by room,
  // HPMax% from + 2 to + 16 and Attack% from + 0 to + 28 in the boss room.
  auto percent = [&](int32_t level, const std::string& name) {
    for (const std::string& text : stage.Levels().GetStageLevel_Attributes(1, level))
      if (text.starts_with(name + " + ")) return std::stoi(text.substr(name.size() + 3));
    ADD_FAILURE() << "room " << level << " has no " << name;
    return -1;
  };
  EXPECT_EQ(percent(1, "HPMax%"), 2);
  EXPECT_EQ(percent(1, "Attack%"), 0);
  EXPECT_EQ(percent(count, "HPMax%"), 16);
  EXPECT_EQ(percent(count, "Attack%"), 28);
  for (int32_t level = 2; level <= count; ++level) {
    SCOPED_TRACE(level);
    EXPECT_GT(percent(level, "HPMax%"), percent(level - 1, "HPMax%"));
    EXPECT_GT(percent(level, "Attack%"), percent(level - 1, "Attack%"));
  }

  // The dungeon rows of every difficulty.
  for (int32_t difficulty = 1; difficulty <= 5; ++difficulty) {
    TableTool::StageRunLink::Get().CurrentDungeonDifficulty = [=] { return difficulty; };
    for (int32_t source : {8, 9, 10}) EXPECT_NE(stage.SecretWorld().GetInfo(source), nullptr) << source;
  }
}

// Every challenge that plays rooms of its own instead of a chapter's (any
// mode but the main chapters') has its start row, which its monsters' and
// map's attributes come from, and its room rows one after another from room
// 1: a row past a gap is never played.
TEST_F(ContentStageTablesTest, ChallengesWithRoomsOfTheirOwnHaveTheirStartRowAndNoGap) {
  LocalModelManager registry;
  registry.InitializeAll();
  StageTables stage(registry);
  stage.StartupInit();
  const auto* levels = registry.Stage_Level_activitylevel();
  ASSERT_NE(levels, nullptr);
  int checked = 0;
  for (const TableTool::Stage_Level_activity* row : stage.Activities().GetChallengeList()) {
    if (TableTool::ActivityList::GetMode(*row) == TableTool::StageRunLink::kModeLevel) continue;
    SCOPED_TRACE(::testing::Message() << "challenge " << row->ID);
    ++checked;
    const std::string& prefix = row->StageLevel;
    EXPECT_NE(stage.ActivityRooms().GetBeanById(TableTool::ActivityLayers::LevelKey(prefix, 0)), nullptr)
        << "no start row";
    const int32_t rooms = stage.ActivityRooms().GetMaxLayer(row->ID);
    EXPECT_GE(rooms, 1);
    int32_t ownRows = 0;
    for (const auto& level : levels->GetAllBeans()) {
      const std::string& key = level->RoomID;
      if (key.size() == prefix.size() + 3 && key.starts_with(prefix) &&
          std::all_of(key.begin() + static_cast<std::ptrdiff_t>(prefix.size()), key.end(),
                      [](unsigned char ch) { return std::isdigit(ch) != 0; }))
        ++ownRows;
    }
    EXPECT_EQ(ownRows, rooms + 1) << "rows past a gap";
  }
  EXPECT_GT(checked, 0);
}

TEST_F(ContentStageTablesTest, SideModePlansHoldOnlyKnownMonstersAndLayouts) {
  LocalModelManager registry;
  registry.InitializeAll();
  StageTables stage(registry);
  stage.StartupInit();
  stage.CrystalWaves().InitCrystalDungeon(true);
  stage.Parkour().InitParkour(false);
  auto known = [&](const std::optional<std::vector<int32_t>>& ids) {
    ASSERT_TRUE(ids.has_value());
    ASSERT_FALSE(ids->empty());
    for (int32_t id : *ids) EXPECT_NE(registry.Character_Char()->GetBeanById(id), nullptr) << id;
  };
  // Every batch of a wave finds its group, and every event its monsters.
  auto playable = [&](auto info, auto groups, auto events, int32_t waves) {
    for (int32_t w = 1; w <= waves; ++w) {
      SCOPED_TRACE(::testing::Message() << "wave " << w);
      const TableTool::WaveDataInfo* wave = info(w);
      ASSERT_NE(wave, nullptr);
      EXPECT_GT(wave->Duration, 0);
      for (int32_t batch = 1; batch <= wave->Duration; batch += 7) {
        const auto group = groups(w, batch / 20);
        known(group.ids);
        EXPECT_EQ(group.ids->size(), group.weights->size());
      }
      for (const std::string& entry : wave->SpecialEvents) {
        const auto event = events(w, std::stoi(entry.substr(0, entry.find('|'))));
        EXPECT_GE(event.type, 0) << entry;
        EXPECT_LE(event.type, 3) << entry;
        known(event.ids);
      }
    }
  };

  // Every survivor stage (stage 3 is the content's survivor chapter): ten
  // waves and the closing row; the arena of chapter 2 has twenty-six, that
  // of chapter 9 fourteen.
  auto& survivor = stage.SurvivorWave();
  for (int32_t st : {1, 2, 3, 4, 5, 6, 9, 12, 15, 23, 24, 28, 29, 33, 37, 41}) {
    SCOPED_TRACE(::testing::Message() << "survivor stage " << st);
    const int32_t waves = st == 2 ? 26 : st == 9 ? 14 : 10;
    EXPECT_EQ(survivor.GetSurvivorTotalWave(st), waves);
    playable([&](int32_t w) { return survivor.GetSurvivorDataInfo(st, w); },
             [&](int32_t w, int32_t g) { return survivor.GetMonstersId(st, w, g); },
             [&](int32_t w, int32_t t) { return survivor.GetSpecialEvents(st, w, t); }, waves);
    ASSERT_NE(survivor.GetSurvivorDataInfo(st, waves + 1), nullptr);
  }

  for (int32_t d = 1; d <= 5; ++d) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << d);
    TableTool::StageRunLink::Get().CurrentDungeonDifficulty = [=] { return d; };
    // Ten material waves; a crystal plan with playable waves.
    auto& material = stage.MaterialWaves();
    playable([&](int32_t w) { return material.GetMaterialDungeonDataInfo(d, w); },
             [&](int32_t w, int32_t g) { return material.GetMonstersId(d, w, g); },
             [&](int32_t w, int32_t t) { return material.GetSpecialEvents(d, w, t); }, 10);
    auto& crystal = stage.CrystalWaves();
    EXPECT_GE(crystal.GetSurvivorTotalWave(d), 2);
    playable([&](int32_t w) { return crystal.GetCrystalDungeonDataInfo(d, w); },
             [&](int32_t w, int32_t g) { return crystal.GetMonstersId(d, w, g); },
             [&](int32_t w, int32_t t) { return crystal.GetSpecialEvents(d, w, t); }, crystal.GetSurvivorTotalWave(d));
    // The gold wave covers its duration in groups; the dungeon list names
    // each dungeon's map and scenery.
    const auto* gold = stage.Dungeons().GetInfo();
    ASSERT_NE(gold, nullptr);
    for (int32_t batch = 1; batch <= gold->Duration; batch += 7)
      known(stage.Dungeons().GetMonstersId(gold, batch / 20).ids);
    for (const auto* row : {stage.Dungeons().GetGoldDungeonRoomId(), stage.Dungeons().GetMaterialDungeonRoomId(),
                            stage.Dungeons().GetCrystalDungeonRoomId()}) {
      ASSERT_NE(row, nullptr);
      EXPECT_FALSE(row->RoomId.empty());
      EXPECT_FALSE(row->MapSceneObject.empty());
    }
    EXPECT_FALSE(stage.Dungeons().GetCrystalDungeonRoomId()->MapID.empty());
    if (d > 3) continue;

    // Parkour: every room names layouts and spawn-event sets that exist and
    // parse whole, and the run settings grow every attribute.
    auto& parkour = stage.Parkour();
    const auto* settings = parkour.GetInfo();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->AttributesUp.size(), settings->Attributes.size());
    EXPECT_EQ(settings->MapAttributesUp.size(), settings->MapAttributes.size());
    for (int32_t room = 1; room <= 10; ++room) {
      SCOPED_TRACE(::testing::Message() << "room " << room);
      const TableTool::ParkourDataInfo* info = parkour.GetParkourDataInfo(room);
      ASSERT_NE(info, nullptr);
      EXPECT_TRUE(info->RoomType == 1 || info->RoomType == 2);
      std::string ids = info->RoomXml;
      for (size_t at = 0; at != std::string::npos;) {
        const size_t comma = ids.find(',', at);
        const std::string id = ids.substr(at, comma == std::string::npos ? comma : comma - at);
        EXPECT_NE(parkour.GetMap(std::stoi(id)), nullptr) << id;
        at = comma == std::string::npos ? comma : comma + 1;
      }
      for (const std::string& set : info->SpawnEvents) {
        ASSERT_NE(parkour.GetWave(std::stoi(set)), nullptr) << set;
        const auto events = parkour.GetSpawnEvents(std::stoi(set));
        EXPECT_EQ(events.size(), parkour.GetWave(std::stoi(set))->SpawnEvents.size());
        for (const auto& e : events) known(e.ids);
      }
      known(parkour.GetMonstersId(d, room, 0).ids);
    }
  }
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

}  // namespace

// Every chapter of the content has a real name and description in the
// language table (English, the game's default), as its card in the chapter
// list and its opening announcement show them: a missing row would put the
// key itself ("ChapterInfo_4") on the screen.
TEST_F(ContentStageTablesTest, EveryChapterHasANameAndADescriptionToShow) {
  LocalModelManager registry;
  registry.InitializeAll();
  StageTables stage(registry);
  stage.StartupInit();
  const int32_t chapters = stage.Chapters().GetMaxChapter();
  ASSERT_GE(chapters, 5);
  for (int32_t n = 1; n <= chapters; ++n)
    for (const std::string& key : {"ChapterName_" + std::to_string(n), "ChapterInfo_" + std::to_string(n)}) {
      SCOPED_TRACE(key);
      const auto* row = registry.Language_lauguage()->GetBeanById(key);
      ASSERT_NE(row, nullptr);
      EXPECT_FALSE(row->EN.empty());
      EXPECT_NE(row->EN, key);
    }
}
