// The hero entity on the fixture tables: its start-up, pass-by points,
// knock-back, frontal shield, experience and levels, the death decision and
// its outcomes, pickups and the magnet, move callbacks, the door passage,
// colour buffs and run bubbles. The hero plays in a run record and a local
// save of its own (a run on the third of ten chapters with one revive); the
// hero link's script and notification hooks record what reaches the scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EntitiesFixture.h"
#include "TempSave.h"
#include "ai/hero/AIHeroAuto.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entity_view/JoyData.h"
#include "framework/data/SoundManager.h"
#include "framework/links/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/ScriptBindings.h"
#include "maps/CameraControlM.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaState.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipOne.h"
#include "save/snapshot/BattleInBase.h"
#include "save/snapshot/SnapshotLink.h"
#include "save/stages/Stage.h"
#include "stage_tables/StageTables.h"
#include "support/LiveObjects.h"
#include "support/NotificationRecorder.h"
#include "support/RunKind.h"
#include "support/ScriptRecorder.h"
#include "support/TestFolder.h"
#include "support/TestStageTables.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/CompiledTables.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowProxies.h"

namespace entitytest {
namespace {

using engine::Ref;
using engine::Vector3;

class EntityHeroTest : public EntitiesTest {
 protected:
  void SetUp() override {
    EntitiesTest::SetUp();
    roomfall::test::InstallCompiledTables();
    scripts = std::make_unique<roomfall::test::ScriptRecorder>([](const std::string& m) { Record().push_back(m); });
    roomfall::test::RecordingFacade::Install(
        [](const std::string& name, const std::any&) { Record().push_back("note " + name); });
    PlayerPrefsEncrypt::DeleteAll();
    OpenRun();
  }
  // The run's holder, whose pools hand out the effects shown.
  static void OpenEffectPools() { engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>(); }
  // Effect objects of that path in use.
  static int Shown(std::string_view path) { return roomfall::test::LiveObjectsNamed(path); }
  void TearDown() override {
    LocalSave::Shutdown();
    TableTool::StageTables::Reset();
    // The run record as a fresh program has it.
    GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
    GameLogic::BattleData().mLevel_CurrentStage = 0;
    GameLogic::BattleData().SetRebornCount(0);
    GameLogic::BattleData().SetWin(true);
    GameLogic::BattleData().mEquips.clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    PlayerPrefsEncrypt::DeleteAll();
    GameLogic::BattleData().mEnterSource = BattleModuleData::BattleSource::eWorld;
    EntitiesTest::TearDown();
    scripts.reset();
  }

  // A local save of the test's own with its run snapshot loaded; ten
  // chapters, all reached; the run on the main chapter 3 with one revive.
  void OpenRun() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = TestFolder(std::string("hero-") + info->name());
    std::filesystem::remove_all(dir_);
    SaveFiles::SetDataFolder(dir_);
    LocalSave::SetWriterIdle(std::chrono::milliseconds(60000));
    LocalSave& save = LocalSave::Instance();
    save.InitData();
    save.BattleIn_CheckInit();
    ASSERT_NE(save.mBattleIn, nullptr);
    ASSERT_NE(save.mStage, nullptr);
    save.mStage->CurrentStage = 10;
    TableTool::StageTables::Instance().Chapters().maxChapter = 10;
    SetRun(BattleModuleData::BattleSource::eWorld, 3, 1);
    // What the snapshot hands to the scripts at the end of a run.
    SnapshotLink::Get().runScriptCallback = [](const std::string& name, int32_t status, const std::string&) {
      Record().push_back(name + " " + std::to_string(status));
    };
  }
  static void SetRun(BattleModuleData::BattleSource source, int32_t stage, int32_t revives) {
    BattleModuleData& run = GameLogic::BattleData();
    run.SetMode(BattleModuleData::GameMode::eLevel, source);
    run.mLevel_CurrentStage = stage;
    run.SetRebornCount(revives);
    run.SetWin(true);
  }
  static LocalSave& Save() { return LocalSave::Instance(); }

  std::filesystem::path dir_;

  EntityHero* MakeHero() {
    Ref<EntityBase> e = EntityCreator::Create("Game/Player/Hero", 1001);
    auto* hero = dynamic_cast<EntityHero*>(e.Get());
    EXPECT_NE(hero, nullptr);
    // The run's hero attributes are not assembled here: the hero gets its HP.
    if (hero != nullptr) hero->m_EntityData->CurrentHP = hero->m_EntityData->MaxHP = 1000;
    // The buffs sent to the hero are recorded as "buff <id>", its animation
    // events as "Animator.<event>".
    if (hero != nullptr) hero->AddController<BuffRecorder>();
    if (hero != nullptr) hero->m_AniCtrl = std::make_unique<RecordingAnimator>();
    return hero;
  }
  static int Count(const std::string& entry) {
    return static_cast<int>(std::count(Record().begin(), Record().end(), entry));
  }
  std::unique_ptr<roomfall::test::ScriptRecorder> scripts;

