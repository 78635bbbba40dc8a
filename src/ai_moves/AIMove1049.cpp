// Move 1049: the curve leap onto the hero.
#include "ai_moves/AIMove1049.h"
#include "ai_moves/AIMoveRegistry.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "tables/queries/CurveQueries.h"

using engine::Vector3;

namespace {
constexpr int32_t kCurveRow = 100020;
constexpr const char* kLandingEffect = "Effect/Boss/BossJumpHit5028";
}  // namespace

AIMove1049::AIMove1049(EntityBase* entity) : AIMoveBase(entity, "AIMove1049") {
  curve = TableTool::CurveQueries::GetCurve(kCurveRow);
}

void AIMove1049::OnInitBase() {
  target = Hero();
  startpos = Position();
  endpos = target != nullptr ? target->position() : startpos;
  startTime = Now();
  // Stretches the timings by the same skillspeed that slows the clip. With 0.2, k is 0.8: the leap
  // starts after 0.125 s, lasts 0.6875 s, lands at 0.8125 s, and the move ends after 1.375 s.
  // skillspeed must stay below 1, or k reaches zero or turns negative.
  const float k = 1 - skillspeed;
  endtime = 1.1f / k;
  delaytime = 0.1f / k;
  jumptime = 0.55f / k;
  bjumpend = false;
  inFlight_ = false;
  AIMoveStart();
}

void AIMove1049::AIMoveStart() {
  EntityBase* e = Entity();
  const Vector3 d = endpos - startpos;
  if (AttackControl* aim = Aim()) aim->SetRotate(Zek::Util::Utils::getAngle(d.x, d.z));
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(e)) ctrl->UpdateAnimationSpeed("Skill", -skillspeed);
  if (e->m_AniCtrl) e->m_AniCtrl->SendEvent("Skill");
  e->SetTrigger(true);
  // Marks the trigger state and clip speed as changed, so OnEnd reverts them once and only after a
  // start that made the changes.
  changed_ = true;
}

void AIMove1049::OnUpdate() {
  if (Entity() == nullptr) return;
  const float elapsed = Now() - startTime;
  // After landing the entity stays put until endtime, while the landing effect remains active.
  if (bjumpend) {
    if (elapsed > endtime) End();
    return;
  }
  if (elapsed > delaytime) AIMoving(elapsed);
}

void AIMove1049::AIMoving(float elapsed) {
  EntityBase* e = Entity();
  // The clamp makes a late tick land exactly on endpos. With the default timings, 0.46875 s
  // elapsed gives 0.34375 / 0.6875 = 0.5, half the ground distance, with the lift being the
  // curve's value there times 5.
  const float t = Zek::Util::MathZek::Clamp01((elapsed - delaytime) / jumptime);
  const float lift = curve.Evaluate(t) * height;
  e->SetPosition(startpos + (endpos - startpos) * t + Vector3(0, lift, 0));
  // Set on every flight tick and cleared on the landing tick, so OnEnd can tell an interrupted
  // leap from a finished one.
  inFlight_ = t < 1;
  if (t < 1) return;
  engine::GameObject* effect = GameLogic::EffectGet(kLandingEffect);
  // Kept so that OnEnd can find this run's effect; it stays null when the pool gives none.
  obj = effect;
  if (effect != nullptr) {
    effect->transform()->SetPosition(e->position());
    SkillAloneAttrGoodBase::Add(e, effect, true, {1});
  }
  bjumpend = true;
}

void AIMove1049::OnEnd() {
  // Only this run's landing effect goes, back to the pool; an earlier run's
  // was handed back at its own end (or by the room step) and may be in
  // another owner's hands by now.
  if (engine::GameObject* effect = obj.Get(); effect != nullptr && SkillAloneAttrGoodBase::Remove(effect))
    GameLogic::EffectCache(effect);
  obj = nullptr;
  EntityBase* e = Entity();
  // An interrupted leap keeps its x and z and drops to height 0, so the entity is not left hanging
  // in the air.
  if (e != nullptr && inFlight_) {
    const Vector3 p = e->position();
    e->SetPosition(Vector3(p.x, 0, p.z));
  }
  inFlight_ = false;
  if (!changed_) return;
  changed_ = false;
  if (e == nullptr) return;
  e->SetTrigger(false);
  // Adds back what AIMoveStart took off; the two calls must use the same skillspeed.
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(e)) ctrl->UpdateAnimationSpeed("Skill", skillspeed);
}

AI_MOVE_REGISTER(AIMove1049);
