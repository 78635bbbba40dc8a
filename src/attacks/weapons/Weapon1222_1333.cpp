// Dash, jump and blink weapons of ids 1222 to 1333.
#include "attacks/weapons/Weapon1222_1333.h"

#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/ShooterNodes.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletHelper.h"

using engine::Vector3;
using Zek::Util::Updater;

namespace {
// Uses the first bullet node if the body has one that is set, else the shooter's transform. Null
// comes back only without a shooter, or if its transform is null.
engine::Transform* Weapon1222_1333Node0(EntityBase* e) {
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  if (body != nullptr && !body->BulletList.empty() && body->BulletList[0] != nullptr) return body->BulletList[0];
  return e != nullptr ? e->transform() : nullptr;
}
// Needs a shooter: without a body it reads the entity directly, so the caller must have checked
// for null.
Vector3 Weapon1222_1333BodyForward(EntityBase* e) {
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  return body != nullptr ? body->transform()->forward() : e->transform()->forward();
}
// Picks a random point of the room around centre; without a release manager the centre itself is
// returned.
Vector3 Weapon1222_1333NearInsideRoom(Vector3 centre, float radius) {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return centre;
  return release->MapCreatorCtrl().GetRandomPositionInsideRoom(centre, radius, 0, false);
}
}  // namespace

void Weapon1222::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  // The goal lies 10 ahead of the body's facing, whether or not there is a target.
  SprintAttackWithDistance(Weapon1222_1333Node0(e), false, e->position() + Weapon1222_1333BodyForward(e) * 10.0f, 3, 6,
                           true, nullptr);
}

void Weapon1234::OnInit() {
  // Set before the base init runs, so that it already finds these values.
  distance = 10;
  delaytime = 0.2f;
  updatetime = 0.8f;
  WeaponSprintBase::OnInit();
}

void Weapon1323::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  // The target's position is copied here and used for both the warning line and the dash, so the
  // dash goes where the line pointed even if the target has moved on.
  const Vector3 t = target->position();
  const float d = Vector3::Distance(e->position(), t);
  const float a = CatalogueShots::Heading(e->position(), t);
  action->AddActionDelegate([this, d, a] {
    // The line reaches 1 past the target: a distance of 6 draws 7. It is asked for 0.5 seconds and
    // the dash follows after 0.4, so the two overlap briefly.
    if (EntityBase* s = Owner()) BulletHelper::CreateTipRedLine(s, s->position(), d + 1, a, 0.5f);
  });
  action->AddActionWait(0.4f);
  action->AddActionDelegate([this, t] {
    EntityBase* s = Owner();
    if (s == nullptr) return;
    engine::Transform* node = Weapon1222_1333Node0(s);
    BulletHelper::CreateBulletFxWithRotation(s, 6000070, node->position(), node->rotation());
    SprintAttackWithDistance(node, false, t, 20, 14, true, nullptr);
  });
}

void Weapon1323::OnUnInstall() {
  // The dash tween is stopped and forgotten before the base class cleans up.
  if (ownTween) ownTween->Kill(false);
  ownTween = nullptr;
  WepaonSprint::OnUnInstall();
}

// ---- 1333 -------------------------------------------------------------------------------------

Weapon1333::~Weapon1333() {
  // The tween moves the shooter through a captured pointer and must not outlive the weapon.
  if (leap_) leap_->Kill(false);
}

void Weapon1333::Fx(int32_t id) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  // Effects that were created are remembered, so that OnUnInstall can hand them back.
  if (engine::GameObject* o = BulletHelper::CreateBulletFx(e, id, e->position(), Vector3())) fxCache.push_back(o);
}

void Weapon1333::OnInstall() {
  Fx(fxs[0]);
  EntityBase* e = Owner();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  // The landing point is fixed at install, within 2 of the target, and not updated when the attack
  // starts. Without a target the shooter's own position is the centre.
  targetPos = Weapon1222_1333NearInsideRoom(
      target != nullptr ? target->position() : (e != nullptr ? e->position() : Vector3()), 2);
}

