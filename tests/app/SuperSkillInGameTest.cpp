// The hero's double-tap super skills in a running headless chapter: no run
// installs one (so the movement stick's presses start the stick); once one is
// installed, two quick presses on the stick fire it, its cool-down runs on the
// battle clock, and each numbered super skill does its one thing on the run's
// own hero, monsters and bullets.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/BuffCtrlBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/widgets/PointerEventData.h"
#include "skills/SuperSkillBase.h"
#include "tables/generated/Skill_super.h"
#include "ui/ScrollCircle.h"
#include "weapons/BulletBase.h"

namespace {

class SuperSkillInGameTest : public InGameFixture {
 protected:
  // Two presses on the left of the screen, a frame apart, as a player's
  // double tap on the movement stick.
  void DoubleTap() {
    std::vector<ScrollCircle*> sticks = engine::FindObjectsOfType<ScrollCircle>();
    ASSERT_FALSE(sticks.empty());
    ScrollCircle* stick = sticks.front();
    engine::PointerEventData press;
    press.position = {20, 20};
    stick->OnPointerDown(press);
    stick->OnPointerUp(press);
    Step();
    stick->OnPointerDown(press);
    stick->OnPointerUp(press);
  }
  // The hero's bullets of that id in flight.
  static std::vector<BulletBase*> Bullets(int32_t bulletId) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->BulletID == bulletId && b->GetEntity() == Hero() && b->gameObject()->activeInHierarchy()) out.push_back(b);
    return out;
  }
};

TEST_F(SuperSkillInGameTest, NoRunInstallsOneAndAPressOnTheStickStartsTheStick) {
  EXPECT_EQ(Hero()->mSuperSkill, nullptr);
  EXPECT_FALSE(ScrollCircle::OnDoubleClick());
  std::vector<ScrollCircle*> sticks = engine::FindObjectsOfType<ScrollCircle>();
  ASSERT_FALSE(sticks.empty());
  int started = 0;
  const engine::Callback<void(JoyData)> count(this, "count", [&](const JoyData&) { ++started; });
  ScrollCircle::On_JoyTouchStart().Add(count);
  engine::PointerEventData press;
  press.position = {20, 20};
  sticks.front()->OnPointerDown(press);
  EXPECT_TRUE(sticks.front()->touchdown);
  sticks.front()->OnPointerUp(press);
  ScrollCircle::On_JoyTouchStart().Remove(count);
  EXPECT_EQ(started, 1);
}

TEST_F(SuperSkillInGameTest, AnInstalledSuperSkillFiresOnADoubleTapAfterItsCoolDown) {
  EntityHero* hero = Hero();
  hero->InitSuperSkill(1001);
  ASSERT_NE(hero->mSuperSkill, nullptr);
  SuperSkillBase& super = *hero->mSuperSkill;
  EXPECT_EQ(super.GetSkillID(), 1001);
  ASSERT_NE(super.GetData(), nullptr);
  EXPECT_FLOAT_EQ(super.GetData()->CD, 20.0f);

  // The first tap waits for nothing: a ring of 16.
  ASSERT_TRUE(Bullets(8901).empty());
  DoubleTap();
  const float used = super.LastUseTime();
  EXPECT_NEAR(used, Now(), 1e-4f);
  const std::vector<BulletBase*> ring = Bullets(8901);
  ASSERT_EQ(ring.size(), 16u);
  std::vector<int> headings;
  for (BulletBase* b : ring)
    headings.push_back(static_cast<int>(std::lround(b->transform()->eulerAngles().y * 10)) % 3600);
  std::sort(headings.begin(), headings.end());
  for (int i = 0; i < 16; ++i) EXPECT_EQ(headings[i], i * 225) << i;

  // Up to the last frame before 20 s a tap is refused and leaves the last
  // use where it was; the first frame at 20 s or more fires again.
  while (Now() + 1.0f / 60 - used < 20.0f - 1e-4f) Step();
  ASSERT_GE(Now() - used, 19.9f);
  const float refusedAt = Now();
  hero->OnDoubleClick();
  EXPECT_FLOAT_EQ(super.LastUseTime(), used);
  while (Now() - used < 20.0f) Step();
  EXPECT_GT(Now(), refusedAt);
  const size_t before = Bullets(8901).size();
  hero->OnDoubleClick();
  EXPECT_FLOAT_EQ(super.LastUseTime(), Now());
  EXPECT_EQ(Bullets(8901).size(), before + 16);
}

