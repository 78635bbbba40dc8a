// The content authors' check of room layouts: each file is loaded as the
// game loads it (the layout reader, the goods tilesets, the grids and the
// goods of the room) and summed up in one line, or refused with every
// problem it has, one line each, in the words of what the game would need.
#pragma once

#include <filesystem>
#include <string>

namespace roomfall::maps {

struct RoomCheckResult {
  bool ok = false;
  // Refused for its form: the file cannot be read, is no map or tileset of a
  // kind the game plays, or its layer data is broken. Otherwise a refused
  // file is readable but lacks content the game needs for it.
  bool formatRefused = false;
  // "<file>: 11x15, 1 layer, walls 12, goods 3, traps 1, spawn points 5", or
  // one "<file>: error: <what>" line per problem, joined by line feeds; a
  // read file may add one "<file>: warning: <what was ignored>" line.
  std::string line;
};

class RoomCheck {
 public:
  // contentRoot holds the goods tilesets (Game/Map/Tiled/map_*.tsx), the goods
  // templates and the compiled tables; empty: only the layout reader runs.
  // A .tsx file is checked as a goods tileset.
  static RoomCheckResult Check(const std::filesystem::path& file, const std::filesystem::path& contentRoot);
};

}  // namespace roomfall::maps
