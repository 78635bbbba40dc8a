// Drop records, the monsters' drop strategies, the equipment-drop chance
// with its persistence and the guide's forced boss drop, the drop spray's
// frame rhythm, and a run's loot reaching the save file.
#include <string>
#include <vector>

#include "DropsFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityLink.h"
#include "entities/HeroLink.h"
#include "entities/MonsterLink.h"
#include "framework/links/SdkManagerLink.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/DeadGoodMgr.h"
#include "maps/DropBase.h"
#include "save/equip/EquipData.h"
#include "save/progress/HarvestData.h"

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
  DropManager::Link().GoldPiles = [](int32_t) { return std::vector<int32_t>(10, 7); };
  DropManager::Link().Random = [](int32_t, int32_t max) { return max - 1; };  // no equipment
  auto drop = MonsterLink::Get().MakeDrop(MonsterDrop::Kind::Gold);
  drop->Init(nullptr, 1000);
  EXPECT_EQ(drop->GetHittedList(-250).size(), 3u);  // 7.5 truncated: 7 held
  const auto second = drop->GetHittedList(-250);    // 5 held
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].type, FoodType::eGold);
  EXPECT_EQ(second[0].IntData(), 7);
  EXPECT_EQ(drop->GetHittedList(-1).size(), 1u);    // 4.99 truncated: 4 held
  EXPECT_EQ(drop->GetHittedList(-499).size(), 4u);  // the killing blow releases the rest
  EXPECT_TRUE(drop->GetDropDead().empty());

  // A monster whose gold row gives no piles, or one without HP, releases nothing.
  DropManager::Link().GoldPiles = [](int32_t) { return std::vector<int32_t>{}; };
  auto poor = MonsterLink::Get().MakeDrop(MonsterDrop::Kind::Gold);
  poor->Init(nullptr, 100);
  EXPECT_TRUE(poor->GetHittedList(-100).empty());
  auto empty = MonsterLink::Get().MakeDrop(MonsterDrop::Kind::Gold);
  empty->Init(nullptr, 0);
  EXPECT_TRUE(empty->GetHittedList(-1).empty());
}

TEST_F(DropsTest, EquipmentChanceGrowsClampsAndIsKeptInTheSave) {
  LocalSave::Instance().InitData();
  auto& h = DropManager::Link();
  h.ModeDropData = [] { return DropManager::DropData{100}; };
  int32_t roll = 9999999;
  h.Random = [&roll](int32_t, int32_t) { return roll; };
  h.ScriptedDrop = [] { return std::vector<EquipOne>{Item(1010201)}; };
  DropManager& drops = DropManager::Instance();
  drops.Reset();
  const DropManager::Monster soldier{3001, 0.5f};

  std::vector<BattleDropData> list;
  for (int kill = 0; kill < 3; ++kill) drops.GetRandomEquip(list, soldier);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(drops.level_dropequip, 15000);  // 0.5 x 100 x 100 per kill
  EXPECT_EQ(LocalSave::Instance().SaveExtra->EquipDropRate, 15000);
  for (int kill = 0; kill < 5; ++kill) drops.GetRandomEquip(list, soldier);
  EXPECT_EQ(drops.level_dropequip, 30000);  // configuration 130 x 100,000,000

  // The next room and the next run start from the stored chance.
  DropManager::Instance() = DropManager();
  DropManager::Instance().Reset();
  EXPECT_EQ(DropManager::Instance().level_dropequip, 30000);

  // A chapter whose row keeps soldiers from dropping leaves it unchanged.
  h.ChapterSoldierDrop = [] { return false; };
  DropManager::Instance().GetRandomEquip(list, soldier);
  EXPECT_EQ(LocalSave::Instance().SaveExtra->EquipDropRate, 30000);
  h.ChapterSoldierDrop = [] { return true; };

  // A draw below the chance drops the scripted list and empties the chance.
  roll = 100;
  DropManager::Instance().GetRandomEquip(list, soldier);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(IdOf(list[0]), 1010201);
  EXPECT_EQ(LocalSave::Instance().SaveExtra->EquipDropRate, 0);

  // Replaying a lower chapter multiplies the increment.
  h.DropRate = [] { return 2.0f; };
  roll = 9999999;
  DropManager::Instance().GetRandomEquip(list, soldier);
  EXPECT_EQ(DropManager::Instance().level_dropequip, 10000);
}

