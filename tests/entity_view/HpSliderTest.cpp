// The HP bar over an entity: the marks every 200 HP and the width rule as
// the hero's maximum HP changes (marks reused), the fill, shield and text,
// the trailing bar and its flash after a drop (not after healing), the show
// counter and the entity's hide-bar counter, the placing over the entity and the release.
#include <gtest/gtest.h>

#include "EntityViewFixture.h"
#include "entity_view/HpSlider.h"
#include "framework/util/Utils.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {

class HpSliderTest : public EntityViewTest {
 protected:
  // A bar built like its template: "HPSlider" with its four bars, the flash
  // mark, the HP text and the parent of the marks.
  HpSlider* MakeBar() {
    engine::GameObject* root = engine::GameObject::Create("HpSlider").Get();
    auto part = [](const char* name, engine::Transform* parent) {
      engine::GameObject* o = engine::GameObject::Create(name, parent).Get();
      o->AddComponent<engine::RectTransform>();
      return o;
    };
    engine::GameObject* bar = part("HPSlider", root->transform());
    for (const char* name : {"HP_BG", "HP_FG_Reduce", "HP_FG", "HP_FG_Blue", "LineParent"})
      part(name, bar->transform());
    part("Line", bar->transform())->AddComponent<engine::Image>();
    part("Text_HP", bar->transform())->AddComponent<engine::Text>();
    return root->AddComponent<HpSlider>();
  }
  // The hero with `maxHp` at base and full HP.
  EntityBase* MakeHero(int64_t maxHp) {
    EntityBase* e = Make(EntityType::Hero, {}, false).entity;
    e->m_EntityData->attribute->HPValue.InitValueCount(maxHp);
    e->m_EntityData->MaxHP = e->m_EntityData->CurrentHP = maxHp;
    return e;
  }
  static void SetMaxHp(EntityBase* e, int64_t maxHp) {
    const int64_t before = e->m_EntityData->MaxHP;
    e->m_EntityData->MaxHP = maxHp;
    e->OnMaxHpUpdate.Invoke(before, maxHp);
  }
  static std::vector<float> MarkXs(const HpSlider& bar) {
    std::vector<float> xs;
    for (engine::Image* line : bar.mHPLineList) xs.push_back(line->transform()->localPosition().x);
    return xs;
  }
};

TEST_F(HpSliderTest, TheHerosBarLaysAMarkEvery200HpAndGrowsToItsCap) {
  EntityBase* hero = MakeHero(1000);
  HpSlider* bar = MakeBar();
  bar->Init(hero);
  // 1000 HP: five marks, the last at the right end of a 120-wide bar.
  EXPECT_EQ(MarkXs(*bar), (std::vector<float>{-36, -12, 12, 36, 60}));
  EXPECT_FLOAT_EQ(bar->HP_Parent->sizeDelta().x, 120);
  EXPECT_FLOAT_EQ(bar->HP_BG->sizeDelta().x, 120);
  EXPECT_FLOAT_EQ(bar->HP_FG->sizeDelta().x, 114);
  EXPECT_EQ(bar->HP_FG_Reduce->anchoredPosition(), engine::Vector2(3, 0));
  struct Case {
    int64_t maxHp;
    size_t marks;
    float width;
  };
  // 199 HP has no mark; the width grows with HP up to 1.75 times the HP at binding.
  for (Case c : {Case{199, 0, 23.88f}, Case{1400, 7, 168}, Case{2000, 10, 210}}) {
    SetMaxHp(hero, c.maxHp);
    EXPECT_EQ(bar->mHPLineList.size(), c.marks) << c.maxHp;
    EXPECT_NEAR(bar->HP_Parent->sizeDelta().x, c.width, 1e-3) << c.maxHp;
  }
  // Marks are reused: the five of the first layout were parked and taken back.
  EXPECT_TRUE(bar->mHPLineCacheList.empty());
  SetMaxHp(hero, 400);
  EXPECT_EQ(bar->mHPLineCacheList.size(), 8u);
  for (engine::Image* parked : bar->mHPLineCacheList) EXPECT_FALSE(parked->gameObject()->activeSelf());
  // Released, the bar follows no more.
  bar->DeInit();
  EXPECT_FALSE(hero->OnMaxHpUpdate.Contains(engine::Callback<void(int64_t, int64_t)>(bar, &HpSlider::OnMaxHPUpdate)));
}

TEST_F(HpSliderTest, ABaseHpOfZeroStillGivesAFiniteWidth) {
  EntityBase* hero = MakeHero(400);
  hero->m_EntityData->attribute->HPValue.InitValueCount(0);
  HpSlider* bar = MakeBar();
  bar->Init(hero);
  // Counted as a base of 1: 400 / 0.25 × 30.
  EXPECT_FLOAT_EQ(bar->HP_Parent->sizeDelta().x, 48000);
  EXPECT_EQ(bar->mHPLineList.size(), 2u);
}

TEST_F(HpSliderTest, OtherEntitiesKeepTheTemplateLayout) {
  EntityBase* monster = Make(EntityType::Soldier, {}, false).entity;
  monster->m_EntityData->MaxHP = 1000;
  monster->m_EntityData->CurrentHP = 400;
  HpSlider* bar = MakeBar();
  bar->Init(monster);
  EXPECT_TRUE(bar->mHPLineList.empty());
  EXPECT_FLOAT_EQ(bar->HP_Parent->sizeDelta().x, 100);
  EXPECT_FLOAT_EQ(bar->Image_Fg->localScale().x, 0.4f);
}

