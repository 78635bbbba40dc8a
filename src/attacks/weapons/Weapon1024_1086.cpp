// Hand effects, the beam ring and the aim-line weapons of 1024 to 1086.
#include "attacks/weapons/Weapon1024_1086.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/BodyMask.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "maps/RayCastManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "weapons/BulletRedLineCtrl.h"

using engine::Vector3;
using Zek::Util::Updater;

namespace {
// Weapon1024 hangs an effect on the shooter's hand at install and takes it off when the wind-up
// ends or the weapon is uninstalled, whichever comes first. Weapons 1048, 1049 and 1066 add aim
// lines on top and call its OnInstall and OnUnInstall from their own, so both the effect and the
// lines have to be cleared on every way out. Cleanup can therefore run twice for one install, and
// the helpers null or empty what they release.
BodyMask* Body(EntityBase* e) { return e != nullptr ? dynamic_cast<BodyMask*>(e->m_Body.Get()) : nullptr; }
}  // namespace

// ---- Hand effect --------------------------------------------------------------------------

void Weapon1024::OnInstall() {
  EntityBase* e = Owner();
  // A parent set beforehand wins; the left weapon is only the default. Weapon1027 relies on this.
  if (effectparent == nullptr) {
    BodyMask* body = Body(e);
    effectparent = body != nullptr ? body->LeftWeapon : nullptr;
  }
  if (engine::GameObject* o = GameLogic::EffectGet("Game/WeaponHand/" + AttackEffect)) {
    if (effectparent != nullptr) o->transform()->SetParent(effectparent, false);
    // Set after parenting, so the position is relative to the parent. With no parent found the
    // effect is still placed and kept.
    o->transform()->SetLocalPosition(Vector3());
    effect = o;
  }
  // Added even when no effect was obtained; OnUnInstall removes it through the same startEnd_.
  startEnd_.Add(OnAttackStartEndAction, [this] { AttackStartEnd(); });
}

void Weapon1024::RemoveEffect() {
  if (engine::GameObject* o = effect.Get()) GameLogic::EffectCache(o);
  // Forgetting the object makes a second call do nothing, so it is handed back to the cache only
  // once.
  effect = nullptr;
}

void Weapon1024::AttackStartEnd() { RemoveEffect(); }

void Weapon1024::OnUnInstall() {
  RemoveEffect();
  startEnd_.Remove(OnAttackStartEndAction);
}

void Weapon1026::OnAttack(const std::vector<std::any>& /*args*/) { CatalogueShots::Shots(*this, {0, 90, 180, 270}); }

void Weapon1027::OnInstall() {
  perangle = 360.0f / static_cast<float>(bulletcount);
  // Has to be set before the base install, which fills in effectparent only when it is null.
  // Without a body the base default applies.
  if (BodyMask* body = Body(Owner())) effectparent = body->GetBullet(0);
  Weapon1024::OnInstall();
}

void Weapon1027::OnAttack(const std::vector<std::any>& /*args*/) {
  // Evenly spaced around the circle: a bulletcount of 8 would give steps of 45, from 0 to 315.
  for (int32_t i = 0; i < bulletcount; ++i) CreateBulletOverride(perangle * static_cast<float>(i));
}

void Weapon1039::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int i = 0; i < 5; ++i) {
    action->AddActionDelegate([this] { CreateBulletOverride(0); });
    // Also follows the fifth shot, so the shots leave at 0 to 1.2 s and the queue runs on for
    // another 0.3 s.
    action->AddActionWait(0.3f);
  }
}

// ---- Aim lines -----------------------------------------------------------------------------

void Weapon1048::OnInstall() {
  Weapon1024::OnInstall();
  lines.Init(Owner(), ThroughWall(), ReboundCount(), count(), perangle());
}

void Weapon1048::AttackStartEnd() {
  RemoveEffect();
  // OnUnInstall calls DeInit as well, so it can run twice for one install.
  lines.DeInit();
}

void Weapon1048::OnUnInstall() {
  Weapon1024::OnUnInstall();
  lines.DeInit();
}

void Weapon1049::OnInstall() {
  Weapon1024::OnInstall();
  // At most three entries are used, and fewer if the array is shorter.
  for (size_t i = 0; i < 3 && i < angleIndexArr.size(); ++i) {
    // Index 0, 1 or 2 becomes -40, 0 or 40. OnAttack repeats this formula, and the two must stay
    // the same for the shots to follow the lines shown.
    const float yaw = static_cast<float>(angleIndexArr[i]) * 40.0f - 40.0f;
    action->AddActionDelegate([this, yaw] {
      auto line = std::make_unique<RedLineCtrl>();
      line->Init(Owner(), ThroughWall(), ReboundCount(), yaw);
      line->SetLineEnable(true);
      mRedLinesCtrls.push_back(std::move(line));
    });
  }
  action->AddActionWait(1);
  // After a second the lines are only switched off; the controllers stay in the list until
  // RemoveLines. If that has already run, the list is empty and this does nothing.
  action->AddActionDelegate([this] {
    for (auto& line : mRedLinesCtrls) line->SetLineEnable(false);
  });
}

