// The stand-ins that answer in the running game: the auto-pilot plays
// chapter 1 through the installed game, and no default of a link inside the
// game floor (declared as scaffolding) nor of an undeclared link answers;
// only the links up from the base and those of subsystems not built yet may.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/AutoPilotRun.h"
#include "app/DeclaredLinks.h"
#include "app/GameApp.h"
#include "platform/core/Log.h"
#include "platform/core/StandIn.h"
#include "support/TestFolder.h"

namespace {

// The declared kind of the link a counted name ("entities/EntityLink.h:Hook")
// belongs to; Scaffolding for a link missing from the list.
app::LinkKind KindOf(const std::string& name) {
  const std::string header = name.substr(0, name.find(':'));
  const auto it = std::find_if(app::kDeclaredLinks.begin(), app::kDeclaredLinks.end(),
                               [&](const app::DeclaredLink& l) { return l.header == header; });
  return it != app::kDeclaredLinks.end() ? it->kind : app::LinkKind::Scaffolding;
}

// A failure lists the stand-ins that answered, with their call counts.
TEST(StandInsTest, NoStandInOfTheGameFloorAnswersInChapterOne) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("standins-test");
  std::filesystem::remove_all(data);
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  app::GameApp game(parsed.options);
  ASSERT_TRUE(game.StartHeadless());
  for (int frame = 0; frame < 30000 && !(game.Watcher() != nullptr && game.Watcher()->Over()); ++frame)
    game.StepHeadless();
  ASSERT_TRUE(game.Watcher() != nullptr && game.Watcher()->Over()) << "the chapter did not end";
  std::string answered;
  int count = 0;
  for (const auto& [name, calls] : engine::StandIns::Counts()) {
    if (KindOf(name) != app::LinkKind::Scaffolding) continue;
    answered += "\n  " + name + " (" + std::to_string(calls) + " calls)";
    ++count;
  }
  EXPECT_EQ(count, 0) << count << " stand-ins of the game floor answered:" << answered;
  EXPECT_EQ(game.Stop(), 0);
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

}  // namespace
