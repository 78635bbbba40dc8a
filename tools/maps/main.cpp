// roomfall-maps: the room layout tools.
//   roomfall-maps check [--content ROOT] FILE...   one line per layout (one per problem of a refused
//                                                  one); exit 1 when any fails, 2 without a content root
//                                                  (by default the one the game reads)
//   roomfall-maps generate ROOT                    writes the chapter-1 rooms below ROOT
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "RoomCheck.h"
#include "RoomContentWriter.h"
#include "app/AppOptions.h"
#include "platform/core/Log.h"

namespace {

int Usage() {
  std::cerr << "usage: roomfall-maps check [--content ROOT] FILE...\n"
               "       roomfall-maps generate ROOT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetConsole(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "generate") {
    const auto written = roomfall::maps::RoomContentWriter::Write(args[1]);
    std::cout << "roomfall-maps: " << written.size() << " files written below " << args[1] << "\n";
    return 0;
  }
  if (args.empty() || args[0] != "check") return Usage();
  std::filesystem::path root;
  std::size_t first = 1;
  if (args.size() > 2 && args[1] == "--content") {
    root = args[2];
    first = 3;
  }
  if (first >= args.size()) return Usage();
  // The content root the game itself would read: the one named, else the
  // one the build assembles next to this program (or the installed one).
  app::AppOptions options;
  options.contentDir = root.string();
  std::string problem = app::ResolveContentDir(options, app::ExecutableDir(argv[0]));
  if (problem.empty()) problem = app::CheckOptions(options);
  if (!problem.empty()) {
    std::cerr << "roomfall-maps: " << problem << "\n";
    return 2;
  }
  const std::filesystem::path contentRoot = options.contentDir;
  bool failed = false;
  for (std::size_t i = first; i < args.size(); ++i) {
    const std::filesystem::path file = args[i];
    const roomfall::maps::RoomCheckResult r = roomfall::maps::RoomCheck::Check(file, contentRoot);
    std::cout << r.line << "\n";
    failed = failed || !r.ok;
  }
  return failed ? 1 : 0;
}
