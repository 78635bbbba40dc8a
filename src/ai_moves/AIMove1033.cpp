// Move 1033: vanish and reappear.
#include "ai_moves/AIMove1033.h"

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSchedule.h"
#include "ai_moves/AIMoveSteps.h"
#include "entities/EntityBase.h"
#include "framework/actions/ActionBattle.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"

using engine::Vector3;

namespace {
// Queues four steps on one action: play the effect, hide, choose the end point, then move there
// and show. The waits follow one another, so the steps fall at 0.5, 0.9, 1.5 and 1.9 s. The chain
// does not end the move; the separate timer mCondition does, which leaves 0.6 s for the appearing
// clip.
constexpr int32_t kFadeEffect = 3100018;
constexpr int32_t kLengthMs = 2500;
}  // namespace

AIMove1033::AIMove1033(EntityBase* entity, float maxdis_, int32_t range_, bool move2target_)
    : AIMoveBase(entity, "AIMove1033"), range(range_), maxdis(maxdis_), move2target(move2target_) {
  target = Hero();
}

AIMove1033::~AIMove1033() = default;

void AIMove1033::KillAction() {
  if (!action) return;
  action->DeInit();
  action.reset();
}

void AIMove1033::Show(bool visible) {
  bExcuteShow = !visible;
  if (EntityBase* e = Entity()) e->ShowEntity(visible);
}

void AIMove1033::OnInitBase() {
  bExcuteShow = false;
  EntityBase* e = Entity();
  EntityBase* hero = Hero();
  // This test comes before any clip, effect or timer is started, and bExcuteShow is already
  // cleared, so an end from here has nothing to show again.
  if (hero == nullptr || (hero->position() - Position()).Magnitude() < maxdis) {
    End();
    return;
  }
  AIMoveSteps::SetClip(e, "Skill", "MoveMiss");
  AIMoveSteps::Anim(e, "Skill");
  KillAction();
  action = std::make_unique<ActionBattle>();
  action->Init(e);
  AIMoveSchedule steps(*action, e);
  steps.After(0.5f, [this] {
    if (EntityBase* me = Entity()) me->PlayEffect(kFadeEffect);
  });
  steps.After(0.4f, [this] { Show(false); });
  steps.After(0.6f, [this] {
    float x = Position().x, z = Position().z;
    MapCreator* map = Map();
    EntityBase* h = Hero();
    // The hero is read again because it may have gone since the start. Without a map the entity
    // reappears where it stands, and without a hero it goes to a random room point even when
    // move2target is set.
    if (map == nullptr) {
      endpos = Vector3(x, 0, z);
    } else if (move2target && h != nullptr) {
      map->RandomItemSide(h->gameObject(), range, x, z);
      endpos = Vector3(x, 0, z);
    } else {
      const Vector3 p = map->RandomPosition();
      endpos = Vector3(p.x, 0, p.z);
    }
  });
  steps.After(0.4f, [this] {
    EntityBase* me = Entity();
    if (me == nullptr) return;
    me->SetPosition(endpos);
    Show(true);
    AIMoveSteps::SetClip(me, "Skill", "MoveShow");
    AIMoveSteps::Anim(me, "Skill");
    me->PlayEffect(kFadeEffect);
  });
  mCondition = GetConditionTime(kLengthMs);
}

void AIMove1033::OnUpdate() {
  if (mCondition && mCondition->IsEnd()) {
    mCondition.reset();
    End();
  }
}

void AIMove1033::OnEnd() {
  if (bExcuteShow) Show(true);
  // The queued steps capture this, so the chain is dropped with the move and not left to hide or
  // move the entity later.
  KillAction();
}

AI_MOVE_REGISTER(AIMove1033, float, int32_t, bool);
