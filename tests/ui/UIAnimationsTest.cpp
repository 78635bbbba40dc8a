// The entrance animations and title lines on real objects: slides from each
// side and the fade, the end step with its effect object and chained
// children, the empty entrance, a disable mid-slide, the shake's corner
// rule, the effect that grows to its chapter or survivor size, and the
// title line's bar geometry from the game's template, also in the pause
// window.

#include "UiFixture.h"
#include "battle/BattleModuleData.h"
#include "framework/data/LanguageManager.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "tables/TableSource.h"
#include "ui/widgets/ScaleEffectAction.h"
#include "ui/widgets/UIEnterEffect.h"
#include "ui/widgets/UILineCtrl.h"
#include "ui/widgets/UILineCtrlOne.h"

namespace {

using uitest::UiTest;
using Dir = UIEnterEffect::Dir;
const std::filesystem::path kUIAnimationsContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// The tests set fields on an inactive object and then activate it, since activation is what starts
// an entrance.
class UIAnimationsTest : public UiTest {
 protected:
  // An inactive element at local (10, 20, 0) with its entrance.
  UIEnterEffect* Element(Dir dir, float distance, float timer) {
    engine::Ref<engine::GameObject> o = engine::GameObject::Create("Element");
    // Switched off before the component is added, so the entrance cannot start with its default
    // fields.
    o->SetActive(false);
    o->transform()->SetLocalPosition({10, 20, 0});
    auto* effect = o->AddComponent<UIEnterEffect>();
    effect->_dir = dir;
    effect->Distance = distance;
    effect->Timer = timer;
    return effect;
  }
};

TEST_F(UIAnimationsTest, EachEntranceStartsOffsetAndEndsWhereTheElementStood) {
  struct Case {
    Dir dir;
    engine::Vector3 first;
  };
  // With a distance of 100 from (10, 20), Left starts at x = 10 - 100 = -90, Right at 110, Top at
  // y = 20 + 100 = 120 and Bottom at -80.
  for (const Case& c : {Case{Dir::Left, {-90, 20, 0}}, Case{Dir::Right, {110, 20, 0}}, Case{Dir::Top, {10, 120, 0}},
                        Case{Dir::Bottom, {10, -80, 0}}}) {
    SCOPED_TRACE(static_cast<int>(c.dir));
    UIEnterEffect* e = Element(c.dir, 100, 0.2f);
    int ends = 0;
    e->onEnd = [&] { ++ends; };
    e->gameObject()->SetActive(true);
    // No step has run yet: activation itself must place the element at its offset, or it would
    // show at its resting place first.
    EXPECT_EQ(e->transform()->localPosition(), c.first);
    EXPECT_EQ(ends, 0);
    // A default step is 1/60 s, so 15 steps are 0.25 s, past the 0.2 s slide.
    Steps(15);
    EXPECT_EQ(e->transform()->localPosition(), engine::Vector3(10, 20, 0));
    EXPECT_EQ(ends, 1);
  }
  UIEnterEffect* fade = Element(Dir::alpha, 0, 0.5f);
  fade->gameObject()->SetActive(true);
  // The test adds no canvas group, so the fade has to provide one.
  ASSERT_NE(fade->_canvasGroup, nullptr);
  EXPECT_EQ(fade->_canvasGroup->alpha(), 0);
  Steps(15);  // a quarter second: half way, linearly
  EXPECT_NEAR(fade->_canvasGroup->alpha(), 0.5f, 0.05f);
  Steps(30);
  EXPECT_EQ(fade->_canvasGroup->alpha(), 1);
  // For Scale the distance is the final scale, not an offset.
  UIEnterEffect* grow = Element(Dir::Scale, 2, 0.2f);
  grow->gameObject()->SetActive(true);
  Steps(15);
  EXPECT_NEAR(grow->transform()->localScale().x, 2, 1e-4);
}

TEST_F(UIAnimationsTest, TheEndShowsTheEffectForTwoSecondsAndChainsTheChildren) {
  UIEnterEffect* parent = Element(Dir::Left, 50, 0.5f);
  engine::Ref<engine::GameObject> effect = engine::GameObject::Create("Effect");
  effect->SetActive(false);
  parent->playEffect = effect;
  engine::Ref<engine::GameObject> kid = engine::GameObject::Create("Kid", parent->transform());
  auto* child = kid->AddComponent<UIEnterEffect>();
  // The child has an empty entrance, so changes to its enabled state come from the parent's
  // chaining and not from an animation of its own.
  child->_dir = Dir::Empty;
  parent->child.push_back(child);
  parent->gameObject()->SetActive(true);  // wakes (children off), then enters
  EXPECT_TRUE(child->enabled());          // started alongside at once
  // 20 steps are 0.33 s, still within the 0.5 s slide; the 12 after them bring the total to 0.53
  // s.
  Steps(20);
  EXPECT_FALSE(effect->activeSelf());
  Steps(12);  // past 0.5 s: the end step
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_TRUE(child->enabled());
  // 132 steps in all, 2.2 s after activation.
  Steps(100);  // past 2 s: the effect goes, then the chained child stops
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_FALSE(child->enabled());

  // An empty entrance does nothing at all.
  UIEnterEffect* empty = Element(Dir::Empty, 50, 0.1f);
  int ends = 0;
  empty->onEnd = [&] { ++ends; };
  engine::Ref<engine::GameObject> other = engine::GameObject::Create("Kid2", empty->transform());
  auto* otherChild = other->AddComponent<UIEnterEffect>();
  empty->child.push_back(otherChild);
  empty->playEffect = effect;
  // The effect object is reused from the first half, so it is put into a known state before the
  // check that it stays off.
  effect->SetActive(false);
  empty->gameObject()->SetActive(true);
  // 2.5 s is far longer than the 0.1 s timer, so a late end step would still be caught.
  Steps(150);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(effect->activeSelf());
  // Waking the parent switches its children off, and with an empty entrance nothing switches them
  // on again.
  EXPECT_FALSE(otherChild->enabled());
  EXPECT_EQ(empty->transform()->localPosition(), engine::Vector3(10, 20, 0));
}

TEST_F(UIAnimationsTest, DisablingMidSlidePutsTheElementBackAtOnce) {
  UIEnterEffect* e = Element(Dir::Right, 100, 1);
  int ends = 0;
  e->onEnd = [&] { ++ends; };
  e->gameObject()->SetActive(true);
  Steps(10);
  // After 10 of the slide's 60 steps the element is still on its way from x = 110 to 10, so the
  // disable really falls mid-slide.
  EXPECT_GT(e->transform()->localPosition().x, 10.5f);
  e->gameObject()->SetActive(false);
  // Checked without a step in between: the disable restores the position itself, not on a later
  // frame.
  EXPECT_EQ(e->transform()->localPosition(), engine::Vector3(10, 20, 0));
  // 100 steps outlast the 1 s slide. A tween left running would have moved the element or called
  // `onEnd` by now.
  Steps(100);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(e->transform()->localPosition(), engine::Vector3(10, 20, 0));
}

TEST_F(UIAnimationsTest, TheShakeVisitsCornersOneToThreeNeverTwiceInARowThenFades) {
  // An empty entrance, so activation neither moves the element nor starts a tween that would mix
  // with the shake.
  UIEnterEffect* e = Element(Dir::Empty, 5, 0.1f);
  e->gameObject()->SetActive(true);
  // Set by hand to the point from which the visits below are measured.
  e->StartPos = {10, 20, 0};
  // Later rounds also start from the faded state the previous one left, so the alpha of 1 checked
  // below shows that a new shake makes the element visible again.
  for (int round = 0; round < 4; ++round) {
    e->transform()->SetLocalPosition({10, 20, 0});
    e->ShakeLock();
    std::vector<std::pair<int, int>> visits;
    // Sample the end of each 0.1 s move.
    for (int move = 0; move < 7; ++move) {
      // 5 x 0.02 s is one move of 0.1 s, so each sample falls on a corner and not between two.
      Steps(5, 0.02f);
      const engine::Vector3 p = e->transform()->localPosition();
      // Stored as rounded offsets from (10, 20), so tiny float remainders do not break the exact
      // comparisons.
      visits.emplace_back(static_cast<int>(std::lround(p.x - 10)), static_cast<int>(std::lround(p.y - 20)));
    }
    // The seventh move leads back to the start; only the six before it must follow the corner
    // rule.
    EXPECT_EQ(visits.back(), std::make_pair(0, 0));
    for (std::size_t i = 0; i + 1 < visits.size(); ++i) {
      const auto v = visits[i];
      // The fourth corner, (-5, 5), is never allowed.
      EXPECT_TRUE(v == std::make_pair(-5, -5) || v == std::make_pair(5, -5) || v == std::make_pair(5, 5))
          << "move " << i << " at " << v.first << "," << v.second;
      if (i > 0) {
        EXPECT_NE(v, visits[i - 1]) << "move " << i;
      }
    }
    ASSERT_NE(e->_canvasGroup, nullptr);
    EXPECT_EQ(e->_canvasGroup->alpha(), 1);
    Steps(20, 0.02f);  // the fade takes 4 x 0.1 s
    EXPECT_NEAR(e->_canvasGroup->alpha(), 0, 1e-3);
  }
}

TEST_F(UIAnimationsTest, AnEffectGrowsToItsChapterOrSurvivorSize) {
  for (bool survivor : {false, true}) {
    GameLogic::BattleData().is_survivor_init = true;
    // The mode is set before the object is activated, as the growth it starts depends on it.
    GameLogic::BattleData().is_survivor_mode = survivor;
    engine::Ref<engine::GameObject> o = engine::GameObject::Create("Fx");
    o->SetActive(false);
    auto* grow = o->AddComponent<ScaleEffectAction>();
    o->SetActive(true);
    EXPECT_FLOAT_EQ(o->transform()->localScale().x, 0.5f);
    Steps(15, 0.02f);  // 0.3 s of 0.5
    // Linear growth from 0.5, 60% done: 0.5 + 0.6 x 0.5 = 0.8 towards the survivor size 1, and 0.5
    // + 0.6 x 0.1 = 0.56 towards the chapter size 0.6.
    EXPECT_NEAR(o->transform()->localScale().x, survivor ? 0.8f : 0.56f, 0.02f);
    Steps(30, 0.02f);
    EXPECT_NEAR(grow->currentSize, survivor ? 1.0f : 0.6f, 0.02f);
    EXPECT_EQ(o->transform()->localScale().x, grow->currentSize);
  }
}

class LineTitleTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kUIAnimationsContent);
    TableTool::TableSource::SetContentRoot(kUIAnimationsContent.string());
    // The instance is reset after the table root is set, so no language data from an earlier test
    // is kept.
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
  }
};

