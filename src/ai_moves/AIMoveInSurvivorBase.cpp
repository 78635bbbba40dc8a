// The survivor crowd moves.
#include "ai_moves/AIMoveInSurvivorBase.h"
#include "ai_moves/AIMoveRegistry.h"

#include <array>
#include <optional>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "maps/RVOManager.h"
#include "platform/core/GameObject.h"

using Zek::Util::Updater;

// Ties a crowd move to its entity: starting it stores the move on the entity and plays the run
// animation, and ending it undoes both. In between, OnUpdate watches for a requested end and
// re-enables an agent whose movement is off. The keep-away variant adds a fixed goal point, worked
// out once at the start. Steps reach the entity through Entity(), which yields null once it is
// dead or gone.
AIMoveInSurvivorBase::AIMoveInSurvivorBase(EntityBase* entity_, float duration_, float stopDistance_,
                                           bool /*randomOffset*/)
    : entity(entity_), stopDistance(stopDistance_), duration(duration_), entityRef_(entity_) {
  m_Entity = entity_;
}

EntityBase* AIMoveInSurvivorBase::Entity() const {
  EntityBase* e = entityRef_.Get();
  return e != nullptr && e->IsAlive() ? e : nullptr;
}

void AIMoveInSurvivorBase::OnInit() {
  EntityBase* e = Entity();
  if (e != nullptr) {
    // The lock succeeds only if a shared_ptr owns this move; the entity then shares that
    // ownership.
    if (std::shared_ptr<AIMoveInSurvivorBase> self = weak_from_this().lock()) e->survivorMoveAction = self;
  }
  startTime = Updater::AliveTime();
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SendEvent("Run");
}

void AIMoveInSurvivorBase::OnUpdate() {
  if (needIsEnd) {
    // Ended() stays true after this flag drops, because End() follows directly.
    needIsEnd = false;
    End();
    return;
  }
  timer += Updater::delta();
  // With checkFrequence at 0, one update with a positive delta is enough to pass.
  if (timer <= checkFrequence) return;
  EntityBase* e = Entity();
  if (e != nullptr && e->rvoAgentId >= 0 && e->IsAgent && !e->IsAgentMoveEnable) {
    e->IsAgentMoveEnable = true;
    if (RVOManager* rvo = RVOManager::Existing()) rvo->SetAgentMoveEnable(e, true);
    // Leaves timer unreset, so the next update checks again without waiting a new interval.
    return;
  }
  timer = 0;
}

void AIMoveInSurvivorBase::OnEnd() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // Clears the slot only if it still holds this move, so a successor already stored there survives
  // the end of the old one.
  if (e->survivorMoveAction.get() == this) e->survivorMoveAction.reset();
  if (e->m_AniCtrl) e->m_AniCtrl->SendEvent("Idle");
}

AIMoveInSurvivorKeepAway::AIMoveInSurvivorKeepAway(EntityBase* entity_, float duration_, float dis, float stopDistance_,
                                                   bool /*randomOffset*/)
    : AIMoveInSurvivorBase(entity_, duration_, stopDistance_, stopDistance_ > 0), keepDistance(dis) {
  isMoveTarget = true;
}

void AIMoveInSurvivorKeepAway::OnInit() {
  AIMoveInSurvivorBase::OnInit();
  EntityBase* e = Entity();
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  if (e == nullptr || hero == nullptr) return;
  const engine::Vector3 h = hero->position();
  const engine::Vector3 away = e->position() - h;
  // An entity standing exactly on the hero has no direction away, so the goal becomes the hero's
  // own position.
  const engine::Vector3 n = away.Magnitude() > 0 ? away.Normalized() : engine::Vector3();
  // With keepDistance 6, a hero at x = 0 and the entity at x = 3, the goal is x = 8, wherever on
  // that side the entity started.
  targetPos = h + n * (keepDistance + 2);
}

namespace {

// The AIs name the crowd moves with their floats and may pass one more
// value, which the moves do not read.
template <class T, size_t Floats>
AIMoveRegistry::Move MakeCrowdMove(EntityBase* entity, const AIMoveRegistry::Args& args) {
  if (args.size() != Floats && args.size() != Floats + 1) return nullptr;
  std::array<float, Floats> v{};
  for (size_t i = 0; i < Floats; ++i) {
    const std::optional<float> f = AIMoveRegistry::AsFloat(args[i]);
    if (!f) return nullptr;
    v[i] = *f;
  }
  if constexpr (Floats == 2)
    return std::make_shared<T>(entity, v[0], v[1], false);
  else
    return std::make_shared<T>(entity, v[0], v[1], v[2], false);
}

const AIMoveRegistry::Entry kCrowdMove("AIMoveInSurvivorBase", &MakeCrowdMove<AIMoveInSurvivorBase, 2>);
const AIMoveRegistry::Entry kCrowdKeepAway("AIMoveInSurvivorKeepAway", &MakeCrowdMove<AIMoveInSurvivorKeepAway, 3>);

}  // namespace