TEST_F(DropsTest, EquipmentGuideForcesOneWearableBossDropWithinABound) {
  auto& h = DropManager::Link();
  h.EquipGuideMustDrop = [] { return true; };
  int cleared = 0;
  h.ClearEquipGuideMustDrop = [&] { ++cleared; };
  h.IsWearable = [](const EquipOne& one) { return one.EquipID >= 1000000; };
  int draws = 0;
  h.ScriptedDrop = [&draws] {
    ++draws;
    if (draws == 1) return std::vector<EquipOne>{Item(30101)};  // a scroll only
    return std::vector<EquipOne>{Item(30101), Item(1010101), Item(1020101)};
  };
  DropManager& drops = DropManager::Instance();
  drops.Reset();
  drops.level_dropequip = 777;

  std::vector<BattleDropData> list;
  drops.GetRandomEquip(list, {3001, 1.0f});  // plain monsters drop nothing
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(draws, 0);
  drops.GetRandomEquip(list, {5001, 1.0f});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(IdOf(list[0]), 1010101);
  EXPECT_EQ(draws, 2);
  EXPECT_FALSE(drops.equip_must_drop);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(drops.level_dropequip, 777);

  // A chapter whose lists never hold a wearable item stops after the bound.
  draws = 0;
  h.ScriptedDrop = [&draws] {
    ++draws;
    return std::vector<EquipOne>{Item(30101)};
  };
  drops.Reset();
  list.clear();
  drops.GetRandomEquip(list, {5002, 1.0f});
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(draws, DropManager::kMustDropDraws);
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

  // A boss of that room drops the row's item and its material, one each,
  // and leaves the chance alone.
  auto& h = DropManager::Link();
  h.CheckSpecialDrop = [] { return DropManager::CheckSpecialDrop(3, 5); };
  DropManager& drops = DropManager::Instance();
  drops.Reset();
  drops.level_dropequip = 55;
  std::vector<BattleDropData> list;
  drops.GetRandomEquip(list, {5003, 1.0f});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(IdOf(list[0]), 1010101);
  EXPECT_EQ(std::get<EquipOne>(list[1].data).EquipID, 181110);
  EXPECT_EQ(std::get<EquipOne>(list[1].data).Count, 1);
  EXPECT_EQ(drops.level_dropequip, 55);
}

TEST_F(DropsTest, ScrollAndRoleRollsFollowTheirLimitsAndSwitches) {
  auto& h = DropManager::Link();
  h.ScrollLimit = h.RoleLimit = [] { return 3; };
  h.ScrollCounts = h.RoleCounts = [](int32_t) { return std::vector<int32_t>{2, 0}; };
  h.RandomScrollId = [] { return 30101; };
  h.RandomRoleId = [] { return 1190002; };
  h.NoScrollRun = [] { return false; };
  h.SavedChapter = [] { return 2; };
  h.CurrentRoom = [] { return 3; };
  bool bagNeeds = false;
  h.BagNeeds = [&bagNeeds](const EquipOne&) { return bagNeeds; };
  DropManager& drops = DropManager::Instance();
  drops.Reset();

  // With the switch off everything drops, up to the limit.
  std::vector<BattleDropData> list;
  drops.GetRandomEquipExp(list, {3001});
  drops.GetRandomEquipExp(list, {3001});
  drops.GetRandomEquipExp(list, {3001});  // 4 held: above 3, nothing more
  EXPECT_EQ(list.size(), 2u);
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

  // The first pass through chapter 1: the boss 5001 gives one scroll 181110
  // even with no counts, and a roll with counts ends the first pass.
  PlayerPrefsEncrypt::SetInt("DropSwitch", 0);
  h.SavedChapter = [] { return 1; };
  h.ScrollCounts = [](int32_t) { return std::vector<int32_t>{}; };
  drops.Reset();
  list.clear();
  drops.GetRandomEquipExp(list, {5001});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(IdOf(list[0]), DropManager::kFirstPassScroll);
  h.ScrollCounts = [](int32_t) { return std::vector<int32_t>{1}; };
  drops.GetRandomEquipExp(list, {3001});
  EXPECT_EQ(IdOf(list[1]), DropManager::kFirstPassScroll);
  EXPECT_FALSE(PlayerPrefsEncrypt::GetBool("firstPass", true));
  drops.GetRandomEquipExp(list, {3001});
  EXPECT_EQ(IdOf(list[2]), 30101);

  // No scrolls in the dungeons and parkour.
  h.NoScrollRun = [] { return true; };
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
  // What the hero's pickups hand over reaches the run record through the
  // rooms' hooks.
  EntityLink::Get().AddGold(37);
  EntityLink::Get().AddGold(5);
  HeroLink::Get().AddEquip(std::any(Item(1030101)));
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