TEST_F(LineTitleTest, TheBarsFillTheWidthBesideTheTextAsMirrorImages) {
  engine::Ref<engine::GameObject> slot = engine::GameObject::Create("Line");
  slot->AddComponent<engine::RectTransform>()->SetSizeDelta({500, 40});
  auto* line = slot->AddComponent<UILineCtrl>();
  line->SetText("Skills");
  // Read only after the first `SetText`, by when the line object must exist.
  UILineCtrlOne* one = line->_one.Get();
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->transform()->parent(), slot->transform());
  EXPECT_EQ(one->rectTransform->sizeDelta(), engine::Vector2(500, 40));
  struct Case {
    float interval, outinterval;
  };
  // For a text 100 wide, the first case gives bars of (500 - 100 - 30) / 2 = 185 centred at -157.5
  // and 157.5; the second gives (500 - 100 - 60 - 40) / 2 = 150 at -155 and 155.
  for (const Case& c : {Case{15, 0}, Case{30, 20}}) {
    line->SetInterval(c.interval);
    line->SetOutInterval(c.outinterval);
    // Measured and not hard-coded, since the width depends on the font.
    const float t = one->text->preferredWidth();
    ASSERT_GT(t, 0);
    // The inner gap and the outer margin each occur on both sides, hence twice, and the two bars
    // share what remains.
    const float length = (500 - t - 2 * c.interval - 2 * c.outinterval) / 2;
    EXPECT_NEAR(one->Image_Left->sizeDelta().x, length, 1e-3);
    EXPECT_NEAR(one->Image_Right->sizeDelta().x, length, 1e-3);
    EXPECT_NEAR(one->Image_Left->anchoredPosition().x, -250 + length / 2 + c.outinterval, 1e-3);
    EXPECT_NEAR(one->Image_Right->anchoredPosition().x, t / 2 + length / 2 + c.interval, 1e-3);
    EXPECT_NEAR(one->Image_Left->anchoredPosition().x, -one->Image_Right->anchoredPosition().x, 1e-3);
  }
  // A larger font widens the text and shortens the bars.
  const float before = one->Image_Left->sizeDelta().x;
  line->SetFontSize(60);
  EXPECT_LT(one->Image_Left->sizeDelta().x, before);
  // A text wider than the room left gives bars of length 0.
  line->SetText(std::string(80, 'W'));
  // The formula would go negative here; the length stops at 0.
  EXPECT_EQ(one->Image_Left->sizeDelta().x, 0);
  EXPECT_EQ(one->Image_Right->sizeDelta().x, 0);
  line->SetY(-30);
  // The slot itself moves, and its x stays as it was.
  EXPECT_EQ(slot->GetComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(0, -30));
  // Colour, and the same line object on every call.
  line->SetColor({1, 0, 0, 1});
  EXPECT_EQ(one->text->color(), engine::Color(1, 0, 0, 1));
  // After all the setters, still the first object and a single child: no call built a second line.
  EXPECT_EQ(line->One(), one);
  EXPECT_EQ(slot->transform()->childCount(), 1u);
}

}  // namespace
