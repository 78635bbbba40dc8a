// Runs the run snapshot's delayed write on the main thread: once per frame,
// after the components' updates, it writes a snapshot write that has come
// due. Registered with the engine by the save model at start-up.
#pragma once

#include "platform/core/EngineSystem.h"

class LocalSaveParts;

class SnapshotWriteSystem final : public engine::EngineSystem {
 public:
  explicit SnapshotWriteSystem(LocalSaveParts& parts) : parts_(parts) {}
  void Update(float dt) override;

 private:
  LocalSaveParts& parts_;
};
