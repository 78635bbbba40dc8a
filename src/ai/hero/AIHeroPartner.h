// AIHeroPartner: the partner hero fighting beside the player's hero. Its list,
// built once: chase its target when a stone stands between them, wait 0.5 s,
// and walk back to the hero when it strayed more than 8 away (outside
// survivor runs). The partner's attack controller does the shooting.
#pragma once

#include "ai/AIBase.h"
#include "entity_view/AttackControl.h"
#include "platform/core/Ref.h"

class AIHeroPartner : public AIBase {
 public:
  // The target the partner had at its last chase test.
  engine::Ref<EntityBase> lastTarget;

  bool CheckNeedMove();
  bool CheckCanMove();
  static bool Conditions() { return true; }

  static constexpr float kStrayDistance = 8;

 protected:
  void OnInit() override;
  void OnAIDeInit() override {}
};

// The attack controller of the hero-shaped enemy: nothing at its start and
// nothing released when it goes (its bomb-mode attack part stays), the base
// step otherwise.
class AIHeroAttackControl : public AttackControl {
 protected:
  void OnStart() override {}
  void OnDestroys() override {}
  void UpdateProgress() override { AttackControl::UpdateProgress(); }
};
