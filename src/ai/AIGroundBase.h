// Intermediate AI bases shared by several numbered AIs: the burrowing
// monsters with their ground-break effect, the hanging monsters that run one
// move for ever, and the buzzing sound loop.
#pragma once

#include <memory>

#include "ai/AIBase.h"
#include "platform/core/Ref.h"

namespace engine {
class LegacyAnimation;
class GameObject;
class Sequence;
}  // namespace engine

class AIGroundBase : public AIBase {
 public:
  // Plays the ground-break showing (true) or vanishing (false).
  void GroundShow(bool show);
  engine::LegacyAnimation* mAni_Ground = nullptr;

 protected:
  void OnInitOnce() override;

 private:
  engine::Ref<engine::GameObject> ground_;
};

class AIHangBase : public AIBase {
 protected:
  void OnInit() override;
};

class AIBeeBase : public AIBase {
 public:
  void KillSequence();
  std::shared_ptr<engine::Sequence> seq;

 protected:
  void OnInitOnce() override;
  void OnAIDeInit() override { KillSequence(); }
};
