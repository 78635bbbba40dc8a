// Weapons 5443, 5464 and 5466.
#include "attacks/weapons/Weapon5443_5466.h"

#include "attacks/weapons/CatalogueShots.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

// Returns null only when there is no entity to take a node from, so callers that get a node may
// use the entity without another test.
engine::Transform* Weapon5443_5466Node(EntityBase* e) {
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  if (body != nullptr) return body->LeftBullet();
  return e != nullptr ? e->transform() : nullptr;
}

// The shooter must not be null here. The yaw is found as the heading from the origin to the
// forward vector.
float Weapon5443_5466Facing(EntityBase* e) {
  BodyMaskBase* body = e->m_Body.Get();
  const engine::Vector3 f = body != nullptr ? body->transform()->forward() : e->transform()->forward();
  return CatalogueShots::Heading({}, f);
}

}  // namespace

// ---- 5443 -----------------------------------------------------------------------------------------

void Weapon5443::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  engine::Transform* node = Weapon5443_5466Node(e);
  if (node == nullptr) return;
  const float facing = Weapon5443_5466Facing(e);
  // Offsets are added to the body's facing, not to the heading of a target: a facing of 90 gives
  // 30, 60, 90, 120 and 150.
  for (float turn : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f})
    BulletPools::Bullet().CreateBullet(e, 5443, node->position(), facing + turn, true);
}

// ---- 5464 -----------------------------------------------------------------------------------------

void Weapon5464::OnInstall() {
  WepaonSprint::OnInstall();
  isStartAttack = false;
  // The update runs for the whole install, and Tick itself waits for isStartAttack. OnUnInstall
  // has to pass the same name and callback to remove it.
  Zek::Util::Updater::AddUpdate("Weapon5343", Zek::Util::Updater::UpdateCallback(this, &Weapon5464::Tick));
  EntityBase* e = Owner();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  // Despite the name, this is the target's position at install. Keeping it makes the dash follow
  // the warning line even if the target has moved on; without a target it is a default vector.
  randomPoint = target != nullptr ? target->position() : engine::Vector3();
  if (e != nullptr)
    BulletHelper::CreateTipRedLine(e, e->position(), 10, CatalogueShots::Heading(e->position(), randomPoint), 0.5f);
}

void Weapon5464::OnAttack(const std::vector<std::any>& /*args*/) {
  // Set before the dash is asked for, so the end callback has the last word even if it comes at
  // once.
  isStartAttack = true;
  // The distance of 10 equals the length of the red line drawn at install.
  SprintAttackWithDistance(Weapon5443_5466Node(Owner()), false, randomPoint, 10, 14, false,
                           [this] { isStartAttack = false; });
}

void Weapon5464::Tick(float delta) {
  if (!isStartAttack) return;
  timer += delta;
  if (timer <= shootFreq) return;
  // Starts over from zero, so volleys are slightly more than shootFreq apart and time beyond it is
  // not carried on.
  timer = 0;
  EntityBase* e = Owner();
  engine::Transform* node = Weapon5443_5466Node(e);
  if (node == nullptr) return;
  BodyMaskBase* body = e->m_Body.Get();
  // Taken from the body when there is one, so the two opposite shots leave across its current
  // facing.
  const engine::Vector3 right = body != nullptr ? body->transform()->right() : e->transform()->right();
  CreateBulletWithDir(node->position(), right, false);
  CreateBulletWithDir(node->position(), right * -1.0f, false);
}

void Weapon5464::OnUnInstall() {
  // Stops a dash that is still under way, so the shooter is not moved on after the weapon is gone.
  if (moveTween) moveTween->Kill(false);
  Zek::Util::Updater::RemoveUpdate("Weapon5343", Zek::Util::Updater::UpdateCallback(this, &Weapon5464::Tick));
  WepaonSprint::OnUnInstall();
}

// ---- 5466 -----------------------------------------------------------------------------------------

void Weapon5466::OnAttack(const std::vector<std::any>& /*args*/) {
  property5016 = Property();
  const int32_t n = property5016 != nullptr ? property5016->skill5BulletNum : 5;
  const int32_t waves = property5016 != nullptr ? property5016->skill5WaveNum : 3;
  // Centres the fan on zero. Five bullets start at -40 and run -40, -20, 0, 20, 40; four start at
  // -30 and run -30, -10, 10, 30.
  const float first = static_cast<float>(1 - n) * kStep * 0.5f;
  // One closure serves every queued wave. It copies n and first, so all waves of an attack have
  // the same shape even if the tuning changes between them.
  auto wave = std::make_shared<std::function<void()>>([this, n, first] {
    for (int32_t i = 0; i < n; ++i) CreateBulletOverride(first + kStep * static_cast<float>(i));
  });
  for (int32_t w = 0; w < waves; ++w) {
    action->AddActionDelegate([wave] { (*wave)(); });
    action->AddActionWait(0.2f);
  }
}

WEAPONS_REGISTER_CLASS(Weapon5443)
WEAPONS_REGISTER_CLASS(Weapon5464)
WEAPONS_REGISTER_CLASS(Weapon5466)
