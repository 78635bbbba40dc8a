// Map builder: what a layout holds (goods, moving traps and rails, water
// tiles shaped by their neighbours, paired star gates, monsters, bosses and
// towers), the entity creation every spawner shares, hero-mode elites and
// the decoration elements of the map goods.
#include <fmt/format.h>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityBase.h"
#include "entities/EntityMonsterBase.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/startup/DDALogic.h"
#include "maps/GoodStarGate.h"
#include "maps/Goods2001.h"
#include "maps/MapCreator.h"
#include "maps/MapRandom.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "save/LocalSave.h"
#include "tables/QueryTables.h"
#include "tables/generated/Character_CharModel.h"
#include "tables/generated/Goods_goodsModel.h"
#include "tables/generated/Goods_waterModel.h"

namespace {
// The character row of an entity id; null when the table lacks it.
const TableTool::Character_Char* CharRow(int id) {
  auto* model = TableTool::QueryTables::Get().Character_Char();
  return model != nullptr ? model->GetBeanById(id) : nullptr;
}
}  // namespace

using engine::Vector3;
using RoomType = RoomGenerateBase::RoomType;

// ---------------------------------------------------------------- goods

bool MapCreator::Restoring() { return LocalSave::HasInstance() && LocalSave::Instance().BattleIn_GetIn(); }

// When this is true, CreateOneGoods places only cells of the Goods type. Events, soldiers, bosses
// and towers are skipped, so a goods-only build or a resumed run gets none of them from the
// layout.
bool MapCreator::HoldsBackLayoutEntities() const { return goodsOnly || Restoring(); }

void MapCreator::CreateOneGoods(int id, int x, int y) {
  const bool holdBack = HoldsBackLayoutEntities();
  switch (GetGoodType(id)) {
    case MapGoodType::Goods:
      // The moving-trap ids 2001 to 2008 and water (1006) are filtered out in CreateGoodNotTrap,
      // because DealTrap and DealWater build them in passes that look at other cells too.
      CreateGoodNotTrap(id, x, y);
      break;
    case MapGoodType::Event:
      if (!holdBack) CreateGoodNotTrap(id, x, y);
      break;
    case MapGoodType::Soldier:
    case MapGoodType::Boss: {
      if (holdBack) break;
      CreateData d;
      d.entityid = id;
      d.m_bElite = heromode_is_elite(x, y);
      d.x = CombineOffset.y - static_cast<float>(y);
      d.y = -(CombineOffset.x + static_cast<float>(x)) * kScaleX;
      d.v = {y, x};
      auto entity = CreateEntity(d);
      // lastEntityType_ belongs to the most recent CreateEntity call, so it has to be read before
      // another entity is made. InitEntity answers 21 for ids 5000 to 5999, which together with
      // the first test sets the flag for 5001 to 5999.
      if (id >= 5001 && entity && lastEntityType_ == 21) isLastRoomBossRoom = true;
      break;
    }
    case MapGoodType::Tower: {
      if (holdBack) break;
      CreateData d;
      d.entityid = id;
      d.m_bElite = heromode_is_elite(x, y);
      d.x = (CombineOffset.x + static_cast<float>(x)) * kScaleX;
      d.y = CombineOffset.y - static_cast<float>(y);
      d.v = {x, y};
      CreateEntity(d);
      break;
    }
    case MapGoodType::Empty:
      break;
  }
}

engine::GameObject* MapCreator::GoodsParentNode() const { return mRoomCtrl ? mRoomCtrl->GoodsParent() : nullptr; }

// The local position, scale and rotation are written after the parent is set, so they are relative
// to the goods parent. Without a room controller the object keeps the parent it had and still gets
// the same local values.
void MapCreator::PlaceUnderGoodsParent(engine::GameObject& object, int x, int y) {
  engine::Transform* t = object.transform();
  if (engine::GameObject* parent = GoodsParentNode()) t->SetParent(parent->transform(), false);
  t->SetLocalPosition(GetWorldPositionUnscale(x, y));
  t->SetLocalScale(Vector3::One());
  t->SetLocalRotation(engine::Quaternion::Identity());
}

