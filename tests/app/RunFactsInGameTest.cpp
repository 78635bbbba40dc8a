// The run's facts as the installed game keeps them across runs and starts: a
// cleared first chapter on a fresh save opens the second (the save's chapter,
// its best layer, the hub's chapter card), the save's activity list holds the
// content's groups, and the hub's Play then starts the second chapter;
// a dungeon run stopped half-way is not offered again, while a main-chapter
// run stopped half-way comes back through the hub's continue at its room;
// every room of chapter 1 carries its row's standard defence and, from room 8
// on, its trap attribute. Bad input: a save past the content's last chapter
// and a saved run that no resume rebuilds are each reported once, answered
// safely, and leave the save as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"
#include "app/AutoPilotRun.h"
#include "app/GameApp.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/RoomGenerateBase.h"
#include "framework/data/GameConfig.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/GoodsBase.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/widgets/Button.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/parts/SaveDataParts.h"
#include "save/progress/HarvestData.h"
#include "save/snapshot/BattleInBase.h"
#include "save/stages/Stage.h"
#include "screens/hub/MainChapterCtrl.h"
#include "screens/hub/MainModuleMediator.h"
#include "stage_tables/ChapterList.h"
#include "stage_tables/StageTables.h"
#include "support/TestFolder.h"
#include "tables/generated/LocalModels.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/CheckBattleInUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

namespace fs = std::filesystem;

class RunFactsInGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    data = TestFolder(std::string("run-facts-") + info->name());
    fs::remove_all(data);
    listener = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
      if (kind != engine::LogKind::Log) problems.push_back(text);
    });
  }
  void TearDown() override {
    Stop();
    engine::Log::RemoveListener(listener);
    fs::remove_all(data);
    engine::Log::SetConsole(true);
  }

  // A game on the test's data folder, seed 1; `args` after the usual ones.
  void Start(const std::vector<std::string>& args) {
    Stop();
    MainModuleMediator::ResetShared();  // the hub's parts outlive a game
    std::vector<std::string> all = {"--headless", "--seed",     "1", "--content", ROOMFALL_RUNTIME_CONTENT_DIR,
                                    "--data-dir", data.string()};
    all.insert(all.end(), args.begin(), args.end());
    auto parsed = app::ParseOptions(all);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    game = std::make_unique<app::GameApp>(parsed.options);
    ASSERT_TRUE(game->StartHeadless());
  }
  // Ends the game as closing it does: the save and the snapshot are written.
  void Stop() {
    if (!game) return;
    EXPECT_EQ(game->Stop(), 0);
    game.reset();
  }
  bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) game->StepHeadless();
    return done();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) game->StepHeadless();
  }
  bool PilotOver() const { return game->Watcher() != nullptr && game->Watcher()->Over(); }
  void StartAtTheHub() {
    ASSERT_NO_FATAL_FAILURE(Start({"--start", "hub"}));
    ASSERT_TRUE(StepUntil(
        [] { return WindowUI::IsWindowOpened(WindowID::WindowID_Main) && MainModuleMediator::Button_Start(); }, 900))
        << "the hub did not open";
  }
  static int32_t Room() {
    const RoomGenerateBase* rooms = GameLogic::RoomSequencer();
    return rooms != nullptr ? rooms->GetCurrentRoomID() : 0;
  }
  static MainChapterCtrl* ChapterCard() {
    const auto cards = engine::FindObjectsOfType<MainChapterCtrl>();
    return cards.empty() ? nullptr : cards.front();
  }
  // A save file's record as the game wrote it (empty without one).
  nlohmann::json File(const std::string& name) const {
    const SaveFiles::ReadResult read = SaveFiles::ReadXmlFile(data / "Save" / name);
    return read.outcome == SaveFiles::ReadOutcome::Record ? read.record : nlohmann::json::object();
  }
  int Problems(std::string_view part) const {
    int n = 0;
    for (const std::string& p : problems) n += p.find(part) != std::string::npos;
    return n;
  }

  fs::path data;
  std::unique_ptr<app::GameApp> game;
  int listener = 0;
  std::vector<std::string> problems;
};