  static std::vector<std::string> Matching(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& r : Record())
      if (r.rfind(prefix, 0) == 0) out.push_back(r);
    return out;
  }
};

// ---- Start-up ----------------------------------------------------------------------------------

TEST_F(EntityHeroTest, StartSequenceRunsItsStepsAndRegistersTheHero) {
  // No save, so no weapon worn: the bow 1007.
  auto* release = engine::GameObject::Create("release")->AddComponent<ReleaseManager>();
  EntityManager& registry = release->Entity();
  roomfall::test::SetSurvivorRun(true);
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(registry.Self(), hero);
  EXPECT_FLOAT_EQ(hero->m_EntityData->HittedInterval, 0.5f);
  ASSERT_NE(hero->m_Weapon, nullptr);
  EXPECT_EQ(hero->m_Weapon->m_WeaponID, 1007);
  // Experience starts from the table's survivor column and the bar is told.
  EXPECT_TRUE(Recorded("note BATTLE_EXP_UP"));
  EXPECT_EQ(hero->m_EntityData->explist.at(1), 5.0f);
  EXPECT_EQ(hero->m_EntityData->MaxLevel, 4);
  EXPECT_EQ(hero->mTotalPetEnergy, 100);  // no chapter row: the default cap
  // A survivor chapter: range 14, the circle at scale 1.
  EXPECT_FLOAT_EQ(hero->attackRange, 14);
  ASSERT_NE(hero->AttackRangeCircle, nullptr);
  EXPECT_EQ(hero->AttackRangeCircle->transform()->localScale(), Vector3(1, 1, 1));
  ASSERT_NE(hero->FootDirection, nullptr);
  EXPECT_NE(hero->TargetBlue, nullptr);
  EXPECT_NE(hero->TargetBlueBase, nullptr);
  // The stored drone setting reaches the battle's flag.
  EXPECT_FALSE(GameLogic::IsExtBabyAutoAttack);
}

TEST_F(EntityHeroTest, ParkourAndPlainRunsKeepTheUnlimitedRange) {
  // The worn bow names the weapon 1234.
  const roomfall::test::TestStageTables tables(
      std::vector<roomfall::test::TestStageTables::Rows>{{"Equip_equip", "Id,Position,EquipIcon", {"141010,1,1234"}}});
  TempSave save;
  save.SetBag({{"w", 141010, 1, 1, 1}});
  for (bool survivor : {false, true}) {
    roomfall::test::SetSurvivorRun(survivor);
    GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eParkour);
    EntityHero* hero = MakeHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->attackRange, EntityHero::kNoRange) << survivor;
    EXPECT_EQ(hero->AttackRangeCircle, nullptr);
    EXPECT_EQ(hero->m_Weapon->m_WeaponID, 1234);
    EXPECT_EQ(hero->mTotalPetEnergy, 100);
  }
}

// ---- Pass-by points -------------------------------------------------------------------------------

TEST_F(EntityHeroTest, PassByPointsKeepFifteenAndLookBackWithHalvesToEven) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  hero->transform()->SetPosition({7, 0, 7});
  // Before any point is recorded the hero's own position answers.
  hero->passByPoints.clear();
  EXPECT_EQ(hero->GetPassbyPoint(0.3f), Vector3(7, 0, 7));

  hero->pointTimer = 1;
  hero->transform()->SetPosition({0, 0, 0});
  hero->UpdateProcess(0.06f);
  ASSERT_EQ(hero->passByPoints.size(), 1u);  // the first step records at once
  hero->UpdateProcess(0.06f);
  EXPECT_EQ(hero->passByPoints.size(), 1u);  // 0.06 s since the last one
  for (int i = 1; i <= 40; ++i) {
    hero->transform()->SetPosition({static_cast<float>(i), 0, 0});
    hero->UpdateProcess(0.06f);
  }
  EXPECT_EQ(hero->passByPoints.size(), 15u);
  const float newest = hero->passByPoints.front().x;
  struct Case {
    float back;
    size_t index;
  };
  // 0.25 / 0.1 = 2.5 rounds to 2, 0.35 to 4, 0.15 to 2; far back gives the oldest.
  for (Case c : {Case{0, 0}, Case{0.25f, 2}, Case{0.35f, 4}, Case{0.15f, 2}, Case{1.4f, 14}, Case{2.0f, 14}}) {
    EXPECT_EQ(hero->GetPassbyPoint(c.back), hero->passByPoints[c.index]) << c.back;
  }
  EXPECT_EQ(hero->passByPoints[14].x, newest - 28);  // a point every second step
}

