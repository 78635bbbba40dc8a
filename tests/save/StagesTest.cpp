// Stages: a new save's chapter and challenge, best layers to chapters, the
// two layer-to-chapter rules and the unlock of the next chapter, which
// needs a run record.
#include "PartsTestSupport.h"
#include "platform/core/Log.h"
#include "save/ProgressLink.h"
#include "save/stages/Stage.h"

namespace {

class StagesTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    Start();
    auto& s = P().services;
    s.maxChapter = [] { return 2; };
    s.chapterLayers = [](int32_t) { return 50; };
    s.chapterArgsOpen = [](int32_t c) { return c == 2 ? 10 : 0; };
    s.runChapter = [this] { return runChapter; };
    s.setRunChapter = [this](int32_t c) { runChapter = c; };
    P().InitStage();
    P().InitChallenge();
  }
  int32_t runChapter = 1;
};

TEST_F(StagesTest, NewSaveStartsOnChapterOneAndTheFirstChallenge) {
  EXPECT_EQ(P().Stage_GetStage(), 1);
  EXPECT_FALSE(P().mStage->FirstIn);
  EXPECT_EQ(P().mChallengeData->ChallengeID, 2101);
  EXPECT_TRUE(P().mChallengeData->isinit);
}

TEST_F(StagesTest, BestLayerDecidesTheChapter) {
  struct Case {
    int32_t layer;
    int32_t chapter;
  };
  for (const Case& c : {Case{49, 1}, Case{50, 2}, Case{100, 2}, Case{170, 2}}) {
    P().mStage->MaxLevel = 0;
    P().UpdateStageLevel(c.layer);
    EXPECT_EQ(P().Stage_GetStage(), c.chapter) << c.layer;
  }
  P().UpdateStageLevel(10);  // not above the best: nothing changes
  EXPECT_EQ(P().mStage->MaxLevel, 170);
}

TEST_F(StagesTest, LayerToChapterRulesDifferAtAChapterEnd) {
  int32_t chapter = 0, layer = 0;
  LocalSaveParts::Stage::GetStageLayer(50, chapter, layer);
  EXPECT_EQ(chapter, 2);
  EXPECT_EQ(layer, 0);
  LocalSaveParts::Stage::GetLayerBoxStageLayer(50, chapter, layer);
  EXPECT_EQ(chapter, 1);
  EXPECT_EQ(layer, 50);
}

TEST_F(StagesTest, UnlockingTheNextChapter) {
  P().Stage_CheckUnlockNext(9);
  EXPECT_EQ(P().Stage_GetStage(), 1);
  P().Stage_CheckUnlockNext(10);
  EXPECT_EQ(P().Stage_GetStage(), 2);
  EXPECT_TRUE(P().mStage->FirstIn);
  EXPECT_EQ(runChapter, 2);
  // The last chapter has no next one.
  P().Stage_CheckUnlockNext(99);
  EXPECT_EQ(P().Stage_GetStage(), 2);
}

TEST_F(StagesTest, NoUnlockWhileTheRunIsNotOnTheCurrentChapter) {
  P().mStage->CurrentStage = 2;
  runChapter = 1;
  P().services.maxChapter = [] { return 3; };
  P().Stage_CheckUnlockNext(1000);
  EXPECT_EQ(P().Stage_GetStage(), 2);
}

TEST_F(StagesTest, AChapterAskedBeforeThereIsARunRecordIsReportedOnceAndOpensNothing) {
  // Before the battle installs there is no run record: the hooks hold their
  // defaults.
  ProgressLink::Reset();
  int reports = 0;
  const int listener = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogKind) {
    reports += text.find("before there is a run record") != std::string::npos;
  });
  P().Stage_CheckUnlockNext(10);
  P().Stage_CheckUnlockNext(10);
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(P().Stage_GetStage(), 1) << "no chapter opens without a run";
  EXPECT_FALSE(P().mStage->FirstIn);
  EXPECT_EQ(P().mStage->MaxLevel, 0);
}

TEST_F(StagesTest, StageDropPlanRestartsPerChapterAndNeedsADropRow) {
  EXPECT_FALSE(P().mFakeStageDrop->GetDropList(1).has_value());  // no EquipDropID
  P().services.chapterEquipDrop = [](int32_t c) { return c == 1 ? 1001 : 0; };
  EXPECT_FALSE(P().mFakeStageDrop->GetDropList(2).has_value());  // chapter 2 has none
  ASSERT_TRUE(P().mFakeStageDrop->GetDropList(1).has_value());
  EXPECT_EQ(P().mFakeStageDrop->stage, 1);
  EXPECT_EQ(P().mFakeStageDrop->fakerid, 1001);
}

}  // namespace