// Answers an empty Ref when the template is missing or cannot be instantiated, so callers test the
// result before using it. Each object made is also recorded in mGoodsList, the list DealStarGate
// later searches for gates.
engine::Ref<engine::GameObject> MapCreator::CreateGood(int id, int x, int y) {
  auto source = ResourceManager1::Load<engine::ObjectTemplate>("Game/Goods/" + std::to_string(id));
  if (!source) return {};
  engine::Ref<engine::GameObject> object = engine::Instantiate(source);
  if (!object) return {};
  mGoodsList.push_back(object);
  PlaceUnderGoodsParent(*object, x, y);
  if (engine::Transform* good = object->transform()->Find("child/good")) {
    const TableTool::Goods_goods* row = GetGoods(id);
    auto* sprite = good->gameObject()->GetComponent<engine::SpriteRenderer>();
    // The order is the negated world z, cut to a whole number, so objects with a smaller z get a
    // higher order: z = 4.2 gives -4 and z = -3.7 gives 3. It reads the world position and
    // therefore has to follow PlaceUnderGoodsParent. Rows whose Ground is not 0 keep the
    // template's order.
    if (sprite != nullptr && row != nullptr && row->Ground == 0)
      sprite->SetSortingOrder(static_cast<int>(-object->transform()->position().z));
  }
  return object;
}

engine::Ref<engine::GameObject> MapCreator::CreateGoodNotTrap(int id, int x, int y) {
  if ((id >= 2001 && id <= 2008) || id == 1006) return {};
  return CreateGood(id, x, y);
}

// ---------------------------------------------------------------- moving traps

namespace {

// The first cell along a line whose goods id is the marker, or -1.
template <class GoodAt>
int FindMarker(int from, int to, int step, int marker, GoodAt goodAt) {
  // The sign of step picks the comparison, and the cell at to is included. A trap on the border
  // starts beyond to, so the loop does not run: looking up from y = 0 gives from = -1 and to = 0,
  // and the answer is -1.
  for (int i = from; step > 0 ? i <= to : i >= to; i += step)
    if (goodAt(i) == marker) return i;
  return -1;
}

}  // namespace

// The four searches start at the cell next to the trap and run to the room's border. The marker
// looked for is the trap's own id plus one: 2001 ends at 2002, 2003 at 2004, 2005 at 2006 and 2007
// at 2008.
int MapCreator::FindTrapUpEnd(int x, int y) const {
  return FindMarker(y - 1, 0, -1, 2002, [&](int r) { return GetGoodID(x, r); });
}
int MapCreator::FindTrapDownEnd(int x, int y) const {
  return FindMarker(y + 1, height - 1, 1, 2004, [&](int r) { return GetGoodID(x, r); });
}
int MapCreator::FindTrapLeftEnd(int x, int y) const {
  return FindMarker(x - 1, 0, -1, 2006, [&](int c) { return GetGoodID(c, y); });
}
int MapCreator::FindTrapRightEnd(int x, int y) const {
  return FindMarker(x + 1, width - 1, 1, 2008, [&](int c) { return GetGoodID(c, y); });
}

void MapCreator::DealTrap() {
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      if (tiledata.At(x, y) <= 0) continue;
      const int id = GetGoodID(x, y);
      // Only the odd ids start a trap. The even ids are end markers: they are found by the
      // searches and get no object of their own.
      if (id != 2001 && id != 2003 && id != 2005 && id != 2007) continue;
      engine::Ref<engine::GameObject> trap = CreateGood(id, x, y);
      // The two end pieces depend on their place on the rail and not on the trap's direction: the
      // upper end gets 2011, the lower 2012, the left 2013 and the right 2014. A 2001 at (4, 6)
      // with its 2002 at (4, 2) puts 2012 at (4, 6) and 2011 at (4, 2); a 2003 at (4, 2) with its
      // 2004 at (4, 6) gives the same two pieces in the same cells.
      int endX = x, endY = y, atTrap = 0, atEnd = 0;
      switch (id) {
        case 2001:
          endY = FindTrapUpEnd(x, y);
          atTrap = 2012;
          atEnd = 2011;
          break;
        case 2003:
          endY = FindTrapDownEnd(x, y);
          atTrap = 2011;
          atEnd = 2012;
          break;
        case 2005:
          endX = FindTrapLeftEnd(x, y);
          atTrap = 2014;
          atEnd = 2013;
          break;
        default:
          endX = FindTrapRightEnd(x, y);
          atTrap = 2013;
          atEnd = 2014;
          break;
      }
      CreateGood(atTrap, x, y);
      CreateGood(atEnd, endX, endY);
      if (trap) {
        if (auto* rail = trap->GetComponentInChildren<Goods2001>(true))
          rail->SetEndPosition(
              {CombineOffset.x + static_cast<float>(endX), 0, CombineOffset.y - static_cast<float>(endY)});
      }
    }
  }
}

