// The tutorial's pointers against the game's own template: the screen
// pointer's hole, ring and arrow sized to its target and following it, the
// mask letting touches through only over the target, the equipment guide
// pointing at its listed target while it guides, and the in-battle arrow's
// band between hiding and showing again.
#include "../ui/UiFixture.h"
#include "battle/GuideManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/VertexHelper.h"
#include "screens/guide/GuideArrowCtrl.h"
#include "ui/widgets/GuideOneCtrl.h"
#include "ui/widgets/HighLightMask.h"
#include "ui/window/WindowUI.h"

namespace {

const std::filesystem::path kGuidePointerContent = ROOMFALL_RUNTIME_CONTENT_DIR;

class GuidePointerTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kGuidePointerContent);
    MakeScene(true);
    front_ = engine::GameObject::Find("UIRoot")->transform()->Find("FrontMask");
  }
  GuideOneCtrl* MakePointer() {
    auto source = ResourceManager1::Load<engine::ObjectTemplate>(GuideOneCtrl::kTemplate);
    if (!source) return nullptr;
    engine::GameObject* o = engine::Instantiate(source, front_).Get();
    return o != nullptr ? o->GetComponent<GuideOneCtrl>() : nullptr;
  }
  engine::RectTransform* Target(engine::Vector2 size, engine::Vector2 at) {
    engine::GameObject* o = engine::GameObject::Create("target", front_).Get();
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
  }
  engine::Transform* front_ = nullptr;
};

TEST_F(GuidePointerTest, TheArrowSitsHalfTheLargerSideUpAndTheRingScalesWithTheTarget) {
  struct Case {
    engine::Vector2 size;
    float arrowY, ring;
  };
  // An effect authored for a 200-unit target keeps its size at 200.
  const Case cases[] = {{{120, 80}, 60, 0.6f}, {{200, 200}, 100, 1}, {{300, 90}, 150, 1.5f}};
  GuideOneCtrl* pointer = MakePointer();
  ASSERT_NE(pointer, nullptr);
  ASSERT_NE(pointer->ring, nullptr);
  ASSERT_NE(pointer->arrow, nullptr);
  ASSERT_NE(pointer->mHighLight, nullptr);
  const float authored = pointer->ringStartSize;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.x);
    pointer->Init(Target(c.size, {100, -50}));
    EXPECT_EQ(pointer->arrow->anchoredPosition(), (engine::Vector2{0, c.arrowY}));
    EXPECT_EQ(pointer->container->sizeDelta(), c.size);
    EXPECT_FLOAT_EQ(pointer->ring->main.startSizeMultiplier(), c.ring * authored);
  }
}

TEST_F(GuidePointerTest, TheHoleIsCutOverTheTargetAndTheEffectFollowsItWhenItMoves) {
  GuideOneCtrl* pointer = MakePointer();
  ASSERT_NE(pointer, nullptr);
  HighLightMask* mask = pointer->mHighLight;
  // Without a target every touch is caught and the mask is one plain quad.
  EXPECT_TRUE(mask->IsRaycastLocationValid({0, 0}));
  engine::VertexHelper plain;
  mask->FillMesh(plain);
  EXPECT_EQ(plain.currentVertCount(), 4);

  engine::RectTransform* target = Target({120, 80}, {100, -50});
  pointer->Init(target);
  EXPECT_EQ(mask->targetMin(), (engine::Vector3{40, -90, 0}));
  EXPECT_EQ(mask->targetMax(), (engine::Vector3{160, -10, 0}));
  // A frame of eight triangles round the hole; touches pass only inside.
  engine::VertexHelper frame;
  mask->FillMesh(frame);
  EXPECT_EQ(frame.currentVertCount(), 8);
  EXPECT_EQ(frame.currentIndexCount(), 24);
  EXPECT_FALSE(mask->IsRaycastLocationValid({100, -50}));
  EXPECT_TRUE(mask->IsRaycastLocationValid({0, 0}));
  // The same target again moves nothing.
  const int redraws = mask->redraws();
  pointer->Init(target);
  EXPECT_EQ(mask->redraws(), redraws);

  // A scrolling target: the effect keeps on it, the hole stays where it was cut.
  target->SetAnchoredPosition({-200, 100});
  Steps(1);
  const engine::Vector3 effect = pointer->effect->position();
  const engine::Vector3 at = target->transform()->position();
  EXPECT_FLOAT_EQ(effect.x, at.x);
  EXPECT_FLOAT_EQ(effect.y, at.y);
  EXPECT_EQ(mask->targetMin(), (engine::Vector3{40, -90, 0}));
}

TEST_F(GuidePointerTest, AGuidingTutorialPointsAtItsListedTargetAndOpensTheTutorialWindow) {
  GuideManager::GuideEquip guide;
  guide.Init();
  engine::RectTransform* tab = Target({120, 130}, {-300, -300});
  guide.GoNext(0, tab->gameObject());
  // Finished tutorials never show.
  EXPECT_FALSE(guide.CheckGuide());
  guide.process = 1;
  ASSERT_TRUE(guide.CheckGuide());
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Guide));
  engine::GameObject* widget = guide.mGuideOneCtrl();
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->activeSelf());
  auto* pointer = widget->GetComponent<GuideOneCtrl>();
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->target.Get(), tab);
  EXPECT_EQ(pointer->arrow->anchoredPosition(), (engine::Vector2{0, 65}));
  // Its last step ends it: the pointer hides and the window closes.
  guide.CurrentOver(2);
  EXPECT_FALSE(widget->activeSelf());
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Guide));
  guide.DeInit();
}

TEST_F(GuidePointerTest, TheBattleArrowHidesCloserThanFiveAndShowsAgainOnlyFartherThanSix) {
  engine::GameObject* hint = engine::GameObject::Create("hint").Get();
  hint->transform()->SetPosition({10, 0, 10});
  auto* arrow = hint->AddComponent<GuideArrowCtrl>();
  Steps(1);
  ASSERT_EQ(arrow->pos, (engine::Vector3{10, 0, 10}));
  struct Step {
    float distance;
    bool shown;
    const char* clip;
  };
  const Step walk[] = {{8, true, ""},
                       {5.5f, true, ""},
                       {4.9f, false, GuideArrowCtrl::kMiss},
                       {5.5f, false, GuideArrowCtrl::kMiss},
                       {6, false, GuideArrowCtrl::kMiss},
                       {6.1f, true, GuideArrowCtrl::kShow},
                       {5.5f, true, GuideArrowCtrl::kShow}};
  for (const Step& s : walk) {
    SCOPED_TRACE(s.distance);
    arrow->Follow({10 + s.distance, 0, 10});
    EXPECT_EQ(arrow->bShow, s.shown);
    EXPECT_EQ(arrow->lastClip(), s.clip);
  }
}

}  // namespace
