// Move 1008: the armoured timed walk.
#include "ai_moves/AIMove1008.h"
#include "ai_moves/AIMoveRegistry.h"

#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"

using engine::Vector3;

namespace {
constexpr float kSpeedFactor = 2.8f;
constexpr float kCoast = 0.5f;
}  // namespace

AIMove1008::AIMove1008(EntityBase* entity, float chance, int32_t time_, std::string className)
    : AIMoveBase(entity, std::move(className)), time(static_cast<float>(time_) / 1000.0f), move2playertatio(chance) {}

void AIMove1008::OnInitBase() {
  EntityBase* e = Entity();
  // The flag pairs one taking of the armour with one return in OnEnd, even if the start runs
  // twice.
  if (!armoured_) e->SetSuperArmor(true);
  armoured_ = true;
  isStart = false;
  if (e->m_HatredTarget() == nullptr) e->SetHatredTarget(Hero());
  const float r = GameLogic::Random(0.0f, 1.0f);
  // The chance is for heading at the target: with 0.3, a draw of 0.2 goes toward it and a draw of
  // 0.8 takes a random heading.
  if (r > move2playertatio) {
    const float a = GameLogic::Random(0.0f, 360.0f);
    Move_NextX = Zek::Util::MathZek::Sin(a);
    Move_NextY = Zek::Util::MathZek::Cos(a);
    if (Move_NextX * Move_NextX + Move_NextY * Move_NextY < 1e-10f) AIMoveSteps::RandomUnit(Move_NextX, Move_NextY);
  } else {
    EntityBase* t = e->m_HatredTarget();
    // The hero may be missing as well, so the entity's own position stands in for the target and
    // no null is read.
    AIMoveSteps::Toward(Position(), t != nullptr ? t->position() : Position(), Move_NextX, Move_NextY);
  }
  Move_NextTime = Now();
}

void AIMove1008::MoveNormal() {
  const float now = Now();
  // With a time of 2 s the walk is steered until 2 s. From then to 2.5 s no steering is sent, and
  // the controller is stopped only when OnEnd runs.
  if (now >= Move_NextTime && now < Move_NextTime + time) {
    if (!isStart) {
      AIMoveStart();
      isStart = true;
    }
    SteerCtrl();
    return;
  }
  if (now >= Move_NextTime + time + kCoast) End();
}

void AIMove1008::AIMoveStart() {
  EntityBase* e = Entity();
  m_MoveData.angle = Zek::Util::Utils::getAngle(Move_NextX, Move_NextY);
  // The heading is a unit vector, so its length after this carries the speed factor.
  m_MoveData.direction = Vector3(Move_NextX, 0, Move_NextY) * kSpeedFactor;
  TurnToAngle();
  m_MoveData.action = "Continuous";
  StartCtrl();
  CacheEffect();
  effect = e->GetEffect(MoveEffectID());
}

// Hands the effect back to the cache and clears the reference, so that it is not returned twice.
// The walk's start calls it before taking a new effect, and OnEnd calls it again.
void AIMove1008::CacheEffect() {
  if (engine::GameObject* o = effect.Get()) GameLogic::EffectCache(o);
  effect = nullptr;
}

void AIMove1008::OnEnd() {
  // Done before the entity check, so the effect is returned even when the entity is already gone.
  CacheEffect();
  EntityBase* e = Entity();
  if (e == nullptr) return;
  if (armoured_) e->SetSuperArmor(false);
  armoured_ = false;
  StopCtrl();
  AIMoveSteps::Anim(e, "Idle", true);
}

AI_MOVE_REGISTER(AIMove1008, float, int32_t);
