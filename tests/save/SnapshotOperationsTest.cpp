// The run snapshot's recording and reading operations: each field that the
// battle flow, the hero and the scripts record, whether the call asks for a
// write, the readers' values with and without a snapshot, the restore of a
// resumed hero in its order, and the scripts' hand-over.
#include <functional>

#include "PartsTestSupport.h"
#include "save/snapshot/BattleInBase.h"
#include "save/snapshot/SnapshotLink.h"

namespace {

using Snap = LocalSaveParts::BattleInBase;

// Each test starts with a snapshot held, marked as in game and pumped, so that what it checks
// comes from its own calls. S() dereferences P().mBattleIn and may be called only while that is
// set.
class SnapshotOperationsTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    Table("Equip_equip", "Id,PropType,Overlying,Position", {"141010,0,0,1", "30101,1,1,0"});
    Start();
    P().BattleIn_CheckInit();  // a new snapshot, no file
    clock += 20;
    P().BattleIn_InGame(true);
    clock += 20;
    P().PumpSnapshot();
  }
  Snap& S() { return *P().mBattleIn; }
  // Runs `op` and answers whether it asked for a write.
  bool Saves(const std::function<void()>& op) {
    // Time is moved on and pumped before op, so that a write asked for by the setup or by the
    // previous case is not counted as this one's.
    clock += 20;
    P().PumpSnapshot();
    op();
    // This has to be read before the pump below, which settles the request; read after it, a
    // recording that saves would look like one that does not.
    const bool asked = S().HasPendingWrite();
    clock += 20;
    P().PumpSnapshot();
    return asked;
  }
};