// ---------------------------------------------------------------- water

bool MapCreator::IsWater(int x, int y) const { return IsValid(x, y) && GetGoodID(x, y) == 1006; }

// The shape of a water tile comes from the goods ids around it and not from objects already made,
// so the order in which the cells are visited does not change the shapes.
void MapCreator::DealWater() {
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (IsWater(x, y)) CreateWater(x, y);
}

// Fills the shared 3 by 3 table that GetWaterID reads, indexed [column][row] with the cell itself
// at [1][1]. Neighbours outside the room count as dry, because IsWater tests IsValid first.
void MapCreator::water_checkround(int x, int y) {
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) waterchecks[i][j] = IsWater(x - 1 + i, y - 1 + j);
}

// Writes the table row by row from the top left, so water_checkround must have run for the same
// cell. A water cell whose only wet neighbour is on its right gives 000 for the row above, 011 for
// its own and 000 for the row below: "000011000".
std::string MapCreator::GetWaterID() const {
  std::string key;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) key += waterchecks[i][j] ? '1' : '0';
  return key;
}

int MapCreator::checkwaterid(const std::string& key) {
  static const TableTool::Goods_waterModel::BeanList kNoRows;
  auto* model = TableTool::QueryTables::Get().Goods_water();
  const auto& rows = model != nullptr ? model->GetAllBeans() : kNoRows;
  auto pick = [](const std::vector<int>& ids) {
    // The upper bound of MapRandom::Int is excluded, so the draw is a valid index. A row without
    // ids falls back to 1501, the same id as a key that no row matches.
    return ids.empty() ? 1501 : ids[static_cast<std::size_t>(MapRandom::Int(0, static_cast<int>(ids.size())))];
  };
  // Exact keys are tried over the whole table first, so a wildcard row listed earlier cannot take
  // a key that has a row of its own.
  for (const auto& row : rows)
    if (row->CheckID == key) return pick(row->WaterID);
  // In this pass '_' in a CheckID accepts either digit, and the first matching row wins, so the
  // order of the table matters. A CheckID of "_0_011_0_" accepts "000011000" and also "100011000",
  // since the corners are left open.
  for (const auto& row : rows) {
    if (row->CheckID.size() != key.size()) continue;
    bool match = true;
    for (std::size_t i = 0; i < key.size() && match; ++i) match = row->CheckID[i] == '_' || row->CheckID[i] == key[i];
    if (match) return pick(row->WaterID);
  }
  Zek::link::SdkManager::Bugly_Report("MapCreator_Water.checkwaterid", fmt::format("{0} is check error.", key));
  return 1501;
}

void MapCreator::CreateWater(int x, int y) {
  auto source = ResourceManager1::Load<engine::ObjectTemplate>("Game/Goods/1006");
  if (!source) {
    Zek::link::SdkManager::Bugly_Report("MapCreator_Water.CreateWater", "Game/Goods/1006 is missing");
    return;
  }
  engine::Ref<engine::GameObject> water = engine::Instantiate(source);
  if (!water) return;
  mGoodsList.push_back(water);
  PlaceUnderGoodsParent(*water, x, y);
  water_checkround(x, y);
  lastWaterKey_ = GetWaterID();
  if (engine::Transform* good = water->transform()->Find("child/good")) {
    if (auto* sprite = good->gameObject()->GetComponent<engine::SpriteRenderer>()) {
      const int id = checkwaterid(lastWaterKey_);
      // When the room style has no sprite of this name, the tile keeps the one from its template.
      if (auto s = SpriteManager::GetMap("water" + std::to_string(id), GameLogic::RoomStyle())) sprite->sprite = s;
    }
  }
}

// ---------------------------------------------------------------- star gates

void MapCreator::DealStarGate() {
  // Works on the objects in mGoodsList, so it has to run after the goods are created. The groups
  // stand in the order in which their ids first appear there, and that order decides which groups
  // are reached before a lone gate stops the loop below.
  std::vector<std::pair<int, std::vector<GoodStarGate*>>> groups;
  for (const auto& object : mGoodsList) {
    if (!object) continue;
    engine::Transform* gate = object->transform()->Find("child/gate");
    if (gate == nullptr) continue;
    auto* star = gate->gameObject()->GetComponent<GoodStarGate>();
    if (star == nullptr || star->GoodId < 2016 || star->GoodId > 2026) continue;
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == star->GoodId; });
    if (it == groups.end()) {
      groups.push_back({star->GoodId, {}});
      // push_back can move the vector's storage and make the old iterator invalid, so it is taken
      // again from the new end.
      it = groups.end() - 1;
    }
    it->second.push_back(star);
  }
  for (auto& [id, gates] : groups) {
    if (gates.size() < 2) break;  // a lone gate ends the pairing for every later group
    // Gates of one id are linked two by two in list order, each leading to the other. With three
    // gates the first two form a pair and the third gets no destination here.
    for (std::size_t i = 0; i + 1 < gates.size(); i += 2) {
      GoodStarGate* a = gates[i];
      GoodStarGate* b = gates[i + 1];
      if (b == nullptr || b->gameObject() == nullptr) continue;
      a->destination = b->getParentTransform();
      b->destination = a->getParentTransform();
    }
  }
}

