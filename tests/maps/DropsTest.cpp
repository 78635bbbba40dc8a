// Drop records, the monsters' drop strategies, the equipment-drop chance
// with its persistence and the guide's forced boss drop, the drop spray's
// frame rhythm, and a run's loot reaching the save file.
#include <string>
#include <vector>

#include "DropsFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "framework/links/SdkManagerLink.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/DeadGoodMgr.h"
#include "maps/DropBase.h"
#include "save/equip/EquipData.h"
#include "save/progress/HarvestData.h"
#include "save/stages/Stage.h"
#include "stage_tables/StageTables.h"
#include "tables/Soldier_soldier.h"

namespace {
using EquipOne = LocalSaveParts::EquipOne;

EquipOne Item(int32_t id) {
  EquipOne one;
  one.EquipID = id;
  one.Count = 1;
  return one;
}
int32_t IdOf(const BattleDropData& r) { return std::get<EquipOne>(r.data).EquipID; }
}  // namespace

TEST_F(DropsTest, PickupIdFollowsKindAndAmount) {
  struct Case {
    FoodType type;
    int32_t amount;
    FoodOneType id;
  } cases[] = {
      {FoodType::eGold, 9, FoodOneType::eGold01},
      {FoodType::eGold, 10, FoodOneType::eGold02},
      {FoodType::eGold, 999, FoodOneType::eGold03},
      {FoodType::eGold, 1000, FoodOneType::eGold04},
      {FoodType::eSurvivorGold, 1, FoodOneType::eSurvivorGold01},
      {FoodType::eSurvivorGold, 2, FoodOneType::eSurvivorGold02},
      {FoodType::eSurvivorGold, 5, FoodOneType::eSurvivorGold02},
      {FoodType::eSurvivorGold, 6, FoodOneType::eSurvivorGold03},
      {FoodType::eSurvivorProp, 0, FoodOneType::eGold01},
  };
  for (const Case& c : cases) {
    BattleDropData record(c.type, BattleDropData::Data(c.amount));
    EXPECT_EQ(record.childtype, c.id) << static_cast<int>(c.type) << " " << c.amount;
    EXPECT_EQ(record.IntData(), c.amount);
  }
  EXPECT_EQ(BattleDropData(FoodType::eEquip, BattleDropData::Data(Item(10101))).childtype, FoodOneType::eGold01);

  std::vector<std::string> reports;
  Zek::link::SdkManagerLink::Get().Bugly_Report = [&](std::string_view tag, std::string_view message,
                                                      std::string_view) {
    reports.push_back(std::string(tag) + "|" + std::string(message));
  };
  BattleDropData bad(FoodType::eHP, BattleDropData::Data(5));
  EXPECT_EQ(bad.type, FoodType::eNone);
  EXPECT_EQ(bad.childtype, FoodOneType::eNone);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(bad.data));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "GameData.BattleDropData|new BattleDropData type[eHP] is error!");
  EXPECT_EQ(DeadGoodCtrl::TemplateId(bad), "");
}

TEST_F(DropsTest, GoldMonsterReleasesCoinsWithItsHp) {
  TableTool::Soldier_soldier row;
  row.CharID = 3001;
  row.GoldDropGold1 = 4;  // ten piles of 7
  auto drop = DropBase::ForMode(1010);
  drop->Init(&row, 1000);
  EXPECT_EQ(drop->GetHittedList(-250).size(), 3u);  // 7.5 truncated: 7 held
  const auto second = drop->GetHittedList(-250);    // 5 held
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].type, FoodType::eGold);
  EXPECT_EQ(second[0].IntData(), 7);
  EXPECT_EQ(drop->GetHittedList(-1).size(), 1u);    // 4.99 truncated: 4 held
  EXPECT_EQ(drop->GetHittedList(-499).size(), 4u);  // the killing blow releases the rest
  // The death list holds the bag-item rolls only: every coin is out.
  for (const BattleDropData& record : drop->GetDropDead()) EXPECT_EQ(record.type, FoodType::eEquip);

  // A monster whose gold row gives no piles, or one without HP, releases nothing.
  row.GoldDropGold1 = 99;
  auto poor = DropBase::ForMode(1010);
  poor->Init(&row, 100);
  EXPECT_TRUE(poor->GetHittedList(-100).empty());
  auto empty = DropBase::ForMode(1010);
  empty->Init(nullptr, 0);
  EXPECT_TRUE(empty->GetHittedList(-1).empty());
}

