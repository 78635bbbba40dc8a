// The circling stream's bullet and its tie to the shooter's death.
#include "attacks/bullets/Bullet1301.h"

#include "entities/EntityBase.h"
#include "platform/res/ComponentTypes.h"

void Bullet1301::OnInit() {
  BulletBase::OnInit();
  if (EntityBase* e = GetEntity()) {
    e->OnWillDead.Add(engine::Event<>::Handler(this, &Bullet1301::ShooterDies));
    shooter_ = e;
  }
}

void Bullet1301::OnDeInit() {
  // A pooled object serves other shooters later: it leaves this one here.
  if (EntityBase* e = shooter_.Get()) e->OnWillDead.Remove(engine::Event<>::Handler(this, &Bullet1301::ShooterDies));
  shooter_ = nullptr;
  BulletBase::OnDeInit();
}

void Bullet1301::ShooterDies() { BulletDestroy(); }

namespace {
const bool kBullet1301Registered = [] {
  engine::ComponentTypes::Register<Bullet1301>("Bullet1301");
  return true;
}();
}  // namespace
