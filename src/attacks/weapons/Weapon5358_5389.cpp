// Weapons 5358 to 5389 of the later elites.
#include "attacks/weapons/Weapon5358_5389.h"

#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/ShooterNodes.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletWorld.h"

using AIProperties::Comps::AIProperty3052;
using engine::Vector3;

namespace {

Vector3 Weapon5358_5389Towards(EntityBase* from, EntityBase* to) {
  // Height is dropped before normalizing, so the result is a level unit vector: an offset of (3,
  // 5, 4) becomes (0.6, 0, 0.8). When the two stand on the same spot in plan there is no direction
  // to take, and the shooter's own forward is used.
  Vector3 d = to->position() - from->position();
  d.y = 0;
  return d.Magnitude() > 0 ? d.Normalized() : from->transform()->forward();
}

}  // namespace

// ---- 5358, the bouncing splitter ----------------------------------------------------------------

void Weapon5358::OnInit() {
  BindClip("FX_Create", [this] {
    engine::Transform* node = ShooterNodes::Bullet(m_Entity, 0);
    if (node != nullptr)
      BulletHelper::CreateBulletFxByNameWithRotation("BulletCreate_5358_Fire", node->position(), node->rotation());
  });
  BindClip("Bullet_Create", [this] {
    if (engine::Transform* node = ShooterNodes::Bullet(m_Entity, 0)) CreateBulletWithAngle(node->position(), 0, true);
  });
}

// ---- 5360, the speed-ramped stream --------------------------------------------------------------

void Weapon5360::OnInit() {
  for (const char* fx : {"FX01", "FX02"})
    BindClip(fx, [this] {
      engine::Transform* node = ShooterNodes::Bullet(m_Entity, 0);
      if (node != nullptr)
        BulletHelper::CreateBulletFxWithRotation(m_Entity, 6100001, node->position(), node->rotation());
    });
  // Both events run the same Stream, so a clip that raises both fires two full streams, each
  // starting again from the unraised speed.
  for (const char* fire : {"Fire01", "Fire02"}) BindClip(fire, [this] { Stream(); });
}

void Weapon5360::Stream() {
  EntityBase* e = m_Entity;
  if (e == nullptr || !e->m_EntityData) return;
  // Without a tuning component the stream still fires, using the default numbers. The static is
  // built once and shared by all weapons of this class, so it must stay const.
  static const AIProperty3052 defaults;
  const AIProperty3052* p = Property();
  if (p == nullptr) p = &defaults;
  if (EntityBase* target = e->m_HatredTarget())
    ShooterNodes::TurnNow(e, CatalogueShots::Heading(e->position(), target->position()));
  for (int32_t k = 0; k < p->bulletCount; ++k) {
    // The speed is raised before the shot, so even the first bullet carries one step. With
    // bulletCount 4 and modifySpeedMul 0.1 the bullets get 0.1, 0.2, 0.3 and 0.4. The step is
    // taken even when the node is null, which keeps the sum equal to what is taken back after the
    // loop.
    e->m_EntityData->Modify_BulletSpeed(p->modifySpeedMul);
    if (engine::Transform* node = ShooterNodes::Bullet(e, 0)) CreateBulletWithAngle(node->position(), 0, true);
  }
  // Takes back all the steps in one go, 0.4 in the example above. The change sits on the shooter's
  // shared data, so leaving the loop early without this line would leave its later bullets faster
  // too.
  e->m_EntityData->Modify_BulletSpeed(-p->modifySpeedMul * static_cast<float>(p->bulletCount));
}

// ---- 5363, the spinning lob ---------------------------------------------------------------------

void Weapon5363::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = m_Entity;
  EntityBase* hero = e != nullptr ? e->m_HatredTarget() : nullptr;
  // Fires at the hero only: a shooter whose target is some other entity shows no circle and throws
  // nothing.
  if (hero == nullptr || hero != BulletWorld::Hero()) return;
  BulletHelper::CreateTipRedCircle(e, hero->position(), 2, 0.8f);
  ShooterNodes::TurnToward(e, CatalogueShots::Heading(e->position(), hero->position()));
  CreateBulletAdvance(ShooterNodes::Left(e)->position(), hero->position(), true, false);
}

// ---- 5367, the warned beam ----------------------------------------------------------------------

void Weapon5367::OnInstall() {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  // Direction and target point are both frozen here and used again in OnAttack. The beam therefore
  // goes where the line warned, and a target that moves in the meantime can leave its path.
  dir = Weapon5358_5389Towards(e, target);
  // Here dir is treated as a point seen from the origin, so the heading comes out as the yaw of
  // dir itself.
  ShooterNodes::TurnToward(e, CatalogueShots::Heading({}, dir));
  targetPos = target->position();
  mRedLinesCtrl = std::make_unique<RedLineCtrl>();
  mRedLinesCtrl->Init(e, true, 0, 0);
  mRedLinesCtrl->SetLineEnable(true);
}

void Weapon5367::RemoveLine() {
  // OnAttack and OnUnInstall both come here. The reset at the end makes the second call return at
  // once, so the line is shut down a single time.
  if (!mRedLinesCtrl) return;
  mRedLinesCtrl->SetLineEnable(false);
  mRedLinesCtrl->DeInit();
  mRedLinesCtrl.reset();
}

void Weapon5367::OnAttack(const std::vector<std::any>& /*args*/) {
  // The line goes first, before the shooter is checked, so the warning ends even if no beam
  // follows.
  RemoveLine();
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  ShooterNodes::TurnNow(e, CatalogueShots::Heading({}, dir));
  CreateBulletAdvance(ShooterNodes::Weapon(e, 0)->position(), targetPos, true, false);
}

// Covers a weapon taken off between install and attack, which would otherwise leave its warning
// line showing.
void Weapon5367::OnUnInstall() { RemoveLine(); }

// ---- 5368 and 5389, shots on "Fire01" -----------------------------------------------------------

void Weapon5368::OnInit() {
  // Fire is virtual and is looked up when the event arrives, so Weapon5389 gets its own volley
  // from this same binding. The binding is made before the target check and so holds even if there
  // is no target yet.
  BindClip("Fire01", [this] { Fire(); });
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  if (target != nullptr)
    ShooterNodes::TurnNow(m_Entity, CatalogueShots::Heading(m_Entity->position(), target->position()));
}

void Weapon5368::Fire() {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  ShooterNodes::TurnNow(e, CatalogueShots::Heading(e->position(), target->position()));
  CreateBulletAdvance(ShooterNodes::Bullet(e, 0)->position(), target->position(), true, false);
}

void Weapon5389::Fire() {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  ShooterNodes::TurnNow(e, CatalogueShots::Heading(e->position(), target->position()));
  const Vector3 at = ShooterNodes::Bullet(e, 0)->position();
  // The two yaws are offsets from the facing, which is why the turn toward the target has to come
  // first. With the target at heading 90 the shots leave at 80 and 100, one on either side of it.
  for (float yaw : {-10.0f, 10.0f}) CreateBulletWithAngle(at, yaw, false);
}

WEAPONS_REGISTER_CLASS(Weapon5358)
WEAPONS_REGISTER_CLASS(Weapon5360)
WEAPONS_REGISTER_CLASS(Weapon5363)
WEAPONS_REGISTER_CLASS(Weapon5367)
WEAPONS_REGISTER_CLASS(Weapon5368)
WEAPONS_REGISTER_CLASS(Weapon5389)
