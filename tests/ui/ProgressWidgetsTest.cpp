// The fill bars, the countdown dial and the speed curve on real widgets: the
// bar's clamp and width, the counter's text and callback rules, the dial's
// language texts by remaining time, and the curve's phase boundaries. The
// experience model's level-up steps as the bar sees them.
#include <map>

#include "UiFixture.h"
#include "framework/data/LanguageManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tables/TableSource.h"
#include "ui/ProgressAniManager.h"
#include "ui/widgets/CountDownCtrl.h"
#include "ui/widgets/KeySpeedAnimation.h"
#include "ui/widgets/ProgressTextCtrl.h"

namespace {

using uitest::UiTest;
const std::filesystem::path kProgressWidgetsTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

engine::GameObject* Node(const char* name, engine::Transform* parent, engine::Vector2 size) {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create(name, parent);
  o->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
  return o.Get();
}

class ProgressWidgetsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    TableTool::TableSource::SetContentRoot(kProgressWidgetsTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
  }
  // A bar 200 x 20 with its fill and, when asked, its counter text.
  engine::GameObject* Bar(bool withText) {
    engine::GameObject* bar = Node("Bar", nullptr, {240, 30});
    engine::GameObject* slider = Node("Slider", bar->transform(), {200, 20});
    fill = Node("Fill", slider->transform(), {200, 20})->GetComponent<engine::RectTransform>();
    if (withText) Node("Text", slider->transform(), {100, 20})->AddComponent<engine::Text>();
    return bar;
  }
  engine::RectTransform* fill = nullptr;
};

TEST_F(ProgressWidgetsTest, TheFillBarClampsItsValueAndGrowsAlongX) {
  auto* bar = Bar(false)->AddComponent<ProgressCtrl>();
  EXPECT_EQ(bar->fill, fill);
  EXPECT_EQ(bar->width, 200);
  for (auto [value, width] : {std::pair{0.25f, 50.0f}, {1.5f, 200.0f}, {-1.0f, 0.0f}, {1.0f, 200.0f}}) {
    bar->SetValue(value);
    EXPECT_EQ(fill->sizeDelta(), engine::Vector2(width, 20)) << value;
  }
  // A fill of no width at wake takes its parent's size.
  engine::GameObject* o = Bar(false);
  fill->SetSizeDelta({0, 0});
  auto* empty = o->AddComponent<ProgressCtrl>();
  empty->SetValue(0.5f);
  EXPECT_EQ(fill->sizeDelta(), engine::Vector2(100, 20));
}

TEST_F(ProgressWidgetsTest, TheCounterWritesItsTextAndRaisesItsCallback) {
  auto* bar = Bar(true)->AddComponent<ProgressTextCtrl>();
  ASSERT_NE(bar->text, nullptr);
  std::vector<std::pair<int, int>> changes;
  bar->OnValueChanged = [&](int32_t current, int32_t max) { changes.emplace_back(current, max); };
  bar->SetCurrent(4);
  EXPECT_EQ(bar->text->text(), "4/10");
  EXPECT_EQ(fill->sizeDelta().x, 80);
  bar->SetMax(0);  // not positive: ignored
  bar->SetMax(-3);
  EXPECT_EQ(bar->max(), 10);
  bar->SetMax(5);
  EXPECT_EQ(bar->text->text(), "4/5");
  EXPECT_EQ(fill->sizeDelta().x, 160);
  bar->SetCurrent(-2);  // counts as 0 on the fill, shown as it is
  EXPECT_EQ(fill->sizeDelta().x, 0);
  EXPECT_EQ(bar->text->text(), "-2/5");
  bar->SetCurrent(9);
  EXPECT_EQ(fill->sizeDelta().x, 200);
  // The count alone rewrites the text: no fill, no callback, no negatives.
  bar->SetCurrentCount(3);
  bar->SetCurrentCount(-1);
  EXPECT_EQ(bar->text->text(), "3/5");
  EXPECT_EQ(fill->sizeDelta().x, 200);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{4, 10}, {-2, 5}, {9, 5}}));
  bar->SetText("full");
  EXPECT_EQ(bar->text->text(), "full");
  bar->PlayTextScale(2, 0.2f);
  Steps(20);
  EXPECT_NEAR(bar->text->transform()->localScale().x, 2, 1e-4);
  // Without its text the counter moves the fill only.
  auto* bare = Bar(false)->AddComponent<ProgressTextCtrl>();
  bare->SetCurrent(5);
  bare->SetCurrentCount(2);
  EXPECT_EQ(fill->sizeDelta().x, 100);
}

