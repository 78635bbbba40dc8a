// The drawn looks of a running chapter: the room stands on its drawn ground
// (floor and outer walls in one picture), as do the survivor arena, the
// dungeons and the parkour street, and a monster struck by the hero's
// arrows shows the white flash of its hit reaction over its drawn body, which
// goes again once the flash has run.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <filesystem>
#include <string>
#include <vector>

#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class RoomLooksInGameTest : public InGameFixture {};

// The sprite renderers below `node` (hidden ones too).
std::vector<engine::SpriteRenderer*> Sprites(engine::Transform* node) {
  return node != nullptr ? node->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)
                         : std::vector<engine::SpriteRenderer*>{};
}

TEST_F(RoomLooksInGameTest, TheRoomStandsOnItsDrawnGround) {
  int grounds = 0;
  for (engine::SpriteRenderer* r : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
    if (!r->gameObject()->activeInHierarchy() || r->gameObject()->name() != "Ground") continue;
    ++grounds;
    ASSERT_TRUE(r->sprite && r->sprite->texture);
    EXPECT_TRUE(std::filesystem::is_regular_file(r->sprite->texture->file)) << r->sprite->texture->file;
    // Below every body, bullet and goods picture of the room.
    EXPECT_LT(r->sortingOrder(), 0);
  }
  EXPECT_EQ(grounds, 1);
}

// The other modes' scenes: a suite that starts each mode itself.
class SceneGroundsInGameTest : public InGameFixture {
 protected:
  void SetUp() override {}
};

TEST_F(SceneGroundsInGameTest, EachModesSceneStandsOnItsDrawnGround) {
  struct Case {
    const char* mode;
    const char* picture;
  };
  for (Case c : {Case{"survivor", "arena_ground.png"}, Case{"gold", "arena_ground.png"},
                 Case{"crystal", "arena_ground.png"}, Case{"material", "arena_ground.png"},
                 Case{"parkour", "parkour_ground.png"}}) {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", c.mode}));
    std::vector<engine::SpriteRenderer*> grounds;
    StepUntil([&] {
      grounds.clear();
      for (engine::SpriteRenderer* r : engine::FindObjectsOfType<engine::SpriteRenderer>())
        if (r->gameObject()->activeInHierarchy() && r->gameObject()->name() == "Ground") grounds.push_back(r);
      return !grounds.empty();
    }, 600);
    ASSERT_FALSE(grounds.empty()) << c.mode;
    for (engine::SpriteRenderer* r : grounds) {
      ASSERT_TRUE(r->sprite && r->sprite->texture) << c.mode;
      const std::filesystem::path file = r->sprite->texture->file;
      EXPECT_TRUE(std::filesystem::is_regular_file(file)) << c.mode << ": " << file;
      EXPECT_EQ(file.filename().string(), c.picture) << c.mode;
      EXPECT_LT(r->sortingOrder(), 0) << c.mode;
    }
    EXPECT_EQ(game->Stop(), 0);
    game.reset();
    engine::Log::RemoveListener(listener);
    listener = 0;
    std::filesystem::remove_all(data);
  }
}

TEST_F(RoomLooksInGameTest, AnArrowHitFlashesTheMonstersDrawnBodyWhite) {
  // A monster that outlives the arrows of the test.
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 100000000);
  monster->m_EntityData->Reborn();
  auto* mask = monster->m_Body.Get();
  ASSERT_NE(mask, nullptr);
  engine::Transform* flash = mask->Body()->Find("flash");
  ASSERT_NE(flash, nullptr) << "the body has no flash node";
  EXPECT_FALSE(flash->gameObject()->activeSelf());
  const auto sprites = Sprites(flash);
  ASSERT_FALSE(sprites.empty());
  ASSERT_TRUE(sprites.front()->sprite && sprites.front()->sprite->texture);
  EXPECT_TRUE(std::filesystem::is_regular_file(sprites.front()->sprite->texture->file));

  // The auto-pilot's arrows reach the monster: its flash shows, white.
  const int64_t hp = monster->m_EntityData->CurrentHP;
  ASSERT_TRUE(StepUntil([&] { return flash->gameObject()->activeSelf(); }, 1200));
  EXPECT_LT(monster->m_EntityData->CurrentHP, hp);
  const engine::Color shown = sprites.front()->color;
  EXPECT_EQ(shown.r, 1);
  EXPECT_EQ(shown.g, 1);
  EXPECT_EQ(shown.b, 1);
  EXPECT_GT(shown.a, 0);
  // Half a second later (the flash's length) it is gone, unless a later
  // arrow struck again: then it goes once that flash has run.
  EXPECT_TRUE(StepUntil([&] { return !flash->gameObject()->activeSelf(); }, 120));
}

}  // namespace
