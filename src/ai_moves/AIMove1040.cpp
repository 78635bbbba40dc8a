// Move 1040: the curve jump beside the hero.
#include "ai_moves/AIMove1040.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>

#include "ai_moves/AIMoveSteps.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "tables/queries/CurveQueries.h"

using engine::Vector3;

namespace {
// Times the jump by the clock: the start, the end and starttime are fixed in OnInitBase, and each
// tick sets the position from the share of jumptime that has passed, so a far cell is reached in
// the same time as a near one. Landing does not call End; it sets bJumpEnd and fires the ring,
// while the skill-end event is handled apart through OnSkillEnd.
constexpr int32_t kAIMove1040Curve = 100010;
constexpr float kHeight = 6;
constexpr int32_t kLandingBullet1040 = 5043;
}  // namespace

AIMove1040::AIMove1040(EntityBase* entity, int32_t range_) : AIMoveBase(entity, "AIMove1040"), range(range_) {
  curve = TableTool::CurveQueries::GetCurve(kAIMove1040Curve);
}

AIMove1040::~AIMove1040() { Unhook(); }

// hooked_ makes a second call do nothing, so the destructor can call this whether or not the
// callback is still on the event.
void AIMove1040::Unhook() {
  if (!hooked_) return;
  hooked_ = false;
  if (EntityBase* e = Entity()) e->OnSkillActionEnd.Remove(engine::Callback<void()>(this, &AIMove1040::OnSkillEnd));
}

void AIMove1040::OnInitBase() {
  EntityBase* e = Entity();
  bJumpEnd = false;
  target = Hero();
  startpos = Position();
  float x = startpos.x, z = startpos.z;
  // x and z start as the entity's own position, so without a map or a hero it jumps on the spot.
  if (MapCreator* map = Map(); map != nullptr && target != nullptr)
    map->RandomItemSide(target->gameObject(), range, x, z);
  endpos = Vector3(x, 0, z);
  starttime = Now();
  AIMoveSteps::Anim(e, "Skill");
  if (AttackControl* aim = Aim())
    aim->RotateHero(Zek::Util::Utils::getAngle(endpos.x - startpos.x, endpos.z - startpos.z));
  // A run that starts with the callback still in place must not add it twice, or one skill end
  // would be handled twice.
  if (!hooked_) {
    e->OnSkillActionEnd.Add(engine::Callback<void()>(this, &AIMove1040::OnSkillEnd));
    hooked_ = true;
  }
}

void AIMove1040::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr || bJumpEnd) return;
  // However late the tick comes, the clamp makes the last position use percent = 1, so the jump
  // does not overshoot endpos.
  percent = std::clamp((Now() - starttime) / jumptime, 0.0f, 1.0f);
  e->SetPosition(startpos + (endpos - startpos) * percent + Vector3(0, curve.Evaluate(percent) * kHeight, 0));
  if (percent >= 1) {
    // Later ticks return early once this is set, so the ring is fired once in a run.
    bJumpEnd = true;
    Attack();
  }
}

void AIMove1040::Attack() {
  EntityBase* e = Entity();
  const Vector3 at = e->position() + Vector3(0, 1, 0);
  for (int i = 0; i < 8; ++i) AIMoveSteps::Bullet(e, kLandingBullet1040, at, static_cast<float>(45 * i));
}

AI_MOVE_REGISTER(AIMove1040, int32_t);
