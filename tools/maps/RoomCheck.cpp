// Room layout check: one line per file, or one line per problem it has. What
// a readable layout lacks is looked up before the room is built (the goods
// tilesets, the room row of its size, the layer a wave room opens with, a
// goods for every tile, a row and a template for every goods), so each lack
// is said once, in the words of the content, not in the builder's reports.
#include "RoomCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "maps/MapCreator.h"
#include "maps/MapResources.h"
#include "maps/TiledLayout.h"
#include "maps/TiledTileset.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "side_modes/ParkourDungeon.h"
#include "stage_tables/StageTables.h"
#include "tables/QueryTables.h"
#include "tables/TableSource.h"
#include "tables/generated/Goods_goods.h"
#include "tables/generated/Room_roomModel.h"

namespace roomfall::maps {

namespace {

// One "<file>: error: <problem>" line for each problem.
std::string ErrorLines(const std::string& name, const std::vector<std::string>& problems) {
  std::string lines;
  for (const std::string& p : problems) lines += (lines.empty() ? "" : "\n") + name + ": error: " + p;
  return lines;
}

std::string ReadFile(const std::filesystem::path& file, bool& ok) {
  std::ifstream in(file, std::ios::binary);
  ok = static_cast<bool>(in);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of a reader's message, each without its "<source>: " prefix.
std::vector<std::string> ReaderLines(const std::string& message, const std::string& source) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at <= message.size()) {
    const std::size_t lf = std::min(message.find('\n', at), message.size());
    const std::string line = message.substr(at, lf - at);
    lines.push_back(line.rfind(source + ": ", 0) == 0 ? line.substr(source.size() + 2) : line);
    at = lf + 1;
  }
  return lines;
}

RoomCheckResult FormatRefusal(const std::string& name, const std::vector<std::string>& problems) {
  RoomCheckResult result;
  result.formatRefused = true;
  result.line = ErrorLines(name, problems);
  return result;
}

std::string LayerLabel(const TiledLayout::Layer& layer, std::size_t index) {
  return layer.name.empty() ? fmt::format("layer {}", index + 1) : fmt::format("layer '{}'", layer.name);
}

// The goods of a cell that stand for an object of their own, each with a
// template Game/Goods/<id> (the traps' paired ends are made by their start).
bool MakesObject(int goods) {
  const MapCreator::MapGoodType type = MapCreator::GetGoodType(goods);
  const bool trapStart = goods == 2001 || goods == 2003 || goods == 2005 || goods == 2007;
  return (type == MapCreator::MapGoodType::Goods || trapStart) && !(goods >= 2002 && goods <= 2008 && goods % 2 == 0);
}

bool HasTemplate(const std::filesystem::path& contentRoot, int goods) {
  return std::filesystem::exists(contentRoot / ("Game/Goods/" + std::to_string(goods) + ".json"));
}

// A parkour layout names its goods ids and spawn codes in its cells (value =
// id + 1) rather than tileset tiles: every goods a normal room makes from it
// needs its template, and the door switch's cell must be free.
RoomCheckResult CheckParkour(const std::string& name, const TiledLayout& layout,
                             const std::filesystem::path& contentRoot) {
  RoomCheckResult result;
  if (const std::string fault = TableTool::ParkourDungeon::LayoutFault(layout); !fault.empty()) {
    result.line = name + ": error: parkour layout: " + fault;
    return result;
  }
  std::set<int> missing;
  auto needs = [&](int goods) {
    if (!HasTemplate(contentRoot, goods)) missing.insert(goods);
  };
  needs(2999);
  int goods = 0, traps = 0, spawns = 0;
  for (const TiledLayout::Layer& l : layout.layers) {
    for (int x = 0; x < layout.width; ++x) {
      for (int y = 0; y < layout.height; ++y) {
        const uint32_t v = layout.Cell(l, x, y);
        if (v == 0 || v % 10000 == 0) continue;
        const int g = static_cast<int>(v % 10000) - 1;
        if (x == TableTool::ParkourDungeon::kSwitchX && y == TableTool::ParkourDungeon::kSwitchY) {
          result.line =
              fmt::format("{}: error: parkour layout: cell ({}, {}) of the door switch holds {}", name, x, y, g);
          return result;
        }
        if (g >= 9000) {
          ++spawns;
        } else if (g == 2001 || g == 2003 || g == 2005 || g == 2007) {
          ++traps;
          needs(g);
        } else if (TableTool::ParkourDungeon::MakesGoods(g)) {
          ++goods;
          needs(g);
        }
      }
    }
  }
  if (!missing.empty()) {
    std::vector<std::string> lines;
    for (const int g : missing) lines.push_back(fmt::format("goods {} has no template Game/Goods/{}", g, g));
    result.line = ErrorLines(name, lines);
    return result;
  }
  result.ok = true;
  result.line =
      fmt::format("{}: parkour {}x{}, {} layer{}, goods {}, traps {}, spawn points {}", name, layout.width,
                  layout.height, layout.layers.size(), layout.layers.size() == 1 ? "" : "s", goods, traps, spawns);
  return result;
}

// The goods tilesets the game reads, each present and readable.
void NeedTilesets(std::vector<std::string>& needs) {
  for (const char* tileset : {"map_boss", "map_monster", "map_good"}) {
    const std::string path = std::string("Game/Map/Tiled/") + tileset;
    const std::optional<std::string> text = MapResources::LoadText(path);
    if (!text) {
      needs.push_back(
          fmt::format("the game reads goods from the tileset {}.tsx, which the content does not have", path));
      continue;
    }
    TiledTileset read;
    std::string why;
    if (!TiledTileset::Read(*text, path, read, why))
      needs.push_back(
          fmt::format("the goods tileset {}.tsx cannot be read: {}", path, fmt::join(ReaderLines(why, path), "; ")));
  }
}

// The row of the room template a layout of this size is built in.
void NeedRoomRow(const TiledLayout& layout, std::vector<std::string>& needs) {
  const int id = MapCreator::RoomResourceIdOfSize(layout.width, layout.height);
  const TableTool::Room_roomModel* rooms = TableTool::QueryTables::Get().Room_room();
  if (rooms == nullptr)
    needs.push_back("the content has no room table Room_room");
  else if (rooms->GetBeanById(id) == nullptr)
    needs.push_back(fmt::format(
        "the game has no room for a layout of {}x{} cells: that size is built in room template {}, and the room "
        "table Room_room has no row {}",
        layout.width, layout.height, id, id));
}

// A layout of a main-chapter folder (eLevel/Main<tiled id>) that a wave
// chapter plays opens with its layer "layer1" (an event room is played whole).
void NeedWaveLayer(const std::filesystem::path& file, const TiledLayout& layout, std::vector<std::string>& needs) {
  const std::string folder = file.parent_path().filename().string();
  if (file.parent_path().parent_path().filename() != "eLevel" || folder.rfind("Main", 0) != 0) return;
  int tiled = 0;
  try {
    std::size_t used = 0;
    tiled = std::stoi(folder.substr(4), &used);
    if (used != folder.size() - 4) return;
  } catch (const std::exception&) {
    return;
  }
  if (MapCreator::CheckTmxID(file.stem().string()) == RoomGenerateBase::RoomType::eEvent) return;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < layout.layers.size(); ++i) {
    if (layout.layers[i].name == "layer1") return;
    names.push_back(LayerLabel(layout.layers[i], i));
  }
  TableTool::ChapterList& chapters = TableTool::StageTables::Instance().Chapters();
  chapters.Init();
  std::vector<int> waves;
  for (int c = 1; c <= chapters.GetMaxChapter(); ++c)
    if (chapters.GetTiledID(c) == tiled && (chapters.is_wave_room(c) || chapters.is_vampire_model(c)))
      waves.push_back(c);
  if (waves.empty()) return;
  needs.push_back(fmt::format(
      "chapter{} {} play{} this layout as a wave room, which opens with the layer named \"layer1\", and no layer has "
      "that name ({})",
      waves.size() == 1 ? "" : "s", fmt::join(waves, ", "), waves.size() == 1 ? "s" : "", fmt::join(names, ", ")));
}

