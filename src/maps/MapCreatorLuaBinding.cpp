// The scripts' face of the map builder, the class "MapCreator", reached as
// ReleaseManager:MapCreatorCtrl() (a handle through the battle's holder, nil
// once the holder or its builder is gone): the layout queries and the
// room's identity, the goods of the room, the cell and world conversions,
// the grid queries and free cells, the room build, the layout content and
// the entity spawns, the random points of the room area, the wave rooms and
// the bomb grid.
// An operation that fills out-values answers them as further results
// (local ok, x, z = map:RandomCallSide(e, 2)). Cells go as
// {x = , y = }, positions as {x = , y = , z = }, room types and goods kinds
// as their numbers. A grid goes as a list of columns, grid[x + 1][y + 1]
// being the cell (x, y); a room build request as {roomctrl, roomid,
// resourcesid, tmxid, delay, roomtype} and a spawn request as {parent,
// entityid, v, x, y, m_bElite, bDivide, bCall, isReuse, IsSpecialElite}
// (missing keys keep their defaults); a list of layout nodes as a list of
// any values.
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomControlBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityMonsterBase.h"
#include "framework/startup/ScriptBindings.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaVectorValue.h"
#include "ui/screens/BattleHUDWidgets.h"

namespace engine {

// Cell crosses the border as a value: the specialization after this one writes its two numbers
// into a fresh table or reads them out of one, so a script that changes its table does not change
// the builder's cell.
template <>
struct LuaByValue<Cell> : std::true_type {};
template <>
struct LuaValue<Cell> {
  // Leaves exactly one new value, the table, on the stack. Each lua_setfield pops the number just
  // pushed, which is why the table sits at -2 every time. Cell (3, 5) arrives as {x = 3, y = 5}.
  static void Push(lua_State* L, const Cell& c) {
    lua_createtable(L, 0, 2);
    lua_pushnumber(L, c.x);
    lua_setfield(L, -2, "x");
    lua_pushnumber(L, c.y);
    lua_setfield(L, -2, "y");
  }
  // Unlike the request readers further down, no key is optional here: an absent x or y reaches the
  // int reader as nil. The coordinates go straight into out one after the other, so after a
  // failure on y the caller may hold a new x beside the old y and must not use the cell.
  static bool Read(lua_State* L, int index, Cell& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "cell");
      return false;
    }
    // A negative index counts from the top and means another slot once something is pushed, so it
    // is turned into a fixed one first. With three values on the stack, -1 becomes 3 - 1 + 1 = 3.
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    // Pairs each key with the field it fills, so both run through the same read, pop and check, x
    // before y.
    for (auto [name, slot] : {std::pair{"x", &out.x}, {"y", &out.y}}) {
      lua_getfield(L, at, name);
      const bool ok = LuaValue<int>::Read(L, -1, *slot, problem);
      // Popped before the result is looked at, so the stack is back at its old height on the
      // failing path as well as on the good one.
      lua_pop(L, 1);
      if (!ok) {
        // Puts the key in front of the int reader's message, so the script's author learns which
        // coordinate was wrong: "cell y: ...".
        problem = std::string("cell ") + name + ": " + problem;
        return false;
      }
    }
    return true;
  }
};

// The wave panel's record goes as {maxwave, currentwave, showui, lasttime};
// the scripts only read it.
template <>
struct LuaByValue<BattleLevelWaveData> : std::true_type {};
template <>
struct LuaValue<BattleLevelWaveData> {
  // Copies the four fields into a new table. The script holds a snapshot that does not follow the
  // record, so a panel that wants the present wave has to ask again.
  static void Push(lua_State* L, const BattleLevelWaveData& d) {
    lua_createtable(L, 0, 4);
    lua_pushnumber(L, d.maxwave);
    lua_setfield(L, -2, "maxwave");
    lua_pushnumber(L, d.currentwave);
    lua_setfield(L, -2, "currentwave");
    lua_pushboolean(L, d.showui);
    lua_setfield(L, -2, "showui");
    lua_pushnumber(L, d.lasttime);
    lua_setfield(L, -2, "lasttime");
  }
  // Fails for whatever it is given, a table made by Push included, and leaves the record
  // untouched. A bound operation that took this record as an argument could therefore not be
  // called from a script.
  static bool Read(lua_State* L, int index, BattleLevelWaveData&, std::string& problem) {
    problem = detail::Expected(L, index, "no wave record (it is read-only)");
    return false;
  }
};

