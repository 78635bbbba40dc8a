// roomfall: the desktop game and the headless runner.
//
// Exit codes: 0 after a clean run, 1 when the game's start-up fails in a
// headless run, 2 for bad command-line options or a missing content folder.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "roomfall: %s (see --help)\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::puts(app::UsageText());
    return 0;
  }
  if (std::string problem = app::CheckOptions(parsed.options); !problem.empty()) {
    std::fprintf(stderr, "roomfall: %s\n", problem.c_str());
    return 2;
  }
  return app::GameApp(parsed.options).Run();
}