// Every cell of every layer: its tile names a goods of the tilesets, the
// goods has its row, and a goods that is an object of its own its template.
void NeedGoods(const TiledLayout& layout, MapCreator& map, const std::filesystem::path& contentRoot,
               std::vector<std::string>& needs) {
  std::map<int, std::string> noRow, noTemplate;  // goods id -> its first cell
  for (std::size_t i = 0; i < layout.layers.size(); ++i) {
    const TiledLayout::Layer& layer = layout.layers[i];
    const std::string label = LayerLabel(layer, i);
    int unknown = 0;
    std::string first;
    for (int y = 0; y < layout.height; ++y) {
      for (int x = 0; x < layout.width; ++x) {
        const uint32_t v = layout.Cell(layer, x, y);
        if (v == 0) continue;
        const int tile = static_cast<int>(v % 10000) - 1;
        const auto goods = map.TileMap2Goods.find(tile);
        if (goods == map.TileMap2Goods.end()) {
          if (unknown++ == 0) first = fmt::format("cell ({}, {}) holds {}, tile {}", x, y, v, tile);
          continue;
        }
        const int g = goods->second;
        const std::string where = fmt::format("{} cell ({}, {})", label, x, y);
        const MapCreator::MapGoodType type = MapCreator::GetGoodType(g);
        if ((type == MapCreator::MapGoodType::Goods || type == MapCreator::MapGoodType::Event) &&
            map.GetGoods(g) == nullptr)
          noRow.emplace(g, where);
        if (MakesObject(g) && !HasTemplate(contentRoot, g)) noTemplate.emplace(g, where);
      }
    }
    if (unknown > 0)
      needs.push_back(fmt::format(
          "{}: {} cell{} hold{} a tile that no goods tileset names (the first: {}); the game would make them bare "
          "blocks",
          label, unknown, unknown == 1 ? "" : "s", unknown == 1 ? "s" : "", first));
  }
  for (const auto& [g, where] : noRow)
    needs.push_back(fmt::format("goods {} ({}) has no row in the goods table Goods_goods", g, where));
  for (const auto& [g, where] : noTemplate)
    needs.push_back(fmt::format("goods {} ({}) has no template Game/Goods/{}", g, where, g));
}