template <>
struct LuaByValue<RoomGrid<int>> : std::true_type {};
template <>
struct LuaValue<RoomGrid<int>> {
  // Builds the outer table of columns and fills one inner table at a time, moving from the grid's
  // zero-based cells to Lua's one-based lists. In a grid 2 wide and 3 high, the cell (1, 2) is
  // found at grid[2][3]. The script gets a copy, so writing to it does not change the builder's
  // grid.
  static void Push(lua_State* L, const RoomGrid<int>& grid) {
    lua_createtable(L, grid.width(), 0);
    for (int x = 0; x < grid.width(); ++x) {
      lua_createtable(L, grid.height(), 0);
      for (int y = 0; y < grid.height(); ++y) {
        lua_pushnumber(L, grid.At(x, y));
        lua_rawseti(L, -2, y + 1);
      }
      // After the inner loop the finished column is on top and the outer table just below it; this
      // stores the column and pops it, leaving the outer table on top for the next round.
      lua_rawseti(L, -2, x + 1);
    }
  }
  // Reads everything into a scratch list of columns and checks its shape before it touches out, so
  // a failed read leaves the caller's grid as it was. The values themselves are not checked
  // against any range here.
  static bool Read(lua_State* L, int index, RoomGrid<int>& out, std::string& problem) {
    std::vector<std::vector<int>> columns;
    if (!LuaValue<std::vector<std::vector<int>>>::Read(L, index, columns, problem)) {
      // The nested list reader has already filled problem. For a table its message is kept behind
      // the word "grid", since the trouble lies in some column or cell; for anything else the
      // message is replaced by a plain "grid" expectation.
      problem = lua_type(L, index) == LUA_TTABLE ? "grid " + problem : detail::Expected(L, index, "grid");
      return false;
    }
    const int width = static_cast<int>(columns.size());
    // The first column sets the height for all. An empty list is accepted as a 0 by 0 grid, and
    // the test on width keeps front() from being called on an empty vector.
    const int height = width > 0 ? static_cast<int>(columns.front().size()) : 0;
    for (int x = 0; x < width; ++x) {
      // The grid is rectangular, so each column has to match the first. Columns of 3, 3 and 2
      // cells stop with "grid column 3: 3 cells expected, got 2", counting columns from 1 as the
      // script does.
      if (static_cast<int>(columns[x].size()) != height) {
        problem = "grid column " + std::to_string(x + 1) + ": " + std::to_string(height) + " cells expected, got " +
                  std::to_string(columns[x].size());
        return false;
      }
    }
    // Sizes the grid before the cells are written; the loops that follow index it up to width - 1
    // and height - 1.
    out.Reset(width, height);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) out.At(x, y) = columns[x][y];
    return true;
  }
};