// The cases share one snapshot and run in the order of the table, and some build on what an
// earlier one left: the skill removal needs the list 11, 12, 11 of the case before it, and the
// adding cases count from an untouched field. A new or moved case must leave those fields as they
// are.
TEST_F(SnapshotOperationsTest, EachRecordingSetsItsFieldAndWritesWhenItShould) {
  // op records through the parts, landed looks at the snapshot afterwards, and saves tells whether
  // the call had to ask for a write. landed runs after the closing pump of Saves, so it also shows
  // that the value is still there once a write has gone through.
  struct Case {
    const char* name;
    std::function<void(LocalSaveParts&)> op;
    std::function<bool(const Snap&)> landed;
    bool saves;
  };
  auto& p = P();
  // BattleIn_UpdateStage is given no stage, only whether to save; the 3 that its case expects can
  // come only from this service.
  p.services.runChapter = [] { return 3; };
  // The wide numbers are picked to show a cut. The diamonds are 8589934597, which would read 5 if
  // only 32 bits were kept, while the attack number 4294967395 must come out as 99. Fractions are
  // compared with ==, which holds because the value is stored as given, or is a sum that binary
  // floats hold exactly.
  const Case cases[] = {
      {"ResourcesID", [](auto& s) { s.BattleIn_UpdateResourcesID(7, true); },
       [](auto& b) { return b.ResourcesID == 7; }, true},
      {"ResourcesID no save", [](auto& s) { s.BattleIn_UpdateResourcesID(8, false); },
       [](auto& b) { return b.ResourcesID == 8; }, false},
      {"Gold", [](auto& s) { s.BattleIn_UpdateGold(12.5f, true); }, [](auto& b) { return b.gold == 12.5f; }, true},
      {"Crystal", [](auto& s) { s.BattleIn_UpdateCrystal(3, false); }, [](auto& b) { return b.crystal == 3; }, false},
      {"Diamond", [](auto& s) { s.BattleIn_UpdateDiamond(int64_t{1} << 33 | 5, true); },
       [](auto& b) { return b.diamond == (int64_t{1} << 33 | 5); }, true},
      {"Exp", [](auto& s) { s.BattleIn_UpdateExp(40.5f, false); }, [](auto& b) { return b.heroExp == 40.5f; }, false},
      {"AttackNum keeps the low 32 bits", [](auto& s) { s.BattleIn_UpdateAttackNum((int64_t{1} << 32) + 99); },
       [](auto& b) { return b.attackNum == 99; }, true},
      {"Shield", [](auto& s) { s.BattleIn_UpdateShield(30, 2); },
       [](auto& b) { return b.shield == 30 && b.shieldCount == 2; }, true},
      {"StarNum", [](auto& s) { s.BattleIn_UpdateStarNum(4); }, [](auto& b) { return b.starNum == 4; }, true},
      {"TalentStars", [](auto& s) { s.BattleIn_UpdateTalentStars(6); }, [](auto& b) { return b.talentStars == 6; },
       true},
      {"Stage from the run", [](auto& s) { s.BattleIn_UpdateStage(true); }, [](auto& b) { return b.stage == 3; }, true},
      {"Source", [](auto& s) { s.BattleIn_UpdateSource(2, false); }, [](auto& b) { return b.battleSource == 2; },
       false},
      {"SurvivorWave", [](auto& s) { s.BattleIn_UpdateSurvivorWave(9, true); },
       [](auto& b) { return b.survivorWave == 9; }, true},
      {"HeroSurvivorGold", [](auto& s) { s.BattleIn_UpdateHeroSurvivorGold(2.5f, false); },
       [](auto& b) { return b.heroSurvivorGold == 2.5f; }, false},
      {"HasFinishLevel", [](auto& s) { s.BattleIn_UpdateHasFinishLevel(true, true); },
       [](auto& b) { return b.hasFinishLevel; }, true},
      {"GoldTurn", [](auto& s) { s.BattleIn_UpdateGoldTurn(); }, [](auto& b) { return b.bGoldTurn; }, true},
      {"Good", [](auto& s) { s.BattleIn_UpdateGood(501); },
       [](auto& b) { return b.goodids == std::vector<int32_t>{501}; }, true},
      {"LearnSkill",
       [](auto& s) {
         // Skill 11 is learned twice and must be listed twice: the list keeps duplicates and the
         // order of learning.
         s.BattleIn_UpdateLearnSkill(11);
         s.BattleIn_UpdateLearnSkill(12);
         s.BattleIn_UpdateLearnSkill(11);
       },
       [](auto& b) {
         return b.learnskills == std::vector<int32_t>{11, 12, 11};
       },
       true},
      {"RemoveSkill takes the first equal one", [](auto& s) { s.BattleIn_UpdateRemoveSkill(11); },
       [](auto& b) {
         // From 11, 12, 11 only the leading 11 goes. Removing every equal id would leave 12 alone,
         // and removing the last one would leave 11, 12.
         return b.learnskills == std::vector<int32_t>{12, 11};
       },
       true},
      {"LevelUpSkills",
       [](auto& s) {
         s.BattleIn_UpdateLevelUpSkills(1, std::vector<int32_t>{1, 2, 3});
       },
       [](auto& b) {
         return b.leveluptype == 1 && b.levelupskills == std::vector<int32_t>{1, 2, 3};
       },
       true},
      {"LevelUpSkillsStr", [](auto& s) { s.BattleIn_UpdateLevelUpSkillsStr(0, "[4,5]"); },
       [](auto& b) {
         // The text is parsed into numbers and replaces the offer 1, 2, 3 of the case before. The
         // next case has a string among its members: the type is still stored and a write asked
         // for, but the offer ends up unset and does not keep 4, 5.
         return b.leveluptype == 0 && b.levelupskills == std::vector<int32_t>{4, 5};
       },
       true},
      {"LevelUpSkillsStr not a list", [](auto& s) { s.BattleIn_UpdateLevelUpSkillsStr(1, "[4,\"x\"]"); },
       [](auto& b) { return b.leveluptype == 1 && !b.levelupskills; }, true},
      {"FirstShop",
       [](auto& s) {
         s.BattleIn_UpdateFirstShop({true, false});
       },
       [](auto& b) {
         return b.firstshopbuy == std::vector<bool>{true, false};
       },
       true},
      {"Potions", [](auto& s) { s.BattleIn_UpdatePotions(301); },
       [](auto& b) { return b.potions == std::vector<int32_t>{301}; }, true},
      {"BattleInTime adds",
       [](auto& s) {
         // 0.5 + 0.25 gives 0.75 from a start of 0, so the second call adds to the first instead
         // of replacing it. No write is asked for.
         s.BattleIn_UpdateBattleInTime(0.5f);
         s.BattleIn_UpdateBattleInTime(0.25f);
       },
       [](auto& b) { return b.battleInTime == 0.75f; }, false},
      {"Integral", [](auto& s) { s.BattleIn_ChangeIntegral(0.5f); }, [](auto& b) { return b.integral == 0.5f; }, false},
      {"RebornSkill", [](auto& s) { s.BattleIn_AddRebornSkill(); }, [](auto& b) { return b.reborn_skill_count == 1; },
       true},
      {"RebornUI", [](auto& s) { s.BattleIn_AddRebornUI(); }, [](auto& b) { return b.reborn_ui_count == 1; }, true},
      {"RebornHpPercent", [](auto& s) { s.BattleIn_SetRebornHpPercent(0.3f); },
       [](auto& b) { return b.reborn_hp_percent == 0.3f; }, true},
      {"Rifleman",
       [](auto& s) {
         s.AddRifleman();
         s.AddRifleman();
       },
       [](auto& b) { return b.Rifleman == 2; }, false},
      {"StageTryCount", [](auto& s) { s.UpdateStageTryCount(2, 5); },
       [](auto& b) { return b.stageTryCountList.at(2) == 5; }, true},
      {"SurvivorDict",
       [](auto& s) {
         s.UpdateSurvivorDict({{1, 2}});
       },
       [](auto& b) { return b.survivorExpDict.at(1) == 2; }, false},
      {"SkillDataOne once per skill",
       [](auto& s) {
         // The second call has the same SkillId and is ignored, so the list holds one entry with
         // the value 1, not 2. As the same object is changed between the calls, this also shows
         // that the list holds its own copy.
         LocalSaveParts::SkillDataOne a;
         a.SkillId = 7;
         a.intValues = {1};
         s.SetSkillDataOne(a);
         a.intValues = {2};
         s.SetSkillDataOne(a);
       },
       [](auto& b) { return b.skilldataList.size() == 1 && b.skilldataList[0].intValues == std::vector<int32_t>{1}; },
       false},
      {"RefreshEquips copies",
       [](auto& s) {
         // The same item passed twice gives two entries: equipment is not merged by its id as the
         // skill data above is.
         LocalSaveParts::EquipOne e;
         e.EquipID = 141010;
         s.BattleIn_RefreshEquips({e, e});
       },
       [](auto& b) { return b.equips.size() == 2; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Saves runs op, so it must come before landed is asked. Both checks are EXPECT, so one failed
    // case does not hide those after it.
    EXPECT_EQ(Saves([&] { c.op(p); }), c.saves);
    EXPECT_TRUE(c.landed(S()));
  }
}

// The fields are set directly on the snapshot, past the recording calls, so that only the readers
// are tested here. The second half drops the snapshot and reads again.
TEST_F(SnapshotOperationsTest, ReadersGiveTheRecordOrTheirDefaultsWithoutASnapshot) {
  S().diamond = (int64_t{1} << 32) + 17;
  S().reborn_hp_percent = 0.5f;
  S().levelupskills = std::vector<int32_t>{};
  S().learnskills = {1, 2};
  S().stageTryCountList[1] = 3;
  LocalSaveParts::SkillDataOne one;
  one.SkillId = 9;
  one.boolValues = {true};
  S().skilldataList.push_back(one);
  EXPECT_EQ(P().BattleIn_GetDiamond(), 17);  // cut to 32 bits
  EXPECT_EQ(P().BattleIn_GetRebornHpPercent(), 0.5f);
  EXPECT_EQ(P().BattleIn_GetLevelUpSkills(), std::nullopt);  // an empty offer is none
  EXPECT_EQ(P().BattleIn_LearnSkill(), 2);
  EXPECT_EQ(P().GetStageTryCount(1), 3);
  EXPECT_EQ(P().GetStageTryCount(2), 0);
  LocalSaveParts::SkillDataOne out;
  EXPECT_TRUE(P().GetSkillDataOne(9, out));
  EXPECT_EQ(out.boolValues, std::vector<bool>{true});
  EXPECT_FALSE(P().GetSkillDataOne(10, out));

  // S() must not be used from here on, as it would dereference null. The defaults are not all
  // zero: level, resources id and reborn HP share read as 1 and the gold turn as true, so a caller
  // can't take zero as the sign of a missing snapshot.
  P().mBattleIn.reset();
  EXPECT_EQ(P().BattleIn_GetHP(), 0);
  EXPECT_EQ(P().BattleIn_GetLevel(), 1);
  EXPECT_EQ(P().BattleIn_GetResourcesID(), 1);
  EXPECT_EQ(P().BattleIn_GetRebornHpPercent(), 1.0f);
  EXPECT_TRUE(P().BattleIn_GetGoldTurn());
  EXPECT_EQ(P().BattleIn_GetTmxID(), "");
  EXPECT_EQ(P().BattleIn_GetFirstShop(), (std::vector<bool>{false, false}));
  EXPECT_EQ(P().BattleIn_GetPotions(), std::nullopt);
  EXPECT_FALSE(P().GetSkillDataOne(9, out));
  EXPECT_TRUE(P().GetEntityList().empty());
  // Recording without a snapshot changes nothing and does not crash.
  P().BattleIn_UpdateGood(1);
  // The count still reads 0 below, so a recording made without a snapshot is dropped, not held
  // back for a later one.
  P().AddRifleman();
  P().BattleIn_SendData(-1);
  EXPECT_EQ(P().GetRifleman(), 0);
}

// Every link call appends a line to one list, and the whole list is compared, so a missing, extra
// or misplaced call fails the test. HP comes last, as a difference from the maximum that the link
// reports.
TEST_F(SnapshotOperationsTest, RestoreRebuildsTheHeroInOrderAndDropsWeaponSkills) {
  std::vector<std::string> calls;
  auto& link = SnapshotLink::Get();
  link.applyPotion = [&](int32_t id) { calls.push_back("potion " + std::to_string(id)); };
  link.heroInitSkill = [&](int32_t id) { calls.push_back("skill " + std::to_string(id)); };
  link.heroLearnSkill = [&](int32_t id) { calls.push_back("learn " + std::to_string(id)); };
  link.heroGetGoods = [&](int32_t id) { calls.push_back("good " + std::to_string(id)); };
  link.runAddEquip = [&](const LocalSaveParts::EquipOne& e) { calls.push_back("equip " + std::to_string(e.EquipID)); };
  link.heroSetExpLevel = [&](float exp, int32_t level) {
    calls.push_back("exp " + std::to_string(static_cast<int>(exp)) + " " + std::to_string(level));
  };
  link.heroResetShieldCount = [&] { calls.push_back("shield"); };
  // The hero takes a change of HP, not a value: with this maximum of 100 and 60 recorded, the
  // restore must pass 60 - 100 = -40.
  link.heroMaxHp = [] { return int64_t{100}; };
  link.heroChangeHp = [&](int64_t d) { calls.push_back("hp " + std::to_string(d)); };

  P().BattleIn_UpdateTmxID("room", false);
  P().BattleIn_In = true;
  S().potions = std::vector<int32_t>{301, 302};
  // The two ids that begin with 903 are the weapon skills. They are neither handed to the hero nor
  // kept in the record, while 1001 and 1002 stay in their order.
  S().skillids = {9030001, 1001, 9039999, 1002};
  S().learnskills = {2001};
  S().goodids = {501};
  LocalSaveParts::EquipOne e;
  e.EquipID = 141010;
  S().equips = {e};
  S().heroExp = 12;
  S().heroLevel = 4;
  S().shield = 1;
  S().hp = 60;
  P().BattleIn_Restore();
  EXPECT_EQ(calls, (std::vector<std::string>{"potion 301", "potion 302", "skill 1001", "skill 1002", "learn 2001",
                                             "good 501", "equip 141010", "exp 12 4", "shield", "hp -40"}));
  EXPECT_EQ(S().skillids, (std::vector<int32_t>{1001, 1002}));

  // HP 0 or at the maximum leaves the hero's HP alone; no resume, no restore.
  for (int64_t hp : {int64_t{0}, int64_t{100}, int64_t{150}}) {
    // The list is emptied for each HP, since every restore logs all its steps again. Taken as a
    // difference, the three values would give -100, 0 and +50, and none of these may reach the
    // hero.
    calls.clear();
    S().hp = hp;
    P().BattleIn_Restore();
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("hp", 0) == 0; }))
        << hp;
  }
  calls.clear();
  // The layout id and the recorded fields are still in place, so the lowered flag alone is what
  // stops the restore.
  P().BattleIn_In = false;
  P().BattleIn_Restore();
  EXPECT_TRUE(calls.empty());
}

