// Moves 1037, 1038 and 1041: the standing barrages.
#include "ai_moves/AIMove1037.h"

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSchedule.h"
#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/actions/ActionBattle.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"

using engine::Vector3;

namespace {
// Runs three moves on two patterns. 1037 is driven by the entity's skill-end event: the first
// clip's end swaps the callback and lays the bullets, and the second clip's end restores the clip
// name and ends the move. 1038 and 1041 queue their shots at the start on an ActionBattle, let the
// last queued step call End, and shut the action down in OnEnd. 1041 also turns toward its target
// on each tick while the queue runs.
constexpr int32_t kFireBullet1037 = 5037;
constexpr int32_t kRainBullet = 5039;
constexpr int32_t kSprayBullet = 5046;
constexpr float kRainHeight = 40;
constexpr float kRainStep = 0.3f;
constexpr float kSprayStep = 0.1f;
}  // namespace

// ---- 1037 ----

AIMove1037::AIMove1037(EntityBase* entity) : AIMoveBase(entity, "AIMove1037") {}

AIMove1037::~AIMove1037() { Unhook(); }

// The flags record which callback is on the event, so this can be called again and again, at a new
// start, at the end and from the destructor. A callback left behind would call into a move that no
// longer exists.
void AIMove1037::Unhook() {
  EntityBase* e = Entity();
  if (hookedEnd_ && e != nullptr) e->OnSkillActionEnd.Remove(engine::Callback<void()>(this, &AIMove1037::OnSkillEnd));
  if (hookedAfter_ && e != nullptr)
    e->OnSkillActionEnd.Remove(engine::Callback<void()>(this, &AIMove1037::OnSkillAfterEnd));
  hookedEnd_ = hookedAfter_ = false;
}

void AIMove1037::OnInitBase() {
  EntityBase* e = Entity();
  // The name must be read before SetClip replaces it; OnSkillAfterEnd puts it back.
  skillname = AIMoveSteps::Clip(e, "Skill");
  AIMoveSteps::SetClip(e, "Skill", "FireAttackPrev1");
  AIMoveSteps::Anim(e, "Skill");
  Unhook();
  e->OnSkillActionEnd.Add(engine::Callback<void()>(this, &AIMove1037::OnSkillEnd));
  hookedEnd_ = true;
}

void AIMove1037::OnSkillEnd() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // The callbacks are swapped before the second clip starts, so that the end of that clip reaches
  // OnSkillAfterEnd and not this method again.
  e->OnSkillActionEnd.Remove(engine::Callback<void()>(this, &AIMove1037::OnSkillEnd));
  hookedEnd_ = false;
  e->OnSkillActionEnd.Add(engine::Callback<void()>(this, &AIMove1037::OnSkillAfterEnd));
  hookedAfter_ = true;
  AIMoveSteps::SetClip(e, "Skill", "FireAttackEnd1");
  AIMoveSteps::Anim(e, "Skill");
  CreateFire();
}

void AIMove1037::CreateFire() {
  EntityBase* e = Entity();
  MapCreator* map = Map();
  // Without a map no bullets are laid, but the second clip is already playing and its end still
  // ends the move.
  if (map == nullptr) return;
  for (int i = 0; i < 3; ++i) {
    const Vector3 at = map->RandomPosition();
    const float yaw = GameLogic::Random(0, 2) == 0 ? 0.0f : 90.0f;
    AIMoveSteps::Bullet(e, kFireBullet1037, at, yaw);
  }
}

void AIMove1037::OnSkillAfterEnd() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  e->OnSkillActionEnd.Remove(engine::Callback<void()>(this, &AIMove1037::OnSkillAfterEnd));
  // Cleared before End so that Unhook does not remove the callback a second time.
  hookedAfter_ = false;
  AIMoveSteps::SetClip(e, "Skill", skillname);
  End();
}

void AIMove1037::OnEnd() { Unhook(); }

// ---- 1038 ----

AIMove1038::AIMove1038(EntityBase* entity) : AIMoveBase(entity, "AIMove1038") {
  action = std::make_unique<ActionBattle>();
}

AIMove1038::~AIMove1038() = default;

void AIMove1038::OnInitBase() {
  EntityBase* e = Entity();
  action->Init(e);
  AIMoveSteps::Anim(e, "Skill");
  CreateFire();
}

void AIMove1038::CreateFire() {
  AIMoveSchedule steps(*action, Entity());
  for (int32_t i = 0; i < attackcount; ++i) {
    // Each step captures its own copy of last, so only the final one ends the move. With eight
    // bullets that is i = 7, 2.4 s after the start.
    const bool last = i + 1 == attackcount;
    steps.After(kRainStep, [this, last] {
      if (MapCreator* map = Map())
        AIMoveSteps::Bullet(Entity(), kRainBullet, map->RandomPosition() + Vector3(0, kRainHeight, 0), 0);
      if (last) End();
    });
  }
  // With no bullets there would be no step to call End, so a single step is queued for it.
  if (attackcount <= 0) steps.After(kRainStep, [this] { End(); });
}

void AIMove1038::OnEnd() { action->DeInit(); }

// ---- 1041 ----

AIMove1041::AIMove1041(EntityBase* entity) : AIMoveBase(entity, "AIMove1041") {
  action = std::make_unique<ActionBattle>();
}

AIMove1041::~AIMove1041() = default;

void AIMove1041::OnInitBase() {
  EntityBase* e = Entity();
  action->Init(e);
  ContinuousName = AIMoveSteps::Clip(e, "Continuous");
  AIMoveSteps::SetClip(e, "Continuous", "Recharging");
  AIMoveSteps::Anim(e, "Continuous");
  AIMoveSchedule steps(*action, e);
  for (int32_t i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    // The first shot has no wait, so thirty shots take 29 steps of 0.1 s, or 2.9 s.
    steps.After(i == 0 ? 0.0f : kSprayStep, [this, last] {
      Shot();
      if (last) End();
    });
  }
  if (count <= 0) steps.After(0, [this] { End(); });
}

void AIMove1041::Shot() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  EntityBase* t = e->m_HatredTarget();
  // With no target the spray centres on +z. A target at 30 degrees gives headings between -60 and
  // 120.
  const Vector3 d = t != nullptr ? t->position() - e->position() : Vector3(0, 0, 1);
  const float a = Zek::Util::Utils::getAngle(d.x, d.z);
  AIMoveSteps::Bullet(e, kSprayBullet, e->position() + Vector3(0, 2, 0), GameLogic::Random(a - 90, a + 90));
}

void AIMove1041::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  if (EntityBase* t = e->m_HatredTarget(); t != nullptr)
    if (AttackControl* aim = Aim()) aim->RotateHero(t);
}

void AIMove1041::OnEnd() {
  EntityBase* e = Entity();
  action->DeInit();
  // Restoring the clip here and not in the last shot covers an end that comes before the spray is
  // over.
  AIMoveSteps::SetClip(e, "Continuous", ContinuousName);
  AIMoveSteps::Anim(e, "Idle", true);
}

AI_MOVE_REGISTER(AIMove1037);
AI_MOVE_REGISTER(AIMove1038);
AI_MOVE_REGISTER(AIMove1041);
