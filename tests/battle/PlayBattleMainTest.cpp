// The main-chapter run start: its steps in their order, each breadcrumb
// taken with a look at what the steps before it have done.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/ReleaseManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "save/snapshot/BattleInBase.h"
#include "save/stages/Stage.h"

namespace {

using battletest::BattleTest;

// Records the state of the game at every breadcrumb of the run start, so a step moved before or
// after its breadcrumb changes a logged line.
class PlayBattleMainTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    LocalSave& save = Save();
    // The save says chapter 4 and the local preference below says 2. The tracker id ending in
    // "-ch2" shows that the preference decides.
    save.mStage->CurrentStage = 4;
    save.mStage->CurrentSource = 0;
    PlayerPrefsEncrypt::SetInt("Level_CurrentStage_Local", 2);
    // The run holder's game state shows when the battle window opened.
    holder = engine::GameObject::Create("ReleaseManager");
    holder->AddComponent<ReleaseManager>();
    ServiceLink::Get().dotLogStrMsg = [this](int code, const std::string& text) {
      BattleModuleData& data = GameLogic::BattleData();
      // Null until the run start makes a tracker, which is logged as "none". Only the last four
      // characters of the id are kept, so an id must have at least four: with fewer, the
      // subtraction wraps and substr throws.
      const auto& track = DamageTrackerMgr::Instance().Current();
      log.push_back(std::to_string(code) + " " + text + " | keys " + std::to_string(Save().GetKey()) + " enemies " +
                    std::to_string(GameLogic::EnemyCount()) + " mode " +
                    std::to_string(static_cast<int>(data.GetMode())) + " kills " +
                    std::to_string(GameLogic::killMonsterCount) + " track " +
                    (track ? track->id.substr(track->id.size() - 4) : std::string("none")) + " quality " +
                    std::to_string(GameLogic::EffectQualityLevel) + " ui " +
                    (GameLogic::Game()->GetGameState() == GameManager::GameState::eGaming ? "battle" : "out"));
    };
  }
  engine::Ref<engine::GameObject> holder;
};

TEST_F(PlayBattleMainTest, TheStepsRunInTheirOrder) {
  // The argument is added to the count, not stored as the count. This and the values below stand
  // for leftovers of an earlier run, so that each clearing step shows in the log.
  GameLogic::EnemyCount(4);
  GameLogic::killMonsterCount = 9;
  GameLogic::EffectQualityLevel = 0;
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eGold1, BattleModuleData::BattleSource::eActivity);
  // Read before the start, which spends one key.
  const int keys = Save().GetKey();

  GameLogic::PlayBattle_Main();

  const std::string k0 = std::to_string(keys), k1 = std::to_string(keys - 1);
  // By the second breadcrumb the key is spent, the enemies are cleared and the mode has gone from
  // 1010 to 1001. By the third the kills are 0, the tracker exists and the quality has gone from 0
  // to 2. Only the last finds the battle window open.
  EXPECT_EQ(
      log,
      (std::vector<std::string>{
          "8023 GameLogic PlayBattle_Main | keys " + k0 + " enemies 4 mode 1010 kills 9 track none quality 0 ui out",
          "8023 GameLogic PlayBattle_Main1 | keys " + k1 + " enemies 0 mode 1001 kills 9 track none quality 0 ui out",
          "8023 GameLogic PlayBattle_Main2 | keys " + k1 + " enemies 0 mode 1001 kills 0 track -ch2 quality 2 ui out",
          "8023 GameLogic PlayBattle_Main3 | keys " + k1 +
              " enemies 0 mode 1001 kills 0 track -ch2 quality 2 ui battle",
      }));
  EXPECT_EQ(GameLogic::BattleData().mEnterSource, BattleModuleData::BattleSource::eWorld);
  EXPECT_EQ(Save().mBattleIn->battleSource, 0);
}

TEST_F(PlayBattleMainTest, ASurvivorRunReadsItsOptions) {
  // Survivor rows for chapter 2, the one the fixture's preference selects. They are served until
  // this object goes out of scope.
  battletest::TestStageTables survivor(battletest::SurvivorChapter(2));
  // All three options are set against their defaults, so a start that ignored them would fail the
  // checks below.
  PlayerPrefsEncrypt::SetInt("EffectQualityLevel", 0);
  PlayerPrefsEncrypt::SetInt("RemoveOutSideMonsterClose", 1);
  PlayerPrefsEncrypt::SetInt("WaveClearMonster", 0);
  GameLogic::PlayBattle_Main();
  // A plain chapter raises this same 0 to 2; a survivor run keeps the player's choice.
  EXPECT_EQ(GameLogic::EffectQualityLevel, 0);
  EXPECT_TRUE(GameLogic::IsRemoveOutSideMonsterClose);
  EXPECT_FALSE(GameLogic::IsWaveClearMonster);

  // The defaults: quality 1, monsters outside kept, waves cleared.
  PlayerPrefsEncrypt::DeleteKey("EffectQualityLevel");
  PlayerPrefsEncrypt::DeleteKey("RemoveOutSideMonsterClose");
  PlayerPrefsEncrypt::DeleteKey("WaveClearMonster");
  // A second start must read the options afresh, or the values of the first would remain.
  GameLogic::PlayBattle_Main();
  EXPECT_EQ(GameLogic::EffectQualityLevel, 1);
  EXPECT_FALSE(GameLogic::IsRemoveOutSideMonsterClose);
  EXPECT_TRUE(GameLogic::IsWaveClearMonster);
}

TEST_F(PlayBattleMainTest, TheRunStartClearsOnlyTheSurvivorCacheOfTheRunRecord) {
  BattleModuleData& data = GameLogic::BattleData();
  data.AddGold(120);
  data.AddKillMonsters(3001);
  // Held in an optional so that the survivor tables can be withdrawn halfway through the test.
  std::optional<battletest::TestStageTables> survivor(battletest::SurvivorChapter(2));
  // Asking here matters: it stores a "yes" that outlives the tables, and the start below has to
  // drop it.
  EXPECT_TRUE(data.isEnterSurvivor());
  survivor.reset();
  GameLogic::PlayBattle_Main();
  EXPECT_FALSE(data.isEnterSurvivor());  // asked again
  EXPECT_EQ(data.GetGold(), 120);        // the record itself is reset at the set-up, not here
  EXPECT_EQ(data.GetKillMonsters(), 1);
}

}  // namespace