// ---------------------------------------------------------------- entities

engine::Ref<engine::GameObject> MapCreator::CreateEntity(const CreateData& d) {
  // Cleared first, so that a creation that fails at any step leaves 0 and not the type of the
  // entity before it.
  lastEntityType_ = 0;
  engine::Ref<engine::GameObject> object;
  if (d.isReuse) {
    // A reused spawn (a summoner's brood) takes a parked copy, or a new one
    // from the template when none waits.
    object = engine::Ref<engine::GameObject>(GameLogic::EntityGet(d.entityid, false));
  } else {
    auto source = ResourceManager1::Load<engine::ObjectTemplate>(d.path());
    if (source) object = engine::Instantiate(source);
  }
  if (!object) {
    // Told once per template: a wave that names an id without one asks for
    // it again at every batch.
    if (missingEntityTemplates_.insert(d.path()).second)
      Zek::link::SdkManager::Bugly_Report("MapCreator.CreateEntity", fmt::format("{0} is missing", d.path()));
    return {};
  }
  engine::Transform* t = object->transform();
  engine::GameObject* node = GameNode::m_Monster();
  t->SetParent(node != nullptr ? node->transform() : nullptr, false);
  // CreateData is flat: its y field holds the world z, and the height is 0.
  t->SetPosition({d.x, 0, d.y});
  t->SetLocalScale(Vector3::One());
  t->SetLocalRotation(engine::Quaternion::Identity());
  // The scripts' difficulty switches can make a soldier (by its DDA or elite
  // state) or any boss an elite.
  CreateData request = d;
  // These switches work on a copy of the request and can only raise the elite flag; an entity
  // already asked for as an elite stays one.
  if (DDALogic::IsMonsterAI || DDALogic::IsBossAI) {
    if (const TableTool::Character_Char* row = CharRow(d.entityid)) {
      if (row->TypeID == 11 && (row->DDA || row->EliteState) && DDALogic::IsMonsterAI) request.m_bElite = true;
      if (row->TypeID == 21 && DDALogic::IsBossAI) request.m_bElite = true;
    }
  }
  lastEntityType_ = InitEntity(*object, request);
  // InitEntity has already destroyed the object when it answers 0, so callers get an empty Ref and
  // not a handle to the destroyed object.
  return lastEntityType_ != 0 ? object : engine::Ref<engine::GameObject>();
}

// Answers the entity's type, or 0 after destroying the object. The flags and the room type are
// written before Init, so they are in place while it runs.
int MapCreator::InitEntity(engine::GameObject& o, const CreateData& d) const {
  auto* e = o.GetComponent<EntityBase>();
  if (e == nullptr) {
    Zek::link::SdkManager::Bugly_Report("MapCreator.CreateEntity",
                                        fmt::format("no entity component in the template of entity {0}", d.entityid));
    engine::Destroy(&o);
    return 0;
  }
  e->m_bElite = d.m_bElite;
  e->bCall = d.bCall;
  e->bDivide = d.bDivide;
  e->isReuse = d.isReuse;
  e->IsSpecialElite = d.IsSpecialElite;
  e->SetRoomType(static_cast<int32_t>(mRoomType));
  if (!e->Init(d.entityid)) {
    Zek::link::SdkManager::Bugly_Report("MapCreator.CreateEntity",
                                        fmt::format("entity {0} refused to start", d.entityid));
    engine::Destroy(&o);
    return 0;
  }
  // The type follows from the id range alone and not from the character table, so anything outside
  // 5000 to 5999, towers included, counts as 11.
  return d.entityid >= 5000 && d.entityid <= 5999 ? 21 : 11;
}