template <>
struct LuaByValue<MapCreator::Transfer> : std::true_type {};
// Only Read is given, as a build request travels from the script to the builder. Returning one to
// a script would first need a Push here.
template <>
struct LuaValue<MapCreator::Transfer> {
  static bool Read(lua_State* L, int index, MapCreator::Transfer& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "room build request");
      return false;
    }
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    const char* what = "room build request";
    // Starts from a fresh request, so a key the script leaves out holds the struct's own default
    // and not whatever the caller's object held before.
    out = MapCreator::Transfer{};
    // The chain stops at the first field that cannot be read, so problem speaks of that field and
    // the later ones are still at their defaults. A new member of the request needs its own link
    // here, or the script's value for it is silently ignored.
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
// Works like the room build request: one direction only, with each key optional. A misspelt key is
// not reported, as unknown keys are not looked for; a script writing belite in place of m_bElite
// gets the default.
template <>
struct LuaValue<MapCreator::CreateData> {
  static bool Read(lua_State* L, int index, MapCreator::CreateData& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "spawn request");
      return false;
    }
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    const char* what = "spawn request";
    // Clears the whole request first, so flags such as bCall or isReuse cannot carry over from an
    // earlier use of the same object.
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
  // The pointer passed in is only tested for null; it is not stored. The handle keeps a lookup
  // that asks GameLogic for the holder and the holder for its builder, and gives null when either
  // is gone, so the handle does not keep a pointer to a destroyed builder. It stands for the
  // builder the holder has at the time of the lookup, so a MapCreator living outside that holder
  // cannot be handed out this way.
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
  // Success is judged by the pointer alone: on false, out is null and must not be used.
  static bool Read(lua_State* L, int index, MapCreator*& out, std::string& problem) {
    out = static_cast<MapCreator*>(LuaObjects::To(L, index, LuaObjects::Find(typeid(MapCreator)), problem));
    return out != nullptr;
  }
};

}  // namespace engine

namespace {

using M = MapCreator;
using engine::Vector3;

// The names declared for the script class, passed on while static objects are initialised. The
// same names are bound in the Register functions below, so a method that is added, renamed or
// dropped has to be changed in both places. The groups follow the order of use, not the split
// between those functions.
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
  -- Grid queries and free cells.
  width height IsValid IsXMiddle IsYMiddle IsEmpty GetStage3MiddleWater GetRoundEmpty GetRoundFly GetHorizontalEmpty
  GetVerticalEmpty GetNearestEmpty GetNearEmptyList RandomItem RandomFly RandomItemSide RandomItemSides
  RandomItemLine RandomRoomXY GetRandomRoomXY RandomPosition RandomOutPosition RandomOutPositions
  RandomPositionRange GetRoundNotSame GetCanCall RandomCallSide CallPositionRecover ExcuteRelativeDirection R
  -- Layout content.
  CreateOneGoods CreateGood CreateGoodNotTrap CreateGoodExtra DealTrap DealWater DealStarGate FindTrapUpEnd
  FindTrapDownEnd FindTrapLeftEnd FindTrapRightEnd IsWater CreateWater water_checkround GetWaterID
  checkwaterid CreateDivideEntity CreateEntityCall InitHeroMode heromode_is_elite heromode_end
  GetCreatePositionList InitElementData GetRandomElementID ElementName ShowSpawnWarnings
  -- Random points in the room area.
  GetCorners GetCorners4 CheckPosInMap GetRandomPositionInsideRoom GetRandomPositionsInsideRoom
  RandomPointsWithDistance GetRandomPointsInRectangle GetRandomPointsInRectangleForSurvivor
  GetRandomPointInRing GetRandomPointsInRing GetPointAlwaysInMap
  -- Wave rooms.
  waveroom_init waveroom_create_good waveroom_playermove waveroom_createnext_wave waveroom_currentwave_clear
  waveroom_is_clear waveroom_killseq waveroom_battlecache_init GetWaveroomCurrentWave send_ui waveroom_deinit
  GetWaveData
  -- The bomb grid.
  Bomberman_Init Bomberman_Use Bomberman_Cache Bomberman_is_empty Bomberman_danger_reset
  Bomberman_update_danger Bomberman_set_danger Bomberman_is_danger Bomberman_get_safe_near
  Bomberman_find_path Bomberman_GetDanger Bomberman_GetRect
)");

