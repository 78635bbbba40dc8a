// The record of which content ids a running game loaded and which of them
// acted (--acted-ids): a monster whose AI only stands counts as acting while
// it stands alive in the room; the rebounding balls that boss 5032 brings
// into its room fly there (they leave after the room's own clearing of the
// bullets in flight).
#include <gtest/gtest.h>

#include <string>

#include "InGameFixture.h"
#include "ai/AIBase.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/ContentUseLog.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"

namespace {

class ContentUseInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--acted-ids", (data / "acted.txt").string()}));
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }));
  }

  void TearDown() override {
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    InGameFixture::TearDown();
  }

  // The line of the record for `kind id`, or empty.
  static std::string Line(const std::string& kindAndId) {
    const std::string text = Zek::Util::ContentUseLog::Text();
    const size_t at = text.find(kindAndId + " ");
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
  }
};

TEST_F(ContentUseInGameTest, TheStandingMonsterActsWhileItStandsInTheRoom) {
  ReleaseManager* release = GameLogic::Release();
  MapCreator* map = release != nullptr ? release->MapCreatorIfAny() : nullptr;
  ASSERT_NE(map, nullptr);
  // Placed beside the hero as a room's layout places it.
  const engine::Vector3 at = Hero()->transform()->position() + engine::Vector3{3, 0, 0};
  MapCreator::CreateData d;
  d.entityid = 3099;
  d.x = at.x;
  d.y = at.z;
  d.v = map->GetRoomXY(at);
  engine::Ref<engine::GameObject> made = map->CreateEntity(d);
  auto* stander = made ? made->GetComponent<EntityBase>() : nullptr;
  ASSERT_NE(stander, nullptr);
  EXPECT_EQ(Line("monster 3099"), "monster 3099 loaded");
  // A few frames: its AI's first steps, before the hero's shots can end it.
  Step(10);
  EXPECT_EQ(Line("monster 3099"), "monster 3099 loaded acted");
}

TEST_F(ContentUseInGameTest, TheRoomOfBoss5032HoldsItsTwoFlyingBalls) {
  // The rooms after the first are served the boss's layout.
  PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_B38");
  auto boss = [] {
    for (EntityMonsterBase* m : Monsters())
      if (m->GetAI() != nullptr && m->GetAI()->GetClassName() == "AI5032") return m;
    return static_cast<EntityMonsterBase*>(nullptr);
  };
  ASSERT_TRUE(StepUntil([&] { return boss() != nullptr; }, 12000));
  // The balls rebound without end, so both still fly a second later.
  size_t flying = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    flying = 0;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      flying += b->BulletID == 5082 && b->gameObject()->activeInHierarchy();
  }
  EXPECT_EQ(flying, 2u);
  EXPECT_EQ(Line("bullet 5082"), "bullet 5082 loaded acted");
}

}  // namespace
