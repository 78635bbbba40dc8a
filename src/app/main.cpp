// roomfall: the desktop game and the headless runner.
//
// Exit codes: 0 after a clean run, 1 when the game's start-up fails in a
// headless run, its content cannot make a room in a headless run, or what the
// run saved at quit could not be written, 2 for bad command-line options, no
// content root (or the folder of table sources named as one), an unusable
// data folder or one that another running game holds, or a start without a
// window (none asked for, or no display) that has nothing to play headless.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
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
    std::puts(app::HelpText());
    return 0;
  }
  std::string problem = app::ResolveContentDir(parsed.options, app::ExecutableDir(argv[0]));
  if (problem.empty()) problem = app::CheckOptions(parsed.options);
  if (!problem.empty()) {
    std::fprintf(stderr, "roomfall: %s\n", problem.c_str());
    return 2;
  }
  return app::GameApp(parsed.options).Run();
}
