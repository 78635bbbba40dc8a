// Weapons 5468 and 5471 of boss 5011.
#include "attacks/weapons/Weapon5468_5471.h"

#include <algorithm>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

namespace {

// Null until GameLogic has a release manager, so callers keep a fallback for a missing map.
MapCreator* Weapon5468Map() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? &release->MapCreatorCtrl() : nullptr;
}

}  // namespace

// Ends the sequence without completing it, so steps still waiting are not run. Dropping the
// pointer makes a second call harmless, as when removal is followed by the destructor.
void Weapon5468SequenceHolder::KillSequence() {
  if (seq) seq->Kill(false);
  seq = nullptr;
}

// ---- 5468, the falling feathers -----------------------------------------------------------------

std::vector<Vector3> Weapon5468::FeatherPoints() const {
  MapCreator* map = Weapon5468Map();
  // Height bounds x and width bounds z. A height of 12 gives x from -6 to 6; a height of 30, or no
  // map, gives -10 to 10.
  const float w = std::min(20.0f, map != nullptr ? static_cast<float>(map->height) : 20.0f);
  const float h = std::min(20.0f, map != nullptr ? static_cast<float>(map->width) : 20.0f);
  std::vector<Vector3> points;
  for (int32_t i = 0; i < kPoints; ++i) {
    Vector3 p;
    // The first point is clear at once, since all_of holds for an empty list. When every draw
    // fails, the last one stays in p, so the list still gets kPoints entries.
    for (int32_t t = 0; t < kTries; ++t) {
      p = Vector3(GameLogic::Random(-w / 2, w / 2), 0, GameLogic::Random(-h / 2, h / 2));
      const bool clear =
          std::all_of(points.begin(), points.end(), [&p](const Vector3& q) { return Vector3::Distance(p, q) >= 3; });
      if (clear) break;
    }
    points.push_back(p);
  }
  return points;
}

void Weapon5468::OnAttack(const std::vector<std::any>& /*args*/) {
  const std::vector<Vector3> points = FeatherPoints();
  std::weak_ptr<bool> alive = Alive();
  seq = engine::Tweens::NewSequence();
  for (size_t r = 0; r < 3; ++r) {
    // The points are copied because the callback outlives this call, and the flag is tested before
    // this is touched. Starts 0, 6 and 12 split the 18 points into three waves of six.
    seq->AppendCallback([this, alive, points, r] {
      if (auto live = alive.lock(); live && *live) Wave(points, r * 6);
    });
    // The wait follows its wave, so the waves start 0, 1 and 2 seconds into the sequence.
    seq->AppendInterval(1);
  }
}

void Weapon5468::Wave(const std::vector<Vector3>& points, size_t first) {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  float shift = 0;
  if (GameLogic::BattleData().IsEnterParkourMode()) {
    MapCreator* map = Weapon5468Map();
    const auto& side = SideModeLink::Get();
    const float roomStart = side.ParkourRoomStartX ? side.ParkourRoomStartX() : 0.0f;
    // The points lie round the origin, so this moves them to the middle of the parkour room: a
    // start of 30 and a height of 20 add 40 to x.
    shift = roomStart + (map != nullptr ? static_cast<float>(map->height) / 2 : 0.0f);
  }
  for (size_t i = first; i < first + 6 && i < points.size(); ++i) {
    const float x = points[i].x + shift;
    const float z = points[i].z;
    // The falling feather returns itself to the effect pool; fxs holds
    // only effects the weapon keeps.
    if (engine::GameObject* o = e->PlayEffect(6310020, Vector3(x, 20, z)).Get())
      engine::Tweens::LocalMoveY(o->transform(), 0, 0.58f)->SetEase(engine::Ease::InQuad);
    // Made as the feather starts to fall, not when its 0.58 s tween ends.
    BulletPools::Bullet().CreateBullet(e, 5469, Vector3(x, 0, z), 0);
  }
}

// Replaces the holder's removal step, so it has to kill the sequence itself.
void Weapon5468::OnUnInstall() {
  KillSequence();
  for (auto& o : fxs)
    if (engine::GameObject* g = o.Get()) GameLogic::EffectCache(g);
  fxs.clear();
}

// ---- 5471, the wandering bouncers ---------------------------------------------------------------

void Weapon5471::OnAttack(const std::vector<std::any>& /*args*/) {
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  MapCreator* map = Weapon5468Map();
  if (hero == nullptr || hero->GetIsDead() || map == nullptr || m_Entity == nullptr) return;
  const std::vector<Vector3> away{hero->position()};
  for (const Vector3& at : map->GetRandomPointsInRectangle(6, 5, 0, 0, 0, 0, &away, nullptr))
    BulletPools::Bullet().CreateBullet(m_Entity, 5471, at, 0);
}

WEAPONS_REGISTER_CLASS(Weapon5468)
WEAPONS_REGISTER_CLASS(Weapon5471)
