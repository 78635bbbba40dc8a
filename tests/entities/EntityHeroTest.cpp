// The hero entity on the fixture tables: its start-up, pass-by points,
// knock-back, frontal shield, experience and levels, the death decision and
// its outcomes, pickups and the magnet, move callbacks, the door passage,
// colour buffs and run bubbles. The hero link's hooks record what the hero
// asks of the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EntitiesFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/CombatLink.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/HeroLink.h"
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
#include "support/RunKind.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/CompiledTables.h"

namespace entitytest {
namespace {

using engine::Ref;
using engine::Vector3;

class EntityHeroTest : public EntitiesTest {
 protected:
  void SetUp() override {
    EntitiesTest::SetUp();
    roomfall::test::InstallCompiledTables();
    HeroLink::Reset();
    HeroLink::Hooks& h = HeroLink::Get();
    h.ScriptMessage = [](std::string_view json) { Record().push_back("script " + std::string(json)); };
    h.ScriptMessageBool = [](std::string_view json, bool v) {
      Record().push_back("script " + std::string(json) + (v ? " true" : " false"));
    };
    h.ScriptMessageInt = [](std::string_view json, int32_t v) {
      Record().push_back("script " + std::string(json) + " " + std::to_string(v));
    };
    h.SendNotification = [](const std::string& name, const std::any&) { Record().push_back("note " + name); };
    PlayerPrefsEncrypt::DeleteAll();
    h.RunStartStep = [](EntityHero&, std::string_view step) { Record().push_back("step " + std::string(step)); };
    h.SnapshotSendData = [](int32_t status) { Record().push_back("send " + std::to_string(status)); };
    h.SetWin = [](bool win) { Record().push_back(win ? "win true" : "win false"); };
    h.PlayMonsterSkill = [](int32_t id, Vector3) { Record().push_back("sound " + std::to_string(id)); };
    h.PlayGetGoods = [](int32_t id, Vector3) { Record().push_back("goods sound " + std::to_string(id)); };
    EntityLink::Get().MapEffectGet = [](std::string_view path) {
      Record().push_back("effect " + std::string(path));
      return engine::GameObject::Create(std::string(path));
    };
    EntityLink::Get().EffectGet = [](std::string_view path) {
      Record().push_back("effect " + std::string(path));
      return engine::GameObject::Create(std::string(path));
    };
  }
  void TearDown() override {
    PlayerPrefsEncrypt::DeleteAll();
    HeroLink::Reset();
    CombatLink::Reset();
    EntitiesTest::TearDown();
  }