// A uniformly drawn entry of a list of layout nodes; nil for an empty list.
engine::LuaRef GetNode(std::vector<engine::LuaRef> nodes) {
  // Stops before the draw, as an empty list has no index that could be answered.
  if (nodes.empty()) return {};
  // The builder's get_node sees only the number of nodes, and its answer is used as a zero-based
  // index without a check. For 5 nodes it has to lie in 0 to 4.
  return nodes[static_cast<std::size_t>(M::get_node(static_cast<int>(nodes.size())))];
}
// A list the builder answers by reference, copied for the script.
template <typename T>
std::vector<T> Copy(const std::vector<T>& list) {
  // Returning by value is the whole point: the result no longer refers to the builder's own list,
  // so later work on that list cannot reach it.
  return list;
}

// A list of points a script may leave out (nil), for the operations that
// take an optional list.
const std::vector<Vector3>* OrNone(const std::optional<std::vector<Vector3>>& points) {
  // Points into the caller's optional and is good only as long as that object lives. A nil becomes
  // a null pointer, while an empty list becomes a pointer to an empty vector, so the builder can
  // tell the two apart.
  return points ? &*points : nullptr;
}

// A position written by the script as {x, y, z}, or the position of an
// entity given as its handle: the forms of RandomItem.
bool ReadPlace(lua_State* L, int index, Vector3& position, engine::GameObject*& entity, std::string& problem) {
  // Cleared first because the caller reads the chosen form from it: null after a successful read
  // means that position was filled, anything else that the entity was given.
  entity = nullptr;
  // The Lua type alone decides. A table is taken as a position and is not tried as an entity;
  // every other value goes to the entity reader, so the message for a number or a string comes
  // from there.
  if (lua_type(L, index) == LUA_TTABLE) return engine::LuaValue<Vector3>::Read(L, index, position, problem);
  return engine::LuaValue<engine::GameObject*>::Read(L, index, entity, problem);
}

const bool kReleaseMapFace = ScriptBindings::Face("ReleaseManager", "MapCreatorCtrl");

