// The map builder: turns the Tiled layout of a room into the playable room.
// It reads the layout into the room's grids (tiles, footprints, the path and
// summon grids, the cell records), creates the layout's goods, traps, water,
// star gates, monsters, bosses and towers, and answers the cell and area
// questions of every mover and spawner of the run. One per run.
//
// Frames: the room object stands at the origin, turned a quarter turn and
// stretched by 1.23 along its own x. With (offX, offY) the room template's
// goods offset, cell (x, y) (column, row) has the local position
// (offX + x, 0, offY - y) under the goods parent, the plain position
// P = ((offX + x) * 1.23, 0, offY - y) and the turned (world) position
// W = (offY - y, 0, -(offX + x) * 1.23). Each operation says which it uses.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/RoomControlBase.h"
#include "battle/RoomGenerateBase.h"
#include "framework/clocks/SequencePool.h"
#include "framework/data/SpriteManager.h"
#include "framework/util/WeightRandom.h"
#include "maps/Grid.h"
#include "maps/RoomGrid.h"
#include "maps/TMXGoodsData.h"
#include "maps/TiledLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;
class EntityMonsterBase;
class FindPath;
struct BattleLevelWaveData;

namespace TableTool {
class Goods_goods;
}

struct Cell {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Cell&) const = default;
  constexpr auto operator<=>(const Cell&) const = default;
};

// A spawn request: the entity to create and where.
struct MapCreatorCreateData {
  engine::Ref<engine::GameObject> parent;
  int entityid = 0;
  Cell v;
  float x = 0;  // world x
  float y = 0;  // world z
  bool m_bElite = false;
  bool bDivide = false;
  bool bCall = false;
  bool isReuse = false;
  bool IsSpecialElite = false;
  // The template path of the character ("Game/Soldier/SoldierNode3001").
  std::string path() const;
};

class MapCreator {
 public:
  static constexpr float kScaleX = 1.23f;

  enum class MapGoodType { Empty = 0, Goods = 1, Soldier = 2, Boss = 3, Event = 4, Tower = 5 };

  using CreateData = MapCreatorCreateData;

  struct Transfer {
    engine::Ref<RoomControlBase> roomctrl;
    int roomid = 0;
    int resourcesid = 0;
    std::string tmxid;
    bool delay = false;
    RoomGenerateBase::RoomType roomtype = RoomGenerateBase::RoomType::eInvalid;
    std::string ToString() const;
  };

  struct HeroModeData {
    Cell roompos;
    int entityid = 0;
    bool m_bElite = false;
  };

  MapCreator();
  ~MapCreator();
  MapCreator(const MapCreator&) = delete;
  MapCreator& operator=(const MapCreator&) = delete;

  // ---- Room build and layout ----
  void CreateMap(const Transfer& t);
  void Deinit();
  void readTileMap();
  std::string GetTmxPath(const std::string& id) const;
  std::string GetTmxString(const std::string& id);
  bool HaveTmx(const std::string& id) { return !GetTmxString(id).empty(); }
  int GetRoomWidth(const std::string& source, const std::string& id);
  int GetRoomHeight(const std::string& source, const std::string& id);
  int GetRoomResourceID(const std::string& id);
  // The room template id of a layout of this size (the rule of GetRoomResourceID).
  static int RoomResourceIdOfSize(int width, int height);
  static RoomGenerateBase::RoomType CheckTmxID(std::string_view id);
  void InitTiledMap2Goods();
  void ReadTiledMapTSX(const std::string& name);
  // Index of a uniformly drawn layer of `count`.
  static int get_node(int count);
  void initRoomRealRectGoods();
  void initRoomRealRectGoodsWithTileData(const RoomGrid<int>& tiles);
  void CreateAllGoods();
  void PreGetOneWaveMonsters();
  void PreLoadNormalEffect();
  static MapGoodType GetGoodType(int id);
  static bool IsMonster(int id);
  static std::string GetEntityPath(int id);
  int GetGoodID(int x, int y) const;
  const TableTool::Goods_goods* GetGoods(int goodsId);
  int RoomID() const { return roomid; }
  // The number of the room this map was last made for: every map made in
  // the application takes the next one, so two rooms never share a number,
  // even in two runs; 0 before the first.
  uint64_t RoomSerial() const { return roomSerial_; }
  const std::string& GetMapId() const { return MapID; }
  RoomGenerateBase::RoomType GetRoomType() const { return mRoomType; }
  RoomControlBase* GetRoomCtrl() const { return mRoomCtrl.Get(); }
  const RoomGrid<int>& GetRects() const { return tiledata; }
  const RoomGrid<int>& GetFindPathRect() const { return findpathRect; }
  const std::vector<engine::Ref<engine::GameObject>>& GetGoods() const { return mGoodsList; }
  void ClearGoods();

