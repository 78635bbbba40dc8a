// Move 1316: the boss circuit.
#include "ai_moves/AIMove1316.h"

#include <cmath>
#include <typeinfo>

#include "ai/AIProperties.h"
#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/links/SideModeLink.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5011;
using engine::Vector3;

namespace {
// Runs in two phases split by isStartPath: tween0 carries the entity to its nearest corner, and
// its completion calls StartPath, which starts the looping tween that drives the lap. The tweens
// do the moving; OnUpdate counts time, fires and ends the move. The points are worked out when a
// run starts, and StartPath reorders them so the lap begins where the glide stopped. Neither tween
// may outlive the run, which OnEnd and the destructor see to.
constexpr float kLookAhead = 0.01f;
constexpr float kAreaInset = 2;

bool Parkour() { return GameLogic::BattleData().IsEnterParkourMode(); }
float PieceStartX() {
  const auto& link = SideModeLink::Get();
  return link.ParkourRoomStartX ? link.ParkourRoomStartX() : 0.0f;
}
}  // namespace

AIMove1316::AIMove1316(EntityBase* entity) : AIMoveBase(entity, "AIMove1316") {}

AIMove1316::~AIMove1316() {
  if (tween0) tween0->Kill();
  if (tween) tween->Kill();
}

// Only the exact type AIProperty5011 is taken: a class derived from it fails the typeid test and
// the defaults below apply. A match is cached, while a miss is looked up again on the next call.
AIProperty5011* AIMove1316::Property() {
  if (aiProperty5011 != nullptr) return aiProperty5011;
  EntityBase* e = Entity();
  AIProperties::BaseAIProperty* found = e != nullptr ? e->AIProperty() : nullptr;
  if (found != nullptr && typeid(*found) == typeid(AIProperty5011))
    aiProperty5011 = static_cast<AIProperty5011*>(found);
  return aiProperty5011;
}

int32_t AIMove1316::Gap() { return Property() != nullptr ? Property()->sk2_gap : 2; }
float AIMove1316::FirstSpeed() { return Property() != nullptr ? Property()->sk2_firstSpeed : 5.0f; }
float AIMove1316::Time() { return Property() != nullptr ? Property()->sk2_time : 10.0f; }
float AIMove1316::FireFrequence() { return Property() != nullptr ? Property()->sk2_fireFrequence : 0.3f; }
int32_t AIMove1316::BulletId() { return Property() != nullptr ? Property()->skillId2 : 5340; }

// Both branches list the corners in order around the rectangle, so neighbours in the array are
// neighbours on the lap. With a gap of 2 on an 11 by 20 map the cells are (2,2), (2,18), (9,18),
// (9,2). An enabled boss area replaces them; with neither a map nor a boss area the previous
// points stay.
void AIMove1316::MakePoints() {
  if (MapCreator* map = Map()) {
    const int g = Gap();
    const int w = map->width, h = map->height;
    const int cells[4][2] = {{g, g}, {g, h - g}, {w - g, h - g}, {w - g, g}};
    for (int i = 0; i < 4; ++i) {
      const Vector3 p = map->GetWorldPosition(cells[i][0], cells[i][1]);
      points[static_cast<size_t>(i)] = Vector3(p.z, p.y, p.x);
      if (Parkour()) points[static_cast<size_t>(i)].x += PieceStartX();
    }
  }
  if (GameLogic::IsBossAreaEnable()) {
    const auto [ld, rt] = GameLogic::GetBossAreaCoordinate();
    points = {Vector3(ld.x + kAreaInset, rt.y, rt.z), Vector3(rt.x - kAreaInset, rt.y, rt.z),
              Vector3(rt.x - kAreaInset, rt.y, ld.z), Vector3(ld.x + kAreaInset, rt.y, ld.z)};
  }
}

// The four segments share u equally: u = 0.3 gives s = 1.2, so the point lies between ring[1] and
// ring[2] with f = 0.2, while ring[0] and ring[3] shape the bend. A u past 1 wraps, so 1.005 reads
// as 0.005, which the look-ahead needs near the lap's end.
Vector3 AIMove1316::ClosedCurvePoint(const std::array<Vector3, 4>& ring, float u) {
  const float t = u - std::floor(u);
  const float s = t * 4;
  // Rounding can bring t up to 1 for a tiny negative u; the cap then gives i = 3 and f = 1, which
  // is ring[0], where the curve closes.
  const int i = std::min(static_cast<int>(s), 3);
  const float f = s - static_cast<float>(i);
  const Vector3& p0 = ring[static_cast<size_t>((i + 3) % 4)];
  const Vector3& p1 = ring[static_cast<size_t>(i)];
  const Vector3& p2 = ring[static_cast<size_t>((i + 1) % 4)];
  const Vector3& p3 = ring[static_cast<size_t>((i + 2) % 4)];
  const float f2 = f * f, f3 = f2 * f;
  return (p1 * 2 + (p2 - p0) * f + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * f2 + (p1 * 3 - p0 - p2 * 3 + p3) * f3) * 0.5f;
}

