// Room layout check: one line per file, or one line per problem it has.
#include "RoomCheck.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "maps/MapCreator.h"
#include "maps/TiledLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "side_modes/ParkourDungeon.h"
#include "stage_tables/StageTables.h"
#include "tables/TableSource.h"
#include "tables/generated/Goods_goods.h"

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
    if (!std::filesystem::exists(contentRoot / ("Game/Goods/" + std::to_string(goods) + ".json")))
      missing.insert(goods);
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

}  // namespace

RoomCheckResult RoomCheck::Check(const std::filesystem::path& file, const std::filesystem::path& contentRoot) {
  RoomCheckResult result;
  const std::string name = file.string();
  bool readable = false;
  const std::string text = ReadFile(file, readable);
  if (!readable) {
    result.line = name + ": error: cannot read the file";
    return result;
  }
  // The reader's verdict first, so a refused file names its own feature.
  TiledLayout layout;
  std::string error;
  if (!TiledLayout::Read(text, name, layout, error)) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at <= error.size()) {
      const std::size_t lf = std::min(error.find('\n', at), error.size());
      const std::string problem = error.substr(at, lf - at);
      lines.push_back(problem.rfind(name + ": ", 0) == 0 ? problem.substr(name.size() + 2) : problem);
      at = lf + 1;
    }
    result.line = ErrorLines(name, lines);
    return result;
  }

  if (contentRoot.empty()) {
    result.line = name + ": error: no content root; build the game or name one with --content ROOT";
    return result;
  }
  if (file.parent_path().filename() == "parkour") return CheckParkour(name, layout, contentRoot);

  std::vector<std::string> reports;
  const int listener = engine::Log::AddListener([&](const std::string& line, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception) reports.push_back(line);
  });
  engine::Engine::Instance().Reset();
  engine::Resources::Clear();
  engine::Resources::SetContentRoot(contentRoot);
  TableTool::TableSource::SetContentRoot(contentRoot.string());
  TableTool::StageTables::Reset();  // the content's chapters

  std::set<int> missingTemplates;
  int walls = 0, goods = 0, traps = 0, spawns = 0;
  {
    MapCreator map;
    // The layout's monsters are counted, not created: their templates belong
    // to the entities, and a check needs none.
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
          const bool makesObject =
              (type == MapCreator::MapGoodType::Goods || g == 2001 || g == 2003 || g == 2005 || g == 2007) &&
              !(g >= 2002 && g <= 2008 && g % 2 == 0);
          if (makesObject && !std::filesystem::exists(contentRoot / ("Game/Goods/" + std::to_string(g) + ".json")))
            missingTemplates.insert(g);
        }
      }
      spawns = static_cast<int>(map.GetCreatePositionList().size());
    }
    map.ClearGoods();
  }
  engine::Engine::Instance().Reset();
  engine::Log::RemoveListener(listener);

  for (const int g : missingTemplates) reports.push_back(fmt::format("goods {} has no template Game/Goods/{}", g, g));
  if (!reports.empty()) {
    result.line = ErrorLines(name, reports);
    return result;
  }
  result.ok = true;
  result.line = fmt::format("{}: {}x{}, {} layer{}, walls {}, goods {}, traps {}, spawn points {}", name, layout.width,
                            layout.height, layout.layers.size(), layout.layers.size() == 1 ? "" : "s", walls, goods,
                            traps, spawns);
  return result;
}

}  // namespace roomfall::maps