void Weapon1049::OnAttack(const std::vector<std::any>& /*args*/) {
  // Walks the array in the same order as the install, so the shots follow the order in which the
  // lines were made, 0.3 s apart.
  for (size_t i = 0; i < 3 && i < angleIndexArr.size(); ++i) {
    const float yaw = static_cast<float>(angleIndexArr[i]) * 40.0f - 40.0f;
    action->AddActionDelegate([this, yaw] { CreateBulletOverride(yaw); });
    action->AddActionWait(0.3f);
  }
}

void Weapon1049::RemoveLines() {
  // DeInit has to come before clear, which destroys the controllers.
  for (auto& line : mRedLinesCtrls) line->DeInit();
  mRedLinesCtrls.clear();
}

void Weapon1049::AttackStartEnd() {
  RemoveEffect();
  RemoveLines();
}

void Weapon1049::OnUnInstall() {
  Weapon1024::OnUnInstall();
  RemoveLines();
}

void Weapon1066::OnInstall() {
  EntityBase* e = Owner();
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  if (engine::GameObject* o = GameLogic::EffectGet("Game/Bullet/Bullet1066_RedLine")) {
    redline = o;
    if (body != nullptr) o->transform()->SetParent(body->transform(), false);
    o->transform()->SetLocalPosition(Vector3());
    o->transform()->SetLocalRotation(engine::Quaternion());
    // A plain pointer to a component of the line object, valid only while that object exists; Grow
    // therefore checks redline too.
    ctrl = o->GetComponent<BulletRedLineCtrl>();
    if (ctrl != nullptr) ctrl->SetLine(true, 0);
  }
  time = 0;
  // The free length ahead: the shorter of two ground casts half a unit to
  // either side of the body.
  mindis = 0;
  // A body implies an owner, so e can be used here. Without a body mindis stays 0 and the line
  // never grows.
  if (body != nullptr) {
    const float facing = e->eulerAngles().y;
    const Vector3 p = body->transform()->position();
    float left = RayCastManager::kMaxDistance, right = RayCastManager::kMaxDistance;
    // With facing 0 the two starts lie at x +0.5 and -0.5, and both casts run parallel along the
    // facing.
    const auto side = [](float a) { return Vector3(Zek::Util::MathZek::Sin(a), 0, Zek::Util::MathZek::Cos(a)) * 0.5f; };
    RayCastManager::CastMinDistance(p + side(facing + 90), facing, false, right);
    RayCastManager::CastMinDistance(p + side(facing - 90), facing, false, left);
    // Clear lengths of 6 and 4 give 4, so the line stops where the nearer side is blocked.
    mindis = std::min(left, right);
  }
  // Records that the update is registered, so that OnUnInstall removes it only then.
  growing_ = true;
  Updater::AddUpdate("Weapon1066", Updater::UpdateCallback(this, &Weapon1066::Grow));
  Weapon1024::OnInstall();
}

void Weapon1066::Grow(float delta) {
  // time stops at alltime, which must be above zero for the division below. With mindis 6, half of
  // alltime draws a length of 3.
  time = std::clamp(time + delta, 0.0f, alltime);
  if (ctrl != nullptr && redline.Get() != nullptr) ctrl->SetLine(true, mindis * time / alltime);
}

void Weapon1066::DestroyLine() {
  if (engine::GameObject* o = redline.Get()) engine::Destroy(o);
  // Clearing both lets this run again harmlessly and makes Grow, which stays registered until
  // uninstall, skip its drawing.
  redline = nullptr;
  ctrl = nullptr;
}

void Weapon1066::OnAttack(const std::vector<std::any>& args) {
  // The aim line goes before the volley is fired, so the two are not shown together.
  DestroyLine();
  WeaponBase::OnAttack(args);
}

void Weapon1066::OnUnInstall() {
  DestroyLine();
  if (growing_) {
    growing_ = false;
    Updater::RemoveUpdate("Weapon1066", Updater::UpdateCallback(this, &Weapon1066::Grow));
  }
  Weapon1024::OnUnInstall();
}

WEAPONS_REGISTER_CLASS(Weapon1024)
WEAPONS_REGISTER_CLASS(Weapon1025)
WEAPONS_REGISTER_CLASS(Weapon1026)
WEAPONS_REGISTER_CLASS(Weapon1027)
WEAPONS_REGISTER_CLASS(Weapon1039)
WEAPONS_REGISTER_CLASS(Weapon1048)
WEAPONS_REGISTER_CLASS(Weapon1049)
WEAPONS_REGISTER_CLASS(Weapon1066)
WEAPONS_REGISTER_CLASS(Weapon1074)
WEAPONS_REGISTER_CLASS(Weapon1086)
