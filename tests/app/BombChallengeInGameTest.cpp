// The bombs of the seventh trial in a running headless challenge: the
// falling bombs of its bomb rain land and burst into four flames along the
// world axes, and the bombs the standing hero lays mark their cells and
// blow up into a cross.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <cmath>
#include <set>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletBombBase.h"
#include "weapons/BulletBombDodge.h"

namespace {

class BombChallengeInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "challenge", "--challenge", "2107"}));
    StepUntil([] { return Hero() != nullptr; });
    ASSERT_NE(Hero(), nullptr);
  }
  template <class T>
  static std::vector<T*> Live() {
    std::vector<T*> out;
    for (T* b : engine::FindObjectsOfType<T>())
      if (b->GetInit()) out.push_back(b);
    return out;
  }
  static std::vector<BulletBase*> LiveOfRow(int32_t id) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : Live<BulletBase>())
      if (b->m_Data != nullptr && b->m_Data->WeaponID == id) out.push_back(b);
    return out;
  }
};

TEST_F(BombChallengeInGameTest, FallingBombsLandAndBurstIntoFourFlamesAlongTheAxes) {
  ASSERT_TRUE(StepUntil([] { return !Live<BulletBombDodge>().empty(); }, 3000));
  BulletBombDodge* bomb = Live<BulletBombDodge>().front();
  const float start = bomb->transform()->position().y;
  EXPECT_GT(start, 10);  // it falls from high above its cell
  ASSERT_TRUE(StepUntil([&] { return !LiveOfRow(3035).empty(); }, 3000));
  const std::vector<BulletBase*> flames = LiveOfRow(3035);
  ASSERT_GE(flames.size(), 4u);
  std::set<int> yaws;
  for (BulletBase* f : flames) {
    const float y = std::fmod(std::round(f->bulletAngle) + 360.0f, 360.0f);
    yaws.insert(static_cast<int>(y));
    EXPECT_GT(f->mBulletTransmit.GetAttack(), 0);
  }
  EXPECT_EQ(yaws, (std::set<int>{0, 90, 180, 270}));
  EXPECT_EQ(Problems("ChallengeMode105"), 0);
}

TEST_F(BombChallengeInGameTest, TheStandingHeroLaysBombsThatBlowUpIntoACross) {
  ASSERT_TRUE(StepUntil([] { return !Live<BulletBomberman>().empty(); }, 6000));
  BulletBomberman* bomb = Live<BulletBomberman>().front();
  ASSERT_EQ(bomb->boxList.size(), 2u);
  ASSERT_TRUE(StepUntil([&] { return !bomb->GetInit() || bomb->bColliderUpdate; }, 200));
  StepUntil([&] { return !bomb->GetInit() || bomb->mBombTime > 0.2f; }, 60);
  if (bomb->GetInit()) {
    EXPECT_GT(bomb->boxList[0]->size().x, 3);
    EXPECT_GT(bomb->boxList[1]->size().z, 3);
  }
  EXPECT_EQ(Problems("3033"), 0);
}

}  // namespace