TEST_F(SuperSkillInGameTest, EachNumberedSuperSkillDoesItsOneThing) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  // Buffs on the hero.
  const struct { int32_t skill, buff; } heroBuffs[] = {{1006, 1025}, {1007, 1026}, {1008, 1027}, {1010, 1028}};
  for (const auto& c : heroBuffs) {
    hero->InitSuperSkill(c.skill);
    ASSERT_NE(hero->mSuperSkill, nullptr) << c.skill;
    EXPECT_FALSE(hero->BuffCtrl()->CheckBuffByID(c.buff)) << c.skill;
    DoubleTap();
    EXPECT_TRUE(hero->BuffCtrl()->CheckBuffByID(c.buff)) << c.skill;
  }

  // Every enemy is struck, never the hero's own side.
  hero->InitSuperSkill(1003);
  DoubleTap();
  EXPECT_TRUE(monster->BuffCtrl()->CheckBuffByID(1024));
  EXPECT_FALSE(hero->BuffCtrl()->CheckBuffByID(1024));

  // The heal: the first of Args as a percent of the hero's life.
  hero->InitSuperSkill(1005);
  EntityData& d = *hero->m_EntityData;
  d.CurrentHP = d.attribute->HPValue.ValueCount() / 2;
  const int64_t hurt = d.CurrentHP;
  DoubleTap();
  EXPECT_GT(d.CurrentHP, hurt);

  // Four rebounding shots on the diagonals, each carrying the slowing debuff.
  hero->InitSuperSkill(1009);
  DoubleTap();
  const std::vector<BulletBase*> rebound = Bullets(8902);
  ASSERT_EQ(rebound.size(), 4u);
  for (BulletBase* b : rebound) {
    const auto& range = b->mBulletTransmit.attribute->ReboundWall;
    EXPECT_EQ(range.Count(), 1);
    EXPECT_EQ(range.Min(), 6);
    EXPECT_EQ(range.Max(), 6);
    EXPECT_EQ(b->mBulletTransmit.DebuffList(), std::vector<int32_t>{1029});
    EXPECT_EQ(static_cast<int>(std::lround(b->transform()->eulerAngles().y)) % 90, 45);
  }

  // The stream: ten shots over 0.63 s or more, each along the heading the
  // hero has at that moment (the auto-pilot turns it as it goes).
  hero->InitSuperSkill(1004);
  // A shot is a bullet in flight that was not in the frame before.
  std::vector<BulletBase*> before = Bullets(8901);
  DoubleTap();
  const float start = Now();
  std::vector<float> shotTimes;
  int alongHeading = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const std::vector<BulletBase*> now = Bullets(8901);
    for (BulletBase* b : now) {
      if (std::find(before.begin(), before.end(), b) != before.end()) continue;
      shotTimes.push_back(Now() - start);
      const float off = std::remainder(b->transform()->eulerAngles().y - hero->eulerAngles().y, 360.0f);
      if (std::abs(off) < 1.0f) ++alongHeading;  // the hero may turn within the frame
    }
    before = now;
    Step();
  }
  ASSERT_EQ(shotTimes.size(), 10u);
  EXPECT_GE(shotTimes.back() - shotTimes.front(), 0.63f - 1e-3f);
  EXPECT_EQ(alongHeading, 10);
}

TEST_F(SuperSkillInGameTest, AnIdWithoutAClassLeavesNoSuperSkillAndIsToldOnce) {
  EntityHero* hero = Hero();
  problems.clear();
  hero->InitSuperSkill(1099);
  hero->InitSuperSkill(1099);
  EXPECT_EQ(hero->mSuperSkill, nullptr);
  int told = 0;
  for (const std::string& p : problems)
    if (p.find("SuperSkill1099") != std::string::npos) ++told;
  EXPECT_EQ(told, 1);
  // Taps now do nothing, and the run goes on.
  DoubleTap();
  Step(30);
  EXPECT_NE(Hero(), nullptr);
}

}  // namespace
