/*
 * Passes each engine update on to the save parts, ignoring the frame time.
 */
#include "save/snapshot/SnapshotWriteSystem.h"

#include "save/LocalSaveParts.h"

void SnapshotWriteSystem::Update(float) { parts_.PumpSnapshot(); }
