// The scripts' face of the map builder, the class "MapCreator", reached as
// ReleaseManager:MapCreatorCtrl() (a handle through the battle's holder, nil
// once the holder or its builder is gone): the layout queries and the
// room's identity, the goods of the room, and the cell and world
// conversions, the grids, the room build and the entity spawns. Cells go as
// {x = , y = }, positions as {x = , y = , z = }, room types and goods kinds
// as their numbers. A grid goes as a list of columns, grid[x + 1][y + 1]
// being the cell (x, y); a room build request as {roomctrl, roomid,
// resourcesid, tmxid, delay, roomtype} and a spawn request as {parent,
// entityid, v, x, y, m_bElite, bDivide, bCall, isReuse, IsSpecialElite}
// (missing keys keep their defaults); a list of layout nodes as a list of
// any values.
#include <string>
#include <utility>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomControlBase.h"
#include "framework/startup/ScriptBindings.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaVectorValue.h"

namespace engine {

template <>
struct LuaByValue<Cell> : std::true_type {};
template <>
struct LuaValue<Cell> {
  static void Push(lua_State* L, const Cell& c) {
    lua_createtable(L, 0, 2);
    lua_pushnumber(L, c.x);
    lua_setfield(L, -2, "x");
    lua_pushnumber(L, c.y);
    lua_setfield(L, -2, "y");
  }
  static bool Read(lua_State* L, int index, Cell& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "cell");
      return false;
    }
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    for (auto [name, slot] : {std::pair{"x", &out.x}, {"y", &out.y}}) {
      lua_getfield(L, at, name);
      const bool ok = LuaValue<int>::Read(L, -1, *slot, problem);
      lua_pop(L, 1);
      if (!ok) {
        problem = std::string("cell ") + name + ": " + problem;
        return false;
      }
    }
    return true;
  }
};

template <>
struct LuaByValue<RoomGrid<int>> : std::true_type {};
template <>
struct LuaValue<RoomGrid<int>> {
  static void Push(lua_State* L, const RoomGrid<int>& grid) {
    lua_createtable(L, grid.width(), 0);
    for (int x = 0; x < grid.width(); ++x) {
      lua_createtable(L, grid.height(), 0);
      for (int y = 0; y < grid.height(); ++y) {
        lua_pushnumber(L, grid.At(x, y));
        lua_rawseti(L, -2, y + 1);
      }
      lua_rawseti(L, -2, x + 1);
    }
  }
  static bool Read(lua_State* L, int index, RoomGrid<int>& out, std::string& problem) {
    std::vector<std::vector<int>> columns;
    if (!LuaValue<std::vector<std::vector<int>>>::Read(L, index, columns, problem)) {
      problem = lua_type(L, index) == LUA_TTABLE ? "grid " + problem : detail::Expected(L, index, "grid");
      return false;
    }
    const int width = static_cast<int>(columns.size());
    const int height = width > 0 ? static_cast<int>(columns.front().size()) : 0;
    for (int x = 0; x < width; ++x) {
      if (static_cast<int>(columns[x].size()) != height) {
        problem = "grid column " + std::to_string(x + 1) + ": " + std::to_string(height) + " cells expected, got " +
                  std::to_string(columns[x].size());
        return false;
      }
    }
    out.Reset(width, height);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) out.At(x, y) = columns[x][y];
    return true;
  }
};

template <>
struct LuaByValue<MapCreator::Transfer> : std::true_type {};
template <>
struct LuaValue<MapCreator::Transfer> {
  static bool Read(lua_State* L, int index, MapCreator::Transfer& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "room build request");
      return false;
    }
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    const char* what = "room build request";
    out = MapCreator::Transfer{};
    return LuaReadOptionalField(L, at, what, "roomctrl", out.roomctrl, problem) &&
           LuaReadOptionalField(L, at, what, "roomid", out.roomid, problem) &&
           LuaReadOptionalField(L, at, what, "resourcesid", out.resourcesid, problem) &&
           LuaReadOptionalField(L, at, what, "tmxid", out.tmxid, problem) &&
           LuaReadOptionalField(L, at, what, "delay", out.delay, problem) &&
           LuaReadOptionalField(L, at, what, "roomtype", out.roomtype, problem);
  }
};

