// The content ids a chapter names: the monsters and bosses standing in the
// layouts of its levels' room lists, the weapons and bullets their
// character rows list, the skills the level-up draw open in the chapter can
// offer and the buffs those skills give. Read as the game reads them (the chapter
// tables, the layout reader of the room builder, the compiled tables), so a
// soak can set them beside the ids its runs loaded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace roomfall::maps {

class ContentIds {
 public:
  // Kind names as the game's `--acted-ids` file writes them.
  using Id = std::pair<std::string, int32_t>;

  struct Result {
    std::set<Id> ids;
    // Layouts named by a level that the room builder could not read.
    std::vector<std::string> problems;
  };

  // The ids named by the given chapters, over the assembled content root.
  static Result Named(const std::filesystem::path& contentRoot, const std::vector<int32_t>& chapters);

  // One "kind id" line per id, by kind and then id.
  static std::string Text(const std::set<Id>& ids);
};

}  // namespace roomfall::maps
