/*
 * Plays the hero without input. Each time AIHeroAuto builds its list it adds up the HP of the
 * registered entities and compares the sum with that of the previous build: no entities sends the
 * hero to the exit, an unchanged sum makes it approach or wander, and a changed sum leaves it
 * waiting in place. StartFor creates such a pilot for a hero, and the caller owns it. AIHero is a
 * separate, simpler list that picks between a move and an attack.
 */
#include "ai/hero/AIHeroAuto.h"

#include <memory>

#include "ai/hero/AIMove3046.h"
#include "ai_moves/AIMove1002.h"
#include "ai_moves/BaseAIMoveRandom.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "maps/MapCreator.h"
#include "platform/core/BlockPool.h"
#include "platform/core/ClassCensus.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "save/LocalSave.h"

namespace {

constexpr float kWait = 0.5f;
constexpr float kExitNear = 1.2f;
// Serves both as the arrival distance of the walk to an enemy and as the limit below which the
// hero wanders, so a hero that has arrived without effect moves around instead of walking to the
// same spot.
constexpr float kEnemyNear = 1.5f;

EntityManager* LiveRegistry() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr && release->HasEntity() ? &release->Entity() : nullptr;
}

// The point beyond the room's exit: grid (-5, width / 2) of the current room.
engine::Vector3 ExitPoint() {
  ReleaseManager* release = GameLogic::Release();
  MapCreator* map = release != nullptr ? release->MapCreatorIfAny() : nullptr;
  if (map == nullptr) return {};
  const std::string tmx = LocalSave::HasInstance() ? LocalSave::Instance().BattleIn_GetTmxID() : std::string();
  const int width = map->GetRoomWidth("InitResource", tmx);
  // Whole-number division: a room 11 wide gives row 5.
  return map->GetReverseWorldPosition(-5, width / 2);
}

}  // namespace

// The wander is made directly (and reused in place), not through the move
// registry by name, so it tells the class census itself.
std::shared_ptr<AutoAIMoveRandom> AIHeroAuto::Wander() {
  engine::ClassCensus::Made("ai_move", "AutoAIMoveRandom");
  // A new entity needs a new template, and the old move is dropped because it was made for the
  // previous entity.
  if (freshWander_ == nullptr || freshWander_->m_Entity != m_Entity) {
    freshWander_ = std::make_unique<AutoAIMoveRandom>(m_Entity, 1.0f, 2.0f);
    wander_.reset();
  }
  // The old move is reset in place only when it has ended and no list still holds it; otherwise
  // overwriting it would disturb a step in use, so a new one is made.
  if (wander_ != nullptr && wander_.use_count() == 1 && wander_->IsEnd()) {
    *wander_ = *freshWander_;
  } else {
    wander_ = engine::MakePooledShared<AutoAIMoveRandom>(*freshWander_);
  }
  return wander_;
}

void AIHeroAuto::OnInit() {
  EntityManager* registry = LiveRegistry();
  int64_t sum = 0;
  EntityBase* first = nullptr;
  int32_t count = 0;
  if (registry != nullptr) {
    for (const auto& ref : registry->GetEntities()) {
      // Counted before the null check, so an entry whose entity is gone still keeps the hero from
      // heading for the exit.
      ++count;
      EntityBase* e = ref.Get();
      if (e == nullptr) continue;
      if (first == nullptr && count == 1) first = e;
      if (e->m_EntityData != nullptr) sum += e->m_EntityData->CurrentHP;
    }
  }
  if (count == 0) {
    AddAction(engine::MakePooledShared<AIMove3046>(m_Entity, kExitNear, ExitPoint(), false));
  } else if (sum == m_EntitiesHPs) {
    bool wander = false;
    if (first != nullptr && m_Entity != nullptr) {
      const engine::Vector3 from = m_Entity->position();
      const engine::Vector3 d = first->position() - from;
      const float distance = d.Magnitude();
      // The length check avoids casting a ray without a direction when both stand on the same
      // spot.
      const bool blocked = distance > engine::kEpsilon &&
                           engine::Physics::Raycast(from, d, distance, engine::LayerMask::GetMask({"Stone", "Waters"}));
      // At distance 1.2 with a clear line the hero wanders; at 1.2 with stone or water between, it
      // keeps walking toward the enemy.
      wander = distance < kEnemyNear && !blocked;
    }
    if (wander)
      AddAction(Wander());
    else
      AddAction(engine::MakePooledShared<AIMove3046>(m_Entity, kEnemyNear, first, false));
  }
  // Added in every case, so the list is never empty, even when the HP sum changed and no move was
  // chosen.
  AddAction(engine::MakePooledShared<ActionWait>(kWait));
  m_EntitiesHPs = sum;
  bReRandom = true;
}

std::unique_ptr<AIHeroAuto> AIHeroAuto::StartFor(EntityHero& hero) {
  auto pilot = std::make_unique<AIHeroAuto>();
  pilot->mTypeName = "AIHeroAuto";
  // The entity is set before Init because the list is built around it.
  pilot->SetEntity(&hero);
  pilot->Init(false);
  return pilot;
}

void AIHero::OnInit() {
  // Drawn once and passed as both bounds, so the move's length stays the same for the life of this
  // list. Weights 20 and 10 make the move twice as likely as the attack.
  const int32_t t = GameLogic::Random(50, 150);
  auto pick = Make<ActionChooseRandom>();
  pick->AddAction(20, engine::MakePooledShared<AIMove1002>(m_Entity, t, t));
  pick->AddAction(10, GetActionAttack(1001, true));
  pick->ConditionBase = [this] { return GetIsAlive(); };
  AddAction(pick);
}

AI_REGISTER(AIHero, "AIHero")
