#include "ai_moves/AIMoveInSurvivorBase.h"

AIMoveInSurvivorBase::AIMoveInSurvivorBase(EntityBase* entity_, float duration_, float stopDistance_,
                                           bool randomOffset_)
    : entity(entity_), duration(duration_), stopDistance(stopDistance_), randomOffset(randomOffset_) {}
