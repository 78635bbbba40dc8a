// Star gate pairing and the jump to the partner gate.
#include "maps/GoodStarGate.h"

#include "battle/GameManager.h"
#include "entities/EntityBase.h"
#include "maps/GoodsBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kGoodStarGateRegistered = [] {
  engine::ComponentTypes::Register<GoodStarGate>("GoodStarGate").Field("GoodId", &GoodStarGate::GoodId);
  return true;
}();
void DefaultStick(EntityBase*, bool attach) { GameManager::ShowJoy(attach); }
// Puts the default stick switch back on a reset, dropping any replacement set through Stick().
const engine::ResetRegistry::Entry kGoodStarGateReset("maps.GoodStarGate",
                                                      [] { GoodStarGate::Stick() = &DefaultStick; });
}  // namespace

std::function<void(EntityBase*, bool)>& GoodStarGate::Stick() {
  static std::function<void(EntityBase*, bool)> stick = &DefaultStick;
  return stick;
}

engine::Transform* GoodStarGate::getParentTransform() const {
  (void)kGoodStarGateRegistered;
  engine::Transform* t = transform();
  // Climbs two levels where they exist, otherwise as far as it can, ending at the gate's own
  // transform.
  if (t->parent() != nullptr && t->parent()->parent() != nullptr) return t->parent()->parent();
  return t->parent() != nullptr ? t->parent() : t;
}

void GoodStarGate::OnTriggerEnter(engine::Collider* other) {
  if (other != nullptr) ChildTriggerEnter(other->gameObject());
}

void GoodStarGate::ChildTriggerEnter(engine::GameObject* other) {
  EntityBase* hero = GoodsBase::HeroOf(other);
  GoodsBase::Rules& r = GoodsBase::Get();
  // A hero in flight, dead or closed to trap hits passes over the gate without losing the stick.
  if (hero == nullptr || r.Flying(hero) || !r.Alive(hero) || !r.CanTrapHit(hero)) return;
  Stick()(hero, false);
  // The delayed step holds its own reference to the partner and not the gate itself.
  engine::Ref<engine::Transform> target = destination;
  action.Then(r.Now(), 0.2f, [target] {
    // The hero is looked up again, since the one who touched the gate may be gone 0.2 s later.
    EntityBase* h = GoodsBase::Get().Hero();
    if (h == nullptr) return;
    // Without a partner the hero stays in place, but the stick is still given back.
    if (target) h->SetPosition(target->position());
    Stick()(h, true);
  });
}

// The delayed jump runs from here, so it waits while UpdateProcess is not called.
void GoodStarGate::UpdateProcess() { action.Tick(GoodsBase::Get().Now()); }