// Grid queries, free cells and the random cells around an entity.
void RegisterGridQueries() {
  using GO = engine::GameObject;
  // Names the same class as the main registration, to add a further group of methods to it. The
  // plus before a lambda turns it into a plain function pointer, whose signature spells out the
  // arguments a script passes. Lambdas are used where the C++ form has overloads, references or
  // out-values; the other methods are bound directly.
  engine::LuaBinding::Class<M>("MapCreator")
      .Field("width", &M::width)
      .Field("height", &M::height)
      .Overloads(
          "IsValid", +[](M& m, Cell c) { return m.IsValid(c); }, +[](M& m, int x, int y) { return m.IsValid(x, y); })
      .Method("IsXMiddle", &M::IsXMiddle)
      .Method("IsYMiddle", &M::IsYMiddle)
      .Overloads(
          "IsEmpty", +[](M& m, Cell c) { return m.IsEmpty(c); }, +[](M& m, int x, int y) { return m.IsEmpty(x, y); },
          +[](M& m, bool flystone, bool flywater, int x, int y) { return m.IsEmpty(flystone, flywater, x, y); })
      .Method("GetStage3MiddleWater", &M::GetStage3MiddleWater)
      .Function(
          "GetRoundEmpty", +[](M& m, Vector3 p, int size) { return Copy(m.GetRoundEmpty(p, size)); })
      .Function(
          "GetRoundFly", +[](M& m, Vector3 p, int size) { return Copy(m.GetRoundFly(p, size)); })
      .Method("GetHorizontalEmpty", &M::GetHorizontalEmpty)
      .Method("GetVerticalEmpty", &M::GetVerticalEmpty)
      .Overloads(
          "GetNearestEmpty", +[](M& m, Cell c) { return m.GetNearestEmpty(c); },
          +[](M& m, Cell c, int count) {
            // The search writes its cell into v and reports success apart from it. The script gets
            // both, found first, and should test that before it uses the cell: local ok, cell =
            // map:GetNearestEmpty(c, 3).
            Cell v;
            const bool found = m.GetNearestEmpty(c, count, v);
            return std::tuple{found, v};
          })
      .Function(
          "GetNearEmptyList",
          +[](M& m, Vector3 p, Cell centre, int radius, bool isUseCenter) {
            // centre is the lambda's own copy of the script's cell. The call is a statement of its
            // own, finished before the results are packed, so a change the builder makes to centre
            // shows up in the second result. The table the script passed in stays as it was.
            std::vector<Cell> cells = m.GetNearEmptyList(p, centre, radius, isUseCenter);
            return std::tuple{cells, centre};
          })
      .Function(
          "RandomItem",
          +[](M& m, lua_State* L, engine::LuaRef where, int range) {
            where.Push(L);
            // The value was pushed back on the stack just before, so ReadPlace finds it at -1 and
            // can choose between the two forms by its Lua type.
            Vector3 position;
            GO* entity = nullptr;
            std::string problem;
            const bool read = ReadPlace(L, -1, position, entity, problem);
            // Takes off the value pushed for reading, before the possible throw, so both ways out
            // leave the stack balanced.
            lua_pop(L, 1);
            // The argument was taken as a raw Lua value, so its type is checked by hand here. The
            // number 1 counts without the map itself: in map:RandomItem(where, range) it is where.
            if (!read) throw std::invalid_argument("bad argument #1 (" + problem + ")");
            float x = 0, z = 0;
            // Entity and position go to different overloads of the builder; a null entity selects
            // the position form.
            if (entity != nullptr)
              m.RandomItem(entity, range, x, z);
            else
              m.RandomItem(position, range, x, z);
            return std::tuple{x, z};
          })
      .Function(
          "RandomFly",
          +[](M& m, GO* entity, int range) {
            // Both start at 0, so the script receives defined numbers even if the builder writes
            // neither. This binding returns no success flag, which means that 0, 0 cannot be told
            // from a real point at the origin.
            float x = 0, z = 0;
            m.RandomFly(entity, range, x, z);
            return std::tuple{x, z};
          })
      .Overloads(
          "RandomItemSide", +[](M& m, GO* entity) { return m.RandomItemSide(entity); },
          +[](M& m, GO* entity, int range) {
            // The number of arguments also changes the shape of the answer: with the entity alone
            // the builder's single result is passed on, with a range the script gets the two
            // numbers x and z.
            float x = 0, z = 0;
            m.RandomItemSide(entity, range, x, z);
            return std::tuple{x, z};
          })
      .Function(
          "RandomItemSides",
          +[](M& m, GO* entity, int rangemin, int rangemax) {
            float x = 0, z = 0;
            m.RandomItemSides(entity, rangemin, rangemax, x, z);
            return std::tuple{x, z};
          })
      .Function(
          "RandomItemLine",
          +[](M& m, GO* entity, bool dir, int rangemin, int rangemax) {
            float x = 0, z = 0;
            // Run as a separate statement so that x and z are filled before the tuple copies them.
            // The script leaves out the two out-values and reads three results: ok, x, z.
            const bool found = m.RandomItemLine(entity, dir, rangemin, rangemax, x, z);
            return std::tuple{found, x, z};
          })
      .Method("RandomRoomXY", &M::RandomRoomXY)
      .Method("GetRandomRoomXY", &M::GetRandomRoomXY)
      .Overloads(
          "RandomPosition", +[](M& m) { return m.RandomPosition(); },
          +[](M& m, int area) { return m.RandomPosition(area); })
      .Method("RandomOutPosition", &M::RandomOutPosition)
      .Method("RandomOutPositions", &M::RandomOutPositions)
      .Method("RandomPositionRange", &M::RandomPositionRange)
      .Method("GetRoundNotSame", &M::GetRoundNotSame)
      .Method("GetCanCall", &M::GetCanCall)
      .Overloads(
          "RandomCallSide",
          +[](M& m, GO* entity, int range) {
            // The two forms differ by argument count: map:RandomCallSide(e, 2) comes here,
            // map:RandomCallSide(e, 1, 3) goes to the form with a least and a greatest radius.
            // Both answer ok, x, z, so a script can switch between them without changing how it
            // reads the results.
            float x = 0, z = 0;
            const bool found = m.RandomCallSide(entity, range, x, z);
            return std::tuple{found, x, z};
          },
          +[](M& m, GO* entity, int radiusmin, int radiusmax) {
            float x = 0, z = 0;
            const bool found = m.RandomCallSide(entity, radiusmin, radiusmax, x, z);
            return std::tuple{found, x, z};
          })
      .Method("CallPositionRecover", &M::CallPositionRecover)
      .Function(
          "ExcuteRelativeDirection",
          +[](M& m, Cell from, Cell to, bool fly) {
            // In C++ the out-value stands between to and fly. The script passes from, to, fly and
            // gets the direction back as its second result, after the success flag.
            Cell dir;
            const bool found = m.ExcuteRelativeDirection(from, to, dir, fly);
            return std::tuple{found, dir};
          })
      .Static("R", &M::R);
}

