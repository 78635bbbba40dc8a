// The pet weapons' fire effects and bursts, and their registration by class
// name for "Weapon" + id.
#include "weapons/PetWeapons.h"

#include "entities/EntityBabyBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/BodyMask.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

using engine::Vector3;

// Turns a pet's attack into a queue of timed steps: play the clip, wait, show the muzzle effects,
// fire the burst and hide the effects. Install creates the effects once, inactive, under the
// body's bullet nodes; attacks just switch them on and off, and uninstall destroys them. OnAttack
// returns at once, and the queued steps look up owner and nodes when they run.
EntityBabyBase* Weapon9001::babyEntity() const { return dynamic_cast<EntityBabyBase*>(Owner()); }

engine::Transform* Weapon9001::BodyNode(bool right) const {
  EntityBase* owner = Owner();
  auto* body = owner != nullptr ? dynamic_cast<BodyMask*>(owner->m_Body.Get()) : nullptr;
  if (body == nullptr) return nullptr;
  return right ? body->RightBullet : body->LeftBulletObj;
}

// Stores the effect in obj and sits it exactly on the parent node, switched off until a burst
// shows it. Without an owner or node nothing is created, and ShowFireEffects skips the empty
// reference.
engine::GameObject* Weapon9001::CreateFireEffect(engine::Ref<engine::GameObject>& obj, engine::Transform* parent) {
  EntityBase* owner = Owner();
  if (owner == nullptr || parent == nullptr) return nullptr;
  obj = owner->PlayEffect(FireEffectId);
  engine::GameObject* o = obj.Get();
  if (o == nullptr) return nullptr;
  o->transform()->SetParent(parent, false);
  o->transform()->SetLocalPosition(Vector3());
  o->transform()->SetLocalRotation(engine::Quaternion());
  o->SetActive(false);
  return o;
}

void Weapon9001::CreateFireEffect() {
  CreateFireEffect(Right_FireEffect, BodyNode(true));
  CreateFireEffect(Left_FireEffect, BodyNode(false));
}

void Weapon9001::OnInstall() { CreateFireEffect(); }

void Weapon9001::OnUnInstall() {
  if (engine::GameObject* o = Left_FireEffect.Get()) engine::Destroy(o);
  if (engine::GameObject* o = Right_FireEffect.Get()) engine::Destroy(o);
  // With the references emptied, a ShowFireEffects step that still runs later finds nothing to
  // switch.
  Left_FireEffect = nullptr;
  Right_FireEffect = nullptr;
}

// A pet with a bullet number of 0 or less still fires one shot.
int32_t Weapon9001::BurstCount() const {
  EntityBabyBase* pet = babyEntity();
  const int32_t n = pet != nullptr ? pet->GetBulletNum() : 1;
  return n < 1 ? 1 : n;
}

void Weapon9001::ShowFireEffects(bool show) {
  if (engine::GameObject* o = Left_FireEffect.Get()) o->SetActive(show);
  if (engine::GameObject* o = Right_FireEffect.Get()) o->SetActive(show);
}

void Weapon9001::PlayAttackClip() {
  if (auto* ani = dynamic_cast<AnimatorBase*>(Owner() != nullptr ? Owner()->m_AniCtrl.get() : nullptr))
    ani->PlayAnimationDirectly("Attack");
}

void Weapon9001::OnAttack(const std::vector<std::any>&) {
  if (!action) return;
  const int32_t n = BurstCount();
  action->AddActionDelegate([this] { PlayAttackClip(); });
  action->AddActionWait(0.3f);
  action->AddActionDelegate([this] { ShowFireEffects(true); });
  for (int32_t i = 1; i <= n; ++i) {
    // Odd shots leave from the muzzle and even ones 1.4 to the side, so a burst of 3 uses 0, 1.4
    // and 0. The offset is captured by value because the delegate runs after the loop has ended.
    const Vector3 offset = i % 2 == 1 ? Vector3() : Vector3(1.4f, 0, 0);
    action->AddActionDelegate([this, offset] { CreateBulletOverride(offset, 0, false); });
    action->AddActionWait(0.02f);
  }
  action->AddActionDelegate([this] { ShowFireEffects(false); });
}

