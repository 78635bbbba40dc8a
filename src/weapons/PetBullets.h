// The pets' bullets: they take the look of the element the pet's hero gave
// it (the element model and hit effects) and their snapshot without the
// plain trail; pet 9002's bullet sounds where it hits, and the explosion of
// pet 9004's lob shows its end in the element's look.
#pragma once

#include <string>

#include "entities/EElementType.h"
#include "weapons/BulletBase.h"

// The element looks shared by the pets' bullets.
namespace pet_bullets {
// The shooter's arrow-head element, or its trail element without a head.
EElementType ElementOf(const EntityBase* shooter);
// The model name followed by the element's suffix ("_Thunder", "_Fire",
// "_Ice", "_Poison"); the plain name for any other element.
std::string ElementModel(const std::string& model, EElementType element);
// The element's variant of an effect id: id x 100 + 3, 1, 2 or 4 for
// thunder, fire, ice and poison; the id itself for any other element.
int32_t ElementEffect(int32_t effectid, EElementType element);
}  // namespace pet_bullets

class Bullet9002 : public BulletBase {
 public:
  std::string HandleBulletModel() override;
  int32_t HandleBulletModel(int32_t effectid);

 protected:
  bool bPlainSnapshot() const override { return false; }
  void OnInit() override;
  void OnDeInit() override;
  void OnHitHero(EntityBase* entity) override;

 private:
  void Unhook();
  engine::Ref<EntityBase> hooked_;
};

class Bullet900401 : public BulletBase {
 public:
  int32_t HandleBulletModel(int32_t effectid);
  using BulletBase::HandleBulletModel;

 protected:
  bool bPlainSnapshot() const override { return false; }
  void OnInit() override {}
  void ShowDeadEffect() override;
};
