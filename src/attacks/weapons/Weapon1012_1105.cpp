// Timed volleys of weapons 1012 to 1105.
#include "attacks/weapons/Weapon1012_1105.h"

#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletTransmit.h"

using engine::Vector3;
using Zek::Util::MathZek;
using Zek::Util::Updater;

namespace {
// Bursts are laid out in advance as delegates and waits on the action queue, or as callbacks and
// intervals on a tween sequence, and the order in which they are added is the timing of the shots.
// Anything computed in OnAttack is fixed when the burst is queued, while anything inside a lambda
// is read or drawn when that shot leaves. Elite shooters take other branches in some weapons, and
// a missing owner counts as not elite. Weapon1090 also registers a per-update callback that has to
// be removed again.
bool Weapon1012_1105Elite(EntityBase* e) { return e != nullptr && e->IsElite(); }
}  // namespace

void Weapon1012::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int i = 0; i < 8; ++i) {
    // Worked out now and captured by value, so each delegate keeps its own angle, from 0 for the
    // first to -315 for the last.
    const float yaw = -45.0f * static_cast<float>(i);
    action->AddActionDelegate([this, yaw] { CreateBulletOverride(yaw); });
    action->AddActionWait(0.037f);
  }
}

void Weapon1016::OnAttack(const std::vector<std::any>& /*args*/) {
  // The coin is tossed only for an elite, because the test stops at the first false operand.
  if (Weapon1012_1105Elite(Owner()) && MathZek::RandomBool()) {
    for (int i = 0; i < 4; ++i) CreateBulletOverride(CatalogueShots::Fan(i, 4, 90));
    return;
  }
  for (int i = 0; i < 3; ++i) {
    // Waiting before each shot but the first puts the shots at 0, 0.1 and 0.2 s, with no idle wait
    // left at the end.
    if (i > 0) action->AddActionWait(0.1f);
    action->AddActionDelegate([this] { CreateBulletOverride(0); });
  }
}

void Weapon1030::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int k = 0; k < 36; ++k) {
    // The wait comes first, so even the first ring is delayed. Since a ring repeats every 90
    // degrees, ring 9 covers the same directions as ring 0, and the 36 rings sweep the circle of
    // directions four times over.
    action->AddActionWait(0.01f);
    action->AddActionDelegate([this, k] {
      for (int j = 0; j < 4; ++j) CreateBulletOverride(static_cast<float>(j) * 90.0f + 10.0f * static_cast<float>(k));
    });
  }
}

// Runs from the queue, so each drop reads the target's position at its own moment and follows a
// target that moves during the volley.
void Weapon1037::Drop() {
  engine::Transform* t = CreateBullet(0);
  if (t == nullptr) return;
  const float x = GameLogic::Random(-range, range);
  const float z = GameLogic::Random(-range, range);
  // The scatter is a square of half-width range on the ground. Without a target the bullet stays
  // where it was created.
  if (Target != nullptr) t->SetPosition(Target->position() + Vector3(x, 0, z));
  auto* bullet = t->gameObject()->GetComponent<BulletBase>();
  if (bullet == nullptr) return;
  bullet->SetBulletAttribute(BulletTransmit(Owner(), BulletID, false, 0));
  bullet->SetTarget(Target.Get(), ParabolaSize);
}

void Weapon1037::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int i = 0; i < 3; ++i) {
    if (i > 0) action->AddActionWait(0.2f);
    action->AddActionDelegate([this] { Drop(); });
  }
}

void WeaponTweenBurst::OnAttack(const std::vector<std::any>& /*args*/) {
  seq = mSeqPool.Get();
  for (const Step& s : steps_) {
    // s is copied into the callback, which therefore does not depend on the loop or on steps_ when
    // it runs.
    seq->AppendCallback([this, s] {
      // Equal bounds mean a fixed yaw and skip the random draw.
      const float a = s.min == s.max ? s.min : GameLogic::Random(s.min, s.max);
      // For a yaw of -30 the outward start is about (-0.5, 0, 0.87).
      const Vector3 offset = outward_ ? Vector3(MathZek::Sin(a), 0, MathZek::Cos(a)) : Vector3();
      CreateBulletOverride(offset, a, false);
    });
    // A step with after 0 adds no interval, so Weapon1054 ends on its last shot: its three leave
    // at 0, 0.05 and 0.08 s.
    if (s.after > 0) seq->AppendInterval(s.after);
  }
}

