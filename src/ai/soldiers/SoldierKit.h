// SoldierKit: the short forms the numbered AIs are written in: sequences,
// choices, side-by-side steps, the alive guard, distance tests, the entity's
// own weapon, bursts of bullets from body points and the wall rebounds.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "ai/AIBase.h"

class EntityBase;

namespace soldierkit {

using Ptr = AIBase::ActionPtr;

Ptr Seq(std::initializer_list<Ptr> children);
Ptr Once(std::initializer_list<Ptr> children);
Ptr If(std::function<bool()> condition, Ptr yes, Ptr no);
Ptr Together(Ptr a, Ptr b);
Ptr RandomOne(int32_t weight, Ptr child);
// The start condition "the entity is alive" on the step.
Ptr AliveOnly(AIBase& ai, Ptr step);
// The weapon id of the entity's character row (0 without one).
int32_t Weapon(const AIBase& ai);
// Distance from the entity to its target; negative without a target.
float TargetDistance(const AIBase& ai);
// Within d of its target (false without a target).
bool Within(const AIBase& ai, float d);
// Adds n to the three wall-rebound attributes.
void WallRebounds(AIBase& ai, int32_t n);
// Fires a bullet from the entity's head point at the heading.
void BulletFromHead(AIBase& ai, int32_t bulletId, float heading);
void BulletFromHere(AIBase& ai, int32_t bulletId, float heading);
// Adds to the speeds of the attack animations.
void AttackSpeeds(AIBase& ai, float prev, float end);

}  // namespace soldierkit
