/*
 * Runs a whole game inside a test: StartGame builds it from command-line style options, and
 * nothing moves until a test calls one of the step helpers, so live objects can be inspected
 * between frames. Stepping needs a started game, as the helpers use the game pointer unchecked. A
 * log listener fills the problem list that Problems searches, and TearDown undoes it all.
 */
#include "InGameFixture.h"

#include "app/AppOptions.h"
#include "battle/GameLogic.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "framework/driver/Updater.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/TestFolder.h"

void InGameFixture::SetUp() {
  // A fatal assertion only returns from the function it is in; the wrapper makes SetUp stop too,
  // instead of stepping a game that was never built.
  ASSERT_NO_FATAL_FAILURE(StartGame());
  ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
}

void InGameFixture::TearDown() {
  // Zero means StartGame failed before registering. The callback captures this fixture, so it must
  // not outlive it.
  if (listener != 0) engine::Log::RemoveListener(listener);
  listener = 0;
  if (game) {
    EXPECT_EQ(game->Stop(), 0);
  }
  game.reset();
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

void InGameFixture::StartGame(const std::vector<std::string>& extraArgs) {
  engine::Log::SetConsole(false);
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  data = TestFolder(std::string(info->test_suite_name()) + "-" + info->name());
  std::filesystem::remove_all(data);
  std::vector<std::string> args = {"--headless", "--autopilot", "--seed",
                                   "1",          "--content",   ROOMFALL_RUNTIME_CONTENT_DIR,
                                   "--data-dir", data.string()};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  // Kept for RestartGame, whose own additions are not stored: a second restart begins from this
  // list again.
  startArgs = args;
  auto parsed = app::ParseOptions(args);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  // The pilot flags bypass the argument list, so a test must set them before the start.
  parsed.options.pilotAnswersEventWindows = pilotAnswersEventWindows;
  parsed.options.pilotPlaysFromHub = pilotPlaysFromHub;
  game = std::make_unique<app::GameApp>(parsed.options);
  // Registered before the start so that start-up problems count; it stays through RestartGame, so
  // the list spans both runs.
  listener = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
    if (kind != engine::LogKind::Log) problems.push_back(text);
  });
  ASSERT_TRUE(game->StartHeadless());
}

void InGameFixture::RestartGame(const std::vector<std::string>& more) {
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Stop(), 0);
  game.reset();
  std::vector<std::string> args = startArgs;
  args.insert(args.end(), more.begin(), more.end());
  auto parsed = app::ParseOptions(args);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  parsed.options.pilotAnswersEventWindows = pilotAnswersEventWindows;
  parsed.options.pilotPlaysFromHub = pilotPlaysFromHub;
  game = std::make_unique<app::GameApp>(parsed.options);
  ASSERT_TRUE(game->StartHeadless());
}

bool InGameFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    game->StepHeadless();
  }
  // Checks once more after the last step; with maxFrames 0 the condition is still tested once.
  return done();
}

void InGameFixture::StepUntilHeroAndMonster() {
  StepUntil([] { return Hero() != nullptr && Monster() != nullptr; });
  ASSERT_NE(Hero(), nullptr);
  ASSERT_NE(Monster(), nullptr);
}

void InGameFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) game->StepHeadless();
}

EntityHero* InGameFixture::Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}

EntityMonsterBase* InGameFixture::Monster() {
  for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
    if (m->IsAlive()) return m;
  return nullptr;
}

std::vector<EntityMonsterBase*> InGameFixture::Monsters() {
  std::vector<EntityMonsterBase*> out;
  for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
    if (m->IsAlive() && !m->GetIsDead()) out.push_back(m);
  return out;
}

float InGameFixture::Now() { return Zek::Util::Updater::AliveTime(); }

engine::Vector3 InGameFixture::FarthestFreeCell(engine::Vector3 from) {
  MapCreator* map = GameLogic::RoomMap();
  engine::Vector3 best = from;
  // Below any squared distance, so the first free cell is taken even at distance 0. From the
  // origin, a cell at x 3, z 4 scores 25 and beats one at x 4, z 0 with 16; ties keep the earlier
  // cell.
  float bestDistance = -1;
  if (map == nullptr) return best;
  const RoomGrid<int>& cells = map->GetRects();
  for (int x = 0; x < cells.width(); ++x)
    for (int y = 0; y < cells.height(); ++y) {
      if (cells.Get(x, y) != 0) continue;
      const engine::Vector3 p = map->GetWorldPosition(x, y);
      const float d = (p.x - from.x) * (p.x - from.x) + (p.z - from.z) * (p.z - from.z);
      if (d > bestDistance) {
        bestDistance = d;
        best = p;
      }
    }
  return best;
}

int InGameFixture::Problems(std::string_view part) const {
  int n = 0;
  for (const std::string& p : problems)
    if (p.find(part) != std::string::npos) ++n;
  return n;
}