// ---- Knock-back and frontal shield --------------------------------------------------------------------

TEST_F(EntityHeroTest, KnockBackPushesFourStepsAndIgnoresASecondOne) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  HittedData hit;
  hit.backtatio = 1;
  ASSERT_TRUE(hero->SetHitted(hit));
  EXPECT_EQ(hero->m_State, EntityState::Hitted);
  HittedData second;
  second.backtatio = 3;
  EXPECT_TRUE(hero->SetHitted(second));
  EXPECT_FLOAT_EQ(hero->HittedReal, 30);
  std::vector<float> speeds;
  for (int i = 0; i < 4; ++i) {
    hero->UpdateFixed();
    speeds.push_back(hero->HittedV);
    EXPECT_EQ(hero->m_State, EntityState::Hitted);
  }
  EXPECT_EQ(speeds, (std::vector<float>{30, 20, 10, 0}));
  hero->UpdateFixed();
  EXPECT_EQ(hero->m_State, EntityState::Normal);

  HittedData none;
  none.backtatio = 0;
  EXPECT_TRUE(hero->SetHitted(none));
  EXPECT_EQ(hero->m_State, EntityState::Normal);
  hero->SetSuperArmor(true);
  EXPECT_FALSE(hero->SetHitted(hit));
  EXPECT_EQ(hero->m_State, EntityState::Normal);
}

TEST_F(EntityHeroTest, FrontalShieldTurnsFrontHitsIntoDefence) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  hero->SetEulerAngles({0, 0, 0});
  struct Case {
    bool shield;
    bool through;
    float yaw;
    bool defence;
  };
  for (Case c : {Case{true, false, 180, true}, Case{true, false, 90, true}, Case{true, false, 0, false},
                 Case{true, false, 300, false}, Case{true, true, 180, false}, Case{false, false, 180, false}}) {
    hero->m_EntityData->mFrontShieldCount = c.shield ? 1 : 0;
    HittedData in;
    const HittedData out = hero->OnHittedData(in, c.through, c.yaw);
    EXPECT_EQ(out.type == EHittedType::eDefence, c.defence) << c.yaw << " " << c.through << " " << c.shield;
    EXPECT_FLOAT_EQ(out.hitratio, c.defence ? 0.4f : 1.0f);
    EXPECT_EQ(hero->bFrontShield, c.shield);
  }
}

// ---- Experience and levels -------------------------------------------------------------------------

TEST_F(EntityHeroTest, CalculateUpgradePreviewsLevelsShareAndRest) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  EntityData& d = *hero->m_EntityData;
  struct Case {
    int32_t level, maxLevel;
    float gain;
    int32_t count;
    float rest, share;
  };
  // Needs 10, 20, 30, 40 for levels 1 to 4; nothing beyond the table.
  for (Case c : {Case{1, 15, 35, 2, 5, 5.0f / 30}, Case{1, 15, 5, 0, 5, 0.5f}, Case{15, 15, 5, 0, 5, 1},
                 Case{4, 4, 5, 0, 5, 5.0f / 40}, Case{4, 4, 100, 0, 100, 1}, Case{1, 15, 1000, 4, 900, 1},
                 Case{2, 3, 50, 1, 30, 1}}) {
    d.Level = c.level;
    d.MaxLevel = c.maxLevel;
    float share = -1, rest = -1;
    int32_t count = -1;
    d.CalculateUpgrade(c.gain, share, count, rest);
    EXPECT_EQ(count, c.count) << c.level << " " << c.gain;
    EXPECT_FLOAT_EQ(rest, c.rest) << c.level << " " << c.gain;
    EXPECT_FLOAT_EQ(share, c.share) << c.level << " " << c.gain;
  }
}

