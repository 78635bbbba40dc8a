// roomfall-maps: the room layout tools.
//   roomfall-maps check [--content ROOT] FILE...   one line per layout; exit 1 when any fails
//   roomfall-maps generate ROOT                    writes the chapter-1 rooms below ROOT
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "RoomCheck.h"
#include "RoomContentWriter.h"
#include "platform/core/Log.h"

namespace {

int Usage() {
  std::cerr << "usage: roomfall-maps check [--content ROOT] FILE...\n"
               "       roomfall-maps generate ROOT\n";
  return 2;
}

// The folder above a layout that holds the goods tilesets.
std::filesystem::path ContentRootOf(const std::filesystem::path& file) {
  for (auto dir = std::filesystem::absolute(file).parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "Game/Map/Tiled/map_good.tsx")) return dir;
    if (dir == dir.root_path()) break;
  }
  return {};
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
  bool failed = false;
  for (std::size_t i = first; i < args.size(); ++i) {
    const std::filesystem::path file = args[i];
    const std::filesystem::path contentRoot = root.empty() ? ContentRootOf(file) : root;
    const roomfall::maps::RoomCheckResult r = roomfall::maps::RoomCheck::Check(file, contentRoot);
    std::cout << r.line << "\n";
    failed = failed || !r.ok;
  }
  return failed ? 1 : 0;
}
