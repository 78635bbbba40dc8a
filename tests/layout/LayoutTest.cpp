// The floors of the source tree, checked on every include of src/: the engine
// (platform) includes only itself; the base goes framework, tables, then the
// framework's table readers (framework/data), then save, each including only
// those before it; the game folders may include the base, the engine and one
// another; the side modes, the meta screens and the services' windows sit
// above the game, and app on top. A call that must go up goes through a link.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/DeclaredLinks.h"

namespace {

// Floors by rank: a folder may include a folder of the same or a lower rank.
struct Floor {
  std::string_view folder;
  int rank;
};
constexpr std::array kFloors = {
    Floor{"platform", 0},   Floor{"framework", 1}, Floor{"tables", 2},      Floor{"framework/data", 3},
    Floor{"save", 4},       Floor{"entities", 5},  Floor{"entity_view", 5}, Floor{"weapons", 5},
    Floor{"battle", 5},     Floor{"maps", 5},      Floor{"ui", 5},          Floor{"ai", 5},
    Floor{"ai_moves", 5},   Floor{"skills", 5},    Floor{"attacks", 5},     Floor{"stage_tables", 5},
    Floor{"side_modes", 6}, Floor{"screens", 6},   Floor{"services", 6},    Floor{"app", 7},
};

// The folder a path under src/ belongs to ("framework/data/GameConfig.h" ->
// "framework/data"); empty when the path has no folder.
std::string FolderOf(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {};
  std::string first(path.substr(0, slash));
  if (first == "framework" && path.substr(slash + 1).starts_with("data/")) return "framework/data";
  return first;
}

std::optional<int> RankOf(std::string_view folder) {
  for (const Floor& f : kFloors)
    if (f.folder == folder) return f.rank;
  return std::nullopt;
}

// The path of a quoted include on `line` ("#include \"a/b.h\""); nothing
// for other lines and for system includes.
std::optional<std::string> QuotedInclude(std::string_view line) {
  auto skipSpace = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skipSpace();
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  skipSpace();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(7);
  skipSpace();
  if (!line.starts_with('"')) return std::nullopt;
  line.remove_prefix(1);
  const size_t end = line.find('"');
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(0, end));
}

// Why `file` (a path under src/) may not include `included` (as written
// between the quotes); nothing when it may.
std::optional<std::string> Refusal(std::string_view file, std::string_view included) {
  const std::string from = FolderOf(file);
  const std::string to = FolderOf(included);
  const auto fromRank = RankOf(from);
  if (!fromRank) return "the file is in no known folder";
  if (to.empty()) return "the include names no folder (write it by its path under src/)";
  const auto toRank = RankOf(to);
  if (!toRank) return "'" + to + "' is no folder of src/";
  if (*toRank > *fromRank) {
    return "'" + from + "' may not include '" + to +
           "': " + (*fromRank <= 4 && *toRank <= 4 ? "against the base's order" : "it goes up a floor");
  }
  return std::nullopt;
}

TEST(Layout, IncludesUpAFloorOrAgainstTheBaseOrderAreRefused) {
  struct Case {
    const char* file;
    const char* included;
    bool allowed;
  };
  const Case cases[] = {
      {"platform/core/Engine.cpp", "platform/core/Log.h", true},
      {"platform/core/Engine.cpp", "framework/links/GameLogic.h", false},  // the engine knows no game
      {"platform/render/Screen.cpp", "app/GameApp.h", false},
      {"framework/util/Utils.cpp", "platform/core/Log.h", true},
      {"framework/util/Utils.cpp", "framework/links/SdkManager.h", true},
      {"framework/lang/Foo.cpp", "tables/generated/LocalModelManager.h", false},  // the framework reads no table
      {"framework/sound/Foo.cpp", "framework/data/SoundManager.h", false},        // data sits above tables
      {"framework/errorlog/ErrorLog.cpp", "save/SaveFiles.h", false},
      {"tables/queries/GoodsData.cpp", "framework/util/CompositeFormat.h", true},
      {"tables/queries/GoodsData.cpp", "framework/data/LanguageManager.h", false},
      {"tables/queries/DiamondBoxes.cpp", "save/LocalSave.h", false},
      {"framework/data/GameConfig.cpp", "tables/generated/Config_configModel.h", true},
      {"framework/data/GameConfig.cpp", "save/LocalSave.h", false},
      {"save/LocalSave.cpp", "framework/data/GameConfig.h", true},
      {"save/LocalSave.cpp", "tables/queries/DropText.h", true},
      {"save/LocalSave.cpp", "battle/GameLogic.h", false},  // the base reaches the battle through a link
      {"framework/driver/Updater.cpp", "ui/Window.h", false},
      {"battle/GameLogic.cpp", "weapons/WeaponBase.h", true},  // game folders call each other
      {"weapons/WeaponBase.cpp", "battle/GameLogic.h", true},
      {"battle/GameLogic.cpp", "save/LocalSave.h", true},
      {"battle/GameLogic.cpp", "app/GameApp.h", false},
      {"app/GameApp.cpp", "services/SdkManager.h", true},
      // The side modes, meta screens and services stand on the game and on
      // each other; the game reaches none of them.
      {"side_modes/GoldDungeon.cpp", "battle/GameLogic.h", true},
      {"screens/hub/MainUICtrl.cpp", "side_modes/GameTurnTableCtrl.h", true},
      {"services/SdkManager.cpp", "screens/hub/HubParts.h", true},
      {"battle/RoomGenerateChest1.cpp", "side_modes/GameTurnTableCtrl.h", false},
      {"ui/window/UIResourceCreator.cpp", "screens/equip/EquipOneCtrl.h", false},
      {"skills/effects/SkillAlone2026_2037.cpp", "services/SdkManager.h", false},
      {"side_modes/GoldDungeon.cpp", "app/GameApp.h", false},
      {"save/LocalSave.cpp", "LocalSave.h", false},
      {"save/LocalSave.cpp", "nowhere/Thing.h", false},
  };
  for (const Case& c : cases) {
    const auto why = Refusal(c.file, c.included);
    EXPECT_EQ(!why.has_value(), c.allowed) << c.file << " -> " << c.included << (why ? ": " + *why : "");
  }
}