  // ---- Cell and world conversions ----
  engine::Vector3 GetWorldPosition(int x, int y) const;
  engine::Vector3 GetWorldPosition(Cell c) const { return GetWorldPosition(c.x, c.y); }
  engine::Vector3 GetWorldPositionUnscale(int x, int y) const;
  engine::Vector3 GetWorldPositionUnscale(Cell c) const { return GetWorldPositionUnscale(c.x, c.y); }
  engine::Vector3 RandomMaxPosition() const { return GetWorldPosition(width, height); }
  Cell GetRoomXYWithOutside(engine::Vector3 p) const;
  Cell GetRoomXY(engine::Vector3 p) const;
  Cell GetRoomXY(float x, float z) const { return GetRoomXY(engine::Vector3{x, 0, z}); }
  Cell GetRoomXYInside(engine::Vector3 p) const;
  Cell GetReverseRoomXY(engine::Vector3 p) const;
  Cell GetReverseRoomXYWithOutside(engine::Vector3 p) const;
  // Its first argument is a row and its second a column.
  engine::Vector3 GetReverseWorldPosition(int x, int y) const;
  // Coordinate to index: truncation plus one when the first decimal is 5 or more.
  static int R(float v);

  // ---- Grid queries ----
  bool IsValid(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
  bool IsValid(Cell c) const { return IsValid(c.x, c.y); }
  bool IsXMiddle(int x) const { return x == (width - 1) / 2; }
  bool IsYMiddle(int y) const { return y == (height - 1) / 2; }
  bool IsEmpty(int x, int y) const;
  bool IsEmpty(Cell c) const { return IsEmpty(c.x, c.y); }
  bool IsEmpty(bool flystone, bool flywater, int x, int y) const;
  bool GetStage3MiddleWater() const;
  const std::vector<Cell>& GetRoundEmpty(engine::Vector3 p, int size);
  const std::vector<Cell>& GetRoundFly(engine::Vector3 p, int size);
  const std::vector<Cell>& GetRoundSideEmpty(const RoomGrid<int>& grid, engine::Vector3 p, int size);
  std::vector<Cell> GetHorizontalEmpty(const engine::GameObject* entity) const;
  std::vector<Cell> GetVerticalEmpty(const engine::GameObject* entity) const;
  bool GetNearestEmpty(Cell c, int count, Cell& v) const;
  Cell GetNearestEmpty(Cell c) const;
  std::vector<Cell> GetNearEmptyList(engine::Vector3 p, Cell& centre, int radius, bool isUseCenter) const;
  void RandomItem(engine::Vector3 p, int range, float& x, float& z);
  void RandomItem(const engine::GameObject* entity, int range, float& x, float& z);
  void RandomFly(const engine::GameObject* entity, int range, float& x, float& z);
  void RandomItemSide(const engine::GameObject* entity, int range, float& x, float& z);
  void RandomItemSides(const engine::GameObject* entity, int rangemin, int rangemax, float& x, float& z);
  bool RandomItemLine(const engine::GameObject* entity, bool dir, int rangemin, int rangemax, float& x, float& z);
  Cell RandomItemSide(const engine::GameObject* entity);
  Cell RandomRoomXY() const;
  Cell GetRandomRoomXY() const;
  engine::Vector3 RandomPosition();
  engine::Vector3 RandomPosition(int area);
  engine::Vector3 RandomOutPosition() const;
  std::vector<engine::Vector3> RandomOutPositions(int count) const;
  engine::Vector3 RandomPositionRange(const engine::GameObject* entity, int range) const;
  std::vector<engine::Vector3> GetRoundNotSame(engine::Vector3 p, int range, int count);
  bool GetCanCall(const engine::GameObject* entity, int radiusmin, int radiusmax);
  bool RandomCallSide(const engine::GameObject* entity, int range, float& x, float& z);
  bool RandomCallSide(const engine::GameObject* entity, int radiusmin, int radiusmax, float& x, float& z);
  void CallPositionRecover(engine::Vector3 position);
  bool ExcuteRelativeDirection(Cell from, Cell to, Cell& dir, bool fly) const;
  // Draws RandomPosition and RandomOutPositions make at most before they
  // report the room and fall back (a room with no free cell never ends them).
  static constexpr int kDrawLimit = 10000;

  // Tells the windows (the game's facade, when it is up) a message with an
  // integer body.
  static void SendNotification(const std::string& name, int body);

  // ---- Layout content ----
  // A saved run is being restored: the layouts' monsters, towers and event
  // goods wait, the plain goods are built.
  static bool Restoring();
  // Whether a build leaves out the layouts' monsters, towers and event goods
  // (while restoring, or when only the goods are wanted).
  bool HoldsBackLayoutEntities() const;
  void CreateOneGoods(int id, int x, int y);
  engine::Ref<engine::GameObject> CreateGood(int id, int x, int y);
  engine::Ref<engine::GameObject> CreateGoodNotTrap(int id, int x, int y);
  engine::Ref<engine::GameObject> CreateGoodExtra(int id, int x, int y) { return CreateGoodNotTrap(id, x, y); }
  void DealTrap();
  void DealWater();
  void DealStarGate();
  int FindTrapUpEnd(int x, int y) const;
  int FindTrapDownEnd(int x, int y) const;
  int FindTrapLeftEnd(int x, int y) const;
  int FindTrapRightEnd(int x, int y) const;
  bool IsWater(int x, int y) const;
  void CreateWater(int x, int y);
  void water_checkround(int x, int y);
  std::string GetWaterID() const;
  int checkwaterid(const std::string& key);
  engine::Ref<engine::GameObject> CreateEntity(const CreateData& d);
  engine::Ref<engine::GameObject> CreateEntityOneWorld(const CreateData& d);
  // The split-off child, or null when none was made.
  EntityBase* CreateDivideEntity(const engine::GameObject* parent, int entityid, float x, float z, bool isReuse);
  // The summoned monster, or null when what was created is no monster.
  EntityMonsterBase* CreateEntityCall(int entityid, float x, float z, bool IsSpecialElite, bool isReuse);
  void InitHeroMode();
  bool heromode_is_elite(int x, int y) const;
  void heromode_end() { elitelist.clear(); }
  std::vector<Cell> GetCreatePositionList() const;
  void InitElementData();
  int GetRandomElementID(int slot);
  // The map sprite "element{slot:D2}{variant:D2}" of a drawn variant.
  SpriteManager::SpritePtr GetRandomElement(int slot, int& variant);
  static SpriteManager::SpritePtr GetElementShadow(int slot, int variant);
  static std::string ElementName(int slot, int variant);
  // The spawn warnings of a delayed room, at the plain positions.
  void ShowSpawnWarnings();

  // ---- Random points in the room area (turned frame) ----
  std::pair<engine::Vector3, engine::Vector3> GetCorners() const;
  std::vector<engine::Vector3> GetCorners4() const;
  engine::Vector3 CheckPosInMap(engine::Vector3 centre, float radius) const;
  engine::Vector3 GetRandomPositionInsideRoom(engine::Vector3 centre, float radius, float borderDis,
                                              bool isUseBorder) const;
  std::vector<engine::Vector3> GetRandomPositionsInsideRoom(engine::Vector3 centre, int count, float dis, float radius,
                                                            float borderDis, bool isUseBorder) const;
  std::vector<engine::Vector3> GetRandomPositionsInsideRoom(int count) const;
  static std::vector<engine::Vector3> RandomPointsWithDistance(int numPoints, float minX, float maxX, float minZ,
                                                               float maxZ, float minDistance);
  static std::vector<engine::Vector3> GetRandomPointsInRectangle(int numPoints, engine::Vector3 centre, float weight,
                                                                 float height);
  std::vector<engine::Vector3> GetRandomPointsInRectangle(int numPoints, float minDistance, float minXOffset,
                                                          float maxXOffset, float minZOffset, float maxZOffset,
                                                          const std::vector<engine::Vector3>* existedPoints,
                                                          const std::vector<engine::Vector3>* exceptedPoints) const;
  std::vector<engine::Vector3> GetRandomPointsInRectangleForSurvivor(int numPoints, float radius, float minXOffset,
                                                                     float maxXOffset, float minZOffset,
                                                                     float maxZOffset, engine::Vector3 heroPoint,
                                                                     const std::vector<engine::Vector3>* exceptedPoints,
                                                                     bool isRandom);
  static engine::Vector3 GetRandomPointInRing(engine::Vector3 centre, float minRadius, float maxRadius);
  static std::vector<engine::Vector3> GetRandomPointsInRing(engine::Vector3 centre, int count, float minRadius,
                                                            float maxRadius);
  static engine::Vector2 GetIntersection(engine::Vector2 bottomLeft, engine::Vector2 topRight, engine::Vector2 pointA,
                                         engine::Vector2 pointB, float distance);
  engine::Vector3 GetPointAlwaysInMap(engine::Vector3 pointA, engine::Vector3 pointB, float distance,
                                      float distanceToBorder) const;

  // ---- Bomb danger grid (the bomb-laying challenge) ----
  // Both grids anew from the layout and a path finder of their own.
  void Bomberman_Init();
  void Bomberman_Use(engine::Vector3 position, int length);
  void Bomberman_Cache(engine::Vector3 position);
  bool Bomberman_is_empty(engine::Vector3 position) const;
  // Every danger cell of 10 or less back to 0.
  void Bomberman_danger_reset();
  // The crosses of every bomb, then the bomb path finder loaded with them.
  void Bomberman_update_danger();
  void Bomberman_set_danger(int length, int x, int y);
  bool Bomberman_is_danger(int x, int y);
  bool Bomberman_is_danger(Cell c) { return Bomberman_is_danger(c.x, c.y); }
  bool Bomberman_is_danger(const Grid::NodeItem& node) { return Bomberman_is_danger(node.x, node.y); }
  // One of the three safe cells nearest to the position.
  Cell Bomberman_get_safe_near(engine::Vector3 position);
  std::vector<Grid::NodeItem> Bomberman_find_path(engine::Vector3 start, engine::Vector3 end);
  const RoomGrid<int>& Bomberman_GetDanger() const { return bomberman_danger; }
  const RoomGrid<int>& Bomberman_GetRect() const { return bomberman_rect; }
  FindPath* Bomberman_Path() const { return Bomberman_path.get(); }

  // ---- Wave rooms (chapters of wave rooms and vampire chapters) ----
  // The room's layer "layer1" (else its first layer) is built with the room;
  // the other layers come one by one as waves once the hero has walked in,
  // T seconds apart or at once when a wave is cleared (the level sequencer
  // asks), each announced by spawn warnings 0.9 s before its monsters.
  // Prepares the current room (not an event room): wave counts and times,
  // the hero's move subscription, the boss room's challenge hazard.
  void waveroom_init();
  // Reads the room's layout, builds its first layer and keeps the others.
  void waveroom_create_good();
  // The hero's moved-by event: the waves start once its world x is -2 or more.
  void waveroom_playermove(engine::Vector3 move);
  void waveroom_createnext_wave();
  // A cleared wave hurries the next one (the level sequencer's door test).
  void waveroom_currentwave_clear();
  // The current wave is created and it is the last one.
  bool waveroom_is_clear() const;
  // Kills the wave timers (the hero is about to leave the room).
  void waveroom_killseq() { waveroom_pool.Clear(); }
  // While a saved run is restored the room counts as cleared.
  void waveroom_battlecache_init();
  int GetWaveroomCurrentWave() const { return waveroom_currentwave; }
  // Fills the wave panel's record and sends it to the battle screen.
  void send_ui(int seconds);
  void waveroom_deinit();
  // The last wave index M and the seconds between waves T of the current
  // room's type; -1 for a type without entry.
  int waveroom_get_maxwave() const;
  int waveroom_get_time() const;
  // The wave panel's record; null until a wave room fills it.
  const std::shared_ptr<BattleLevelWaveData>& GetWaveData() const { return mWaveData; }
  // The wave panel's record, made on first use.
  const std::shared_ptr<BattleLevelWaveData>& WaveData();
  // The largest wave of the current room's panel; 0 for a room without waves.
  int RoomMaxWave() const;

  std::map<RoomGenerateBase::RoomType, int> waveroom_maxwave;
  std::map<RoomGenerateBase::RoomType, int> waveroom_time;
  int waveroom_currentwave = -1;
  bool waveroom_currentwave_createend = false;
  bool waveroom_startwave = false;
  // Indices into Layout().layers of the layers not used yet.
  std::vector<int> waveroom_nodelist;
  Zek::Util::SequencePool waveroom_pool;
  std::shared_ptr<BattleLevelWaveData> mWaveData;

  // The node path of each class of monster goods.
  static const std::map<MapGoodType, std::string>& mResList();

  // ---- State (the names the rest of the battle reads) ----
  std::vector<std::function<void()>> Event_Button1101;
  std::map<std::string, std::string> mMapStrings;
  Zek::Util::SequencePool mSequencePool;
  std::string MapID;
  RoomGenerateBase::RoomType mRoomType = RoomGenerateBase::RoomType::eInvalid;
  engine::Ref<RoomControlBase> mRoomCtrl;
  int width = 0;
  int height = 0;
  engine::Vector2 CombineOffset;
  std::map<int, const TableTool::Goods_goods*> GoodsList;
  std::map<int, int> TileMap2Goods;
  RoomGrid<int> tiledata;
  RoomGrid<int> RoomRealRect;
  RoomGrid<int> findpathRect;
  RoomGrid<TMXGoodsData> TmxGoodsList;
  int roomid = 0;
  std::vector<engine::Ref<engine::GameObject>> mGoodsList;
  Transfer mTransfer;
  RoomGrid<int> mCallRect;
  bool NormalPreLoad = false;
  int curRangeIndex = 0;
  std::map<int, std::map<int, Zek::Util::WeightRandom>> mElementData;
  std::map<int, std::string> mWeightStrings;
  std::map<Cell, HeroModeData> elitelist;
  Cell GetRoundEmpty_v;
  std::vector<Cell> GetRoundEmpty_list;
  std::vector<Cell> sides_resultlist;
  std::vector<Cell> sides_list;
  std::vector<Cell> sides_listtemp;
  bool waterchecks[3][3] = {};
  bool isLastRoomBossRoom = false;
  // Builds only a layout's goods, as a check or a picture of the room needs.
  bool goodsOnly = false;
  std::map<int, int> allMonsters;
  bool isWaveChallengeSpawn = false;
  bool isChallengeSpawn = false;
  RoomGrid<int> bomberman_rect;
  RoomGrid<int> bomberman_danger;
  std::unique_ptr<FindPath> Bomberman_path;

  // The layout file of the current room as read, for the content tools.
  const TiledLayout& Layout() const { return layout_; }
  // The shape key of the last water tile made.
  const std::string& LastWaterKey() const { return lastWaterKey_; }
  // Index of the layer the current room was built from.
  int LayerIndex() const { return layerIndex_; }

 private:
  static inline uint64_t roomsMade_ = 0;
  uint64_t roomSerial_ = 0;

  // The run the rooms are built for: the name of its game mode (its mode
  // manager's while a run has one, else the run record's) and the tile id of
  // its current chapter (0 for a chapter without a row).
  static std::string RunModeName();
  static int CurrentTiledID();
  void ReadTiles(const TiledLayout& layout, int layer);
  // Reads the layout of MapID into layout_; a missing or unreadable one is
  // reported and the first room (else an empty 11x11 room) read instead.
  void LoadRoomLayout();
  // Fills the tile grid from one layer of the wave room's layout, builds the
  // derived grids and the layer's goods.
  void waveroom_createmap(int layer);
  // The spawn warnings of a wave, at the turned positions.
  void ShowWaveSpawnWarnings();
  // The hero whose moves start the waves (subscribed while one exists).
  engine::Ref<EntityBase> waveroomHero_;
  // Reads the layout of `id`; on failure `why` (when given) says what is wrong.
  bool LoadLayout(const std::string& id, TiledLayout& out, std::string* why = nullptr);
  int RoomSize(const char* tag, const std::string& source, const std::string& id, bool wantWidth);
  // Layout files whose size could not be read: each is reported once, with
  // the reader's reason, however often the rooms ask.
  std::set<std::string> unreadableLayouts_;
  // Layout files whose reading left a warning (flip flags cleared): each is
  // warned of once per map builder.
  std::set<std::string> warnedLayouts_;
  // Entity templates a spawn asked for and did not find: each is reported
  // once per map builder.
  std::set<std::string> missingEntityTemplates_;
  engine::GameObject* GoodsParentNode() const;
  void PlaceUnderGoodsParent(engine::GameObject& object, int x, int y);
  bool ElementSlotTable(int slot, Zek::Util::WeightRandom*& table);

  TiledLayout layout_;
  int layerIndex_ = 0;
  // Hands the spawn request to the entity just created and starts it: its
  // entity type (11 soldier, 21 boss), or 0 when it is no entity or refused
  // to start (the object is then destroyed).
  int InitEntity(engine::GameObject& o, const CreateData& d) const;
  // Entity type the last CreateEntity reported (0: no monster).
  int lastEntityType_ = 0;
  std::string lastWaterKey_;
};