void AIMove1316::OnInitBase() {
  MakePoints();
  EntityBase* e = Entity();
  centerPos = Parkour() ? Vector3(PieceStartX() + 25, 0, 0) : Vector3();
  if (e != nullptr && heroRef_.Get() == nullptr && e->m_HatredTarget() != nullptr && e->m_HatredTarget()->IsSelf()) {
    hero = e->m_HatredTarget();
    heroRef_ = hero;
  }
  isStartPath = false;
  timer = totalTimer = 0;
  if (e == nullptr) return;
  const Vector3 pos = e->position();
  startIndex = 0;
  float best = (points[0] - pos).Magnitude();
  for (int i = 1; i < 4; ++i) {
    const float d = (points[static_cast<size_t>(i)] - pos).Magnitude();
    if (d < best) {
      best = d;
      startIndex = i;
    }
  }
  const Vector3 m = points[static_cast<size_t>(startIndex)];
  if (AttackControl* aim = Aim()) aim->SetRotate(Zek::Util::Utils::getAngle(m.x - pos.x, m.z - pos.z));
  const float speed = FirstSpeed();
  if (tween0) tween0->Kill();
  // The glide keeps one speed whatever the distance: 10 units at speed 5 take 2 s. A speed of 0 or
  // less gives a duration of 0 instead of a division by zero.
  tween0 = engine::Tweens::Move(e->transform(), m, speed > 0 ? best / speed : 0.0f);
  tween0->OnComplete([this] { StartPath(); });
}

void AIMove1316::StartPath() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  isStartPath = true;
  if (AttackControl* aim = Aim()) {
    aim->SetCanRotate(false);
    aim->SetRotate(0);
  }
  std::array<Vector3, 4> ring;
  // With startIndex 2 the ring is points 2, 3, 0, 1, so u = 0 is the corner just reached and the
  // entity does not jump.
  for (int i = 0; i < 4; ++i) ring[static_cast<size_t>(i)] = points[static_cast<size_t>((startIndex + i) % 4)];
  engine::Transform* body = e->transform();
  // The getter, setter and update handler share this progress value after the method has returned,
  // so it lives on the heap.
  auto u = std::make_shared<float>(0.0f);
  if (tween) tween->Kill();
  auto t = engine::Tweens::To([u] { return *u; }, [u](const float& v) { *u = v; }, 1.0f, Time());
  // One lap takes Time() seconds, the same span after which OnUpdate ends the move, so a run
  // covers about one circuit.
  t->SetEase(engine::Ease::Linear);
  t->SetLoops(-1, engine::LoopType::Restart);
  engine::Ref<EntityBase> self = e;
  t->OnUpdate([self, body, u, ring] {
    if (self.Get() == nullptr) return;
    const Vector3 p = ClosedCurvePoint(ring, *u);
    const Vector3 ahead = ClosedCurvePoint(ring, *u + kLookAhead);
    body->SetPosition(p);
    const Vector3 d = ahead - p;
    if (d.Magnitude() > 0) body->SetRotation(engine::Quaternion::LookRotation(d.Normalized()));
  });
  tween = t;
}

void AIMove1316::OnUpdate() {
  // The glide counts neither toward the firing beat nor toward the total time.
  if (!isStartPath) return;
  EntityBase* e = Entity();
  if (e == nullptr) return;
  timer += Delta();
  totalTimer += Delta();
  if (timer > FireFrequence()) {
    if (e->m_AniCtrl) e->m_AniCtrl->SetString("Run", "Run02");
    AIMoveSteps::Anim(e, "Run");
    if (heroRef_.Get() != nullptr) {
      engine::Transform* point = e->m_Body != nullptr && e->m_Body->BulletList.size() > 1 && e->m_Body->BulletList[1]
                                     ? e->m_Body->BulletList[1]
                                     : e->transform();
      BulletPools::Bullet().CreateBulletAdvance(e, e->m_HatredTarget(), BulletId(), point->position(), centerPos, true,
                                                true);
    }
    timer = 0;
  }
  if (totalTimer > Time()) {
    isStartPath = false;
    End();
  }
}

void AIMove1316::OnEnd() {
  EntityBase* e = Entity();
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SetString("Run", "Run");
  AIMoveSteps::Anim(e, "Idle");
  if (e != nullptr) e->transform()->SetLocalRotation(engine::Quaternion::Identity());
  if (AttackControl* aim = Aim()) aim->SetCanRotate(true);
  // The lap tween loops without end and would go on moving the entity, and a glide cut short would
  // still start a lap on arrival.
  if (tween0) tween0->Kill();
  if (tween) tween->Kill();
  tween0.reset();
  tween.reset();
  isStartPath = false;
  timer = totalTimer = 0;
}

AI_MOVE_REGISTER(AIMove1316);
