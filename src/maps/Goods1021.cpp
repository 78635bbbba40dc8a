#include "maps/Goods1021.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "maps/DeadGoodMgr.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kRegistered = [] {
  engine::ComponentTypes::Register<Goods1021>("Goods1021");
  engine::ComponentTypes::Register<Goods1025>("Goods1025");
  return true;
}();

engine::Transform* Grandparent(GoodsBase& goods) {
  engine::Transform* t = goods.transform();
  if (t->parent() != nullptr) t = t->parent();
  if (t->parent() != nullptr) t = t->parent();
  return t;
}
}  // namespace

void BreakHoldGoods(GoodsBase& goods) {
  (void)kRegistered;
  engine::Transform* parent = goods.transform()->parent() != nullptr ? goods.transform()->parent() : goods.transform();
  for (engine::Collider* c : parent->gameObject()->GetComponentsInChildren<engine::Collider>(true))
    c->SetEnabled(false);
  engine::Transform* root = Grandparent(goods);
  const engine::Vector3 p = root->position();
  DeadGoodMgr::Instance().StartDrop(p.x, p.y, p.z, GameLogic::GetExpList(10), 1);
  engine::Destroy(root->gameObject());
}

// ---- 1021: counted in steps ---------------------------------------------------------------------

void Goods1021::Init() {
  trapTime = lifeTime = 90;
  bStartCheck = false;
}

void Goods1021::ChildTriggerEnter(engine::GameObject* other) {
  engine::Log::Info("ChildTriggerEnter Goods1021");
  EntityBase* hero = HeroOf(other);
  if (hero != nullptr && Get().Alive(hero) && trapTime > 0) bStartCheck = true;
}

void Goods1021::ChildTriggetExit(engine::GameObject*) {
  engine::Log::Info("ChildTriggetExit Goods1021");
  // Any object leaving restarts the count.
  if (trapTime > 0) {
    trapTime = lifeTime;
    bStartCheck = false;
  }
}

void Goods1021::Step() {
  if (!bStartCheck || trapTime <= 0 || broken) return;
  const int frame = Get().Frame();
  if (frame == framecount) return;
  framecount = frame;
  if (--trapTime == 0) {
    broken = true;
    bStartCheck = false;
    BreakHoldGoods(*this);
  }
}

// ---- 1025: on the battle clock ------------------------------------------------------------------

void Goods1025::Init() {
  bStartCheck = false;
  trapTime = 0;
}

float Goods1025::Progress() const {
  if (!bStartCheck) return 100.0f;
  const float remaining = std::max(0.0f, trapTime - Get().Now());
  return 50.0f + 50.0f * remaining / lifeTime;
}

void Goods1025::ChildTriggerEnter(engine::GameObject* other) {
  EntityBase* hero = HeroOf(other);
  if (hero == nullptr || !Get().Alive(hero) || bStartCheck) return;
  bStartCheck = true;
  trapTime = Get().Now() + lifeTime;
}

void Goods1025::ChildTriggetExit(engine::GameObject* other) {
  if (HeroOf(other) == nullptr || !bStartCheck) return;
  if (Get().Now() < trapTime) {
    bStartCheck = false;
    trapTime = 0;
  }
}

void Goods1025::Step() {
  if (!bStartCheck || broken) return;
  const int frame = Get().Frame();
  if (frame == framecount) return;
  framecount = frame;
  if (Get().Now() >= trapTime) {
    broken = true;
    bStartCheck = false;
    BreakHoldGoods(*this);
  }
}