engine::Ref<engine::GameObject> MapCreator::CreateEntityOneWorld(const CreateData& d) {
  auto entity = CreateEntity(d);
  // CreateEntity sets this position before the entity's Init runs. Setting it again afterwards
  // puts the entity at the requested point even if Init moved it.
  if (entity) entity->transform()->SetPosition({d.x, 0, d.y});
  return entity;
}

// x and z are world coordinates, and the cell is worked out from them. SetEntityDivide is called
// only on an entity that has started; the answer is null when creation failed.
EntityBase* MapCreator::CreateDivideEntity(const engine::GameObject* /*parent*/, int entityid, float x, float z,
                                           bool isReuse) {
  CreateData d;
  d.entityid = entityid;
  d.x = x;
  d.y = z;
  d.v = GetRoomXY(Vector3{x, 0, z});
  d.bDivide = true;
  d.isReuse = isReuse;
  auto entity = CreateEntityOneWorld(d);
  EntityBase* e = entity ? entity->GetComponent<EntityBase>() : nullptr;
  if (e != nullptr) e->SetEntityDivide(static_cast<int32_t>(mRoomType));
  return e;
}

// Unlike a divided entity, a called one goes through CreateEntity directly, so its position is not
// written again after Init. StartCall comes last, on a monster that is already initialised.
EntityMonsterBase* MapCreator::CreateEntityCall(int entityid, float x, float z, bool IsSpecialElite, bool isReuse) {
  CreateData d;
  d.entityid = entityid;
  d.x = x;
  d.y = z;
  d.v = GetRoomXY(Vector3{x, 0, z});
  d.bCall = true;
  d.isReuse = isReuse;
  d.IsSpecialElite = IsSpecialElite;
  auto entity = CreateEntity(d);
  auto* monster = entity ? entity->GetComponent<EntityMonsterBase>() : nullptr;
  if (monster == nullptr) return nullptr;
  monster->StartCall();
  return monster;
}

// ---------------------------------------------------------------- hero mode and warnings

void MapCreator::InitHeroMode() {
  // Cleared before the mode test, so that a room outside hero mode does not keep the elites of the
  // room before it.
  elitelist.clear();
  BattleModuleData& run = GameLogic::BattleData();
  if (!run.IsHeroMode()) return;
  const bool main = run.isEnterSourceMain();
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      if (tiledata.At(x, y) <= 0) continue;
      const int id = GetGoodID(x, y);
      if (GetGoodType(id) != MapGoodType::Soldier || id == 3016) continue;
      const TableTool::Character_Char* row = CharRow(id);
      // Every soldier cell except 3016 gets an entry, but the flag is set only in a run entered
      // from the main source and for a character row with a non-zero EliteState.
      elitelist[{x, y}] = HeroModeData{{x, y}, id, main && row && row->EliteState};
    }
  }
}

// Reads what InitHeroMode stored, so that has to run before the layout's entities are created. A
// cell without an entry is not an elite, which covers all cells outside hero mode.
bool MapCreator::heromode_is_elite(int x, int y) const {
  auto it = elitelist.find({x, y});
  return it != elitelist.end() && it->second.m_bElite;
}

std::vector<Cell> MapCreator::GetCreatePositionList() const {
  std::vector<Cell> out;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (tiledata.At(x, y) > 0 && IsMonster(GetGoodID(x, y))) out.push_back({x, y});
  return out;
}

void MapCreator::ShowSpawnWarnings() {
  for (const Cell& c : GetCreatePositionList()) GameLogic::PlayEffect(3100023, GetWorldPosition(c));
}

// ---------------------------------------------------------------- decoration elements

