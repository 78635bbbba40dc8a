// Weapons 5383 to 5387 of boss 5025.
#include "attacks/weapons/Weapon5383_5387.h"

#include <cmath>

#include "attacks/bullets/Bullet5383_5385.h"
#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/ShooterNodes.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "maps/LayerManager.h"
#include "maps/MapCreator.h"
#include "maps/RayCastManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5025;
using engine::Vector3;
using GameAI::AIBullets::Bullet5385;

namespace {

// Fires rocks at random room points, sets up red and blue gears along two walls, blinks the boss
// past its target and launches the gears of one colour. The weapons share state through
// AIProperty5025: GearShow fills the two gear lists, FlashStart picks the colour in isRed, and
// Weapon5387 reads both to choose its bullets, start the gears of that colour and put the others
// away. The steps therefore have to come in that order. Within the blink, flashPoint carries the
// landing place from FlashStart to the later events.
MapCreator* RoomMap() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? &release->MapCreatorCtrl() : nullptr;
}

engine::Transform* LeftBullet(EntityBase* e) {
  BodyMaskBase* body = e->m_Body.Get();
  return body != nullptr ? body->LeftBullet() : e->transform();
}

Bullet5385* Gear(BulletBase* b) { return dynamic_cast<Bullet5385*>(b); }

}  // namespace

// ---- rocks ------------------------------------------------------------------------------------

void Weapon5383::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty5025* p = Property();
  MapCreator* map = RoomMap();
  if (p == nullptr || map == nullptr || m_Entity == nullptr) return;
  const int32_t c = Count(*p);
  if (c <= 0) return;
  const std::vector<Vector3> points = map->GetRandomPointsInRectangle(c, 1, 0, 0, 0, 0, nullptr, nullptr);
  const Vector3 from = LeftBullet(m_Entity)->position();
  for (const Vector3& at : points) CreateBulletAdvance(from, at, true, false);
}

// ---- gears and blink --------------------------------------------------------------------------

void Weapon5385::OnInit() {
  BindClip("GearShow", [this] { GearShow(); });
  BindClip("Sk3_FlashStart", [this] { FlashStart(); });
  BindClip("Sk3_FlashEnd", [this] { FlashEnd(); });
  BindClip("Fx_FlashStart", [this] { FxFlashStart(); });
  BindClip("Fx_FlashEnd", [this] { FxFlashEnd(); });
}

void Weapon5385::GearShow() {
  AIProperty5025* p = Property();
  MapCreator* map = RoomMap();
  if (p == nullptr || map == nullptr || m_Entity == nullptr) return;
  // Cleared before the count is checked, so a count of zero leaves empty lists and not the gears
  // of an earlier show.
  p->redGears.clear();
  p->blueGears.clear();
  const int32_t n = p->sk3_gearCount;
  if (n <= 0) return;
  // At least one gear of each wall is red, and one blue, when n > 1.
  const int32_t k = n > 1 ? GameLogic::Random(1, n) : 1;
  const auto [lo, hi] = map->GetCorners();
  const float away = p->sk3_gearAwayWall;
  // Equal lower and upper z pin the gears to a line set off from the top wall. The tuned offsets
  // are added to both x corners, so a negative sk3_maxX pulls the right end inwards.
  const std::vector<Vector3> top =
      MapCreator::RandomPointsWithDistance(n, lo.x + p->sk3_minX, hi.x + p->sk3_maxX, hi.z - away, hi.z - away, 0.5f);
  const std::vector<Vector3> left =
      MapCreator::RandomPointsWithDistance(n, lo.x + away, lo.x + away, lo.z + p->sk3_minZ, hi.z + p->sk3_maxZ, 0.5f);
  BulletManager& pool = BulletPools::Bullet();
  // The size check allows for fewer points than were asked for.
  for (int32_t i = 0; i < n && i < static_cast<int32_t>(top.size()); ++i) {
    const bool red = i < k;
    BulletBase* b = pool.CreateBullet(m_Entity, red ? 5386 : 5385, top[static_cast<size_t>(i)], 180);
    if (b != nullptr) (red ? p->redGears : p->blueGears).push_back(b);
  }
  for (int32_t j = 0; j < n && j < static_cast<int32_t>(left.size()); ++j) {
    // The left wall mirrors the split of the top one, so full walls give n gears of each colour.
    // With n = 4 and k = 1 the top has 1 red and 3 blue, the left 3 red and 1 blue. With n = 1 the
    // top gear is red and the left one blue.
    const bool red = j < n - k;
    BulletBase* b = pool.CreateBullet(m_Entity, red ? 5386 : 5385, left[static_cast<size_t>(j)], 90);
    if (b != nullptr) (red ? p->redGears : p->blueGears).push_back(b);
  }
}

