// The spawned objects' hooks and the straight-flying projectile.
#include "maps/GoodsCreateBase.h"

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "maps/GoodsCreateManager.h"
#include "maps/LayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/res/ComponentTypes.h"

namespace {
// Register runs during static initialisation. OnInit reads the constant so that it counts as used.
const bool kGoodsCreateBaseRegistered = [] {
  engine::ComponentTypes::Register<GoodsCreate1102>("GoodsCreate1102")
      .Field("speed", &GoodsCreate1102::speed)
      .Field("maxdis", &GoodsCreate1102::maxdis);
  return true;
}();
}  // namespace

// Hands the object to the run's GoodsCreateManager, which switches it off, takes it off the in-use
// list and queues it for the next Get of its id.
void GoodsCreateBase::Cache() {
  if (ReleaseManager* holder = GameLogic::Release())
    holder->GoodsCreate().Cache(gameObject());
  else
    gameObject()->SetActive(false);  // no run to return to: it stops all the same
}

void GoodsCreate1102::OnInit() {
  (void)kGoodsCreateBaseRegistered;
  // The heading is taken once from the object's yaw, so turning it later does not bend the flight.
  // A yaw of 0 gives (0, 0, 1), straight along z.
  const float yaw = transform()->eulerAngles().y;
  move = {Zek::Util::MathZek::Sin(yaw), 0, Zek::Util::MathZek::Cos(yaw)};
  // Pooled objects come back with the distance of their last flight. Without this reset a reused
  // projectile would end on its first frame. GoodsCreateManager::Get does not call Init, so
  // whoever takes the object has to.
  currentdis = 0;
}

void GoodsCreate1102::OnUpdate() { Fly(speed * Zek::Util::Updater::delta()); }

void GoodsCreate1102::Fly(float d) {
  // move has length 1, so adding d keeps currentdis equal to the path flown.
  currentdis += d;
  transform()->SetPosition(transform()->position() + move * d);
  // Tested after the step, so the last frame may carry the object past maxdis. At the default
  // speed of 15 and a maxdis of 100 the flight lasts about 6.7 seconds.
  if (currentdis >= maxdis) End();
}

void GoodsCreate1102::TriggerEnter(engine::Collider* other) {
  if (other == nullptr) return;
  engine::GameObject* o = other->gameObject();
  const int layer = o->layer();
  const bool wall = layer == LayerManager::MapOutWall() || layer == LayerManager::Stone();
  // The layer alone is not enough: another object on the Player layer does not end the flight.
  const bool hero = layer == LayerManager::Player() && o == GameLogic::Self();
  if (wall || hero) End();
}

void GoodsCreate1102::End() {
  // The effect plays before Cache, while the object still stands where its flight ended. With no
  // hero, or one without an EntityBase, the object goes back without it.
  if (engine::GameObject* self = GameLogic::Self()) {
    if (auto* hero = self->GetComponent<EntityBase>()) hero->PlayEffect(1001004, transform()->position());
  }
  Cache();
}