TEST_F(DropsTest, EquipmentChanceGrowsClampsAndIsKeptInTheSave) {
  LocalSave::Instance().InitData();
  DropManager& drops = DropManager::Instance();
  drops.Reset();
  // A new player's save: the equipment guide waits for a first wearable item.
  EXPECT_TRUE(drops.equip_must_drop);
  drops.equip_must_drop = false;
  drops.mDropData.EquipProb = 100;  // the chapter row's EquipProb, as the chapter mode gives it
  const DropManager::Monster soldier{3001, 0.5f};

  std::vector<BattleDropData> list;
  for (int kill = 0; kill < 3; ++kill) drops.GetRandomEquip(list, soldier);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(drops.level_dropequip, 15000);  // 0.5 x 100 x 100 per kill
  EXPECT_EQ(LocalSave::Instance().SaveExtra->EquipDropRate, 15000);
  for (int kill = 0; kill < 3; ++kill) drops.GetRandomEquip(list, soldier);
  EXPECT_EQ(drops.level_dropequip, 30000);  // configuration 130 x 100,000,000

  // The next room and the next run start from the stored chance.
  DropManager::Instance() = DropManager();
  DropManager::Instance().Reset();
  EXPECT_EQ(DropManager::Instance().level_dropequip, 30000);
  DropManager::Instance().equip_must_drop = false;
  DropManager::Instance().mDropData.EquipProb = 100;

  // A chapter whose row keeps soldiers from dropping leaves it unchanged.
  auto* chapter = TableTool::StageTables::Instance().Chapters().GetCurrentStageLevel();
  ASSERT_NE(chapter, nullptr);
  chapter->EquipDrop = 0;
  DropManager::Instance().level_dropequip = 20000;
  DropManager::Instance().GetRandomEquip(list, soldier);
  EXPECT_EQ(LocalSave::Instance().SaveExtra->EquipDropRate, 30000);
  chapter->EquipDrop = 1;

  // Once the seeded draw falls below the chance, the chapter's scripted
  // list drops and the chance starts again from nothing.
  int kills = 0;
  while (list.empty() && kills < 100000) {
    DropManager::Instance().GetRandomEquip(list, soldier);
    ++kills;
  }
  ASSERT_EQ(list.size(), 2u) << kills;
  EXPECT_EQ(IdOf(list[0]), 1010101);
  EXPECT_EQ(IdOf(list[1]), 1030101);
  EXPECT_EQ(LocalSave::Instance().SaveExtra->EquipDropRate, 0);

  // Replaying a chapter below the saved one multiplies the increment by
  // configuration 1045.
  LocalSave::Instance().mStage->CurrentStage = 2;
  EXPECT_FLOAT_EQ(DropManager::GetDropRate(), 2.0f);
  DropManager::Instance().GetRandomEquip(list, soldier);
  EXPECT_EQ(DropManager::Instance().level_dropequip, 10000);
}

TEST_F(DropsTest, EquipmentGuideForcesOneWearableBossDropWithinABound) {
  LocalSave::Instance().InitData();
  LocalSaveParts::FakeStageDrop& plan = *LocalSave::Instance().mFakeStageDrop;
  DropManager& drops = DropManager::Instance();
  drops.Reset();
  drops.equip_must_drop = true;
  drops.level_dropequip = 777;

  std::vector<BattleDropData> list;
  drops.GetRandomEquip(list, {3001, 1.0f});  // plain monsters drop nothing
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(plan.stage, -1);  // and draw nothing from the plan
  // The boss takes the first wearable item of the list: the weapon of the
  // first position is skipped.
  drops.GetRandomEquip(list, {5001, 1.0f});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(IdOf(list[0]), 1030101);
  EXPECT_FALSE(drops.equip_must_drop);
  EXPECT_EQ(drops.level_dropequip, 777);

  // A plan whose lists never hold a wearable item stops after the bound.
  plan.fakerid = 2;
  plan.count = 0;
  drops.equip_must_drop = true;
  list.clear();
  drops.GetRandomEquip(list, {5002, 1.0f});
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(plan.count, DropManager::kMustDropDraws);
  EXPECT_TRUE(drops.equip_must_drop);
}

TEST_F(DropsTest, FixedBossDropOfTheChapterAndRoom) {
  PlayerPrefsEncrypt::SetInt("topChapter", 3);
  PlayerPrefsEncrypt::SetInt("topLevel", 2);
  struct Case {
    int32_t chapter, room;
    bool found;
  } cases[] = {{3, 5, true}, {3, 4, false}, {2, 5, false}, {3, 2, false}, {4, 5, false}};
  for (const Case& c : cases) {
    const auto [found, stage] = DropManager::CheckSpecialDrop(c.chapter, c.room);
    EXPECT_EQ(found, c.found) << c.chapter << "-" << c.room;
    if (c.found) {
      EXPECT_EQ(stage, "3-4");
    }
  }
  // Outside a run there is no room, so no fixed drop.
  EXPECT_FALSE(DropManager::CheckSpecialDrop().first);

  // The row's item and its material drop, one each.
  std::vector<BattleDropData> list;
  DropManager::AddSpecialDrop(list, "3-4");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(IdOf(list[0]), 1010101);
  EXPECT_EQ(std::get<EquipOne>(list[1].data).EquipID, 181110);
  EXPECT_EQ(std::get<EquipOne>(list[1].data).Count, 1);
}