// "ErrName:<tag> Msg:<message>" of the error hub as "<message> (<tag>)".
std::string BuilderReport(const std::string& line) {
  const std::size_t msg = line.find(" Msg:");
  if (line.rfind("ErrName:", 0) != 0 || msg == std::string::npos) return "the room builder reports: " + line;
  return "the room builder reports: " + line.substr(msg + 5) + " (" + line.substr(8, msg - 8) + ")";
}

// The loaders of the game pointed at the content root being checked while
// it lives, and back at the roots they had before once it ends, so the
// caller's own content is not left pointing at the checked one.
class ContentScope {
 public:
  explicit ContentScope(const std::filesystem::path& root)
      : resources_(engine::Resources::ContentRoot()), tables_(TableTool::TableSource::ContentRoot()) {
    Point(root, root.string());
  }
  ~ContentScope() { Point(resources_, tables_); }
  ContentScope(const ContentScope&) = delete;
  ContentScope& operator=(const ContentScope&) = delete;

 private:
  static void Point(const std::filesystem::path& resources, const std::string& tables) {
    engine::Engine::Instance().Reset();
    engine::Resources::Clear();
    engine::Resources::SetContentRoot(resources);
    TableTool::TableSource::SetContentRoot(tables);
    TableTool::StageTables::Reset();  // the content's chapters
  }
  std::filesystem::path resources_;
  std::string tables_;
};