  EntityHero* MakeHero() {
    Ref<EntityBase> e = EntityCreator::Create("Game/Player/Hero", 1001);
    auto* hero = dynamic_cast<EntityHero*>(e.Get());
    EXPECT_NE(hero, nullptr);
    // The run's hero attributes are not assembled here: the hero gets its HP.
    if (hero != nullptr) hero->m_EntityData->CurrentHP = hero->m_EntityData->MaxHP = 1000;
    // The buffs sent to the hero are recorded as "buff <id>".
    if (hero != nullptr) hero->AddController<BuffRecorder>();
    return hero;
  }
  static int Count(const std::string& entry) {
    return static_cast<int>(std::count(Record().begin(), Record().end(), entry));
  }
  static std::vector<std::string> Matching(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& r : Record())
      if (r.rfind(prefix, 0) == 0) out.push_back(r);
    return out;
  }
};

// ---- Start-up ----------------------------------------------------------------------------------

TEST_F(EntityHeroTest, StartSequenceRunsItsStepsInOrderAndRegistersTheHero) {
  EntityManager* registry = EntityManager::Create();
  int32_t askedBig = -1;
  HeroLink::Get().PetEnergyByChapter = [&](bool big) {
    askedBig = big;
    return big ? 0 : 60;  // no cap for the big chapter: the small one answers
  };
  roomfall::test::SetSurvivorRun(true);
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(registry->Self(), hero);
  EXPECT_FLOAT_EQ(hero->m_EntityData->HittedInterval, 0.5f);
  // The steps of the start-up, in order, around the weapon (1007 when none is worn).
  EXPECT_EQ(Matching("step "),
            (std::vector<std::string>{"step InitBabyEquipSkills", "step InitLabTalents", "step InitLabTalentSkills",
                                      "step InitEquipSkills", "step InitTechSkills", "step InitTechSPAttr",
                                      "step InitCardSkills", "step InitCards", "step InitSkillList",
                                      "step AddStarSkills", "step InitPassiveSkill", "step initEditorSkills"}));
  ASSERT_NE(hero->m_Weapon, nullptr);
  EXPECT_EQ(hero->m_Weapon->m_WeaponID, 1007);
  // Experience starts from the table's survivor column and the bar is told.
  EXPECT_TRUE(Recorded("note BATTLE_EXP_UP"));
  EXPECT_EQ(hero->m_EntityData->explist.at(1), 5.0f);
  EXPECT_EQ(hero->m_EntityData->MaxLevel, 4);
  EXPECT_EQ(askedBig, 0);
  EXPECT_EQ(hero->mTotalPetEnergy, 60);
  // A survivor chapter: range 14, the circle at scale 1.
  EXPECT_FLOAT_EQ(hero->attackRange, 14);
  ASSERT_NE(hero->AttackRangeCircle, nullptr);
  EXPECT_EQ(hero->AttackRangeCircle->transform()->localScale(), Vector3(1, 1, 1));
  ASSERT_NE(hero->FootDirection, nullptr);
  EXPECT_NE(hero->TargetBlue, nullptr);
  EXPECT_NE(hero->TargetBlueBase, nullptr);
}

TEST_F(EntityHeroTest, ParkourAndPlainRunsKeepTheUnlimitedRange) {
  for (bool survivor : {false, true}) {
    roomfall::test::SetSurvivorRun(survivor);
    GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eParkour);
    HeroLink::Get().WornWeapon = [] { return 1234; };
    EntityHero* hero = MakeHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->attackRange, EntityHero::kNoRange) << survivor;
    EXPECT_EQ(hero->AttackRangeCircle, nullptr);
    EXPECT_EQ(hero->m_Weapon->m_WeaponID, 1234);
    EXPECT_EQ(hero->mTotalPetEnergy, 100);
  }
  CombatLink::Reset();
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
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  const int64_t hp = hero->m_EntityData->attribute->HPValue.ValueLong();
  hero->ExcuteLevelUpAttributes("HPMax", 10);
  hero->OnLevelUp.Invoke(2);
  hero->LevelUp();
  EXPECT_EQ(hero->m_EntityData->attribute->HPValue.ValueLong(), hp + 20);
  EXPECT_TRUE(Recorded("effect Effect/LevelUp"));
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
  bool gold, material, main, crystal, parkour, next;
  const char* expect;
};

TEST_F(EntityHeroTest, DeathDecisionFollowsGameModeAndRun) {
  const DeathCase cases[] = {
      {"match defence", 3101, true, 3, false, false, true, false, false, false, "note MatchDefenceTime_me_dead"},
      {"stage 1, next hero", 1001, true, 1, false, false, true, false, false, true, "script {\"funcid\":25}"},
      {"stage 1, no next", 1001, true, 1, false, false, true, false, false, false, "note BATTLE_GAMEOVER"},
      {"gold dungeon", 1001, true, 3, true, false, false, false, false, false, "note BATTLE_GAMEOVER"},
      {"material dungeon", 1001, true, 3, false, true, false, false, false, true, "script {\"funcid\":25}"},
      {"main chapter", 1001, true, 3, false, false, true, false, false, false, "script {\"funcid\":17}"},
      {"crystal dungeon", 1001, true, 3, false, false, false, true, false, false, "script {\"funcid\":17}"},
      {"parkour", 1001, true, 3, false, false, false, false, true, false, "script {\"funcid\":17}"},
      {"challenge", 1001, true, 3, false, false, false, false, false, false, "script {\"funcid\":24} 2"},
      {"challenge, no revive", 1001, false, 3, false, false, false, false, false, true, "script {\"funcid\":25}"},
  };
  for (const DeathCase& c : cases) {
    HeroLink::Hooks& h = HeroLink::Get();
    h.CanReborn = [c] { return c.revive; };
    h.CurrentStage = [c] { return c.stage; };
    h.IsMaterialDungeon = [c] { return c.material; };
    h.FromMainChapters = [c] { return c.main; };
    h.IsCrystalDungeon = [c] { return c.crystal; };
    GameLogic::BattleData().SetMode(static_cast<BattleModuleData::GameMode>(c.mode),
                                    c.gold      ? BattleModuleData::BattleSource::eGoldDungeon
                                    : c.parkour ? BattleModuleData::BattleSource::eParkour
                                                : BattleModuleData::BattleSource::eWorld);
    h.NextHero = [c] { return c.next; };
    h.HeroIndex = [] { return 2; };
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
  CombatLink::Reset();
}

TEST_F(EntityHeroTest, FallSoundComesHalfASecondLaterOnTheBattleClock) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  hero->ChangeHP(nullptr, -100000);
  Zek::link::GameLogic::SetPause(true);
  Steps(60);
  EXPECT_FALSE(Recorded("sound 5000004"));
  Zek::link::GameLogic::SetPause(false);
  Steps(20);
  EXPECT_FALSE(Recorded("sound 5000004"));
  Steps(20);
  EXPECT_TRUE(Recorded("sound 5000004"));
}