template <>
struct LuaByValue<MapCreator::CreateData> : std::true_type {};
template <>
struct LuaValue<MapCreator::CreateData> {
  static bool Read(lua_State* L, int index, MapCreator::CreateData& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "spawn request");
      return false;
    }
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    const char* what = "spawn request";
    out = MapCreator::CreateData{};
    return LuaReadOptionalField(L, at, what, "parent", out.parent, problem) &&
           LuaReadOptionalField(L, at, what, "entityid", out.entityid, problem) &&
           LuaReadOptionalField(L, at, what, "v", out.v, problem) &&
           LuaReadOptionalField(L, at, what, "x", out.x, problem) &&
           LuaReadOptionalField(L, at, what, "y", out.y, problem) &&
           LuaReadOptionalField(L, at, what, "m_bElite", out.m_bElite, problem) &&
           LuaReadOptionalField(L, at, what, "bDivide", out.bDivide, problem) &&
           LuaReadOptionalField(L, at, what, "bCall", out.bCall, problem) &&
           LuaReadOptionalField(L, at, what, "isReuse", out.isReuse, problem) &&
           LuaReadOptionalField(L, at, what, "IsSpecialElite", out.IsSpecialElite, problem);
  }
};

// The run's map builder, found again through the battle's holder.
template <>
struct LuaValue<MapCreator*> {
  static void Push(lua_State* L, MapCreator* map) {
    if (map == nullptr) {
      lua_pushnil(L);
      return;
    }
    LuaBinding::PushHandle<MapCreator>(L, []() -> MapCreator* {
      ReleaseManager* release = GameLogic::Release();
      return release != nullptr ? release->MapCreatorIfAny() : nullptr;
    });
  }
  static bool Read(lua_State* L, int index, MapCreator*& out, std::string& problem) {
    out = static_cast<MapCreator*>(LuaObjects::To(L, index, LuaObjects::Find(typeid(MapCreator)), problem));
    return out != nullptr;
  }
};

}  // namespace engine

