// Moves 1026 and 1027: the dives with the reversed "Skill" clip.
#include "ai_moves/AIMove1026.h"

#include "ai/AIGroundBase.h"
#include "ai_moves/AIMoveSchedule.h"
#include "ai_moves/AIMoveSteps.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/actions/ActionBattle.h"
#include "maps/MapCreator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using engine::Vector3;

namespace {
// Both dives queue their steps in SetAnimation: sink with the clip reversed, go without collider
// at height -5, come up at endpos with the clip forwards, then restore the collider and end. Move
// 1026 draws its exit around itself before sinking and shows the ground through m_AIGroiund. Move
// 1027 draws it around the hero only when it comes up, and plays sprite clips instead. The steps
// run later than the code that queues them, so they ask for Entity() again.
constexpr int32_t kSurfaceSound = 5100006;

// "Skill" set to its own clip, played backwards (sinking) or forwards, and sent.
void PlaySkill(EntityBase* e, bool backwards) {
  AIMoveSteps::SetClip(e, "Skill", "");
  // The direction is set on every call, because coming up has to undo the reversal left by
  // sinking.
  AIMoveSteps::SetRevert(e, "Skill", backwards);
  AIMoveSteps::Anim(e, "Skill");
}
}  // namespace

AIMove1026::AIMove1026(EntityBase* entity, int32_t range_) : AIMoveDiveBase(entity, range_, "AIMove1026") {
  name = "1026move";
}

void AIMove1026::OnInitBase() {
  // The queued steps use m_AIGroiund without a check, so the move ends here before queuing
  // anything.
  if (m_AIGroiund == nullptr) {
    End();
    return;
  }
  target = Hero();
  float x = Position().x, z = Position().z;
  EntityBase* e = Entity();
  // x and z start as the entity's own point, which remains the exit when there is no map.
  if (MapCreator* map = Map(); map != nullptr && e != nullptr) map->RandomItemSide(e->gameObject(), range, x, z);
  endpos = Vector3(x, 0, z);
  SetAnimation();
}

void AIMove1026::SetAnimation() {
  EntityBase* e = Entity();
  PlaySkill(e, true);
  BeginQueue();
  AIMoveSchedule steps(*action, Entity());
  const float t = AIMoveSteps::AnimTime(e, "Skill");
  // The step is set 0.2 s before the clip's end: a clip of 1.2 s gives a delay of 1.0 s.
  steps.After(t - 0.2f, [this] {
    m_AIGroiund->GroundShow(false);
    Call(onDown);
  });
  steps.After(0.1f, [this] {
    ColliderOff();
    PutAtHeight(-5);
  });
  steps.After(1.5f, [this] {
    EntityBase* me = Entity();
    // The walk is stopped before the entity is placed at endpos and shown again.
    StopCtrl();
    if (me != nullptr) me->SetPosition(endpos);
    m_AIGroiund->GroundShow(true);
    PlaySkill(me, false);
    ShowHPAgain();
    AIMoveSteps::Sound(kSurfaceSound, Position());
  });
  steps.After(0.3f, [this] { Call(onUp); });
  steps.After(0.3f, [this] {
    // The collider comes back before End, so a dive that runs through leaves the entity solid
    // again.
    ColliderOn();
    End();
  });
}

// A range of 1 or less, zero and negatives included, becomes 1; from 2 up it is kept.
AIMove1027::AIMove1027(EntityBase* entity, int32_t range_)
    : AIMoveDiveBase(entity, range_ < 2 ? 1 : range_, "AIMove1027") {}

void AIMove1027::OnInitBase() {
  EntityBase* e = Entity();
  // Cleared first so that a run that finds no sprite node does not keep the animation of an
  // earlier one; PlaySprite then does nothing.
  ani = nullptr;
  if (e != nullptr && e->m_Body != nullptr) {
    if (engine::Transform* node = e->m_Body->Body()->Find("GroundBreak/scale/sprite"))
      ani = node->gameObject()->GetComponent<engine::LegacyAnimation>();
  }
  target = Hero();
  SetAnimation();
}

void AIMove1027::PlaySprite(const char* clip) {
  if (ani != nullptr) ani->Play(clip);
}

void AIMove1027::SetAnimation() {
  EntityBase* e = Entity();
  PlaySkill(e, true);
  BeginQueue();
  AIMoveSchedule steps(*action, Entity());
  const float t = AIMoveSteps::AnimTime(e, "Skill");
  steps.After(t - 0.2f, [this] { PlaySprite("3028_GroundBreak_Miss"); });
  steps.After(0.1f, [this] {
    ColliderOff();
    PutAtHeight(-5);
  });
  steps.After(1.5f, [this] {
    EntityBase* me = Entity();
    StopCtrl();
    float x = Position().x, z = Position().z;
    // The target taken at the start is compared with the present hero before it is used, as the
    // hero may have changed during the dive. If it has, the entity comes up at its own x and z.
    if (MapCreator* map = Map(); map != nullptr && target != nullptr && target == Hero())
      map->RandomItem(target->position(), range, x, z);
    endpos = Vector3(x, 0, z);
    if (me != nullptr) me->SetPosition(endpos);
    PlaySprite("3028_GroundBreak_Show");
    PlaySkill(me, false);
    ShowHPAgain();
  });
  // The collider returns in a step of its own, queued ahead of the one that ends the move.
  steps.After(0.3f, [this] { ColliderOn(); });
  steps.After(0.2f, [this] { End(); });
}

AI_MOVE_REGISTER(AIMove1026, int32_t);
AI_MOVE_REGISTER(AIMove1027, int32_t);
static const AIMoveRegistry::Entry kMoveForm1026Calls("AIMove1026", &AIMoveDiveBase::MakeWithCalls<AIMove1026>);