TEST_F(EntityHeroTest, GainsRaiseLevelsOnceAndStopAtTheCap) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  EntityData& d = *hero->m_EntityData;
  std::vector<int32_t> levels;
  struct Listener {
    std::vector<int32_t>* out;
    void On(int32_t l) { out->push_back(l); }
  } listener{&levels};
  hero->OnBattleLevelUp.Add(engine::Callback<void(int32_t)>(&listener, &Listener::On));
  d.AddExp(35);
  EXPECT_EQ(d.Level, 3);
  EXPECT_FLOAT_EQ(d.Exp, 500);  // hundredths of the table's experience
  EXPECT_EQ(levels, std::vector<int32_t>{3});

  d.Level = d.MaxLevel;
  bool called = false;
  const float before = d.Exp;
  d.AddExp(50, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_FLOAT_EQ(d.Exp, before);
  d.AddExp2(50);
  EXPECT_EQ(levels.size(), 1u);

  d.SetCurrentExpLevel(900, 2);
  EXPECT_EQ(d.exp_data.currentlevel, 2);
  d.AddExp2(11);  // 900 + 1100 crosses level 2 (2000) exactly
  EXPECT_EQ(d.Level, 3);
  EXPECT_FLOAT_EQ(d.Exp, 0);
  EXPECT_EQ(levels.back(), 3);
}

TEST_F(EntityHeroTest, LevelUpAttributesApplyOnEveryLevelAndGoWithTheSwitch) {
  OpenEffectPools();
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  const int64_t hp = hero->m_EntityData->attribute->HPValue.ValueLong();
  hero->ExcuteLevelUpAttributes("HPMax", 10);
  hero->OnLevelUp.Invoke(2);
  hero->LevelUp();
  EXPECT_EQ(hero->m_EntityData->attribute->HPValue.ValueLong(), hp + 20);
  EXPECT_EQ(Shown("Effect/LevelUp"), 1);
  hero->UnInstallskillsOverlyingList();
  hero->OnLevelUp.Invoke(3);
  EXPECT_EQ(hero->m_EntityData->attribute->HPValue.ValueLong(), hp + 20);
}

// ---- Death, revival and switch -------------------------------------------------------------------

struct DeathCase {
  const char* name;
  int32_t mode;
  bool revive;
  int32_t stage;
  BattleModuleData::BattleSource source;
  const char* expect;
};

TEST_F(EntityHeroTest, DeathDecisionFollowsGameModeAndRun) {
  using S = BattleModuleData::BattleSource;
  // Outside a hero line-up no next hero takes over: a switch ends the run.
  const DeathCase cases[] = {
      {"match defence", 3101, true, 3, S::eWorld, "note MatchDefenceTime_me_dead"},
      {"stage 1", 1001, true, 1, S::eWorld, "note BATTLE_GAMEOVER"},
      {"gold dungeon", 1001, true, 3, S::eGoldDungeon, "note BATTLE_GAMEOVER"},
      {"material dungeon", 1001, true, 3, S::eMaterialDungeon, "note BATTLE_GAMEOVER"},
      {"main chapter", 1001, true, 3, S::eWorld, "script {\"funcid\":17}"},
      {"crystal dungeon", 1001, true, 3, S::eCrystalDungeon, "script {\"funcid\":17}"},
      {"parkour", 1001, true, 3, S::eParkour, "script {\"funcid\":17}"},
      {"challenge", 1001, true, 3, S::eChallenge1, "script {\"funcid\":24} 0"},
      {"challenge, no revive", 1001, false, 3, S::eChallenge1, "note BATTLE_GAMEOVER"},
  };
  for (const DeathCase& c : cases) {
    SetRun(c.source, c.stage, c.revive ? 1 : 0);
    GameLogic::BattleData().SetMode(static_cast<BattleModuleData::GameMode>(c.mode), c.source);
    EntityHero* hero = MakeHero();
    ASSERT_NE(hero, nullptr);
    Record().clear();
    hero->ChangeHP(nullptr, -100000);
    EXPECT_TRUE(Recorded("Animator.Dead")) << c.name;
    Steps(80);  // 1.33 s: not decided yet
    EXPECT_FALSE(Recorded(c.expect)) << c.name;
    Steps(20);
    EXPECT_TRUE(Recorded(c.expect)) << c.name;
    engine::Destroy(hero->gameObject());
    Steps(1);
  }
}