void Weapon9002::OnInstall() {
  // The id has to be set before the base install, which creates the effects from it.
  FireEffectId = 9000003;
  Weapon9001::OnInstall();
}

void Weapon9002::OnUnInstall() {
  Weapon9001::OnUnInstall();
  // Uninstalling in mid-burst may find the extra node hidden, so it is shown again here.
  ShowExtraNode(true);
}

void Weapon9002::ShowExtraNode(bool show) {
  EntityBase* owner = Owner();
  BodyMaskBase* body = owner != nullptr ? owner->m_Body.Get() : nullptr;
  if (body == nullptr || body->BulletList.empty() || body->BulletList[0] == nullptr) return;
  body->BulletList[0]->gameObject()->SetActive(show);
}

// Each burst step fires a pair, so a count of 2 makes four bullets. The extra node is hidden from
// the first shot until the wait after the last one is over.
void Weapon9002::OnAttack(const std::vector<std::any>&) {
  if (!action) return;
  const int32_t n = BurstCount();
  action->AddActionDelegate([this] { PlayAttackClip(); });
  action->AddActionWait(0.6f);
  action->AddActionDelegate([this] {
    ShowFireEffects(true);
    ShowExtraNode(false);
  });
  for (int32_t i = 1; i <= n; ++i) {
    action->AddActionDelegate([this] {
      engine::Transform* right = BodyNode(true);
      engine::Transform* left = BodyNode(false);
      // The second bullet is shifted by the right node's local position minus the left's: x of 0.5
      // and -0.5 give 1. If either node is missing, the shift is zero and both leave from the same
      // place.
      const Vector3 other =
          right != nullptr && left != nullptr ? right->localPosition() - left->localPosition() : Vector3();
      CreateBulletOverride(Vector3(), 0, false);
      CreateBulletOverride(other, 0, false);
    });
    action->AddActionWait(0.3f);
  }
  action->AddActionDelegate([this] {
    ShowFireEffects(false);
    ShowExtraNode(true);
  });
}

// Fires a single bullet after a wait of 0.1, whatever the pet's bullet number, and leaves the fire
// effects alone.
void Weapon9003::OnAttack(const std::vector<std::any>&) {
  if (!action) return;
  action->AddActionDelegate([this] {
    if (auto* ani = dynamic_cast<AnimatorBase*>(Owner() != nullptr ? Owner()->m_AniCtrl.get() : nullptr))
      ani->PlayAnimationDirectly("Attack");
  });
  action->AddActionWait(0.1f);
  action->AddActionDelegate([this] { CreateBulletOverride(Vector3(), 0, false); });
}

void Weapon9004::OnInstall() {
  FireEffectId = 9000006;
  Weapon9001::OnInstall();
}

// Shots follow each other at 0.08 without a side offset: a burst of 3 fires at 0.2, 0.28 and 0.36,
// and the effects go off at 0.44.
void Weapon9004::OnAttack(const std::vector<std::any>&) {
  if (!action) return;
  const int32_t n = BurstCount();
  action->AddActionDelegate([this] { PlayAttackClip(); });
  action->AddActionWait(0.2f);
  action->AddActionDelegate([this] { ShowFireEffects(true); });
  for (int32_t i = 0; i < n; ++i) {
    action->AddActionDelegate([this] { CreateBulletOverride(Vector3(), 0, false); });
    action->AddActionWait(0.08f);
  }
  action->AddActionDelegate([this] { ShowFireEffects(false); });
}

WEAPONS_REGISTER_CLASS(Weapon9001)
WEAPONS_REGISTER_CLASS(Weapon9002)
WEAPONS_REGISTER_CLASS(Weapon9003)
WEAPONS_REGISTER_CLASS(Weapon9004)
WEAPONS_REGISTER_CLASS(Weapon900401)