TEST_F(EntityHeroTest, ReviveHealsTheSnapshotShareAndIsRefusedWithoutADownedHero) {
  bool revives = true;
  int used = 0;
  HeroLink::Get().CanReborn = [&] { return revives; };
  HeroLink::Get().UseReborn = [&] { ++used; };
  HeroLink::Get().SnapshotRebornHpPercent = [] { return 0.5f; };
  auto* sound = engine::GameObject::Create("sound")->AddComponent<SoundManager>();
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  // Standing heroes are not revived.
  EXPECT_FALSE(hero->DoRebornInternal());
  EXPECT_EQ(used, 0);

  hero->m_EntityData->MaxHP = 1001;
  sound->PlayWalk();
  hero->ChangeHP(nullptr, -100000);
  ASSERT_TRUE(hero->GetIsDead());
  EXPECT_FALSE(sound->walk_Start);  // the fall silences the steps
  Record().clear();
  hero->DoReborn();
  EXPECT_TRUE(sound->walk_Start);  // and the revive brings them back
  EXPECT_EQ(used, 1);
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 500);
  EXPECT_TRUE(Recorded("buff 1003"));
  EXPECT_TRUE(hero->GetAbsorbEnable());

  hero->ChangeHP(nullptr, -100000);
  revives = false;
  Record().clear();
  EXPECT_FALSE(hero->DoRebornInternal());
  hero->DoReborn();  // no revive left: the run ends instead
  EXPECT_TRUE(Recorded("note BATTLE_GAMEOVER"));
  EXPECT_EQ(used, 1);
}

TEST_F(EntityHeroTest, EndOfRunIsFinishedOnlyWhenTheLastRoomIsClear) {
  struct Case {
    int32_t room;
    bool door;
    const char* status;
    bool winCleared;
  };
  // Last room 10: cleared, the number is 11; at 10 the last room is still
  // ahead or being played, even while no monster is active in it.
  for (Case c : {Case{11, true, "send 1", false}, Case{11, false, "send 0", true}, Case{10, true, "send 0", true},
                 Case{9, true, "send 0", true}, Case{5, true, "send 0", true}}) {
    HeroLink::Get().CurrentRoomId = [c] { return c.room; };
    HeroLink::Get().MaxLayer = [] { return 10; };
    HeroLink::Get().CanOpenDoor = [c] { return c.door; };
    EntityHero* hero = MakeHero();
    ASSERT_NE(hero, nullptr);
    Record().clear();
    hero->Reborn_DeadEnd();
    EXPECT_TRUE(Recorded(c.status)) << c.room << c.door;
    EXPECT_EQ(Recorded("win false"), c.winCleared) << c.room << c.door;
    EXPECT_EQ(Record().back(), "note BATTLE_GAMEOVER");
  }
}

