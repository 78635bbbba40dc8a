// The intro cut-scene against the game's own scenes: the canvas scale per
// screen, the step record's text, a tap pausing and resuming a scene, the
// chain from scene to scene, the skip button, and the last scene's end.
#include "../ui/UiFixture.h"
#include "framework/links/SdkManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "screens/cutscene/CutSceneCtrl.h"
#include "ui/widgets/ButtonCtrl.h"

namespace {

const std::filesystem::path kCutSceneTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

class CutSceneTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kCutSceneTestContent);
    MakeScene(true);
    Zek::link::SdkManager::logJsonActionCB = [this](int32_t code, std::string text) {
      if (code == CutSceneCtrl::kStepCode) steps.push_back(text);
    };
  }
  void TearDown() override {
    Zek::link::SdkManager::logJsonActionCB = nullptr;
    UiTest::TearDown();
  }
  // Plays until the scene's animation waits for a tap (or `frames` pass).
  static void UntilStopped(CutSceneCtrl* c, int frames = 300) {
    for (int i = 0; i < frames && !c->IsStop; ++i) Steps(1);
  }
  static void Tap(ButtonCtrl* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->onClick);
    b->onClick();
  }
  static std::string Step(const char* name, int step, bool skip) { return CutSceneCtrl::MakeJson(name, step, skip, 1); }
  std::vector<std::string> steps;
  int ended = 0;
};

TEST_F(CutSceneTest, TheSceneCanvasScalesWithTheScreen) {
  struct Case {
    int w, h;
    float scale;
  };
  for (const Case& c : std::vector<Case>{
           {1920, 1080, 1}, {2560, 1440, 0.75f}, {1280, 720, 720.0f / 828}, {2048, 1536, 0.96f}, {1792, 828, 1}})
    EXPECT_FLOAT_EQ(CutSceneCtrl::ScaleFactor(c.w, c.h), c.scale) << c.w << "x" << c.h;
  EXPECT_EQ(CutSceneCtrl::MakeJson("clickBtn1", 3, true, 0.75f),
            R"({"eventName":"clickBtn1","step":3,"skip":true,"scale":0.75})");
}

TEST_F(CutSceneTest, TapsLeadThroughTheScenesAndTheLastEndsTheChain) {
  CutSceneCtrl* c = CutSceneCtrl::PlayScene(
      1, [this] { ++ended; }, 2);
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->skipbtn->gameObject()->activeSelf());
  // The scene stops for a tap halfway; the tap goes on.
  UntilStopped(c);
  ASSERT_TRUE(c->IsStop);
  Tap(c->btn);
  EXPECT_FALSE(c->IsStop);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_NE(steps[0].find(R"("eventName":"clickBtn4","step":1,"skip":false)"), std::string::npos) << steps[0];
  // Its end: the tap brings scene 2 and hides scene 1.
  Steps(120);
  engine::GameObject* first = c->gameObject();
  Tap(c->btn);
  EXPECT_FALSE(first->activeSelf());
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_NE(steps[1].find(R"("eventName":"clickBtn2","step":1)"), std::string::npos) << steps[1];
  CutSceneCtrl* second = nullptr;
  for (CutSceneCtrl* s : engine::FindObjectsOfType<CutSceneCtrl>())
    if (s->curIndex == 2) second = s;
  ASSERT_NE(second, nullptr);
  // The last scene runs the end at its end, before its final tap.
  UntilStopped(second);
  Tap(second->btn);
  Steps(120);
  EXPECT_EQ(ended, 1);
  Tap(second->btn);
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_NE(steps.back().find(R"("eventName":"clickBtn3","step":2)"), std::string::npos) << steps.back();
  EXPECT_EQ(ended, 1);
}

TEST_F(CutSceneTest, ATapOnTheScreenRevealsSkipWhichEndsTheChainAtOnce) {
  CutSceneCtrl* c = CutSceneCtrl::PlayScene(
      3, [this] { ++ended; }, 5);
  ASSERT_NE(c, nullptr);
  Steps(10);
  Tap(c->maskbtn);
  EXPECT_TRUE(c->skipbtn->gameObject()->activeSelf());
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(steps.empty());
  Tap(c->skipbtn);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(c->gameObject()->activeSelf());
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_NE(steps[0].find(R"("eventName":"clickBtn1","step":3,"skip":true)"), std::string::npos) << steps[0];
}

}  // namespace
