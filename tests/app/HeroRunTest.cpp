// The hero in the room flow of a headless chapter run in this process: a door
// passage sets the room state through passing back to running, with the
// camera following slowly, while the sequencer moves on a room; a fall marks the snapshot out of battle, and in
// chapter 1 (no revive prompt there, no next hero in the main chapters) the
// run ends lost: the record is not won, the snapshot goes to the scripts with
// status 0 and is closed, and the windows hear "BATTLE_GAMEOVER". A run whose
// last room is clear ends finished: status 1, the record still won.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "maps/CameraControlM.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"
#include "save/snapshot/SnapshotLink.h"
#include "support/TestFolder.h"
#include "ui/mvc/Facade.h"
#include "ui/mvc/Mediator.h"

namespace {

class GameOverNotes : public Mediator {
 public:
  GameOverNotes() : Mediator("HeroRunTestGameOver") {}
  std::vector<std::string> ListNotificationInterests() override { return {"BATTLE_GAMEOVER"}; }
  void HandleNotification(const Notification&) override { ++heard; }
  int heard = 0;
};

// The statuses the run snapshot is handed to the scripts with, passed on to
// the game's own callback.
class SnapshotHandOvers {
 public:
  SnapshotHandOvers() : game_(SnapshotLink::Get().runScriptCallback) {
    SnapshotLink::Get().runScriptCallback = [this](const std::string& name, int32_t status, const std::string& data) {
      if (name == "BattleIn") statuses.push_back(status);
      game_(name, status, data);
    };
  }
  ~SnapshotHandOvers() { SnapshotLink::Get().runScriptCallback = game_; }
  std::vector<int32_t> statuses;

 private:
  std::function<void(const std::string&, int32_t, const std::string&)> game_;
};

app::AppOptions Options(const std::filesystem::path& data) {
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return parsed.options;
}

EntityHero* HeroOfTheRun() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}

TEST(HeroRunTest, ADoorPassageMovesTheRoomOnAndAFallInChapterOneEndsTheRunLost) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("hero-run-test");
  std::filesystem::remove_all(data);
  app::GameApp game(Options(data));
  ASSERT_TRUE(game.StartHeadless());

  // The auto-pilot clears the first room and walks through its door.
  using State = GameManager::RoomState;
  std::vector<State> states;
  int32_t firstRoom = 0;
  bool passed = false;
  bool slowCamera = false;  // the camera follows slowly through the door
  for (int frame = 0; frame < 6000 && !passed; ++frame) {
    game.StepHeadless();
    RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate();
    GameManager* manager = GameLogic::Game();
    if (rooms == nullptr || manager == nullptr || HeroOfTheRun() == nullptr) continue;
    if (firstRoom == 0) firstRoom = rooms->GetCurrentRoomID();
    if (CameraControlM::Instance != nullptr && CameraControlM::Instance->speed == 5) slowCamera = true;
    if (states.empty() || states.back() != manager->GetRoomState()) states.push_back(manager->GetRoomState());
    passed = rooms->GetCurrentRoomID() > firstRoom && manager->GetRoomState() == State::Runing;
  }
  ASSERT_TRUE(passed) << "the hero never passed a door";
  const auto passing = std::find(states.begin(), states.end(), State::Throughing);
  ASSERT_NE(passing, states.end());
  EXPECT_NE(std::find(passing, states.end(), State::Runing), states.end());
  EXPECT_TRUE(slowCamera);
  ASSERT_NE(CameraControlM::Instance, nullptr);
  EXPECT_EQ(CameraControlM::Instance->speed, 30);

  // The hero falls.
  auto notes = std::make_shared<GameOverNotes>();
  Facade::Instance()->RegisterMediator(notes);
  SnapshotHandOvers handOvers;
  LocalSave& save = LocalSave::Instance();
  ASSERT_NE(save.mBattleIn, nullptr);
  EXPECT_TRUE(save.mBattleIn->GetHaveBattle());
  EXPECT_TRUE(GameLogic::BattleData().Win());
  EXPECT_EQ(GameLogic::BattleData().Level_CurrentStage(), 1);
  EntityHero* hero = HeroOfTheRun();
  ASSERT_NE(hero, nullptr);
  hero->ChangeHP(nullptr, -10 * hero->m_EntityData->MaxHP);
  ASSERT_TRUE(hero->GetIsDead());
  EXPECT_FALSE(save.mBattleIn->GetHaveBattle());
  EXPECT_EQ(notes->heard, 0);
  // 1.5 s later the decision: the run ends lost.
  for (int frame = 0; frame < 120 && notes->heard == 0; ++frame) game.StepHeadless();
  EXPECT_EQ(notes->heard, 1);
  EXPECT_EQ(handOvers.statuses, std::vector<int32_t>{0});
  EXPECT_FALSE(GameLogic::BattleData().Win());
  EXPECT_FALSE(save.BattleIn_GetIn());
  Facade::Instance()->RemoveMediator(notes->MediatorName());
  game.Stop();
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

TEST(HeroRunTest, ARunWhoseLastRoomIsClearEndsFinished) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("hero-finish-test");
  std::filesystem::remove_all(data);
  app::GameApp game(Options(data));
  ASSERT_TRUE(game.StartHeadless());
  // The first room cleared, its door free to open.
  RoomGenerateBase* rooms = nullptr;
  for (int frame = 0; frame < 6000; ++frame) {
    game.StepHeadless();
    rooms = ReleaseManager::CurrentRoomGenerate();
    if (rooms != nullptr && HeroOfTheRun() != nullptr && GameLogic::EnemyCount() == 0 &&
        rooms->GetCurrentRoomID() > 0 && rooms->CanOpenDoorToBool())
      break;
    rooms = nullptr;
  }
  ASSERT_NE(rooms, nullptr) << "the first room was never cleared";
  auto notes = std::make_shared<GameOverNotes>();
  Facade::Instance()->RegisterMediator(notes);
  SnapshotHandOvers handOvers;
  // Numbered past the chapter's last room, as after its boss room.
  rooms->SetCurrentRoomID(rooms->GetMaxRoomID() + 1);
  HeroOfTheRun()->Reborn_DeadEnd();
  EXPECT_EQ(handOvers.statuses, std::vector<int32_t>{1});
  EXPECT_TRUE(GameLogic::BattleData().Win());
  EXPECT_FALSE(LocalSave::Instance().BattleIn_GetIn());
  EXPECT_EQ(notes->heard, 1);
  Facade::Instance()->RemoveMediator(notes->MediatorName());
  game.Stop();
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

}  // namespace
