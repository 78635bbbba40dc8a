// BossKit: the short forms the later bosses' lists are written in: named
// sequences and choices, the alive guard, speed brackets, the turn lock, the
// hero and the room's monsters, and the tuning component a boss reads (with
// its own numbers when the entity carries none).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "ai/AIBase.h"
#include "ai/AIProperties.h"
#include "platform/core/Log.h"
#include "platform/core/MathTypes.h"

class EntityBase;

namespace bosskit {

using Ptr = AIBase::ActionPtr;

Ptr Seq(const std::string& name, std::initializer_list<Ptr> children);
Ptr Once(std::initializer_list<Ptr> children);
Ptr If(const std::string& name, std::function<bool()> condition, Ptr yes, Ptr no);
// A weighted pick among the children.
Ptr Pick(const std::string& name, std::initializer_list<std::pair<int32_t, Ptr>> choices);
// The start condition "the entity is alive" on the step.
Ptr AliveOnly(AIBase& ai, Ptr step);
// A callback step adding to the speeds of "AttackPrev" and "AttackEnd".
Ptr Speeds(AIBase& ai, float prev, float end);
// Turning toward the target off; on again facing the body's heading.
Ptr TurnLock(AIBase& ai);
Ptr TurnFree(AIBase& ai);
// A whole number drawn from 0 to 99 is above 50 (49 times in 100).
bool Chance();
// The hero when it is in play and alive, else null.
EntityBase* Hero();
// Distance from the entity to the hero; negative without either.
float DistanceToHero(const AIBase& ai);
// Monsters of the class in the run's entity list.
int32_t CountOfClass(int32_t classId);
// A room point at least minDistance from the hero; the origin without a
// live hero, a battle room or a free point.
engine::Vector3 PointAwayFromHero(float minDistance);
// The entity's moving flag on the move controller.
void SetMoving(AIBase& ai, bool moving);
// Turns the aim at once to the heading.
void Face(AIBase& ai, float heading);
// Writes the message once per key for the run.
void ReportOnce(const std::string& key, const std::string& message);

// The tuning component of class T on the entity; without one the boss plays
// with the component's own numbers, and that is reported once per class.
template <class T>
class Tuning {
 public:
  T& Get(AIBase& ai, const char* component) {
    if (T* found = cache_.Get(ai.GetEntity())) return *found;
    ReportOnce(ai.GetClassName() + "/" + component, ai.GetClassName() + ": the entity carries no " + component +
                                                        " tuning component; its default numbers are used");
    return fallback_;
  }

 private:
  AIProperties::AIPropertyCache<T> cache_;
  T fallback_;
};

}  // namespace bosskit