void Weapon1333::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  // An attack that comes while the shooter is still in the air is ignored, so one lift is matched
  // by one landing.
  if (e == nullptr || airborne_.Airborne()) return;
  if (auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()))
    aim->RotateHero(CatalogueShots::Heading(e->position(), targetPos));
  airborne_.Lift(e);
  // The leap takes about two thirds of totalRiseTime: a value of 1 would give 0.67 seconds.
  Leap(totalRiseTime * 0.67f);
}

void Weapon1333::Leap(float riseTime) {
  Fx(fxs[1]);
  EntityBase* e = Owner();
  if (e == nullptr) return;
  std::weak_ptr<bool> alive = Alive();
  leap_ = engine::Tweens::To([e] { return e->position(); }, [e](const Vector3& p) { e->SetPosition(p); }, targetPos,
                             riseTime);
  leap_->OnComplete([this, alive] {
    // The completion can come after the weapon is gone, so the liveness flag is tested before
    // action or any other member is touched.
    if (auto live = alive.lock(); !live || !*live) return;
    action->AddActionDelegate(
        [] { engine::Log::Info("5309 Time1 " + std::to_string(Zek::Util::Updater::AliveTime())); });
    // The shooter has arrived but stays in its airborne state for another 0.35 seconds, until Land
    // fires the bullet and ends it.
    action->AddActionWait(0.35f);
    action->AddActionDelegate([this] {
      engine::Log::Info("5309 Time2 " + std::to_string(Zek::Util::Updater::AliveTime()));
      Land();
    });
  });
}

void Weapon1333::Land() {
  CreateBulletOverride(0);
  Fx(fxs[2]);
  airborne_.Land(Owner());
}

void Weapon1333::OnUnInstall() {
  // Stopped first, so that the tween can't go on moving the shooter after the airborne state has
  // been taken back below.
  if (leap_) leap_->Kill(false);
  leap_ = nullptr;
  // A stun or a switch in mid-leap drops the queued landing with the action
  // list: what the leap changed is put back here, or the shooter would stay
  // flying and untouchable for the rest of the room.
  airborne_.Land(Owner());
  // References whose effect has already gone give null and are skipped. The list is then emptied,
  // so that a later uninstall doesn't hand the same effects back twice.
  for (auto& o : fxCache)
    if (engine::GameObject* g = o.Get()) GameLogic::EffectCache(g);
  fxCache.clear();
}

// ---- 1319 -------------------------------------------------------------------------------------

void Weapon1319::OnInit() {
  // The blink has no attack method of its own here: these four named clip events drive it.
  BindClip("FlashStart", [this] { FlashStart(); });
  BindClip("FlashEnd", [this] { FlashEnd(); });
  BindClip("Fx_FlashStart", [this] { FxFlashStart(); });
  BindClip("Fx_FlashEnd", [this] { FxFlashEnd(); });
}

void Weapon1319::FlashStart() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  EntityBase* target = e->m_HatredTarget();
  // Must run before FlashEnd and FxFlashEnd, which both use this point. It lies within 6 of the
  // target, or of the shooter when there is no target.
  flashPoint = Weapon1222_1333NearInsideRoom(target != nullptr ? target->position() : e->position(), 6);
  ShooterNodes::ExtraShown(e, false);
}

void Weapon1319::FlashEnd() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  ShooterNodes::ExtraShown(e, true);
  // The shooter moves only now; from FlashStart until here it stayed at its old place with the
  // extra nodes hidden.
  e->SetPosition(flashPoint);
}

void Weapon1319::FxFlashStart() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  BodyMaskBase* body = e->m_Body.Get();
  GameLogic::PlayEffect(6000041, body != nullptr ? body->EffectMask()->position() : e->position());
}

// Plays at the chosen point instead of the shooter's position, so it appears at the destination
// whether or not the move has happened yet.
void Weapon1319::FxFlashEnd() { GameLogic::PlayEffect(6000042, flashPoint); }

WEAPONS_REGISTER_CLASS(Weapon1222)
WEAPONS_REGISTER_CLASS(Weapon1234)
WEAPONS_REGISTER_CLASS(Weapon1319)
WEAPONS_REGISTER_CLASS(Weapon1323)
WEAPONS_REGISTER_CLASS(Weapon1333)
