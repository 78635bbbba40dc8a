#include "save/snapshot/SnapshotWriteSystem.h"

#include "save/LocalSaveParts.h"

void SnapshotWriteSystem::Update(float) {
  if (LocalSaveParts* parts = LocalSaveParts::Current()) parts->PumpSnapshot();
}
