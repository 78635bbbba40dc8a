// Move 1034: the grid-line step with its fire bullet.
#include "ai_moves/AIMove1034.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>

#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/actions/ActionBattle.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"

using engine::Vector3;

namespace {
// Takes one neighbour cell, at random or toward the hero, and stretches that step over up to two
// more free cells in the same direction. OnInitBase fixes the end point and its distance, OnUpdate
// adds up the distance walked, and the action filled by CreateFire runs beside it; whichever
// finishes first calls End. The action is created once in the constructor, then set up by Init at
// each start and shut down by DeInit at each end.
constexpr int32_t kFireBullet = 5065;
constexpr float kFireDelay = 0.3f;

// The eight neighbours by heading, clockwise from +z (y grows toward -z).
struct Sector {
  float from, to;
  int dx, dy;
};
// Each sector is 45 degrees wide. The one around +z is left out because it wraps past 0, so
// CellTowardHeading tests it by itself.
constexpr Sector kSectors[] = {
    {22.5f, 67.5f, 1, -1},   {67.5f, 112.5f, 1, 0},   {112.5f, 157.5f, 1, 1},   {157.5f, 202.5f, 0, 1},
    {202.5f, 247.5f, -1, 1}, {247.5f, 292.5f, -1, 0}, {292.5f, 337.5f, -1, -1},
};
}  // namespace

AIMove1034::AIMove1034(EntityBase* entity) : AIMoveCellPathBase(entity, "AIMove1034") {
  action = std::make_unique<ActionBattle>();
  target = Hero();
}

AIMove1034::~AIMove1034() = default;

bool AIMove1034::CellTowardHeading(const MapCreator& map, Cell at, float h, Cell& out) {
  // Straight ahead (+z) first, then the others in order.
  if (h >= 337.5f || h <= 22.5f) {
    const Cell c{at.x, at.y - 1};
    if (map.IsEmpty(c)) {
      out = c;
      return true;
    }
  }
  for (const Sector& s : kSectors) {
    // Both ends of a range count, so a heading on a border has two chances: at 67.5 the cell (1,
    // -1) is tried first, and (1, 0) only if that one is taken.
    if (h < s.from || h > s.to) continue;
    const Cell c{at.x + s.dx, at.y + s.dy};
    if (map.IsEmpty(c)) {
      out = c;
      return true;
    }
  }
  return false;
}

bool AIMove1034::GetMove2Player() const { return GameLogic::Random(0, 100) < move2player; }

Cell AIMove1034::RandomSide() {
  MapCreator* map = Map();
  return map->RandomItemSide(Entity()->gameObject());
}

Cell AIMove1034::UpdateMove2Player() {
  MapCreator* map = Map();
  // The hero taken at construction, while it is still the battle's hero.
  EntityBase* hero = Hero();
  if (hero == nullptr || hero != target) return RandomSide();
  const Vector3 d = hero->position() - Position();
  const float h = Zek::Util::Utils::getAngle(d.x, d.z);
  Cell out;
  if (CellTowardHeading(*map, map->GetRoomXY(Position()), h, out)) return out;
  return RandomSide();
}

void AIMove1034::OnInitBase() {
  EntityBase* e = Entity();
  action->Init(e);
  movedis = 0;
  MapCreator* map = Map();
  // This check must stay ahead of RandomSide and UpdateMove2Player, which use the map without
  // testing it.
  if (map == nullptr) {
    End();
    return;
  }
  Cell first = RandomSide();
  if (GetMove2Player()) first = UpdateMove2Player();
  const Cell at = map->GetRoomXY(Position());
  offsetx = first.x - at.x;
  offsety = first.y - at.y;
  Cell end = first;
  // From cell (4, 5) with a first cell (5, 4) the offset is (1, -1), and the loop tries (6, 3),
  // then (7, 2). It stops at the first cell that is not empty, so the walk does not reach past an
  // obstacle.
  for (int i = 0; i < 2; ++i) {
    const Cell next{end.x + offsetx, end.y + offsety};
    if (!map->IsEmpty(next)) break;
    end = next;
  }
  endpos = map->GetWorldPosition(end.x, end.y);
  AimAt(endpos);
  alldis = (Position() - endpos).Magnitude();
  StartCtrl();
  CreateFire();
}

void AIMove1034::CreateFire() {
  action->AddActionWait(kFireDelay);
  // A walk longer than kFireDelay is cut short by this End. A walk that finishes earlier ends
  // without the shot, since OnEnd shuts the action down.
  action->AddActionDelegate([this] {
    if (EntityBase* e = Entity()) AIMoveSteps::Bullet(e, kFireBullet, e->position(), 0);
    End();
  });
}

void AIMove1034::OnUpdate() {
  // The last tick adds just what is left: with 0.1 to go and a tick worth 0.25, movedis grows by
  // 0.1.
  movedis += std::min(AIMoveSteps::Speed(Entity()) * Delta(), alldis - movedis);
  SteerCtrl();
  if (movedis >= alldis) End();
}

void AIMove1034::OnEnd() {
  action->DeInit();
  StopCtrl();
}

AI_MOVE_REGISTER(AIMove1034);