TEST_F(EntityHeroTest, HeroSwitchRestoresProgressAndGivesTheStartBuffs) {
  HeroLink::Hooks& h = HeroLink::Get();
  h.NextHero = [] { return true; };
  float savedExp = -1;
  int32_t savedLevel = -1;
  h.SnapshotUpdateExp = [&](float e) { savedExp = e; };
  h.SnapshotUpdateLevel = [&](int32_t l) { savedLevel = l; };
  h.SnapshotExp = [&] { return savedExp; };
  h.SnapshotLevel = [&] { return savedLevel; };
  h.SnapshotLearnedSkills = [] { return std::vector<int32_t>{1000101}; };
  // The fall cleared the hero's controllers: the buffs of the switch are
  // recorded by a new one.
  h.SwitchPlayer = [](EntityHero& next) {
    Record().push_back("SwitchPlayer");
    next.AddController<BuffRecorder>();
  };
  int made = 0;
  EntityHero* hero = MakeHero();
  EntityLink::Get().MakeSkill = [&] {
    ++made;
    return std::make_unique<EntitySkill>();
  };
  ASSERT_NE(hero, nullptr);
  hero->m_EntityData->AddExp(35);
  hero->ExcuteLevelUpAttributes("HPMax", 10);
  hero->ChangeHP(nullptr, -100000);
  Record().clear();
  hero->Switch_Dead();
  EXPECT_TRUE(hero->mLevelUps.empty());
  EXPECT_EQ(savedLevel, 3);
  EXPECT_EQ(hero->m_EntityData->Level, 3);
  EXPECT_FLOAT_EQ(hero->m_EntityData->Exp, 500);
  EXPECT_EQ(hero->m_EntityData->CurrentHP, hero->m_EntityData->MaxHP);
  EXPECT_EQ(made, 1);  // the learned skill is installed again
  EXPECT_EQ(Matching("buff "), (std::vector<std::string>{"buff 1003", "buff 10000", "buff 10001", "buff 10002",
                                                         "buff 10003", "buff 10004", "buff 10007", "buff 7100"}));
  EXPECT_LT(IndexOf("SwitchPlayer"), IndexOf("buff 1003"));
  EXPECT_EQ(Record().back(), "script {\"funcid\":25}");
}

// ---- Pickups, magnet and move callbacks ---------------------------------------------------------

struct Coin : PickupFood {
  int32_t id = 3001;
  int applied = 0;
  bool equip = false;
  int32_t FoodId() const override { return id; }
  int32_t GetSound() const override { return equip ? 0 : 77; }
  bool IsEquipFood() const override { return equip; }
  std::any EquipItem() const override { return equip ? std::any(42) : std::any(); }
  void GetGoods(EntityHero&) override { ++applied; }
};

