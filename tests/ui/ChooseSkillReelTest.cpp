// The skill choice reels: whole steps at 1800 units a second, the landing
// slot of each symbol, the middle symbol's overshoot and settling, the tick
// on every crossing of the middle line, and taps that only the landed
// middle symbol answers.
#include "UiFixture.h"
#include "platform/core/Object.h"
#include "platform/widgets/RectTransform.h"
#include "ui/screens/ChooseSkillOneCtrl.h"

namespace {

using uitest::UiTest;

class ChooseSkillReelTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeReel();
  }
  // A fresh reel of three symbols in their slots.
  void MakeReel() {
    if (column) engine::DestroyImmediate(column.Get());
    column = engine::GameObject::Create("columnctrl");
    for (int i = 0; i < 3; ++i) {
      engine::Ref<engine::GameObject> s = engine::GameObject::Create(std::to_string(i), column->transform());
      s->AddComponent<engine::RectTransform>();
      symbols[i] = s->AddComponent<ChooseSkillOneCtrl>();
      symbols[i]->SetY(ChooseSkillOneCtrl::SlotY(i));
      symbols[i]->skillid = 100 + i;
    }
  }
  // Frames of 1/60 s until every symbol is at rest; returns their count.
  int RunToRest(int limit = 600) {
    for (int frame = 1; frame <= limit; ++frame) {
      for (auto* s : symbols) s->Step(1.0f / 60, frame);
      bool moving = false;
      for (auto* s : symbols) moving = moving || s->bStart || s->bRevert;
      if (!moving) return frame;
    }
    return -1;
  }
  engine::Ref<engine::GameObject> column;
  ChooseSkillOneCtrl* symbols[3] = {};
};

TEST_F(ChooseSkillReelTest, EachReelLandsItsOwnMiddleSymbolAfterItsSteps) {
  struct Case {
    int count, middle;
    float seconds;
  };
  for (const Case& c : {Case{10, 0, 1.0f}, Case{15, 1, 1.5f}, Case{20, 2, 2.0f}}) {
    MakeReel();
    int landedIndex = -1, landedFrame = -1, frame = 0;
    for (auto* s : symbols) {
      s->AddAction(0, c.count, nullptr);
      s->onLanded = [&](ChooseSkillOneCtrl& one) {
        landedIndex = one.index;
        landedFrame = frame;
      };
    }
    while (landedFrame < 0 && frame < 600) {
      ++frame;
      for (auto* s : symbols) s->Step(1.0f / 60, frame);
    }
    EXPECT_EQ(landedIndex, c.middle) << c.count;
    EXPECT_NEAR(landedFrame / 60.0f, c.seconds, 1.5f / 60) << c.count;
    RunToRest();
    // The top and middle slots hold their symbols; a symbol landed in the
    // bottom slot (y = -180) wraps to the strip's top on the next frame.
    for (auto* s : symbols)
      EXPECT_FLOAT_EQ(s->y(), s->endindex == 2 ? 360.0f : ChooseSkillOneCtrl::SlotY(s->endindex)) << c.count;
    EXPECT_FLOAT_EQ(symbols[c.middle]->y(), 0);
  }
}

TEST_F(ChooseSkillReelTest, TheMiddleSymbolOvershootsBy54AndComesBack) {
  for (auto* s : symbols) s->AddAction(0, 10, nullptr);
  float lowest = 1000;
  for (int frame = 1; frame < 200; ++frame) {
    for (auto* s : symbols) s->Step(1.0f / 60, frame);
    if (symbols[0]->bRevert) lowest = std::min(lowest, symbols[0]->y());
  }
  EXPECT_LT(lowest, -54);
  EXPECT_GT(lowest, -54 - 31);  // at most one frame's travel beyond
  EXPECT_FLOAT_EQ(symbols[0]->y(), 0);
}

TEST_F(ChooseSkillReelTest, OnlyTheLandedMiddleSymbolTakesATap) {
  std::vector<int32_t> picked;
  for (auto* s : symbols) {
    s->AddAction(0, 10, nullptr);
    s->onPicked = [&](ChooseSkillOneCtrl& one) { picked.push_back(one.skillid); };
  }
  for (auto* s : symbols) s->OnClick();  // still spinning
  EXPECT_TRUE(picked.empty());
  RunToRest();
  for (auto* s : symbols) s->OnClick();
  EXPECT_EQ(picked, (std::vector<int32_t>{100}));
}

}  // namespace
