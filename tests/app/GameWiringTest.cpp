// The game's wiring of the map builder, seen in a headless chapter run in
// this process: each room built tells the HUD its type, and the rooms'
// monsters stand under the battle's monster node (which the run destroys
// with them when the hero leaves a room).
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "ui/mvc/Facade.h"
#include "ui/mvc/Mediator.h"

namespace {

class RoomTypes : public Mediator {
 public:
  RoomTypes() : Mediator("GameWiringTestRoomTypes") {}
  std::vector<std::string> ListNotificationInterests() override { return {"BATTLE_ROOM_TYPE"}; }
  void HandleNotification(const Notification& n) override {
    const auto* type = std::any_cast<int32_t>(&n.Body);
    types.push_back(type != nullptr ? *type : -1);
  }
  std::vector<int32_t> types;
};

TEST(GameWiringTest, TheMapBuilderTellsTheHudEachRoomsTypeAndPutsItsMonstersUnderTheMonsterNode) {
  engine::Log::SetConsole(false);
  const auto data = std::filesystem::temp_directory_path() / "roomfall-wiring-test";
  std::filesystem::remove_all(data);
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  app::GameApp game(parsed.options);
  ASSERT_TRUE(game.StartHeadless());
  auto types = std::make_shared<RoomTypes>();
  bool registered = false;
  // The run opens in its first room; the auto-pilot clears it and walks on
  // into the second.
  std::vector<EntityMonsterBase*> monsters;
  for (int frame = 0; frame < 6000 && monsters.empty(); ++frame) {
    game.StepHeadless();
    if (!registered && Facade::HasCore(Facade::DEFAULT_KEY)) {
      Facade::Instance()->RegisterMediator(types);
      registered = true;
    }
    if (types->types.size() >= 2 && GameLogic::EnemyCount() > 0)
      monsters = engine::FindObjectsOfType<EntityMonsterBase>();
  }
  ASSERT_FALSE(monsters.empty()) << types->types.size() << " rooms built";
  engine::Transform* node = GameNode::m_Monster()->transform();
  for (EntityMonsterBase* monster : monsters) EXPECT_EQ(monster->transform()->parent(), node);
  // Plain rooms (type 1) both.
  EXPECT_EQ(types->types, (std::vector<int32_t>{1, 1}));
  Facade::Instance()->RemoveMediator(types->MediatorName());
  EXPECT_EQ(game.Stop(), 0);
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

}  // namespace