TEST_F(ProgressWidgetsTest, TheDialShowsTheRemainingTimeByItsLargestUnit) {
  engine::GameObject* o = Node("CountDown", nullptr, {100, 100});
  engine::GameObject* child = Node("child", o->transform(), {100, 100});
  Node("Image_Fill", child->transform(), {100, 100})->AddComponent<engine::Image>();
  Node("Image_Arrow", child->transform(), {10, 40})->AddComponent<engine::Image>();
  Node("Text_Time", child->transform(), {100, 30})->AddComponent<engine::Text>();
  auto* dial = o->AddComponent<CountDownCtrl>();
  struct Case {
    double seconds;
    const char* text;
  };
  for (const Case& c : {Case{90, "1m 30s"}, Case{59, "59s"}, Case{59.9, "59s"}, Case{25 * 3600, "1d 1h"},
                        Case{3600 + 120 + 5, "1h 2m"}, Case{0, "0s"}, Case{86399, "23h 59m"}}) {
    dial->Refresh(c.seconds, 0.25f);
    EXPECT_EQ(dial->Text_Time->text(), c.text) << c.seconds;
    EXPECT_EQ(dial->GetTimeString(), c.text);
  }
  EXPECT_FLOAT_EQ(dial->Image_Fill->fillAmount(), 0.25f);
  EXPECT_NEAR(dial->Image_Arrow->transform()->localEulerAngles().z, 0, 1e-3);
  dial->Refresh(10, 0);
  EXPECT_NEAR(dial->Image_Arrow->transform()->localEulerAngles().z, 90, 1e-3);
  dial->Show(false);
  EXPECT_FALSE(child->activeSelf());
  dial->Show(true);
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(ProgressWidgetsTest, TheSpeedCurveRampsEachPhaseAndSkipsACallbackAtItsEnd) {
  std::vector<std::pair<int, float>> calls;
  KeySpeedAnimation curve({{0, 10, 1}, {10, 10, 0.5f}},
                          [&](int phase, float speed, float) { calls.emplace_back(phase, speed); });
  EXPECT_FLOAT_EQ(curve.GetTotalLength(), 5 + 5);
  const float deltas[] = {0.5f, 0.25f, 0.25f, 0.25f, 0.5f, 0.5f};
  std::vector<bool> done;
  for (float dt : deltas) done.push_back(curve.Update(dt));
  EXPECT_EQ(done, (std::vector<bool>{false, false, false, false, false, true}));
  // 1.0 s crosses the first phase's end: no call that frame; 0.5 s later the
  // second phase ends, again without one.
  EXPECT_EQ(calls, (std::vector<std::pair<int, float>>{{0, 5}, {0, 7.5f}, {1, 10}}));
  curve.Reset();
  EXPECT_EQ(curve.phaseIndex, 0);
  EXPECT_FALSE(curve.Update(0.1f));
  EXPECT_FLOAT_EQ(curve.speed, 1);
}

// The steps the experience bar hears: each level-up in order, then the end.
TEST_F(ProgressWidgetsTest, TheExperienceModelReportsEachLevelUpInOrder) {
  Facade::Instance();
  const std::map<int32_t, float> needs{{1, 70}, {2, 100}, {3, 130}, {4, 160}, {5, 190}};
  struct Case {
    const char* name;
    float gain;
    std::vector<int32_t> levelUps;  // the record's level at each level-up step
    int32_t endLevel;
    float endValue;
  };
  for (const Case& c : {Case{"exactly the rest of a level", 70, {2}, 2, 0},
                        Case{"three levels", 70 + 100 + 130 + 20, {2, 3, 4}, 4, 2000}}) {
    SCOPED_TRACE(c.name);
    scripts.clear();
    ProgressAniManager model;
    std::vector<ProgressAniManager::TransferData> shown;
    model.SetUpdate([&](const ProgressAniManager::TransferData& t) { shown.push_back(t); });
    model.Init(1, 0, needs);
    model.Play(c.gain);
    EXPECT_EQ(model.currentlevel, c.endLevel);
    Steps(150, 0.02f);
    std::vector<int32_t> levelUps;
    for (const auto& t : shown)
      if (t.islevelup) levelUps.push_back(t.currentlevel);
    EXPECT_EQ(levelUps, c.levelUps);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.back().isend);
    EXPECT_EQ(shown.back().currentlevel, c.endLevel);
    EXPECT_FLOAT_EQ(shown.back().currentvalue, c.endValue);
    int requests = 0;
    for (const Notification& n : scripts)
      if (n.Name == "BATTLE_SKILL_CHOOSE_START") {
        ++requests;
        EXPECT_EQ(std::any_cast<int32_t>(n.Body), static_cast<int32_t>(c.levelUps.size()));
      }
    EXPECT_EQ(requests, 1);
  }
}

}  // namespace