// The layout content: goods, traps, water, star gates, summons, split-offs,
// the hero mode and the decoration elements.
void RegisterLayoutContent() {
  // Operations that create something are wrapped so the script receives the game object: goods are
  // unwrapped from their holder with Get(), and spawned entities are answered through their
  // gameObject().
  engine::LuaBinding::Class<M>("MapCreator")
      .Method("CreateOneGoods", &M::CreateOneGoods)
      .Function(
          "CreateGood", +[](M& m, int id, int x, int y) { return m.CreateGood(id, x, y).Get(); })
      .Function(
          "CreateGoodNotTrap", +[](M& m, int id, int x, int y) { return m.CreateGoodNotTrap(id, x, y).Get(); })
      .Function(
          "CreateGoodExtra", +[](M& m, int id, int x, int y) { return m.CreateGoodExtra(id, x, y).Get(); })
      .Method("DealTrap", &M::DealTrap)
      .Method("DealWater", &M::DealWater)
      .Method("DealStarGate", &M::DealStarGate)
      .Method("FindTrapUpEnd", &M::FindTrapUpEnd)
      .Method("FindTrapDownEnd", &M::FindTrapDownEnd)
      .Method("FindTrapLeftEnd", &M::FindTrapLeftEnd)
      .Method("FindTrapRightEnd", &M::FindTrapRightEnd)
      .Method("IsWater", &M::IsWater)
      .Method("CreateWater", &M::CreateWater)
      .Method("water_checkround", &M::water_checkround)
      .Method("GetWaterID", &M::GetWaterID)
      .Method("checkwaterid", &M::checkwaterid)
      .Function(
          "CreateDivideEntity",
          +[](M& m, engine::GameObject* parent, int entityid, float x, float z, bool isReuse) {
            // The builder may answer no child, so the pointer is tested before gameObject() is
            // called on it. A script has to allow for an empty answer as well.
            EntityBase* child = m.CreateDivideEntity(parent, entityid, x, z, isReuse);
            return child != nullptr ? child->gameObject() : nullptr;
          })
      .Function(
          "CreateEntityCall",
          +[](M& m, int entityid, float x, float z, bool IsSpecialElite, bool isReuse) {
            // The same guard as for split-offs; the script gets the monster's game object, not its
            // EntityMonsterBase component.
            EntityMonsterBase* monster = m.CreateEntityCall(entityid, x, z, IsSpecialElite, isReuse);
            return monster != nullptr ? monster->gameObject() : nullptr;
          })
      .Method("InitHeroMode", &M::InitHeroMode)
      .Method("heromode_is_elite", &M::heromode_is_elite)
      .Method("heromode_end", &M::heromode_end)
      .Method("GetCreatePositionList", &M::GetCreatePositionList)
      .Method("InitElementData", &M::InitElementData)
      .Method("GetRandomElementID", &M::GetRandomElementID)
      .Static("ElementName", &M::ElementName)
      .Method("ShowSpawnWarnings", &M::ShowSpawnWarnings);
}

