// The bullets of the skill weapons: the blade that turns back at the first
// wall and can hit everything again on its way home, the plain bullet with a
// longer trail when passing through, and the spinning blade that flies off
// walls and fades.
#pragma once

#include "platform/core/MathTypes.h"
#include "weapons/BulletBase.h"

namespace engine {
class Material;
}

class Bullet8001 : public BulletBase {
 public:
  void OnThroughWalls(engine::Collider* collider);
  virtual void OnRotate();
  int32_t state = 0;

 protected:
  void AwakeInit() override {}
  void OnInit() override;
  void OnUpdate() override;
  void OnOverDistance() override {}
  void OnThroughTrailShow(bool) override {}
};

class Bullet8002 : public BulletBase {
 protected:
  void AwakeInit() override {}
  void OnInit() override {}
  void OnHitWall() override {}
  void OnHitHero(EntityBase*) override {}
  void OnOverDistance() override {}
  void OnThroughTrailShow(bool show) override;
};

class Bullet8003 : public BulletBase {
 public:
  void OnHitWalls(engine::Collider* collider);
  void OnMeshAlpha(float value);
  void OnTrailShowEvents(bool show);

  engine::Transform* trailattparent = nullptr;
  std::shared_ptr<engine::Material> mMaterial;
  engine::Color meshColor;
  bool bHasColor = false;
  engine::Transform* trailtran = nullptr;
  engine::TrailRenderer* trailrender = nullptr;

 protected:
  void AwakeInit() override;
  void OnInit() override;
  void OnHitHero(EntityBase*) override {}
  void OnOverDistance() override {}
  void OnThroughTrailShow(bool show) override;
  void OnUpdate() override;
  engine::Transform* GetTrailAttParent() override;

 private:
  void SetCallbacks();
};