TEST_F(HpSliderTest, FillShieldAndTextFollowTheNumbers) {
  EntityBase* hero = MakeHero(200);
  HpSlider* bar = MakeBar();
  bar->Init(hero);
  hero->m_EntityData->CurrentHP = 150;
  hero->m_EntityData->Shield_CurrentHitValue = 50;
  bar->UpdateHP();
  EXPECT_FLOAT_EQ(bar->Image_Fg->localScale().x, 0.75f);
  EXPECT_FLOAT_EQ(bar->Image_Fg_Blue->localScale().x, 0.25f);
  EXPECT_EQ(bar->Text_HP->text(), "150");
}

TEST_F(HpSliderTest, ADropTrailsAtLeastTheSmallestStepThenFlashesOnTheNextFrame) {
  EntityBase* hero = MakeHero(100);
  HpSlider* bar = MakeBar();
  bar->Init(hero);
  hero->m_EntityData->CurrentHP = 10;
  bar->UpdateHP();
  ASSERT_TRUE(bar->bReducingHP);
  // The mark shows at once, opaque, at the new level on a 90-unit scale.
  EXPECT_EQ(bar->Line->color(), engine::Color::White());
  EXPECT_NEAR(bar->Line->transform()->localPosition().x, -36, 1e-4);
  // The first step closes 1/70 of the gap; later ones never less than 0.008.
  bar->Step();
  EXPECT_NEAR(bar->Image_Fg_Reduce->localScale().x, 1 - 0.9f / 70, 1e-6);
  int frames = 1;
  float last = bar->Image_Fg_Reduce->localScale().x;
  while (bar->bReducingHP && frames < 500) {
    bar->Step();
    ++frames;
    const float now = bar->Image_Fg_Reduce->localScale().x;
    if (bar->bReducingHP) {
      EXPECT_GE(last - now, 0.008f - 1e-6f);
    }
    last = now;
  }
  EXPECT_LT(frames, 500);
  EXPECT_FLOAT_EQ(bar->Image_Fg_Reduce->localScale().x, 0.1f);
  // The meeting frame does nothing more; the flash runs nine frames after it.
  EXPECT_TRUE(bar->bUpdateLine);
  EXPECT_EQ(bar->LineIndex, 8);
  bar->Step();
  EXPECT_FLOAT_EQ(bar->Line->color().a, 1.0f);
  EXPECT_FLOAT_EQ(bar->Line->transform()->localScale().y, 5);
  for (int i = 0; i < 8; ++i) bar->Step();
  EXPECT_FALSE(bar->bUpdateLine);
  EXPECT_EQ(bar->Line->color(), engine::Color(1, 1, 1, 0));
  EXPECT_EQ(bar->Line->transform()->localScale(), engine::Vector3(1, 1, 1));

  // Healing moves the foreground alone.
  hero->m_EntityData->CurrentHP = 60;
  bar->UpdateHP();
  EXPECT_FLOAT_EQ(bar->Image_Fg->localScale().x, 0.6f);
  EXPECT_FALSE(bar->bReducingHP);
  EXPECT_EQ(bar->LineIndex, -1);
  EXPECT_EQ(bar->Line->color(), engine::Color(1, 1, 1, 0));
}

TEST_F(HpSliderTest, ShowCounterPlacingAndTheDeadStayPut) {
  EntityBase* hero = MakeHero(100);
  HpSlider* bar = MakeBar();
  bar->Init(hero);
  bar->ShowHP(false);
  bar->ShowHP(false);
  bar->ShowHP(true);
  EXPECT_FALSE(bar->child->activeSelf());
  bar->ShowHP(true);
  EXPECT_TRUE(bar->child->activeSelf());
  // The entity's hide-bar counter: hidden from the next step while any
  // holder keeps it raised, whatever the show counter says.
  hero->m_EntityData->Modify_MissHP(true);
  hero->m_EntityData->Modify_MissHP(true);
  bar->Step();
  EXPECT_FALSE(bar->child->activeSelf());
  bar->ShowHP(true);
  EXPECT_FALSE(bar->child->activeSelf());
  bar->ShowHP(false);
  hero->m_EntityData->Modify_MissHP(false);
  bar->Step();
  EXPECT_FALSE(bar->child->activeSelf());
  hero->m_EntityData->Modify_MissHP(false);
  bar->Step();
  EXPECT_TRUE(bar->child->activeSelf());

  hero->transform()->SetPosition({2, 0, 3});
  bar->Place();
  const engine::Vector3 screen = Zek::Util::Utils::World2Screen({2, 0, 3});
  EXPECT_EQ(bar->transform()->localPosition(), engine::Vector3(screen.x * 1.8f, screen.y * 1.78f, 0));
  hero->m_EntityData->CurrentHP = 0;
  hero->transform()->SetPosition({-5, 0, -5});
  bar->Place();
  EXPECT_EQ(bar->transform()->localPosition(), engine::Vector3(screen.x * 1.8f, screen.y * 1.78f, 0));
}

}  // namespace