TEST_F(RunFactsInGameTest, AClearedFirstChapterOpensTheSecondWhichTheHubsPlayStarts) {
  ASSERT_NO_FATAL_FAILURE(Start({"--autopilot"}));
  ASSERT_TRUE(StepUntil([&] { return PilotOver(); }, 30000));
  ASSERT_TRUE(GameLogic::BattleData().Win()) << "seed 1 clears chapter 1";
  Stop();
  const nlohmann::json stage = File("localsave.txt").value("mStage", nlohmann::json::object());
  EXPECT_EQ(stage.value("CurrentStage", 0), 2);
  EXPECT_TRUE(stage.value("FirstIn", false)) << "the new chapter was not entered yet";
  const int32_t chapterOneRooms =
      static_cast<int32_t>(TableTool::LocalModelManager::Instance().Stage_Level_chapter1()->GetAllBeans().size());
  EXPECT_EQ(stage.value("MaxLevel", 0), chapterOneRooms) << "the best layer is chapter 1's last room";

  ASSERT_NO_FATAL_FAILURE(StartAtTheHub());
  // The save's activity list was built from the content's activity groups.
  EXPECT_EQ(LocalSave::Instance().GetActives().size(),
            TableTool::StageTables::Instance().Activities().GetDifficults().size());
  EXPECT_FALSE(LocalSave::Instance().GetActives().empty());
  MainChapterCtrl* card = ChapterCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->currentstage, 2) << "the hub shows the opened chapter";
  EXPECT_EQ(card->mList.size(), 2u) << "chapters 1 and 2 are offered";
  MainModuleMediator::Button_Start()->onClick();
  ASSERT_TRUE(StepUntil([] { return GameLogic::RoomSequencer() != nullptr; }, 900)) << "Play started no run";
  EXPECT_EQ(GameLogic::BattleData().Level_CurrentStage(), 2);
  EXPECT_TRUE(GameLogic::BattleData().isEnterSurvivor()) << "chapter 2 is the survivor arena";
}

TEST_F(RunFactsInGameTest, ADungeonRunStoppedHalfWayIsNotOfferedAgain) {
  ASSERT_NO_FATAL_FAILURE(Start({"--autopilot", "--mode", "gold"}));
  ASSERT_TRUE(StepUntil([] { return Room() >= 1; }, 900));
  Steps(1500);
  ASSERT_FALSE(PilotOver()) << "the gold run is still under way";
  Stop();
  EXPECT_FALSE(File("0-battle.txt").value("bHaveBattle", true)) << "no run left to resume";

  ASSERT_NO_FATAL_FAILURE(StartAtTheHub());
  Steps(300);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_CheckBattleIn));
  EXPECT_FALSE(LocalSave::Instance().BattleIn_GetIn());
}

TEST_F(RunFactsInGameTest, AMainRunStoppedHalfWayComesBackThroughTheHubsContinueAtItsRoom) {
  ASSERT_NO_FATAL_FAILURE(Start({"--autopilot"}));
  ASSERT_TRUE(StepUntil([] { return Room() >= 4; }, 12000)) << "the pilot reaches room 4";
  const int32_t reached = Room();
  Stop();
  ASSERT_TRUE(File("0-battle.txt").value("bHaveBattle", false));

  ASSERT_NO_FATAL_FAILURE(Start({"--start", "hub"}));
  ASSERT_TRUE(StepUntil([] { return WindowUI::IsWindowOpened(WindowID::WindowID_CheckBattleIn); }, 900))
      << "the hub offers no continue";
  auto prompt = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("CheckBattleInMediator"));
  ASSERT_TRUE(prompt);
  auto* ctrl = dynamic_cast<CheckBattleInUICtrl*>(prompt->ctrl());
  ASSERT_TRUE(ctrl != nullptr && ctrl->Button_Sure != nullptr);
  ctrl->Button_Sure->onClick().Invoke();
  ASSERT_TRUE(StepUntil([&] { return Room() == reached; }, 1200)) << "the run came back at room " << Room();
  EXPECT_EQ(GameLogic::BattleData().GetMode(), BattleModuleData::GameMode::eLevel);
  EXPECT_TRUE(GameLogic::BattleData().isEnterSourceMain());
  EXPECT_NE(GameLogic::Self(), nullptr);
}

