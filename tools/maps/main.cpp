// roomfall-maps: the room layout tools.
//   roomfall-maps check [--content ROOT] [--quiet] FILE...
//                                                  one line per layout or goods tileset (one per problem of
//                                                  a refused one; --quiet: only those that do not pass); exit 0 when
//                                                  every file passes, 1 when a readable file lacks content the game
//                                                  needs (a room row, a tileset, a named layer, goods), 3 when a file
//                                                  cannot be read or its format is refused (3 wins over 1), 2 for a
//                                                  wrong call or no content root (by default the one the
//                                                  game reads)
//   roomfall-maps generate ROOT                    writes the chapter-1 rooms below ROOT
//   roomfall-maps ids [--content ROOT] CHAPTER...  one "kind id" line per monster, boss, weapon, bullet,
//                                                  skill and buff the chapters' content names; exit 1
//                                                  when a layout a level names cannot be read
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContentIds.h"
#include "RoomCheck.h"
#include "RoomContentWriter.h"
#include "app/AppOptions.h"
#include "platform/core/Log.h"

namespace {

// The check's exit statuses beside 0 (every file passes) and 2 (a wrong call).
constexpr int kContentLacking = 1;
constexpr int kFormatRefused = 3;

int Usage() {
  std::cerr << "usage: roomfall-maps check [--content ROOT] [--quiet] FILE...\n"
               "       roomfall-maps generate ROOT\n"
               "       roomfall-maps ids [--content ROOT] CHAPTER...\n";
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
  if (args.empty() || (args[0] != "check" && args[0] != "ids")) return Usage();
  std::filesystem::path root;
  bool quiet = false;
  std::size_t first = 1;
  while (first < args.size()) {
    if (args[first] == "--content" && first + 1 < args.size()) {
      root = args[first + 1];
      first += 2;
    } else if (args[first] == "--quiet" && args[0] == "check") {
      quiet = true;
      ++first;
    } else {
      break;
    }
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
  if (args[0] == "ids") {
    std::vector<int32_t> chapters;
    for (std::size_t i = first; i < args.size(); ++i) {
      try {
        std::size_t used = 0;
        chapters.push_back(std::stoi(args[i], &used));
        if (used != args[i].size()) throw std::invalid_argument(args[i]);
      } catch (const std::exception&) {
        std::cerr << "roomfall-maps: a chapter is a whole number, got \"" << args[i] << "\"\n";
        return 2;
      }
    }
    const roomfall::maps::ContentIds::Result named = roomfall::maps::ContentIds::Named(contentRoot, chapters);
    std::cout << roomfall::maps::ContentIds::Text(named.ids);
    for (const std::string& p : named.problems) std::cerr << "roomfall-maps: " << p << "\n";
    return named.problems.empty() ? 0 : 1;
  }
  bool lacking = false, refused = false;
  for (std::size_t i = first; i < args.size(); ++i) {
    const std::filesystem::path file = args[i];
    const roomfall::maps::RoomCheckResult r = roomfall::maps::RoomCheck::Check(file, contentRoot);
    if (!quiet || !r.ok) std::cout << r.line << "\n";
    refused = refused || r.formatRefused;
    lacking = lacking || (!r.ok && !r.formatRefused);
  }
  return refused ? kFormatRefused : lacking ? kContentLacking : 0;
}