void Weapon1063::OnAttack(const std::vector<std::any>& args) {
  if (!Weapon1012_1105Elite(Owner())) {
    WeaponBase::OnAttack(args);
    return;
  }
  if (MathZek::RandomBool()) {
    // Each shot is followed by a wait, so the shots come at 0, 0.18, 0.36 and 0.54 s and the queue
    // holds a further 0.18 s after the last.
    for (int i = 0; i < 4; ++i) {
      action->AddActionDelegate([this] { CreateBulletOverride(0); });
      action->AddActionWait(0.18f);
    }
  } else {
    CatalogueShots::Shots(*this, {45, 135, 225, 315});
  }
}

void Weapon1078::OnAttack(const std::vector<std::any>& /*args*/) {
  if (!Weapon1012_1105Elite(Owner())) {
    CatalogueShots::Shots(*this, {-60, 0, 60});
    return;
  }
  // Nine shots in all; even the first fan goes through the queue, unlike the plain one above.
  for (int i = 0; i < 3; ++i) {
    action->AddActionDelegate([this] { CatalogueShots::Shots(*this, {-60, 0, 60}); });
    action->AddActionWait(0.1f);
  }
}

void Weapon1090::OnInstall() {
  // tracking_ mirrors the registration with the updater. The callback holds this weapon's pointer,
  // so it must be removed before the weapon goes.
  tracking_ = true;
  Updater::AddUpdate("Weapon1090", Updater::UpdateCallback(this, &Weapon1090::Track));
}

void Weapon1090::StopTracking() {
  // Reached both from the end of the attack and from uninstall; the flag lets only the first call
  // remove the update. The key and method must match those given to AddUpdate.
  if (!tracking_) return;
  tracking_ = false;
  Updater::RemoveUpdate("Weapon1090", Updater::UpdateCallback(this, &Weapon1090::Track));
}

void Weapon1090::OnUnInstall() { StopTracking(); }

void Weapon1090::Track(float /*delta*/) {
  EntityBase* e = Owner();
  // A dead shooter or a missing target only skips this update; the registration stays, and turning
  // resumes once a target exists.
  if (e == nullptr || e->GetIsDead()) return;
  EntityBase* target = e->m_HatredTarget();
  if (target == nullptr) return;
  if (auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()))
    aim->RotateHero(CatalogueShots::Heading(e->position(), target->position()));
}

void Weapon1090::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int32_t i = 0; i < bulletcount; ++i) {
    // The yaw is drawn when the shot leaves, but the wait below is drawn now, while the burst is
    // being queued.
    action->AddActionDelegate([this] { CreateBulletOverride(GameLogic::Random(-range, range)); });
    action->AddActionWait(GameLogic::Random(0.0f, 0.1f));
  }
  // Queued last, so the shooter goes on turning through every shot and the final wait. Only
  // OnInstall starts tracking again.
  action->AddActionDelegate([this] { StopTracking(); });
}

WEAPONS_REGISTER_CLASS(Weapon1012)
WEAPONS_REGISTER_CLASS(Weapon1016)
WEAPONS_REGISTER_CLASS(Weapon1030)
WEAPONS_REGISTER_CLASS(Weapon1037)
WEAPONS_REGISTER_CLASS(Weapon1054)
WEAPONS_REGISTER_CLASS(Weapon1063)
WEAPONS_REGISTER_CLASS(Weapon1071)
WEAPONS_REGISTER_CLASS(Weapon1078)
WEAPONS_REGISTER_CLASS(Weapon1089)
WEAPONS_REGISTER_CLASS(Weapon1090)
WEAPONS_REGISTER_CLASS(Weapon1097)
WEAPONS_REGISTER_CLASS(Weapon1105)