// Random points, corners and rings in the room area; a list of points the
// operation may be given is a list of positions or nil.
void RegisterRoomPoints() {
  using Points = std::optional<std::vector<Vector3>>;
  // Here the overloads are told apart by very different argument counts, such as 1 against 6 for
  // GetRandomPositionsInsideRoom, and each lambda passes its arguments on in the same order.
  engine::LuaBinding::Class<M>("MapCreator")
      .Function(
          "GetCorners",
          +[](M& m) {
            // Unpacks the builder's pair and answers it as two results: local low, high =
            // map:GetCorners().
            auto [low, high] = m.GetCorners();
            return std::tuple{low, high};
          })
      .Method("GetCorners4", &M::GetCorners4)
      .Method("CheckPosInMap", &M::CheckPosInMap)
      .Method("GetRandomPositionInsideRoom", &M::GetRandomPositionInsideRoom)
      .Overloads(
          "GetRandomPositionsInsideRoom", +[](M& m, int count) { return m.GetRandomPositionsInsideRoom(count); },
          +[](M& m, Vector3 centre, int count, float dis, float radius, float borderDis, bool isUseBorder) {
            return m.GetRandomPositionsInsideRoom(centre, count, dis, radius, borderDis, isUseBorder);
          })
      .Static("RandomPointsWithDistance", &M::RandomPointsWithDistance)
      .Overloads(
          "GetRandomPointsInRectangle",
          +[](M&, int numPoints, Vector3 centre, float weight, float height) {
            // This form is a static of the builder, so the map argument is unnamed and unused. It
            // is still in the signature because the name is shared with a form that needs the map,
            // and scripts call both with a colon.
            return M::GetRandomPointsInRectangle(numPoints, centre, weight, height);
          },
          +[](M& m, int numPoints, float minDistance, float minXOffset, float maxXOffset, float minZOffset,
              float maxZOffset, Points existed, Points excepted) {
            // The two lists are parameters of the lambda, so the pointers from OrNone stay good
            // for the length of this call and no longer. The builder must not keep them.
            return m.GetRandomPointsInRectangle(numPoints, minDistance, minXOffset, maxXOffset, minZOffset, maxZOffset,
                                                OrNone(existed), OrNone(excepted));
          })
      .Function(
          "GetRandomPointsInRectangleForSurvivor",
          +[](M& m, int numPoints, float radius, float minXOffset, float maxXOffset, float minZOffset, float maxZOffset,
              Vector3 heroPoint, Points excepted, bool isRandom) {
            // Of the points, only the excepted list may be nil; heroPoint is taken as a plain
            // position.
            return m.GetRandomPointsInRectangleForSurvivor(numPoints, radius, minXOffset, maxXOffset, minZOffset,
                                                           maxZOffset, heroPoint, OrNone(excepted), isRandom);
          })
      .Static("GetRandomPointInRing", &M::GetRandomPointInRing)
      .Static("GetRandomPointsInRing", &M::GetRandomPointsInRing)
      .Method("GetPointAlwaysInMap", &M::GetPointAlwaysInMap);
}