TEST_F(DropsTest, ScrollAndRoleRollsFollowTheirLimitsAndSwitches) {
  LocalSave::Instance().InitData();  // a bag that needs no material
  DropManager& drops = DropManager::Instance();
  drops.Reset();
  PlayerPrefsEncrypt::SetBool("firstPass", false);

  // With the switch off everything drops, up to the chapter's limit.
  std::vector<BattleDropData> list;
  drops.GetRandomEquipExp(list, {3001});
  drops.GetRandomEquipExp(list, {3001});
  drops.GetRandomEquipExp(list, {3001});  // 4 held: above 3, nothing more
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(IdOf(list[0]), 30101);
  EXPECT_EQ(std::get<EquipOne>(list[0].data).Count, 2);
  EXPECT_EQ(drops.scrollCount, 4);

  // With the switch on only what the bag needs, and role items only for
  // heroes named in "udkey_heros" ("11" + id mod 10000).
  PlayerPrefsEncrypt::SetInt("DropSwitch", 1);
  drops.Reset();
  list.clear();
  drops.GetRandomEquipExp(list, {3001});
  drops.GetRandomRoleExp(list, {3001});
  EXPECT_TRUE(list.empty());
  PlayerPrefsEncrypt::SetString("udkey_heros", "[110,112]");  // 1190002: key "112"
  drops.GetRandomRoleExp(list, {3001});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(IdOf(list[0]), 1190002);
  EXPECT_EQ(drops.roleCount, 2);

  // The first pass through chapter 1: a boss 5001 whose pool gives nothing
  // still brings one scroll, and every scroll of the roll is 181110.
  PlayerPrefsEncrypt::SetInt("DropSwitch", 0);
  PlayerPrefsEncrypt::SetBool("firstPass", true);
  drops.Reset();
  list.clear();
  drops.GetRandomEquipExp(list, {5001, 0, 21});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(IdOf(list[0]), DropManager::kFirstPassScroll);
  EXPECT_EQ(std::get<EquipOne>(list[0].data).Count, 1);
  drops.GetRandomEquipExp(list, {3001});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(IdOf(list[1]), DropManager::kFirstPassScroll);
  EXPECT_TRUE(PlayerPrefsEncrypt::GetBool("firstPass", false));  // no room yet: the pass goes on

  // No scrolls in the dungeons and parkour.
  GameLogic::BattleData().SetBattleSource(BattleModuleData::BattleSource::eGoldDungeon);
  drops.Reset();
  list.clear();
  drops.GetRandomEquipExp(list, {3001});
  EXPECT_TRUE(list.empty());
}

TEST_F(DropsTest, SprayReleasesOnePickupEveryThirdFrame) {
  int frame = 0;
  std::vector<std::pair<int, std::string>> spawned;
  DeadGoodCtrl::Spawner() = [&](const std::string& path) -> engine::GameObject* {
    spawned.emplace_back(frame, path);
    return nullptr;
  };
  std::vector<BattleDropData> list = {
      BattleDropData(FoodType::eGold, BattleDropData::Data(12)),
      BattleDropData(FoodType::eEquip, BattleDropData::Data(Item(1010101))),
      BattleDropData(FoodType::eExp, FoodOneType::eExp01, BattleDropData::Data(0)),
      BattleDropData(FoodType::eGold, BattleDropData::Data(1500)),
  };
  DeadGoodCtrl spray;
  int done = -1;
  spray.StartDrop(1, 0, 2, list, 2, nullptr, [&] { done = frame; });
  for (frame = 0; frame < 20 && done < 0; ++frame) spray.OnUpdate(0.016f);
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "Game/Food/2102"}, {3, "Game/Food/1010101"}, {6, "Game/Food/3001"}, {9, "Game/Food/2104"}};
  EXPECT_EQ(spawned, expected);
  EXPECT_EQ(done, 12);

  // An empty spray never starts and never completes.
  DeadGoodCtrl idle;
  bool idleDone = false;
  idle.StartDrop(0, 0, 0, {}, 1, nullptr, [&] { idleDone = true; });
  for (int i = 0; i < 6; ++i) idle.OnUpdate(0.016f);
  EXPECT_FALSE(idle.bStart);
  EXPECT_FALSE(idleDone);
}

TEST_F(DropsTest, CollectedGoldAndEquipmentAreInTheSaveAfterTheRun) {
  LocalSave::Instance().InitData();
  const int64_t goldBefore = LocalSave::Instance().GetGold();
  BattleModuleData& run = GameLogic::BattleData();
  run.Reset();
  // What the hero's pickups hand over reaches the run record.
  run.AddGold(37);
  run.AddGold(5);
  run.AddEquip(Item(1030101));
  ASSERT_EQ(run.GetGold(), 42);
  ASSERT_EQ(run.GetEquips().size(), 1u);

  // The run ends: its tear-down hands the loot to the save.
  auto* holder = engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
  holder->Release();
  ASSERT_TRUE(LocalSave::Instance().FlushNow());
  LocalSave::Shutdown();  // the program ends; the next one reads the files

  LocalSave& again = LocalSave::Instance();
  again.InitData();
  EXPECT_EQ(again.GetGold(), goldBefore + 42);
  ASSERT_NE(again.mEquip, nullptr);
  bool found = false;
  for (const auto& one : again.mEquip->list) found = found || one.EquipID == 1030101;
  EXPECT_TRUE(found);
}
