// Moves 1201, 1303, 1202 and 1203: the holds.
#include "ai_moves/AIMove1201.h"

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"

// Plays a clip and ends once the clock passes construction time plus the hold: 1500 ms built at 10
// s ends after 11.5 s, even when the move starts at 11 s.
AIMove1202::AIMove1202(EntityBase* entity, int32_t ms, const char* className)
    : AIMoveBase(entity, className), t(static_cast<float>(ms) / 1000.0f), DurationTime(Now()) {}

void AIMove1202::OnInitBase() { AIMoveSteps::Anim(Entity(), "Skill"); }

void AIMove1202::OnUpdate() {
  if (Now() > DurationTime + t) End();
}

void AIMove1203::OnInitBase() { AIMoveSteps::Anim(Entity(), "Call"); }

void AIMove1203::OnUpdate() {
  // The clip is sent before the base tick, as that tick may end the move.
  AIMoveSteps::Anim(Entity(), "Call");
  AIMove1202::OnUpdate();
}

AI_MOVE_REGISTER(AIMove1201);
AI_MOVE_REGISTER(AIMove1303);
AI_MOVE_REGISTER(AIMove1202, int32_t);
AI_MOVE_REGISTER(AIMove1203, int32_t);
