// The drawn looks of a running chapter: the room stands on its drawn ground
// (floor and outer walls in one picture), as do the survivor arena, the
// dungeons and the parkour street; a monster struck by the hero's arrows
// shows the white flash of its hit reaction over its drawn body, which goes
// again once the flash has run; the event rooms' figures read upright in
// the turned room; and a boss is drawn larger than the soldiers, its HP bar
// over its drawn head.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/ReleaseManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/HpSlider.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/RectTransform.h"
#include "tables/Character_Char.h"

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
  for (Case c :
       {Case{"survivor", "arena_ground.png"}, Case{"gold", "arena_ground.png"}, Case{"crystal", "arena_ground.png"},
        Case{"material", "arena_ground.png"}, Case{"parkour", "parkour_ground.png"}}) {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", c.mode}));
    std::vector<engine::SpriteRenderer*> grounds;
    StepUntil(
        [&] {
          grounds.clear();
          for (engine::SpriteRenderer* r : engine::FindObjectsOfType<engine::SpriteRenderer>())
            if (r->gameObject()->activeInHierarchy() && r->gameObject()->name() == "Ground") grounds.push_back(r);
          return !grounds.empty();
        },
        600);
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

// Where a point of the world shows on the battle screen (y up), in the
// units the HP bars are placed by.
engine::Vector2 OnScreen(engine::Vector3 world) {
  const engine::Vector3 p = Zek::Util::Utils::World2Screen(world);
  return {p.x, p.y};
}

// The bar bound to `e`, or none.
HpSlider* BarOver(const EntityBase* e) {
  for (HpSlider* bar : engine::FindObjectsOfType<HpSlider>())
    if (bar->entity.Get() == e) return bar;
  return nullptr;
}

// The screen place of the middle of the pixels of `renderer`'s picture (read
// from its file) within `within` of `colour` in each channel, and how many
// there are.
struct Mark {
  engine::Vector2 at{0, 0};
  int pixels = 0;
};
Mark MarkOnScreen(const engine::SpriteRenderer& renderer, const int (&colour)[3], int within) {
  Mark mark;
  SDL_Surface* loaded = IMG_Load(renderer.sprite->texture->file.c_str());
  if (loaded == nullptr) return mark;
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  double u = 0, v = 0;
  for (int y = 0; y < image->h; ++y)
    for (int x = 0; x < image->w; ++x) {
      const Uint8* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
      if (p[3] < 128) continue;
      bool close = true;
      for (int ch = 0; ch < 3; ++ch) close = close && std::abs(p[ch] - colour[ch]) <= within;
      if (!close) continue;
      ++mark.pixels;
      u += (x + 0.5) / image->w;
      v += (y + 0.5) / image->h;
    }
  SDL_FreeSurface(image);
  if (mark.pixels == 0) return mark;
  u /= mark.pixels;
  v /= mark.pixels;
  // The picture's top row lies at its local +y.
  const engine::Vector2 size = renderer.size(), pivot = renderer.sprite->pivot;
  const engine::Vector3 local{static_cast<float>((u - pivot.x) * size.x),
                              static_cast<float>((1 - v - pivot.y) * size.y), 0};
  mark.at = OnScreen(renderer.transform()->TransformPoint(local));
  return mark;
}

// The width on screen (pixels) of the drawn picture under a body.
float DrawnWidth(EntityBase* entity) {
  engine::Transform* body = entity->m_Body.Get()->Body();
  engine::Transform* sprite = body != nullptr ? body->Find("sprite") : nullptr;
  auto* r = sprite != nullptr ? sprite->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (r == nullptr) return 0;
  const float half = r->size().x / 2;
  const engine::Vector2 a = OnScreen(sprite->TransformPoint({-half, 0, 0}));
  const engine::Vector2 b = OnScreen(sprite->TransformPoint({half, 0, 0}));
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Each event figure made by the room builder in the live (turned) room: the
// mark at the top of its drawing (the angel's halo, the demon's horns, the
// keeper's head, a wheel's pointer) shows above its middle on screen, and
// the cup game's ball below the cups; a picture stored as drawn would show
// them to one side.
TEST_F(RoomLooksInGameTest, TheEventFiguresReadUprightInTheTurnedRoom) {
  MapCreator* map = ReleaseManager::CurrentMap();
  ASSERT_NE(map, nullptr);
  struct Case {
    int goods;
    int colour[3];
    bool above;
  };
  constexpr int kGold[3] = {255, 216, 74};
  const Case cases[] = {
      {9001, {kGold[0], kGold[1], kGold[2]}, true},
      {9002, {240, 224, 208}, true},
      {9003, {216, 176, 112}, true},
      {9004, {kGold[0], kGold[1], kGold[2]}, true},
      {9005, {kGold[0], kGold[1], kGold[2]}, true},
      {9006, {kGold[0], kGold[1], kGold[2]}, false},
      {9007, {kGold[0], kGold[1], kGold[2]}, true},
      {9008, {kGold[0], kGold[1], kGold[2]}, true},
      {9009, {kGold[0], kGold[1], kGold[2]}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goods);
    engine::Ref<engine::GameObject> figure = map->CreateGood(c.goods, 5, 5);
    ASSERT_TRUE(figure);
    Step();
    engine::Transform* look = figure->transform()->Find("child/look");
    ASSERT_NE(look, nullptr);
    auto* r = look->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(r != nullptr && r->sprite && r->sprite->texture);
    const Mark mark = MarkOnScreen(*r, c.colour, 12);
    ASSERT_GT(mark.pixels, 4) << r->sprite->texture->file;
    const engine::Vector2 middle = OnScreen(look->position());
    const float dx = mark.at.x - middle.x, dy = mark.at.y - middle.y;
    EXPECT_GT(std::abs(dy), 2 * std::abs(dx)) << "the mark shows to one side: " << dx << ", " << dy;
    EXPECT_EQ(dy > 0, c.above) << dy;
    engine::Destroy(figure.Get());
  }
  Step();
}

class BossLooksInGameTest : public InGameFixture {
 protected:
  void TearDown() override {
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    InGameFixture::TearDown();
  }
};

// A boss served as the next room after the first room's soldier: its
// drawn picture is well over twice a soldier's width on screen (its body,
// and so its collider, only twice as large), and its HP bar floats over its
// drawn head, where the template's height (a soldier's bar) would lay it
// across the picture.
TEST_F(BossLooksInGameTest, ABossIsDrawnLargerThanASoldierWithItsBarOverItsHead) {
  EntityMonsterBase* soldier = Monster();
  ASSERT_NE(soldier, nullptr);
  const float soldierWidth = DrawnWidth(soldier);
  ASSERT_GT(soldierWidth, 1);
  HpSlider* soldierBar = BarOver(soldier);
  ASSERT_TRUE(soldierBar != nullptr && soldierBar->HP_Parent != nullptr);
  const float templateHeight = soldierBar->HP_Parent->anchoredPosition().y;

  PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_B07");
  EntityMonsterBase* boss = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (EntityMonsterBase* m : Monsters())
          if (m->m_Data != nullptr && m->m_Data->CharID == 5012 && !m->GetIsDead()) boss = m;
        return boss != nullptr;
      },
      20000));
  const float bossWidth = DrawnWidth(boss);
  EXPECT_GT(bossWidth, 2.5f * soldierWidth) << bossWidth << " against " << soldierWidth;
  HpSlider* bar = BarOver(boss);
  ASSERT_TRUE(bar != nullptr && bar->HP_Parent != nullptr);
  // The bar's height over the entity, back in screen units (the bar places
  // itself at 1.78 times the screen y).
  const float over = bar->HP_Parent->anchoredPosition().y / 1.78f;
  EXPECT_GT(over, bossWidth / 2) << "the bar stands across the drawn boss";
  EXPECT_LT(templateHeight / 1.78f, bossWidth / 2) << "the template's bar already clears the boss";
}

}  // namespace