TEST_F(EntityHeroTest, ReviveHealsTheSnapshotShareAndIsRefusedWithoutADownedHero) {
  Save().BattleIn_SetRebornHpPercent(0.5f);
  auto* sound = engine::GameObject::Create("sound")->AddComponent<SoundManager>();
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  // Standing heroes are not revived.
  EXPECT_FALSE(hero->DoRebornInternal());
  EXPECT_EQ(GameLogic::BattleData().GetRebornCount(), 1);

  hero->m_EntityData->MaxHP = 1001;
  sound->PlayWalk();
  hero->ChangeHP(nullptr, -100000);
  ASSERT_TRUE(hero->GetIsDead());
  EXPECT_FALSE(sound->walk_Start);  // the fall silences the steps
  EXPECT_FALSE(Save().mBattleIn->GetHaveBattle());
  Record().clear();
  hero->DoReborn();
  EXPECT_TRUE(sound->walk_Start);  // and the revive brings them back
  EXPECT_EQ(GameLogic::BattleData().GetRebornCount(), 0);
  EXPECT_TRUE(Save().mBattleIn->GetHaveBattle());
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 500);
  EXPECT_TRUE(Recorded("buff 1003"));
  EXPECT_TRUE(hero->GetAbsorbEnable());

  hero->ChangeHP(nullptr, -100000);
  Record().clear();
  EXPECT_FALSE(hero->DoRebornInternal());
  hero->DoReborn();  // no revive left: the run ends instead
  EXPECT_TRUE(Recorded("note BATTLE_GAMEOVER"));
  EXPECT_EQ(GameLogic::BattleData().GetRebornCount(), 0);
}

// Without a room sequencer no last room was cleared: the run is lost, the
// snapshot goes to the scripts with status 0 and is closed, and the run
// record is not won; every HP change reaches the snapshot.
TEST_F(EntityHeroTest, EndOfRunWithoutAClearedLastRoomIsLost) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  hero->ChangeHP(nullptr, -300);
  EXPECT_EQ(Save().BattleIn_GetHP(), 700);
  Save().BattleIn_UpdateLevel(3, false);
  Record().clear();
  hero->Reborn_DeadEnd();
  EXPECT_EQ(Matching("BattleIn "), std::vector<std::string>{"BattleIn 0"});
  EXPECT_FALSE(GameLogic::BattleData().Win());
  EXPECT_EQ(Save().BattleIn_GetLevel(), 1);  // closed: back to its defaults
  EXPECT_EQ(Matching("note ").back(), "note BATTLE_GAMEOVER");
}

TEST_F(EntityHeroTest, HeroSwitchRestoresProgressAndGivesTheStartBuffs) {
  // A challenge run with a line-up of two heroes; the snapshot learned one skill.
  SetRun(BattleModuleData::BattleSource::eChallenge1, 3, 0);
  PlayerPrefsEncrypt::SetString("udkey_beforHero", "[111010,111020]");
  Ref<engine::GameObject> release = engine::GameObject::Create("ReleaseManager");
  release->AddComponent<ReleaseManager>();
  ASSERT_NE(GameLogic::Release(), nullptr);
  ReleaseModeManager& mode = GameLogic::Release()->Mode();
  ASSERT_TRUE(mode.NextHero());
  Save().mBattleIn->skillids = {1000101};
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  hero->m_EntityData->AddExp(35);
  hero->ExcuteLevelUpAttributes("HPMax", 10);
  hero->ChangeHP(nullptr, -100000);
  Record().clear();
  hero->Switch_Dead();
  EXPECT_EQ(mode.GetHeroIndex(), 1);
  EXPECT_EQ(mode.GetCurHeroId(), 111020);
  EXPECT_FALSE(mode.NextHero());
  EXPECT_TRUE(hero->mLevelUps.empty());
  EXPECT_EQ(Save().BattleIn_GetLevel(), 3);
  EXPECT_TRUE(Save().mBattleIn->GetHaveBattle());
  EXPECT_EQ(hero->m_EntityData->Level, 3);
  EXPECT_FLOAT_EQ(hero->m_EntityData->Exp, 500);
  EXPECT_EQ(hero->m_EntityData->CurrentHP, hero->m_EntityData->MaxHP);
  // The learned skill is installed again, once.
  ASSERT_NE(hero->GetCurSkill(1000101), nullptr);
  EXPECT_EQ(hero->GetCurSkillCount(), 1);
  EXPECT_EQ(Record().back(), "script {\"funcid\":25}");
  // The last hero of the line-up falls for good: the run ends.
  hero->ChangeHP(nullptr, -100000);
  Record().clear();
  hero->Switch_Dead();
  EXPECT_EQ(Matching("BattleIn "), std::vector<std::string>{"BattleIn 0"});
  EXPECT_EQ(Matching("note ").back(), "note BATTLE_GAMEOVER");
  mode.clearHeroIndex();
  engine::Destroy(release.Get());
  Steps(1);
}

// ---- Pickups, magnet and move callbacks ---------------------------------------------------------