TEST_F(EntityHeroTest, PickupsApplyAllButSoundAndShowAtMostEveryTenthOfASecond) {
  int equips = 0;
  HeroLink::Get().AddEquip = [&](const std::any& item) { equips += std::any_cast<int>(item); };
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  Steps(12);  // the clock is past the first 0.1 s
  Record().clear();
  Coin coin;
  for (int i = 0; i < 10; ++i) hero->AbsorbFoods(coin);
  EXPECT_EQ(coin.applied, 10);
  EXPECT_EQ(Count("goods sound 77"), 1);
  EXPECT_EQ(Count("effect Effect/Coin"), 1);
  // The equipment drop has its own key: its effect shows at once.
  Coin drop;
  drop.equip = true;
  hero->AbsorbFoods(drop);
  EXPECT_EQ(equips, 42);
  EXPECT_EQ(drop.applied, 0);
  EXPECT_EQ(Count("effect Effect/Equip"), 1);
  Steps(7);  // 0.117 s later
  hero->AbsorbFoods(coin);
  EXPECT_EQ(Count("goods sound 77"), 2);
  EXPECT_EQ(Count("effect Effect/Coin"), 2);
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

TEST_F(EntityHeroTest, DoorStartsTheLoadingWithItsThreeActions) {
  engine::Physics::layers().SetLayerName(12, "Map");
  std::function<void()> covered, first, second;
  int shown = 0;
  bool passable = false;
  HeroLink::Hooks& h = HeroLink::Get();
  h.IsBattleLoad = [&] { return passable; };
  h.ShowLoading = [&](int32_t type, const std::function<void()>& c, const std::function<void()>& f,
                      const std::function<void()>& s) {
    ++shown;
    EXPECT_EQ(type, 0);
    covered = c;
    first = f;
    second = s;
  };
  h.SetRoomState = [](int32_t s) { Record().push_back("room state " + std::to_string(s)); };
  h.EnterDoor = [] { Record().push_back("EnterDoor"); };
  h.JoyEnable = [](bool on) { Record().push_back(on ? "joy on" : "joy off"); };
  // The run's camera, started.
  auto* camera = engine::GameObject::Create("camera")->AddComponent<CameraControlM>();
  Steps(1);
  ASSERT_EQ(CameraControlM::Instance, camera);
  h.ShowGuideUI = [] { Record().push_back("guide"); };
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  hero->transform()->SetPosition({2, 0, 5});
  Ref<engine::GameObject> door = engine::GameObject::Create("door");
  door->SetLayer(12);
  door->SetTag("Map_Door");
  Ref<engine::GameObject> wall = engine::GameObject::Create("wall");
  wall->SetLayer(12);

  hero->OnOverlapEnterExtra(door.Get());
  EXPECT_EQ(shown, 0);  // the sequencer does not allow the passage (last room)
  passable = true;
  hero->OnOverlapEnterExtra(wall.Get());
  EXPECT_EQ(shown, 0);
  hero->OnOverlapEnterExtra(door.Get());
  ASSERT_EQ(shown, 1);
  Record().clear();
  covered();
  first();
  // The camera jumps in front of the hero and follows slowly through the door.
  EXPECT_EQ(camera->GetCameraPosition(), Vector3(2, 0, 5 - 1.2f));
  EXPECT_FLOAT_EQ(camera->speed, 5);
  second();
  EXPECT_FLOAT_EQ(camera->speed, 30);
  EXPECT_EQ(Record(), (std::vector<std::string>{"script {\"funcid\":20} true", "room state 3", "EnterDoor", "joy off",
                                                "script {\"funcid\":20}", "joy on", "room state 2", "guide"}));
}

TEST_F(EntityHeroTest, RoomChangeSwapsTheColourBuffAndRenewsTheAutopilot) {
  struct Pilot : HeroAutoPilot {
    void DeInit() override { Record().push_back("pilot off"); }
  };
  int pilots = 0;
  HeroLink::Get().MakeAutoPilot = [&](EntityHero&) -> std::unique_ptr<HeroAutoPilot> {
    ++pilots;
    return std::make_unique<Pilot>();
  };
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  auto* probe = hero->AddController<ProbeCtrl>();
  (void)probe;
  hero->setAutoPass(true);
  hero->OnGotoNextRoom();
  EXPECT_EQ(pilots, 2);
  EXPECT_NE(hero->m_AIBase, nullptr);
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
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  hero->mBubbleDistance = 0;
  Record().clear();
  std::vector<int> at;
  for (int i = 1; i <= 8; ++i) {
    hero->OnSetPositionBy({0.5f, 0, 0});
    if (Count("effect Game/Player/RunBubble") > static_cast<int>(at.size())) at.push_back(i);
  }
  EXPECT_EQ(at, (std::vector<int>{4, 8}));
  hero->DoRunBubble(5);
  EXPECT_EQ(Count("effect Game/Player/RunBubble"), 3);
  EXPECT_FLOAT_EQ(hero->mBubbleDistance, 3);
}

TEST_F(EntityHeroTest, ChallengeCampSkillAndSprintEffect) {
  int made = 0;
  CombatLink::Get().CurHeroId = [] { return 1001; };
  PlayerPrefsEncrypt::SetInt("udkey_challenge_heroCamp", 103);
  PlayerPrefsEncrypt::SetInt("udkey_challenge_heroSkill", 1000101);
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  EntityLink::Get().MakeSkill = [&] {
    ++made;
    return std::make_unique<EntitySkill>();
  };
  hero->UpdateChallengeValue();  // camp 3 + 100 matches
  EXPECT_EQ(made, 1);
  PlayerPrefsEncrypt::SetInt("udkey_challenge_heroCamp", 104);
  hero->UpdateChallengeValue();
  EXPECT_EQ(made, 1);

  Record().clear();
  hero->SetSprintEffectEnable(true);
  ASSERT_NE(hero->sprintEffect, nullptr);
  EXPECT_TRUE(hero->sprintEffect->activeSelf());
  EXPECT_EQ(hero->sprintEffect->transform()->localPosition(), Vector3(0, -0.3f, 0));
  EXPECT_NEAR(hero->sprintEffect->transform()->localEulerAngles().y, 270, 1e-3f);
  hero->SetSprintEffectEnable(false);
  EXPECT_FALSE(hero->sprintEffect->activeSelf());
  hero->SetSprintEffectEnable(true);
  EXPECT_EQ(Count("effect Effect/Sprint"), 1);  // made on first use only
}

// ---- The scripts' face --------------------------------------------------------------------------

TEST_F(EntityHeroTest, ScriptsCallTheHerosOperationsAndRegisterMoveCallbacks) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  hero->m_EntityData->CurrentHP = 0;  // fallen, no revive left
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
  EntityManager* registry = EntityManager::Create();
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
