/*
 * Teleports the hero between two doors that share one Door1151 state. Each door adds itself in
 * Start; a contact with the hero makes GotoDoor hide him and queue the move, the arrival effect
 * and his return on the shared action queue. That queue only advances when a door's UpdateProcess
 * ticks it, so a door has to be running for the sequence to finish. The arrival door's eThrough
 * state keeps him from being sent straight back, and Forget, also run by the reset entry, drops
 * the whole state.
 */
#include "maps/Goods1151.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kGoods1151Registered = [] {
  engine::ComponentTypes::Register<Goods1151>("Goods1151");
  return true;
}();
const engine::ResetRegistry::Entry kGoods1151Reset("maps.Goods1151", [] {
  Goods1151::Forget();
  Goods1151::ShowHero() = [](EntityBase* hero, bool show) {
    hero->ShowEntity(show);
    GameManager::ShowJoy(show);
  };
});
}  // namespace

std::function<void(EntityBase*, bool)>& Goods1151::ShowHero() {
  static std::function<void(EntityBase*, bool)> show = [](EntityBase* hero, bool visible) {
    hero->ShowEntity(visible);
    GameManager::ShowJoy(visible);
  };
  return show;
}

std::unique_ptr<Goods1151::Door1151>& Goods1151::Data() {
  static std::unique_ptr<Door1151> data;
  return data;
}

Goods1151::Door1151& Goods1151::DoorData() {
  (void)kGoods1151Registered;
  if (!Data()) Data() = std::make_unique<Door1151>();
  return *Data();
}

void Goods1151::Forget() {
  if (Data()) Data()->DeInit();
  Data().reset();
}

// Reads Data() and not DoorData(), so a door destroyed after Forget finds null instead of creating
// a new pair state. Doors holds raw pointers, so the door has to take itself out here.
Goods1151::~Goods1151() {
  // A destroyed door leaves the pair state.
  if (auto& data = Data()) {
    auto& doors = data->Doors;
    doors.erase(std::remove(doors.begin(), doors.end(), this), doors.end());
  }
}

// Joining also drops the steps still queued.
void Goods1151::Door1151::AddDoor(Goods1151* door) {
  Doors.push_back(door);
  action.Clear();
}

// The first registered door that is not the given one: with A, B, C registered, C gets A. A lone
// door gets null, and GotoDoor then does nothing.
Goods1151* Goods1151::Door1151::GetOtherDoor(const Goods1151* door) const {
  for (Goods1151* d : Doors)
    if (d != door) return d;
  return nullptr;
}

void Goods1151::Door1151::Clear() {
  Doors.clear();
  action.Clear();
}

void Goods1151::Door1151::GotoDoor(Goods1151* door) {
  Goods1151* other = GetOtherDoor(door);
  EntityBase* hero = Get().Hero();
  if (other == nullptr || hero == nullptr) return;
  GameLogic::PlayEffect(3200001, door->transform()->position());
  ShowHero()(hero, false);
  // Set before the hero is moved, so the contact on arrival finds eThrough and starts no second
  // jump; his exit from that door sets it back to eNormal.
  other->state = DoorState::eThrough;
  const float now = Get().Now();
  // The steps run later, when the door or the hero may be gone, so they test this Ref and ask for
  // the hero again.
  engine::Ref<engine::GameObject> target(other->gameObject());
  action.Then(now, 0.4f, [target] {
    EntityBase* h = Get().Hero();
    if (h != nullptr && target) h->SetPosition(target->transform()->position());
  });
  action.Then(now, 0.5f, [target] {
    if (target) GameLogic::PlayEffect(3200001, target->transform()->position());
  });
  // Independent of the target door, so the hero is shown again even if that door has gone.
  action.Then(now, 0.5f, [] {
    if (EntityBase* h = Get().Hero()) ShowHero()(h, true);
  });
}

void Goods1151::ChildTriggerEnter(engine::GameObject* other) {
  if (HeroOf(other) != nullptr && state == DoorState::eNormal) DoorData().GotoDoor(this);
}

void Goods1151::ChildTriggetExit(engine::GameObject* other) {
  if (HeroOf(other) != nullptr && state == DoorState::eThrough) state = DoorState::eNormal;
}
