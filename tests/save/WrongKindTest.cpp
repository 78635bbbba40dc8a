// A stored value of the wrong kind, in any part of the save: the part keeps
// that field's default, the rest of what was stored is read, one report
// names the field, and nothing throws (not even out of LocalSave::Instance).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PartsTestSupport.h"
#include "SaveTestSupport.h"
#include "framework/LogCapture.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/boxes/TimeBoxData.h"
#include "save/cards/CardData.h"
#include "save/equip/EquipData.h"
#include "save/parts/SaveData.h"
#include "save/progress/HarvestData.h"
#include "save/snapshot/BattleInBase.h"
#include "save/stages/Stage.h"

namespace {

// The fixed middle of a report: the part's name stands before it and the list of fields after it.
// Reports() finds reports by this wording alone, so a change to the logged text brings every count
// here to 0.
constexpr const char* kReport = "a stored value of the wrong kind kept its default";

// Counts lines, not fields: find() gives a bool that adds 0 or 1, so a single line naming three
// fields is still one report.
int Reports(const LogCapture& log) {
  int n = 0;
  for (const auto& line : log.lines) n += line.text.find(kReport) != std::string::npos;
  return n;
}

class WrongKindTest : public savetest::SaveFixture {};

TEST_F(WrongKindTest, EveryPartKeepsTheDefaultOfAWrongValueAndReportsItOnce) {
  using Parts = LocalSaveParts;
  // One row per record. `read` is the entry point that takes the parsed JSON: the main record goes
  // through MainPartsFromJson, while the bag and the snapshot have their own FromJson and ignore
  // the Parts argument.
  struct Case {
    const char* stored;  // the main record, or the part's own file
    std::function<void(Parts&, const nlohmann::json&)> read;
    std::function<void(Parts&)> check;
    const char* named;  // what the report names
  };
  const auto main = [](Parts& p, const nlohmann::json& j) { p.MainPartsFromJson(j); };
  // The snapshot and the bag are not reached through P(), so they live here and the lambdas
  // capture them by reference. One row uses each, so no values carry over from an earlier row.
  Parts::BattleInBase snapshot;
  Parts::EquipData bag;
  const Case cases[] = {
      {R"({"mStage":{"CurrentStage":"two","MaxLevel":7}})", main,
       [](Parts& p) {
         EXPECT_EQ(p.mStage->CurrentStage, 0);
         EXPECT_EQ(p.mStage->MaxLevel, 7);
       },
       "Stage: a stored value of the wrong kind kept its default: CurrentStage"},
      {R"({"mStage":"two"})", main, [](Parts& p) { EXPECT_EQ(p.mStage->CurrentStage, 0); }, "SaveData: "},
      {R"({"mChallengeData":{"ChallengeID":true,"bFirstIn":true}})", main,
       [](Parts& p) {
         // The default is not 0, so this also tells a kept default from a value that was zeroed.
         // The stored `true` must not pass as the number 1.
         EXPECT_EQ(p.mChallengeData->ChallengeID, 2101);
         EXPECT_TRUE(p.mChallengeData->bFirstIn);
       },
       "ChallengeID"},
      {R"({"mFakeStage":{"stage":[3],"count":2}})", main,
       [](Parts& p) {
         EXPECT_EQ(p.mFakeStageDrop->stage, -1);
         EXPECT_EQ(p.mFakeStageDrop->count, 2);
       },
       "FakeStageDrop"},
      {R"({"mCardData":{"mList":{"108":{"CardID":108,"level":"max"},"109":{"CardID":109,"level":2}}}})", main,
       [](Parts& p) {
         // The card with the bad level stays in the list. A failed ASSERT leaves only this lambda,
         // before the indexing below; the loop then goes on to the report checks.
         ASSERT_EQ(p.mCardData->mList.size(), 2u);
         EXPECT_EQ(p.mCardData->mList[0].level, 0);
         EXPECT_EQ(p.mCardData->mList[1].level, 2);
       },
       "mList.108.level"},
      {R"({"mDropCard":{"dropid":"x","count":4}})", main,
       [](Parts& p) {
         EXPECT_EQ(p.mBoxDropCard->dropid, Parts::DropCard::kFirstRow);
         EXPECT_EQ(p.mBoxDropCard->count, 4);
       },
       "dropid"},
      {R"({"mFakeCardCost":{"count":{}}})", main, [](Parts& p) { EXPECT_EQ(p.mFakeCardCost->count, 0); }, "count"},
      {R"({"mTimeBoxData":{"list":{"BoxChoose_DiamondLarge":{"count":"many","time":5}}}})", main,
       [](Parts& p) {
         const auto* box = p.mTimeBox->Get(Parts::TimeBoxData::BoxChoose_DiamondLarge);
         ASSERT_NE(box, nullptr);
         EXPECT_EQ(box->count, 1);
         EXPECT_EQ(box->time, 5);
       },
       "list.BoxChoose_DiamondLarge.count"},
      {R"({"mHarvest":{"gold":"lots","mItems":{"7":{"type":3,"id":7,"count":"x"}}}})", main,
       [](Parts& p) {
         EXPECT_EQ(p.mHarvest->gold, 0);
         // Asked before the [] below, which would create a missing item whose count of 0 could
         // pass as the kept default.
         ASSERT_EQ(p.mHarvest->mItems.count(7), 1u);
         EXPECT_EQ(p.mHarvest->mItems[7].count, 0);
       },
       "gold, mItems.7.count"},
      {R"({"mExtra":{"stage":[1],"list":{"5":"x","6":2}}})", main,
       [](Parts& p) {
         // The stored array holds a 1 and the default is 1 too, so this value alone proves little;
         // the name "stage" in the report shows that the array was refused.
         EXPECT_EQ(p.SaveExtra->stage, 1);
         // A wrong value in this map has no default to fall back on: key 5 is left out, while key
         // 6 is read.
         EXPECT_EQ(p.SaveExtra->list.count(5), 0u);
         EXPECT_EQ(p.SaveExtra->list[6], 2);
       },
       "stage, list.5"},
      {R"({"mGuideData":{"mDiamondBox":false}})", main, [](Parts& p) { EXPECT_EQ(p.mGuideData->mDiamondBox, 0); },
       "mDiamondBox"},
      {R"({"mMysticShopData":{"stage":4,"rate":"r"}})", main,
       [](Parts& p) {
         EXPECT_EQ(p.mMysticShopData.stage, 4);
         EXPECT_EQ(p.mMysticShopData.rate, 0);
       },
       "mMysticShopData.rate"},
      {R"({"list":{"u1":{"EquipID":141010,"Level":"ten","Count":2}},"wears":["u1",5]})",
       [&bag](Parts&, const nlohmann::json& j) { bag.FromJson(j); },
       [&bag](Parts&) {
         ASSERT_EQ(bag.list.size(), 1u);
         // The stored entry has no UniqueID field; the id comes from its key in "list".
         EXPECT_EQ(bag.list[0].UniqueID, "u1");
         EXPECT_EQ(bag.list[0].Level, 1);
         EXPECT_EQ(bag.list[0].Count, 2);
         // The 5 is dropped rather than kept as an empty optional, so one entry remains. The
         // report still gives its position in the stored array, wears[1].
         EXPECT_EQ(bag.wears, (std::vector<std::optional<std::string>>{"u1"}));
       },
       "EquipData: a stored value of the wrong kind kept its default: list.u1.Level, wears[1]"},
      {R"({"bHaveBattle":true,"hp":"full","TmxID":7,"equips":[{"EquipID":"x","Level":3}],"potions":null})",
       [&snapshot](Parts&, const nlohmann::json& j) { snapshot.FromJson(j); },
       [&snapshot](Parts&) {
         EXPECT_TRUE(snapshot.bHaveBattle);
         EXPECT_EQ(snapshot.hp, 0);
         // A number is not turned into text: the optional stays without a value.
         EXPECT_EQ(snapshot.TmxID, std::nullopt);
         ASSERT_EQ(snapshot.equips.size(), 1u);
         EXPECT_EQ(snapshot.equips[0].EquipID, 0);
         EXPECT_EQ(snapshot.equips[0].Level, 3);
       },
       "BattleInBase: a stored value of the wrong kind kept its default: hp, TmxID, equips[0].EquipID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Start();
    // Made after Start() and anew for each row, so the count below covers this row's read alone.
    LogCapture log;
    // The parse sits inside the check as well, so a typing error in a row's JSON fails here
    // instead of ending the whole test.
    EXPECT_NO_THROW(c.read(P(), nlohmann::json::parse(c.stored)));
    c.check(P());
    // Exactly one, also for rows with two or three wrong fields: a part gathers its fields into a
    // single line.
    EXPECT_EQ(Reports(log), 1);
    EXPECT_TRUE(log.Contains(c.named)) << (log.lines.empty() ? "" : log.lines.front().text);
  }
}

// The save file itself: a value of the wrong kind no longer throws out of
// the save model's first use.
class WrongKindFileTest : public savetest::SaveTest {};

TEST_F(WrongKindFileTest, TheSaveModelLoadsAMainFileWithAWrongValue) {
  std::string error;
  // The file has to be on disk before the first Instance() call below, because that call loads it.
  ASSERT_TRUE(SaveFiles::CreateWriteXML(SaveFiles::FullPath("localsave.txt"),
                                        R"({"userInfo":{"Gold":"rich","Diamond":30},"mStage":{"CurrentStage":"two"}})",
                                        &error))
      << error;
  LogCapture log;
  LocalSave* save = nullptr;
  // Assigned inside the macro so that the model can be used afterwards; if Instance() throws, the
  // pointer stays null and the next check ends the test.
  EXPECT_NO_THROW(save = &LocalSave::Instance());
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->mStage->CurrentStage, 0);
  EXPECT_EQ(save->Data().userInfo.Gold, 0);
  EXPECT_EQ(save->Data().userInfo.Diamond, 30);
  EXPECT_EQ(Reports(log), 2);  // one for each part: the user part and the stage
  EXPECT_TRUE(log.Contains("UserInfo: a stored value of the wrong kind kept its default: Gold"));
  EXPECT_TRUE(log.Contains("Stage: a stored value of the wrong kind kept its default: CurrentStage"));
}

}  // namespace
