// AIHeroAuto: the hero's auto-pilot. It never shoots (the hero's attack
// controller does); it lets the hero stand while the enemies keep losing
// health, walks toward the first enemy when they stop losing it (or wanders
// when that enemy is close with a clear line), and heads for the point
// beyond the room's exit once no enemy is left. One decision per lap: at
// most one move, then a 0.5 s wait; the list is built again after each lap.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "ai/AIBase.h"
#include "ai_moves/BaseAIMoveRandom.h"

class EntityHero;

class AIHeroAuto : public AIBase {
 public:
  // The health sum at the last decision; the largest value before the first.
  int64_t m_EntitiesHPs = std::numeric_limits<int64_t>::max();

  // A fresh pilot for the hero, started.
  static std::unique_ptr<AIHeroAuto> StartFor(EntityHero& hero);

 protected:
  void OnInit() override;
  void OnAIDeInit() override {}

 private:
  // The wander of this lap: the one of an earlier lap made new again when
  // it has ended and nothing else holds it, so a lap builds no new move
  // (and copies no class name) for it.
  std::shared_ptr<AutoAIMoveRandom> Wander();

  std::shared_ptr<AutoAIMoveRandom> wander_;
  // A wander as it is made, never started: what an ended one is reset to.
  std::unique_ptr<AutoAIMoveRandom> freshWander_;
};

// AIHero: the hero-shaped enemy; each lap, by weight, a short wander
// (20) or an attack with 1001, turning first (10).
class AIHero : public AIBase {
 protected:
  void OnInit() override;
  void OnAIDeInit() override {}
};