RoomCheckResult CheckTileset(const std::string& name, const std::string& text) {
  TiledTileset tileset;
  std::string error;
  if (!TiledTileset::Read(text, name, tileset, error)) return FormatRefusal(name, ReaderLines(error, name));
  RoomCheckResult result;
  result.ok = true;
  result.line = fmt::format("{}: goods tileset, {} terrain{}", name, tileset.terrains.size(),
                            tileset.terrains.size() == 1 ? "" : "s");
  return result;
}

}  // namespace

RoomCheckResult RoomCheck::Check(const std::filesystem::path& file, const std::filesystem::path& contentRoot) {
  const std::string name = file.string();
  bool readable = false;
  const std::string text = ReadFile(file, readable);
  if (!readable) return FormatRefusal(name, {"cannot read the file"});
  if (file.extension() == ".tsx") return CheckTileset(name, text);
  // The reader's verdict first, so a refused file names its own feature.
  TiledLayout layout;
  std::string error;
  if (!TiledLayout::Read(text, name, layout, error)) return FormatRefusal(name, ReaderLines(error, name));
  const std::string warning =
      layout.warning.empty() ? "" : "\n" + name + ": warning: " + ReaderLines(layout.warning, name).front();

  RoomCheckResult result;
  if (contentRoot.empty()) {
    result.line = name + ": error: no content root; build the game or name one with --content ROOT";
    return result;
  }
  if (file.parent_path().filename() == "parkour") {
    result = CheckParkour(name, layout, contentRoot);
    result.line += warning;
    return result;
  }

  std::vector<std::string> reports;
  const int listener = engine::Log::AddListener([&](const std::string& line, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception) reports.push_back(line);
  });
  const ContentScope scope(contentRoot);

  std::vector<std::string> needs;
  int walls = 0, goods = 0, traps = 0, spawns = 0;
  {
    MapCreator map;
    NeedTilesets(needs);
    map.InitTiledMap2Goods();
    NeedRoomRow(layout, needs);
    NeedWaveLayer(file, layout, needs);
    NeedGoods(layout, map, contentRoot, needs);
    // What the lookups found is said above in the content's words; the
    // builder's own reports count only for a layout that lacks nothing.
    reports.clear();
    if (needs.empty()) {
      // The layout's monsters are counted, not created: their templates
      // belong to the entities, and a check needs none.
      map.goodsOnly = true;
      const std::string id = file.stem().string();
      map.mMapStrings[map.GetTmxPath(id)] = text;
      MapCreator::Transfer t;
      t.tmxid = id;
      t.resourcesid = map.GetRoomResourceID(id);
      t.roomtype = RoomGenerateBase::RoomType::eInvalid;
      map.CreateMap(t);
      if (map.GetMapId() == id) {
        for (int x = 0; x < map.width; ++x) {
          for (int y = 0; y < map.height; ++y) {
            if (map.GetRects().Get(x, y) <= 0) continue;
            const int g = map.GetGoodID(x, y);
            const auto type = MapCreator::GetGoodType(g);
            if (g >= 1001 && g <= 1999)
              ++walls;
            else if ((g >= 2001 && g <= 2008) ||
                     (map.GetGoods(g) && map.GetGoods(g)->GoodsType >= 200 && map.GetGoods(g)->GoodsType < 300))
              ++traps;
            else if (type == MapCreator::MapGoodType::Goods || type == MapCreator::MapGoodType::Event)
              ++goods;
          }
        }
        spawns = static_cast<int>(map.GetCreatePositionList().size());
      }
      map.ClearGoods();
    }
  }
  engine::Log::RemoveListener(listener);

  // Each report once, in the order given.
  std::set<std::string> said;
  for (const std::string& r : reports)
    if (said.insert(r).second) needs.push_back(BuilderReport(r));
  if (!needs.empty()) {
    result.line = ErrorLines(name, needs) + warning;
    return result;
  }
  result.ok = true;
  result.line = fmt::format("{}: {}x{}, {} layer{}, walls {}, goods {}, traps {}, spawn points {}", name, layout.width,
                            layout.height, layout.layers.size(), layout.layers.size() == 1 ? "" : "s", walls, goods,
                            traps, spawns) +
                warning;
  return result;
}

}  // namespace roomfall::maps