TEST_F(RunFactsInGameTest, EachRoomOfChapterOneCarriesItsRowsDefenceAndFromRoomEightItsTrapAttribute) {
  ASSERT_NO_FATAL_FAILURE(Start({"--autopilot", "--chapter", "1"}));
  const int64_t baseTrap = GameConfig::GetValue<int32_t>(2001);
  std::string shown;
  std::vector<int32_t> seen;
  for (int frame = 0; frame < 30000 && !PilotOver(); ++frame) {
    game->StepHeadless();
    const RoomGenerateBase* rooms = GameLogic::RoomSequencer();
    if (rooms == nullptr || rooms->CurrentMap() == nullptr || rooms->CurrentMap()->name() == shown) continue;
    // A room was just built: its name ends "_{room}_{resources}_{layout}".
    shown = rooms->CurrentMap()->name();
    std::smatch number;
    const std::string name = shown;
    ASSERT_TRUE(std::regex_search(name, number, std::regex("_([0-9]+)_[0-9]+_"))) << name;
    const int32_t room = std::stoi(number[1]);
    if (room < 1) continue;  // the start room, before the chapter's first
    seen.push_back(room);
    SCOPED_TRACE("room " + std::to_string(room));
    const auto* row =
        TableTool::LocalModelManager::Instance().Stage_Level_chapter1()->GetBeanById(std::to_string(1000 + room));
    ASSERT_NE(row, nullptr);
    const MapGoodData& map = GameConfig::MapGood();
    EXPECT_EQ(map.GetStandardDefence(), row->StandardDefence);
    EXPECT_EQ(map.attributes, row->MapAttributes);
    // "TrapHit% + 10" raises the trap's hit by a tenth.
    const int64_t trap = room >= 8 ? baseTrap * 11 / 10 : baseTrap;
    EXPECT_EQ(map.GetTrapHit(), trap);
    EXPECT_EQ(GoodsBase::Get().TrapDamage(), trap) << "what a trap deals the hero";
  }
  EXPECT_EQ(seen.size(), 15u) << "the pilot walks every room of the chapter";
}

TEST_F(RunFactsInGameTest, ASavePastTheLastChapterIsReportedOncePlaysTheLastAndKeepsItsChapter) {
  ASSERT_NO_FATAL_FAILURE(StartAtTheHub());
  LocalSave& save = LocalSave::Instance();
  // A chapter well past the content's last (which holds nine).
  constexpr int32_t kPastTheLast = 20;
  save.mStage->CurrentStage = kPastTheLast;
  save.mStage->MaxLevel = 90;
  save.mStage->Refresh();
  // The run record's chosen chapter names it too.
  PlayerPrefsEncrypt::SetInt("Level_CurrentStage_Local", kPastTheLast);
  Stop();

  problems.clear();
  ASSERT_NO_FATAL_FAILURE(StartAtTheHub());
  const int32_t last = TableTool::StageTables::Instance().Chapters().GetMaxChapter();
  MainChapterCtrl* card = ChapterCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->mList.size(), static_cast<size_t>(last)) << "the chapters there are";
  EXPECT_EQ(Problems("past the last chapter"), 1);
  MainModuleMediator::Button_Start()->onClick();
  ASSERT_TRUE(StepUntil([] { return GameLogic::RoomSequencer() != nullptr; }, 900));
  EXPECT_EQ(GameLogic::BattleData().Level_CurrentStage(), last);
  Stop();
  const nlohmann::json stage = File("localsave.txt").value("mStage", nlohmann::json::object());
  EXPECT_EQ(stage.value("CurrentStage", 0), kPastTheLast) << "the save keeps its chapter";
  EXPECT_EQ(stage.value("MaxLevel", 0), 90);
}

TEST_F(RunFactsInGameTest, ASavedRunNoResumeRebuildsIsReportedOnceAndNotOffered) {
  struct Case {
    const char* name;
    int32_t mode;    // the extras' mode of the saved run
    int32_t source;  // the run's entry source
    const char* report;
  };
  for (const Case& c : {Case{"a mode that is gone", 4242, 0, "is no mode a resume rebuilds"},
                        Case{"a dungeon's run of an older file", 1001, 9, "not the main chapters"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Start({"--autopilot"}));
    ASSERT_TRUE(StepUntil([] { return Room() >= 2; }, 6000));
    LocalSave& save = LocalSave::Instance();
    ASSERT_NE(save.mBattleIn, nullptr);
    save.mBattleIn->battleSource = c.source;
    save.mBattleIn->ForceRefresh();
    save.SaveExtra->battleinmode = c.mode;
    save.SaveExtra->Refresh();
    Stop();
    const nlohmann::json snapshotBefore = File("0-battle.txt");
    const int64_t goldBefore =
        File("localsave.txt").value("userInfo", nlohmann::json::object()).value("Gold", int64_t{-1});
    ASSERT_TRUE(snapshotBefore.value("bHaveBattle", false));

    problems.clear();
    ASSERT_NO_FATAL_FAILURE(StartAtTheHub());
    Steps(300);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_CheckBattleIn));
    EXPECT_FALSE(LocalSave::Instance().BattleIn_GetIn());
    EXPECT_EQ(Problems(c.report), 1);
    Stop();
    EXPECT_EQ(File("0-battle.txt"), snapshotBefore) << "the saved run stays as it was";
    EXPECT_EQ(File("localsave.txt").value("userInfo", nlohmann::json::object()).value("Gold", int64_t{-2}), goldBefore);
    fs::remove_all(data);
  }
}

}  // namespace
