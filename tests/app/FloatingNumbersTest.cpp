// Heal numbers in a running chapter: several shown together (hearts taken in
// one frame of play or of the last kill's slow motion, or while the game
// stands paused behind the skill choice) each stand on a point of their own
// near the hero, not on top of one another nor at the corner of the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "entities/EntityHero.h"
#include "entity_view/HpChangerMono.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/widgets/Text.h"
#include "support/TestFolder.h"

namespace {

EntityHero* Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}

bool Shown(const HpChangerMono* m) { return m->isShow && m->transform()->localScale() != engine::Vector3(); }

struct NumberCase {
  const char* name;
  bool paused;      // shown while the game is paused, as behind the skill choice
  float timeScale;  // the game clock's speed meanwhile
};

TEST(FloatingNumbersTest, HealsShownTogetherStandApartNearTheHero) {
  engine::Log::SetConsole(false);
  for (const NumberCase& c : {NumberCase{"in play", false, 1}, NumberCase{"in slow motion", false, 0.01f},
                              NumberCase{"while paused", true, 1}}) {
    SCOPED_TRACE(c.name);
    const auto data = TestFolder("floating-numbers-test");
    std::filesystem::remove_all(data);
    auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                     ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    app::GameApp game(parsed.options);
    ASSERT_TRUE(game.StartHeadless());
    int frame = 0;
    for (; frame < 3000 && (Hero() == nullptr || frame < 400 || GameLogic::Paused()); ++frame) game.StepHeadless();
    EntityHero* hero = Hero();
    ASSERT_NE(hero, nullptr);
    ASSERT_FALSE(GameLogic::Paused());
    // Hurt first, so that the heals count in full.
    hero->ChangeHPMust(nullptr, -500);
    game.StepHeadless();

    std::set<const HpChangerMono*> before;
    for (HpChangerMono* m : engine::FindObjectsOfType<HpChangerMono>())
      if (Shown(m)) before.insert(m);
    GameLogic::SetTimeScale(c.timeScale);
    if (c.paused) GameLogic::SetPause(true);
    for (int i = 0; i < 3; ++i) GameLogic::Send_Recover(hero, 60);
    std::vector<HpChangerMono*> heals;
    for (HpChangerMono* m : engine::FindObjectsOfType<HpChangerMono>())
      if (Shown(m) && before.count(m) == 0) heals.push_back(m);
    ASSERT_EQ(heals.size(), 3u);
    for (int i = 0; i < 3; ++i) game.StepHeadless();

    const engine::Vector3 screen = Zek::Util::Utils::World2Screen(hero->transform()->position());
    std::vector<engine::Vector3> points;
    for (const HpChangerMono* m : heals) {
      ASSERT_NE(m->AddTxt, nullptr);
      EXPECT_EQ(m->AddTxt->text(), "+60");
      const engine::Vector3 p = m->transform()->localPosition();
      points.push_back(p);
      // Within the drift of the hero's spot on the canvas (0.1 s at most
      // 1000 a second), the long-screen lift aside.
      EXPECT_LE(std::abs(p.x - screen.x * 1.8f), 110.0f) << p.x << "," << p.y;
      EXPECT_LE(std::abs(p.y - (screen.y * 1.78f + 50)), 210.0f) << p.x << "," << p.y;
    }
    // Far enough apart to tell one from another.
    for (size_t i = 0; i < points.size(); ++i)
      for (size_t j = i + 1; j < points.size(); ++j)
        EXPECT_GE(std::hypot(points[i].x - points[j].x, points[i].y - points[j].y), 2.0f)
            << "numbers " << i << " and " << j << " on top of one another";
    if (c.paused) GameLogic::SetPause(false);
    GameLogic::SetTimeScale(1);
    EXPECT_EQ(game.Stop(), 0);
    std::filesystem::remove_all(data);
  }
  engine::Log::SetConsole(true);
}

}  // namespace