struct Coin : PickupFood {
  int32_t id = 3001;
  int applied = 0;
  bool equip = false;
  int32_t FoodId() const override { return id; }
  int32_t GetSound() const override { return equip ? 0 : 77; }
  bool IsEquipFood() const override { return equip; }
  std::any EquipItem() const override {
    LocalSaveParts::EquipOne one;
    one.EquipID = 1030101;
    one.Count = 1;
    return equip ? std::any(one) : std::any();
  }
  void GetGoods(EntityHero&) override { ++applied; }
};

TEST_F(EntityHeroTest, PickupsApplyAllButSoundAndShowAtMostEveryTenthOfASecond) {
  OpenEffectPools();
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  Steps(12);  // the clock is past the first 0.1 s
  Record().clear();
  Coin coin;
  for (int i = 0; i < 10; ++i) hero->AbsorbFoods(coin);
  EXPECT_EQ(coin.applied, 10);
  EXPECT_EQ(Shown("Effect/Coin"), 1);
  // The equipment drop has its own key: its effect shows at once.
  Coin drop;
  drop.equip = true;
  GameLogic::BattleData().mEquips.clear();
  hero->AbsorbFoods(drop);
  ASSERT_EQ(GameLogic::BattleData().GetEquips().size(), 1u);
  EXPECT_EQ(GameLogic::BattleData().GetEquips()[0].EquipID, 1030101);
  EXPECT_EQ(drop.applied, 0);
  EXPECT_EQ(Shown("Effect/Equip"), 1);
  Steps(7);  // 0.117 s later
  hero->AbsorbFoods(coin);
  EXPECT_EQ(Shown("Effect/Coin"), 2);
}

TEST_F(EntityHeroTest, MagnetCountsRequestsBySource) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  hero->Coin_Absorb = engine::GameObject::Create("Coin_Absorb", hero->transform());
  struct Step {
    bool enable;
    int32_t source;
    int32_t count;
    bool shown;
  };
  const Step steps[] = {
      {false, 1, 0, false},  // next room
      {true, 1, 1, true},    // room cleared
      {true, 1, 1, true},    // ignored: same source, already 1
      {true, 2, 2, true},    // another source counts; the node stays
      {false, 2, 2, true},   // ignored: same source, count not 1
      {false, 1, 1, true},   // an off that leaves 1: the node stays
      {false, 2, 0, false},  // death
      {false, 2, 0, false},  // ignored: same source, count not 1
      {true, 2, 1, true},    // revive
  };
  for (const Step& s : steps) {
    hero->SetAbsorb(s.enable, s.source);
    EXPECT_EQ(hero->mAbsorb, s.count);
    EXPECT_EQ(hero->Coin_Absorb->activeSelf(), s.shown);
  }
}

TEST_F(EntityHeroTest, DelayedMoveCallbacksRunTheirOwnRecordUntilTheNextRoom) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  std::vector<std::string> ran;
  auto a = std::make_shared<EntityHero::EventMoveStartData>();
  a->mEvent = [&] { ran.push_back("a"); };
  a->delay = 0.5f;
  auto b = std::make_shared<EntityHero::EventMoveStartData>();
  b->mEvent = [&] { ran.push_back("b"); };
  auto moving = std::make_shared<EntityHero::EventMovingData>();
  float heard = 0;
  moving->mEvent = [&](const JoyData& d) { heard = d.angle; };
  moving->delay = 0.2f;
  hero->AddMoveStart(a);
  hero->AddMoveStart(a);
  hero->AddMoveStart(b);
  hero->AddMoving(moving);
  EXPECT_EQ(hero->mMoveStartList.size(), 2u);

  hero->DoMoveStart();
  EXPECT_EQ(ran, std::vector<std::string>{"b"});
  JoyData joy;
  joy.angle = 45;
  hero->DoMoving(joy);
  joy.angle = 90;
  Steps(20);
  EXPECT_FLOAT_EQ(heard, 45);  // the record as it was
  EXPECT_EQ(ran, std::vector<std::string>{"b"});
  Steps(12);
  EXPECT_EQ(ran, (std::vector<std::string>{"b", "a"}));

  // Removed before its delay ended: nothing runs, not even the record that
  // moved into its place.
  hero->DoMoveStart();
  hero->RemoveMoveStart(a);
  Steps(40);
  EXPECT_EQ(ran, (std::vector<std::string>{"b", "a", "b"}));

  // A door in between kills the delay.
  hero->AddMoveStart(a);
  hero->DoMoveStart();
  hero->OnGotoNextRoom();
  Steps(40);
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "a"), 1);
}

