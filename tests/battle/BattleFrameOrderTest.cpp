// The battle's order within the engine's update pass: the driver, then the
// entities, the bullets, the crowd, the room, then everything else (the
// engine runs the groups in rising order, join order within a group).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFrameOrder.h"
#include "battle/RoomControl.h"
#include "entities/EntityBase.h"
#include "entity_view/HpSlider.h"
#include "framework/driver/Updater.h"
#include "maps/RVOManager.h"
#include "maps/SpatialIndexManager.h"
#include "maps/WaveControl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/UpdateGroups.h"
#include "weapons/BulletLineCtrl.h"

namespace {

// Both hooks reset the engine, so a test starts without objects from an earlier one and leaves
// none behind. Install comes after the reset and before the test creates its components.
class BattleFrameOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Log output to the console is off while a test runs; TearDown turns it back on after its own
    // reset.
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    BattleFrameOrder::Install();
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::Log::SetConsole(true);
  }
};

TEST_F(BattleFrameOrderTest, TheDriverThenEntitiesBulletsCrowdRoomAndTheRest) {
  // One object carries every component but the driver, so the groups compared below depend on the
  // component's type and not on where it sits.
  engine::GameObject* o = engine::GameObject::Create("kinds").Get();
  struct Kind {
    std::string name;
    engine::Component* component;
  };
  // In the order the frame runs them.
  const std::vector<Kind> kinds = {
      {"driver", Zek::Util::Updater::GetUpdater()},
      {"entity", o->AddComponent<EntityBase>()},
      {"bullet line", o->AddComponent<BulletLineCtrl>()},
      {"crowd", o->AddComponent<RVOManager>()},
      {"spatial index", o->AddComponent<SpatialIndexManager>()},
      {"room control", o->AddComponent<RoomControl>()},
      {"waves", o->AddComponent<WaveControl>()},
      {"HP bar", o->AddComponent<HpSlider>()},
  };
  // Starts at 1 because each pass compares a component with the one before it.
  for (std::size_t i = 1; i < kinds.size(); ++i) {
    // ASSERT ends the test here, before the next line dereferences the pointer.
    ASSERT_NE(kinds[i].component, nullptr) << kinds[i].name;
    // Less or equal, not less: neighbours may share a group, where join order decides.
    EXPECT_LE(engine::UpdateGroups::Of(*kinds[i - 1].component), engine::UpdateGroups::Of(*kinds[i].component))
        << kinds[i - 1].name << " runs after " << kinds[i].name;
  }
  // The indices follow the list above, so a kind added in the middle shifts them. The spatial
  // index (4) and the waves (6) have no exact check; the loop holds them between their neighbours'
  // groups.
  EXPECT_EQ(engine::UpdateGroups::Of(*kinds.front().component), BattleFrameOrder::Driver);
  EXPECT_EQ(engine::UpdateGroups::Of(*kinds[1].component), BattleFrameOrder::Entities);
  EXPECT_EQ(engine::UpdateGroups::Of(*kinds[2].component), BattleFrameOrder::Bullets);
  EXPECT_EQ(engine::UpdateGroups::Of(*kinds[3].component), BattleFrameOrder::Crowd);
  EXPECT_EQ(engine::UpdateGroups::Of(*kinds[5].component), BattleFrameOrder::Room);
  EXPECT_EQ(engine::UpdateGroups::Of(*kinds.back().component), BattleFrameOrder::Default);
}

}  // namespace
