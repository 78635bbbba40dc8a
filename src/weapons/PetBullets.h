// The pets' bullets: they take the look of the element the pet's hero gave
// it (the element model and hit effects) and their snapshot without the
// plain trail; pet 9002's bullet sounds where it hits, and the explosion of
// pet 9004's lob shows its end in the element's look.
#pragma once

#include <string>

#include "entities/EElementType.h"
#include "framework/clocks/SequencePool.h"
#include "weapons/Bullet1003.h"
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
  const std::string& HandleBulletModel() override;
  int32_t HandleBulletModel(int32_t effectid);

 protected:
  bool bPlainSnapshot() const override { return false; }
  void OnInit() override;
  void OnDeInit() override;
  void OnHitHero(EntityBase* entity) override;

 private:
  void Unhook();
  engine::Ref<EntityBase> hooked_;
  std::string elementModel_;
};

namespace engine {
class LineRenderer;
}

// The laser of pet 9003: a beam from the pet to the first wall, widening
// to its width as it starts and narrowing to nothing before its life ends.
class Bullet9003 : public BulletBase {
 public:
  const std::string& HandleBulletModel() override;
  // Measures the beam once per life: its length, lines, hit box and nodes.
  void CheckBulletLength();
  // Widens or narrows both lines by the frame time.
  void UpdateLineWidth();

  engine::Transform* mStart = nullptr;
  engine::Transform* mEnd = nullptr;
  engine::LineRenderer* line = nullptr;
  engine::LineRenderer* linebg = nullptr;
  int32_t layerMask = 0;
  float startwidth = 1.4f;
  float starttime = 0;
  float line_update_time = 0.2f;
  bool bNearEnd = false;
  float length = 50;
  Zek::Util::SequencePool mPool;

 protected:
  bool bPlainSnapshot() const override { return false; }
  void OnInit() override;
  void OnDeInit() override;
  void OnUpdate() override;
  void OnOverDistance() override;

 private:
  void SetWidth(float factor);
  std::string elementModel_;
};

// The lob of pet 9004: where it comes down it leaves the explosion 900401,
// as wide as the pet's attack range, which hits by this bullet's row.
class Bullet9004 : public Bullet1003 {
 public:
  const std::string& HandleBulletModel() override;
  int32_t HandleBulletModel(int32_t effectid);
  // Makes the explosion at this bullet's position; null without one.
  BulletBase* CreateBullet(int32_t BulletId);

 protected:
  bool bPlainSnapshot() const override { return false; }
  void OnInit() override;
  void OnDeInit() override;
  void ShowDeadEffect() override;

 private:
  void Unhook();
  engine::Ref<EntityBase> hooked_;
  std::string elementModel_;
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
