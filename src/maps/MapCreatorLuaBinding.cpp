// The scripts' face of the map builder, the class "MapCreator", reached as
// ReleaseManager:MapCreatorCtrl() (a handle through the battle's holder, nil
// once the holder or its builder is gone): the layout queries and the
// room's identity, the goods of the room, and the cell and world
// conversions. Cells go as {x = , y = }, positions as {x = , y = , z = },
// room types and goods kinds as their numbers.
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "framework/startup/ScriptBindings.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaBinding.h"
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
)");
const bool kReleaseMapFace = ScriptBindings::Face("ReleaseManager", "MapCreatorCtrl");

void RegisterMapCreatorLuaBindings() {
  using engine::LuaBinding;
  LuaBinding::Class<ReleaseManager>("ReleaseManager")
      .Function(
          "MapCreatorCtrl", +[](ReleaseManager& r) { return &r.MapCreatorCtrl(); });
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
      .Method("GetReverseWorldPosition", &M::GetReverseWorldPosition);
}

const bool kMapCreatorBindings = ScriptBindings::Add("MapCreator", [] { RegisterMapCreatorLuaBindings(); });

}  // namespace