Vector3 Weapon5385::BlinkPoint() const {
  EntityBase* e = m_Entity;
  AIProperty5025* p = const_cast<Weapon5385*>(this)->Property();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (e == nullptr || p == nullptr || target == nullptr) return e != nullptr ? e->position() : Vector3{};
  Vector3 v = target->position() - e->position();
  v.y = 0;
  const Vector3 d = v.Normalized();
  // The blink goes flashDis beyond the target unless the outer wall is nearer. A target 6 away
  // with flashDis 2 gives 8: a wall at 7 stops it at the contact point, a wall at 9 does not
  // matter.
  const float length = v.Magnitude() + p->flashDis;
  float dis = RayCastManager::kMaxDistance;
  Vector3 point = e->position();
  engine::Collider* hit = nullptr;
  const int32_t layer = LayerManager::MapOutWall();
  RayCastManager::CastMinDistance(e->position(), d, layer >= 0 ? static_cast<int32_t>(1u << layer) : 0, dis, point,
                                  hit);
  return length > dis ? point : e->position() + d * length;
}

void Weapon5385::FlashStart() {
  AIProperty5025* p = Property();
  if (p == nullptr || m_Entity == nullptr) return;
  // Worked out once and kept, so the boss appears inside the warning circle even if the target
  // moves during the blink.
  flashPoint = BlinkPoint();
  BulletHelper::CreateTipRedCircle(m_Entity, flashPoint, 2, 0.8f);
  // Has to be set before the loop below picks its list, and stays in the shared tuning for
  // Weapon5387.
  p->isRed = GameLogic::Random(0, 100) > 50;
  ShooterNodes::ExtraShown(m_Entity, false);
  blinking_ = true;
  for (BulletBase* b : p->isRed ? p->redGears : p->blueGears)
    if (Bullet5385* g = Gear(b)) g->SetPreStart();
}

void Weapon5385::FlashEnd() {
  if (m_Entity == nullptr) return;
  blinking_ = false;
  ShooterNodes::ExtraShown(m_Entity, true);
  m_Entity->SetPosition(flashPoint);
}

void Weapon5385::OnUnInstall() {
  // A blink cut short is finished here; otherwise the boss would stay hidden at its old place.
  if (blinking_) FlashEnd();
}

void Weapon5385::FxFlashStart() {
  if (m_Entity == nullptr) return;
  BodyMaskBase* body = m_Entity->m_Body.Get();
  BulletHelper::CreateBulletFx(m_Entity, 6000041,
                               body != nullptr ? body->EffectMask()->position() : m_Entity->position(), Vector3());
}

void Weapon5385::FxFlashEnd() { BulletHelper::CreateBulletFx(m_Entity, 6000042, flashPoint, Vector3()); }

// ---- coloured fan and launch ------------------------------------------------------------------

void Weapon5387::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty5025* p = Property();
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (p == nullptr || target == nullptr) return;
  const int32_t id = p->isRed ? 5388 : 5387;
  const float a = CatalogueShots::Heading(e->position(), target->position());
  if (auto* control = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get())) control->SetRotate(a);
  const Vector3 from = LeftBullet(e)->position();
  const float per = p->sk3_perAngle;
  const int32_t count = p->sk3_fireCount;
  // The fan is centred on the heading a: 3 shots 20 degrees apart go at a - 20, a and a + 20,
  // while 4 shots go at -30, -10, 10 and 30 from it. A count of zero fires nothing, but the gears
  // below are still handled.
  for (int32_t i = 0; i < count; ++i)
    BulletPools::Bullet().CreateBullet(e, id, from,
                                       a + per * static_cast<float>(i) - per * static_cast<float>(count - 1) / 2);
  for (BulletBase* b : p->isRed ? p->redGears : p->blueGears)
    if (Bullet5385* g = Gear(b); g != nullptr && g->GetInit()) g->StartMove();
  // Gears of the colour not chosen are put away without being launched. Both lists keep their
  // entries until the next GearShow clears them, so GetInit is checked before a gear is used.
  for (BulletBase* b : p->isRed ? p->blueGears : p->redGears)
    if (b != nullptr && b->GetInit()) b->BulletCache();
}

WEAPONS_REGISTER_CLASS(Weapon5383)
WEAPONS_REGISTER_CLASS(Weapon5384)
WEAPONS_REGISTER_CLASS(Weapon5385)
WEAPONS_REGISTER_CLASS(Weapon5387)