// ---- Room passage and extras ------------------------------------------------------------------

// The passage itself plays in a run (tests/app HeroRunTest); without the
// run's room sequencer no door lets the hero through.
TEST_F(EntityHeroTest, ADoorWithoutARoomSequencerStartsNoLoading) {
  engine::Physics::layers().SetLayerName(12, "Map");
  // The loading screen's request, as the window system holds it.
  auto loading = []() -> const BattleLoadProxy::BattleLoadData* {
    auto proxy = Facade::Instance()->RetrieveProxy("BattleLoadProxy");
    return proxy != nullptr ? std::any_cast<BattleLoadProxy::BattleLoadData>(&proxy->Data) : nullptr;
  };
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  Ref<engine::GameObject> door = engine::GameObject::Create("door");
  door->SetLayer(12);
  door->SetTag("Map_Door");
  hero->OnOverlapEnterExtra(door.Get());
  EXPECT_EQ(loading(), nullptr);
}

TEST_F(EntityHeroTest, RoomChangeSwapsTheColourBuffAndRenewsTheAutopilot) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  auto* probe = hero->AddController<ProbeCtrl>();
  (void)probe;
  hero->setAutoPass(true);
  ASSERT_NE(hero->m_AIBase, nullptr);
  EXPECT_EQ(hero->m_AIBase->GetEntity(), hero);
  hero->OnGotoNextRoom();  // the pilot is renewed for the new room
  ASSERT_NE(hero->m_AIBase, nullptr);
  EXPECT_EQ(hero->m_AIBase->GetEntity(), hero);
  EXPECT_EQ(hero->lastBuffID, -1);  // no colour skill: no buff

  hero->skillsList[1000192] = std::make_unique<EntitySkill>();
  hero->skillsList[1000197] = std::make_unique<EntitySkill>();
  std::map<int32_t, int> given;
  for (int i = 0; i < 400; ++i) {
    Record().clear();
    const int32_t before = hero->lastBuffID;
    hero->OnGotoNextRoom();
    ++given[hero->lastBuffID];
    if (before != -1) {
      EXPECT_TRUE(Recorded("probe:4"));
    }
    EXPECT_TRUE(Recorded("buff " + std::to_string(hero->lastBuffID)));
  }
  ASSERT_EQ(given.size(), 4u);
  for (int32_t id : {2029, 2030, 2035, 2036}) {
    EXPECT_GT(given[id], 60) << id;
    EXPECT_LT(given[id], 140) << id;
  }
  // Without the skills the last buff goes and none comes.
  hero->skillsList.clear();
  Record().clear();
  const int32_t last = hero->lastBuffID;
  hero->OnGotoNextRoom();
  EXPECT_TRUE(Recorded("probe:4"));
  EXPECT_EQ(hero->lastBuffID, last);
  EXPECT_TRUE(Matching("buff ").empty());
}

TEST_F(EntityHeroTest, RunBubblesEveryTwoUnits) {
  OpenEffectPools();
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  hero->mBubbleDistance = 0;
  Record().clear();
  std::vector<int> at;
  for (int i = 1; i <= 8; ++i) {
    hero->OnSetPositionBy({0.5f, 0, 0});
    if (Shown("Game/Player/RunBubble") > static_cast<int>(at.size())) at.push_back(i);
  }
  EXPECT_EQ(at, (std::vector<int>{4, 8}));
  hero->DoRunBubble(5);
  EXPECT_EQ(Shown("Game/Player/RunBubble"), 3);
  EXPECT_FLOAT_EQ(hero->mBubbleDistance, 3);
}

TEST_F(EntityHeroTest, ChallengeCampSkillAndSprintEffect) {
  // The run's current hero is the role 1001, of camp 3.
  PlayerPrefsEncrypt::SetString("heroId", "1001");
  engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>()->Mode();
  ASSERT_EQ(ReleaseManager::CurHeroId(), 1001);
  PlayerPrefsEncrypt::SetInt("udkey_challenge_heroCamp", 103);
  PlayerPrefsEncrypt::SetInt("udkey_challenge_heroSkill", 1000101);
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  const int32_t skills = hero->GetCurSkillCount();
  hero->UpdateChallengeValue();  // camp 3 + 100 matches
  EXPECT_NE(hero->GetCurSkill(1000101), nullptr);
  EXPECT_EQ(hero->GetCurSkillCount(), skills + 1);
  PlayerPrefsEncrypt::SetInt("udkey_challenge_heroCamp", 104);
  hero->RemoveSkill(1000101);
  hero->UpdateChallengeValue();
  EXPECT_EQ(hero->GetCurSkill(1000101), nullptr);

  Record().clear();
  hero->SetSprintEffectEnable(true);
  ASSERT_NE(hero->sprintEffect, nullptr);
  EXPECT_TRUE(hero->sprintEffect->activeSelf());
  EXPECT_EQ(hero->sprintEffect->transform()->localPosition(), Vector3(0, -0.3f, 0));
  EXPECT_NEAR(hero->sprintEffect->transform()->localEulerAngles().y, 270, 1e-3f);
  hero->SetSprintEffectEnable(false);
  EXPECT_FALSE(hero->sprintEffect->activeSelf());
  hero->SetSprintEffectEnable(true);
  EXPECT_EQ(Shown("Effect/Sprint"), 1);  // made on first use only
}

