// The battle service point's room hazards: the tornado of the challenge
// rooms.
#include <vector>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTransmit.h"

// The tornado is a pooled bullet without an owner: it is placed, turned to the hero, parented and
// then initialised. Null means no run or no usable bullet.
engine::GameObject* GameLogic::CreateTornado() {
  constexpr int32_t kTornado = 1020006;
  ReleaseManager* holder = Release();
  if (holder == nullptr) return nullptr;
  engine::GameObject* o = BulletPools::BulletGet(kTornado);
  BulletBase* bullet = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
  if (bullet == nullptr) return nullptr;
  const std::vector<engine::Vector3> places = holder->MapCreatorCtrl().GetRandomPositionsInsideRoom(1);
  engine::Transform* t = o->transform();
  // The position must be set before the heading, which is measured from it. With no free place the
  // object stays where it was.
  if (!places.empty()) t->SetPosition(places[0]);
  if (EntityBase* hero = holder->Entity().Self()) {
    engine::Vector3 to = hero->transform()->position() - t->position();
    to.y = 0;
    // A hero on the same spot gives a zero vector, which has no direction, so the old heading is
    // kept.
    if (to.x != 0 || to.z != 0) t->SetForward(to);
  }
  if (engine::GameObject* pool = GameNode::m_PoolParent()) t->SetParent(pool->transform());
  bullet->SetRadius(0.7f);
  bullet->Init(nullptr, kTornado);
  bullet->SetBulletAttribute(BulletTransmit(nullptr, kTornado, false, 0));
  return o;
}