// The bomb-laying challenge's bomb and danger grids; a route goes as a list
// of cells.
void RegisterBombGrid() {
  // Danger and layout grids are returned from their lambdas by value, so a script works on a copy
  // and changes the bomb state through the Bomberman_ methods instead.
  engine::LuaBinding::Class<M>("MapCreator")
      .Method("Bomberman_Init", &M::Bomberman_Init)
      .Method("Bomberman_Use", &M::Bomberman_Use)
      .Method("Bomberman_Cache", &M::Bomberman_Cache)
      .Method("Bomberman_is_empty", &M::Bomberman_is_empty)
      .Method("Bomberman_danger_reset", &M::Bomberman_danger_reset)
      .Method("Bomberman_update_danger", &M::Bomberman_update_danger)
      .Method("Bomberman_set_danger", &M::Bomberman_set_danger)
      .Overloads(
          "Bomberman_is_danger", +[](M& m, Cell c) { return m.Bomberman_is_danger(c); },
          +[](M& m, int x, int y) { return m.Bomberman_is_danger(x, y); })
      .Method("Bomberman_get_safe_near", &M::Bomberman_get_safe_near)
      .Function(
          "Bomberman_find_path",
          +[](M& m, Vector3 start, Vector3 end) {
            std::vector<Cell> route;
            // Keeps the x and y of each path node and drops the rest, in the order the path finder
            // gave them. An empty path becomes an empty list, not nil.
            for (const Grid::NodeItem& node : m.Bomberman_find_path(start, end)) route.push_back(Cell{node.x, node.y});
            return route;
          })
      .Function(
          "Bomberman_GetDanger", +[](M& m) { return m.Bomberman_GetDanger(); })
      .Function(
          "Bomberman_GetRect", +[](M& m) { return m.Bomberman_GetRect(); });
}

// Binds the holder and the room control first, then the builder's main group, and last the four
// groups split off above. Each of those adds to the one class "MapCreator", so a name should be
// bound in a single group.
void RegisterMapCreatorLuaBindings() {
  using engine::LuaBinding;
  // Returns the builder's address, which reaches the script through the MapCreator* conversion
  // above, so the script gets the handle that looks the builder up again and not the bare pointer.
  LuaBinding::Class<ReleaseManager>("ReleaseManager")
      .Function(
          "MapCreatorCtrl", +[](ReleaseManager& r) { return &r.MapCreatorCtrl(); });
  // Registered without methods: in this binding a room control is something a script can hold and
  // hand back, for example as roomctrl in a build request.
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
            // Empty entries are skipped, so the script's list has no holes and can be walked to
            // its end. Positions may shift by this: with goods A, none, B the script sees B as
            // entry 2, though it is third in the builder's list.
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
          "CreateEntityOneWorld", +[](M& m, M::CreateData d) { return m.CreateEntityOneWorld(d).Get(); })
      // Wave rooms; the panel's record is nil until a wave room fills it.
      .Method("waveroom_init", &M::waveroom_init)
      .Method("waveroom_create_good", &M::waveroom_create_good)
      .Method("waveroom_playermove", &M::waveroom_playermove)
      .Method("waveroom_createnext_wave", &M::waveroom_createnext_wave)
      .Method("waveroom_currentwave_clear", &M::waveroom_currentwave_clear)
      .Method("waveroom_is_clear", &M::waveroom_is_clear)
      .Method("waveroom_killseq", &M::waveroom_killseq)
      .Method("waveroom_battlecache_init", &M::waveroom_battlecache_init)
      .Method("GetWaveroomCurrentWave", &M::GetWaveroomCurrentWave)
      .Method("send_ui", &M::send_ui)
      .Method("waveroom_deinit", &M::waveroom_deinit)
      .Function(
          "GetWaveData", +[](M& m) -> std::optional<BattleLevelWaveData> {
            // Tested before the dereference below; an empty optional is what turns into nil for
            // the script.
            if (!m.GetWaveData()) return std::nullopt;
            // Copies the record, so the answer stays valid after the builder changes or drops its
            // own.
            return *m.GetWaveData();
          });
  // These follow the main group, but do not depend on each other's order; each opens the class by
  // name and adds its own methods.
  RegisterGridQueries();
  RegisterLayoutContent();
  RegisterRoomPoints();
  RegisterBombGrid();
}

// The constant exists for its initialiser, which hands the registration over under the name
// "MapCreator" during static initialisation. Initialisers within one source file run from top to
// bottom, so both Face declarations above have been made by then.
const bool kMapCreatorBindings = ScriptBindings::Add("MapCreator", [] { RegisterMapCreatorLuaBindings(); });

}  // namespace