TEST(Layout, TheTreeKeepsTheFloors) {
  namespace fs = std::filesystem;
  const fs::path src = fs::path(ROOMFALL_SOURCE_DIR) / "src";
  std::vector<std::string> faults;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    ++files;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const auto included = QuotedInclude(line);
      if (!included) continue;
      if (const auto why = Refusal(file, *included)) {
        faults.push_back(file + ":" + std::to_string(number) + ": " + *included + ": " + *why);
      }
    }
  }
  EXPECT_GT(files, 100);  // the tree was found
  std::sort(faults.begin(), faults.end());
  std::string list;
  for (const auto& f : faults) list += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " includes break the floors:" << list;
}

// Every Link of the tree is in the declared list, and every entry of the list
// names a header that holds one.
TEST(Layout, EveryLinkIsDeclared) {
  namespace fs = std::filesystem;
  const fs::path src = fs::path(ROOMFALL_SOURCE_DIR) / "src";
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (line.find("struct Hooks {") == std::string::npos) continue;
      found.push_back(fs::relative(entry.path(), src).generic_string());
      break;
    }
  }
  std::string undeclared;
  for (const std::string& header : found) {
    const bool listed = std::any_of(app::kDeclaredLinks.begin(), app::kDeclaredLinks.end(),
                                    [&](const app::DeclaredLink& l) { return l.header == header; });
    if (!listed) undeclared += "\n  " + header;
  }
  EXPECT_TRUE(undeclared.empty()) << "Links missing from app/DeclaredLinks.h:" << undeclared;
  std::string stale;
  for (const app::DeclaredLink& l : app::kDeclaredLinks) {
    if (std::find(found.begin(), found.end(), std::string(l.header)) == found.end())
      stale += "\n  " + std::string(l.header);
  }
  EXPECT_TRUE(stale.empty()) << "declared Links that hold no Hooks:" << stale;
}

// The libraries of the tree and the ones of ours each names (its DEPS and
// PRIVATE_DEPS), read from every roomfall_module call under src/.
using LibraryGraph = std::map<std::string, std::vector<std::string>>;

LibraryGraph ReadLibraries(const std::vector<std::string>& calls) {
  LibraryGraph graph;
  for (const std::string& call : calls) {
    std::istringstream words(call);
    std::string name;
    words >> name;
    std::vector<std::string>& deps = graph[name];
    for (std::string word; words >> word;)
      if (word != "DEPS" && word != "PRIVATE_DEPS") deps.push_back(word);
  }
  // Only our own libraries count (not fmt::fmt, pugixml::pugixml, ...).
  for (auto& [name, deps] : graph) std::erase_if(deps, [&graph](const std::string& d) { return !graph.contains(d); });
  return graph;
}

// A cycle of the graph as "a -> b -> a", or nothing when it has none.
std::optional<std::string> CycleOf(const LibraryGraph& graph) {
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::optional<std::string> found;
  std::function<void(const std::string&)> visit = [&](const std::string& lib) {
    if (found) return;
    state[lib] = 1;
    path.push_back(lib);
    for (const std::string& dep : graph.at(lib)) {
      if (found) return;
      if (state[dep] == 1) {
        std::string text;
        for (auto it = std::find(path.begin(), path.end(), dep); it != path.end(); ++it) text += *it + " -> ";
        found = text + dep;
        return;
      }
      if (state[dep] == 0) visit(dep);
    }
    path.pop_back();
    state[lib] = 2;
  };
  for (const auto& [lib, deps] : graph)
    if (state[lib] == 0) visit(lib);
  return found;
}

TEST(Layout, ALibraryCycleIsFound) {
  struct Case {
    std::vector<std::string> calls;
    std::optional<std::string> cycle;
  };
  const Case cases[] = {
      {{"game DEPS save fmt::fmt", "save DEPS framework", "framework DEPS platform_core", "platform_core"},
       std::nullopt},
      {{"a DEPS b", "b DEPS a"}, "a -> b -> a"},
      {{"a DEPS b", "b DEPS c PRIVATE_DEPS d", "c", "d DEPS b"}, "b -> d -> b"},
      {{"a DEPS a"}, "a -> a"},
  };
  for (const Case& c : cases) EXPECT_EQ(CycleOf(ReadLibraries(c.calls)), c.cycle) << c.calls.front();
}

// The libraries form no cycle: the game floor is one library of one folder
// per subsystem, above the base and the engine.
TEST(Layout, TheLibrariesFormNoCycle) {
  namespace fs = std::filesystem;
  const fs::path src = fs::path(ROOMFALL_SOURCE_DIR) / "src";
  std::vector<std::string> calls;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file() || entry.path().filename() != "CMakeLists.txt") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    for (size_t at = all.find("roomfall_module("); at != std::string::npos; at = all.find("roomfall_module(", at)) {
      at += 16;
      const size_t end = all.find(')', at);
      if (end == std::string::npos) break;
      calls.push_back(all.substr(at, end - at));
    }
  }
  const LibraryGraph graph = ReadLibraries(calls);
  EXPECT_GT(graph.size(), 20u);  // the lists were found
  const auto cycle = CycleOf(graph);
  EXPECT_FALSE(cycle.has_value()) << "the libraries form a cycle: " << *cycle;
}

}  // namespace