void MapCreator::InitElementData() {
  if (!mWeightStrings.empty()) return;
  struct Strings {
    std::vector<int> ids;
    const char* text;
  };
  // '|' separates the slots, counted from 1, ';' separates the variants of a slot, and each
  // variant is written as "id,weight". In the text of tiles 1 and 10, slot 1 is "1,7;2,7", two
  // variants of equal weight, and slot 2 is "1,7", a single variant.
  const Strings table[] = {
      {{1, 10}, "1,7;2,7|1,7|1,1|1,1|1,1|1,1;2,1|1,1|1,1|1,1"},
      {{2}, "1,7;2,7|1,7|1,1;2,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1;2,1|1,1|1,1|1,1|1,7;2,7;3,7"},
      {{3, 28, 29, 33, 37}, "1,7;2,7;3,7|1,7|1,1|1,1;2,1|1,1|1,1;2,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,7;2,7;3,7;4,7"},
      {{4, 36}, "1,7;2,7|1,7|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1"},
      {{5, 8, 12, 21, 38}, "1,7;2,7|1,1|1,1|1,1|1,1|1,1;2,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1;2,1;3,1;4,1"},
      {{6, 11, 39}, "1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1"},
      {{7, 17, 34, 40}, "1,7|1,7|1,1|1,1|1,1|1,1;2,1|1,1|1,1;2,1|1,1|1,1|1,1|1,1|1,1"},
      {{9, 14, 20, 31}, "1,7;2,7;3,7|1,7|1,1|1,1;2,1;3,1|1,1|1,1|1,1;2,1;3,1|1,1;2,1|1,1|1,1|1,1"},
      {{13, 30}, "1,7;2,7;3,7|1,7|1,1|1,1;2,1|1,1|1,1;2,1|1,1|1,1|1,1|1,1|1,1"},
      {{15, 16, 22, 23, 24, 25, 32}, "1,7;2,7|1,7|1,1;2,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1;2,1|1,1"},
      {{18}, "1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1;2,1|1,1|1,1|1,1|1,1|1,1"},
      {{19, 35}, "1,7|1,7|1,1|1,1|1,1|1,1;2,1;3,1|1,1|1,1|1,1"},
      {{26, 27}, "1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1;2,1;3,1;4,1"},
  };
  for (const Strings& entry : table)
    for (int id : entry.ids) mWeightStrings[id] = entry.text;
}

// The text of a tile id is parsed the first time one of its slots is asked for and kept in
// mElementData for later calls. InitElementData must have filled the texts before that. The table
// pointer is written only when the answer is true.
bool MapCreator::ElementSlotTable(int slot, Zek::Util::WeightRandom*& table) {
  const int tile = CurrentTiledID();
  auto chapter = mElementData.find(tile);
  if (chapter == mElementData.end()) {
    auto text = mWeightStrings.find(tile);
    if (text == mWeightStrings.end()) return false;
    auto& slots = mElementData[tile];
    std::string_view s = text->second;
    int number = 1;
    while (true) {
      const std::size_t bar = s.find('|');
      // When no '|' is left, bar is npos and substr takes the whole rest, so the last slot needs
      // no closing separator. The pairs inside a slot are split the same way at ';'.
      std::string_view part = s.substr(0, bar);
      Zek::Util::WeightRandom& w = slots[number++];
      while (!part.empty()) {
        const std::size_t semi = part.find(';');
        std::string_view pair = part.substr(0, semi);
        const std::size_t comma = pair.find(',');
        if (comma != std::string_view::npos)
          w.Add(std::stoi(std::string(pair.substr(0, comma))), std::stoi(std::string(pair.substr(comma + 1))));
        if (semi == std::string_view::npos) break;
        part.remove_prefix(semi + 1);
      }
      if (bar == std::string_view::npos) break;
      s.remove_prefix(bar + 1);
    }
    chapter = mElementData.find(tile);
  }
  auto it = chapter->second.find(slot);
  if (it == chapter->second.end()) return false;
  table = &it->second;
  return true;
}

int MapCreator::GetRandomElementID(int slot) {
  Zek::Util::WeightRandom* table = nullptr;
  if (!ElementSlotTable(slot, table)) {
    Zek::link::SdkManager::Bugly_Report("MapCreator.GetRandomElementID",
                                        fmt::format("tile id {0} has no decoration slot {1}", CurrentTiledID(), slot));
    // Variant 1 stands in for an unknown tile or slot, so the caller still gets an id to build a
    // name from.
    return 1;
  }
  return table->GetRandom();
}

// Both numbers are padded to two digits: slot 3 with variant 1 gives "element0301".
std::string MapCreator::ElementName(int slot, int variant) { return fmt::format("element{0:02}{1:02}", slot, variant); }

// The drawn variant is handed back so that the caller can pass it to GetElementShadow; a second
// draw could give a shadow of another variant.
SpriteManager::SpritePtr MapCreator::GetRandomElement(int slot, int& variant) {
  variant = GetRandomElementID(slot);
  return SpriteManager::GetMap(ElementName(slot, variant), GameLogic::RoomStyle());
}

// Passes two names to the lookup, one for the variant and one for the slot alone: slot 3 with
// variant 1 gives "elementshadow0301" and "elementshadow03".
SpriteManager::SpritePtr MapCreator::GetElementShadow(int slot, int variant) {
  return SpriteManager::GetMapShadow(fmt::format("elementshadow{0:02}{1:02}", slot, variant),
                                     fmt::format("elementshadow{0:02}", slot), GameLogic::RoomStyle());
}