// The task dictionary goes into the snapshot before the record is turned into text, so the scripts
// already see it. JSON object keys are texts, hence task 4 is looked up as "4".
TEST_F(SnapshotOperationsTest, SendDataCopiesTheTasksAndHandsTheRecordToTheScripts) {
  auto& link = SnapshotLink::Get();
  link.taskDictionary = [] { return std::map<int32_t, int32_t>{{4, 9}}; };
  link.taskCounters = [] {
    SnapshotLink::TaskCounters t;
    t.Noinjury = 2;
    t.Freeze = 3;
    // Needs more than 32 bits, and its reader must give it back whole, unlike the diamond reader,
    // which cuts its value.
    t.Weapondamage = int64_t{1} << 40;
    t.entityList = {{"a", "b"}};
    return t;
  };
  std::string handed;
  int32_t status = 0;
  // status starts at 0, so the -1 checked below also proves that the callback ran. The locals are
  // captured by reference and must outlive the send.
  link.runScriptCallback = [&](const std::string& name, int32_t code, const std::string& text) {
    EXPECT_EQ(name, "BattleIn");
    status = code;
    handed = text;
  };
  EXPECT_TRUE(Saves([&] { P().BattleIn_SendData(-1); }));
  EXPECT_EQ(status, -1);
  const auto record = nlohmann::json::parse(handed);
  EXPECT_EQ(record["dic_Task"]["4"], 9);
  P().BattleIn_Task();
  EXPECT_EQ(P().GetNoinjury(), 2);
  EXPECT_EQ(P().GetFreeze(), 3);
  EXPECT_EQ(P().GetWeapondamage(), int64_t{1} << 40);
  EXPECT_EQ(P().GetEntityList(), (std::vector<std::vector<std::string>>{{"a", "b"}}));
}

// Without a layout id the check lowers BattleIn_In and leaves started at 0; with the id recorded
// and the flag raised it starts the run. BattleIn_UpdateIn then lowers the flag, after which a
// further BattleIn_Restore would do nothing.
TEST_F(SnapshotOperationsTest, ContinueStartsTheResumedRunOnlyWithARunHeld) {
  int32_t started = 0;
  SnapshotLink::Get().startResumedRun = [&](int32_t mode) { started = mode; };
  P().BattleIn_Check();  // no layout id: cleared, nothing started
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(P().BattleIn_In);
  P().BattleIn_UpdateTmxID("room", false);
  P().BattleIn_In = true;
  P().BattleIn_Check();
  EXPECT_EQ(started, 1001);
  P().BattleIn_UpdateIn();
  EXPECT_FALSE(P().BattleIn_In);
}

}  // namespace
