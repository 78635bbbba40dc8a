/*
 * Parks a static crowd agent when its scene object is disabled.
 */
#include "maps/RVONode.h"

#include "maps/RVOManager.h"

void RVONode::OnDisable() {
  if (isShuttingDown || rvoId <= 0) return;
  RVOManager::Instance()->RemoveObstacleWithId(rvoId);
}
