// Move 1030: the straight walk to a ring cell.
#include "ai_moves/AIMove1030.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"

void AIMove1030::ChooseEnd(float& x, float& z) {
  if (MapCreator* map = Map()) map->RandomItemSide(Entity()->gameObject(), range, x, z);
}

AI_MOVE_REGISTER(AIMove1030, int32_t);