// ---- The scripts' face --------------------------------------------------------------------------

TEST_F(EntityHeroTest, ScriptsCallTheHerosOperationsAndRegisterMoveCallbacks) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  hero->m_EntityData->CurrentHP = 0;  // fallen, no revive left
  GameLogic::BattleData().SetRebornCount(0);
  ScriptBindings::RegisterAll();
  engine::LuaState lua;
  engine::LuaBinding::Push(lua.L(), hero);
  lua_setglobal(lua.L(), "hero");
  auto run = [&](const std::string& code) {
    auto result = lua.DoString(code);
    EXPECT_TRUE(result.ok()) << result.error;
  };
  run(R"(
    hero:NoAttackTest()
    hero:DoRunBubble(2.5)
    hero.CurPetEnergy = 40
    hero.isGoldDirty = true
    assert(hero:GetAbsorbEnable())
    hero:SetAbsorb(false, 1)
    assert(not hero:GetAbsorbEnable())
    assert(hero.attackRange > 1e9)
    hero:DoReborn()
  )");
  EXPECT_EQ(hero->CurPetEnergy, 40);
  EXPECT_TRUE(hero->isGoldDirty);
  EXPECT_FLOAT_EQ(hero->mBubbleDistance, 0.5f);
  EXPECT_EQ(Count("note BATTLE_GAMEOVER"), 1);  // no revive left: the run ends

  // Move callbacks: a script function and its delay; the removal names the
  // same function; a moving callback reads the stick record.
  run(R"(
    starts, heading = 0, 0
    onStart = function() starts = starts + 1 end
    onMove = function(joy) heading = joy.angle end
    hero:AddMoveStart(onStart, 0)
    hero:AddMoving(onMove, 0)
    hero:AddMoveEnd(function() ends = true end, 0.5)
  )");
  hero->DoMoveStart();
  JoyData joy;
  joy.angle = 135;
  hero->DoMoving(joy);
  hero->DoMoveEnd();
  run("assert(starts == 1 and heading == 135 and ends == nil)");
  Steps(40);
  run(R"(
    assert(ends == true)
    hero:RemoveMoveStart(function() end)  -- another function: nothing goes
    hero:RemoveMoveStart(onStart)
  )");
  EXPECT_TRUE(hero->mMoveStartList.empty());
  EXPECT_EQ(hero->mMovingList.size(), 1u);
  auto refused = lua.DoString("hero:AddMoveStart(onStart, 'soon')");
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.error.find("bad argument #2 to 'AddMoveStart'"), std::string::npos) << refused.error;
}

TEST_F(EntityHeroTest, ScriptsReachTheHeroThroughTheRegistryAndReadWhereItWas) {
  EntityManager* registry = &engine::GameObject::Create("release")->AddComponent<ReleaseManager>()->Entity();
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(registry->Self(), hero);
  hero->passByPoints.clear();
  hero->passByPoints.push_back({3, 0, 4});  // newest first
  hero->passByPoints.push_back({1, 0, 2});
  ScriptBindings::RegisterAll();
  engine::LuaState lua;
  auto run = [&](const std::string& code) {
    auto result = lua.DoString(code);
    EXPECT_TRUE(result.ok()) << result.error;
  };
  // Self is the hero's own class, so its operations answer; the point is a
  // table; writing Self back takes the hero handle.
  run(R"(
    local self = EntityManager.Current().Self
    assert(self:GetAbsorbEnable())
    local now = self:GetPassbyPoint(0)
    assert(now.x == 3 and now.y == 0 and now.z == 4)
    EntityManager.Current().Self = self
  )");
  EXPECT_EQ(registry->Self(), hero);
}

}  // namespace
}  // namespace entitytest