namespace {

using M = MapCreator;
using engine::Vector3;

const bool kMapCreatorFace = ScriptBindings::Face("MapCreator", R"(
  -- Room build and layout.
  Deinit readTileMap GetTmxPath GetTmxString HaveTmx GetRoomWidth GetRoomHeight GetRoomResourceID CheckTmxID
  InitTiledMap2Goods ReadTiledMapTSX initRoomRealRectGoods CreateAllGoods PreGetOneWaveMonsters
  PreLoadNormalEffect GetGoodType IsMonster GetEntityPath GetGoodID RoomID GetMapId GetRoomType GetGoods
  ClearGoods
  -- Cell and world conversions.
  GetWorldPosition GetWorldPositionUnscale RandomMaxPosition GetRoomXYWithOutside GetRoomXY GetRoomXYInside
  GetReverseRoomXY GetReverseRoomXYWithOutside GetReverseWorldPosition
  -- Build requests, grids and layout nodes.
  CreateMap get_node initRoomRealRectGoodsWithTileData GetRects GetFindPathRect GetRoomCtrl GetRoundSideEmpty
  CreateEntity CreateEntityOneWorld
)");

// A uniformly drawn entry of a list of layout nodes; nil for an empty list.
engine::LuaRef GetNode(std::vector<engine::LuaRef> nodes) {
  if (nodes.empty()) return {};
  return nodes[static_cast<std::size_t>(M::get_node(static_cast<int>(nodes.size())))];
}
const bool kReleaseMapFace = ScriptBindings::Face("ReleaseManager", "MapCreatorCtrl");

void RegisterMapCreatorLuaBindings() {
  using engine::LuaBinding;
  LuaBinding::Class<ReleaseManager>("ReleaseManager")
      .Function(
          "MapCreatorCtrl", +[](ReleaseManager& r) { return &r.MapCreatorCtrl(); });
  LuaBinding::Class<RoomControlBase>("RoomControlBase");
  LuaBinding::Class<M>("MapCreator")
      // Room build and layout.
      .Method("Deinit", &M::Deinit)
      .Method("readTileMap", &M::readTileMap)
      .Method("GetTmxPath", &M::GetTmxPath)
      .Method("GetTmxString", &M::GetTmxString)
      .Method("HaveTmx", &M::HaveTmx)
      .Method("GetRoomWidth", &M::GetRoomWidth)
      .Method("GetRoomHeight", &M::GetRoomHeight)
      .Method("GetRoomResourceID", &M::GetRoomResourceID)
      .Static(
          "CheckTmxID", +[](std::string id) { return M::CheckTmxID(id); })
      .Method("InitTiledMap2Goods", &M::InitTiledMap2Goods)
      .Method("ReadTiledMapTSX", &M::ReadTiledMapTSX)
      .Method("initRoomRealRectGoods", &M::initRoomRealRectGoods)
      .Method("CreateAllGoods", &M::CreateAllGoods)
      .Method("PreGetOneWaveMonsters", &M::PreGetOneWaveMonsters)
      .Method("PreLoadNormalEffect", &M::PreLoadNormalEffect)
      .Static("GetGoodType", &M::GetGoodType)
      .Static("IsMonster", &M::IsMonster)
      .Static("GetEntityPath", &M::GetEntityPath)
      .Method("GetGoodID", &M::GetGoodID)
      .Method("RoomID", &M::RoomID)
      .Function(
          "GetMapId", +[](M& m) { return m.GetMapId(); })
      .Method("GetRoomType", &M::GetRoomType)
      // The room's goods objects, in creation order.
      .Function(
          "GetGoods",
          +[](M& m) {
            std::vector<engine::GameObject*> out;
            for (const auto& o : m.GetGoods())
              if (o != nullptr) out.push_back(o.Get());
            return out;
          })
      .Method("ClearGoods", &M::ClearGoods)
      // Cell and world conversions: a cell or its two numbers.
      .Overloads(
          "GetWorldPosition", +[](M& m, Cell c) { return m.GetWorldPosition(c); },
          +[](M& m, int x, int y) { return m.GetWorldPosition(x, y); })
      .Overloads(
          "GetWorldPositionUnscale", +[](M& m, Cell c) { return m.GetWorldPositionUnscale(c); },
          +[](M& m, int x, int y) { return m.GetWorldPositionUnscale(x, y); })
      .Method("RandomMaxPosition", &M::RandomMaxPosition)
      .Method("GetRoomXYWithOutside", &M::GetRoomXYWithOutside)
      .Overloads(
          "GetRoomXY", +[](M& m, Vector3 p) { return m.GetRoomXY(p); },
          +[](M& m, float x, float z) { return m.GetRoomXY(x, z); })
      .Method("GetRoomXYInside", &M::GetRoomXYInside)
      .Method("GetReverseRoomXY", &M::GetReverseRoomXY)
      .Method("GetReverseRoomXYWithOutside", &M::GetReverseRoomXYWithOutside)
      .Method("GetReverseWorldPosition", &M::GetReverseWorldPosition)
      // Build requests, grids and layout nodes.
      .Method("CreateMap", &M::CreateMap)
      .Static("get_node", &GetNode)
      .Method("initRoomRealRectGoodsWithTileData", &M::initRoomRealRectGoodsWithTileData)
      .Method("GetRects", &M::GetRects)
      .Method("GetFindPathRect", &M::GetFindPathRect)
      .Method("GetRoomCtrl", &M::GetRoomCtrl)
      .Method("GetRoundSideEmpty", &M::GetRoundSideEmpty)
      .Function(
          "CreateEntity", +[](M& m, M::CreateData d) { return m.CreateEntity(d).Get(); })
      .Function(
          "CreateEntityOneWorld", +[](M& m, M::CreateData d) { return m.CreateEntityOneWorld(d).Get(); });
}

const bool kMapCreatorBindings = ScriptBindings::Add("MapCreator", [] { RegisterMapCreatorLuaBindings(); });

}  // namespace
