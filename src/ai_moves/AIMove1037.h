// Moves 1037, 1038 and 1041: the standing barrages. 1037 lays three fire
// bullets on random room points between the two animations of its fire
// attack; 1038 drops eight bullets from high above random room points, 0.3 s
// apart; 1041 sprays thirty shots in a half circle toward its target, 0.1 s
// apart, turning to face it.
#pragma once

#include <memory>
#include <string>

#include "ai_moves/AIMoveBase.h"

class ActionBattle;

class AIMove1037 : public AIMoveBase {
 public:
  explicit AIMove1037(EntityBase* entity);
  ~AIMove1037() override;

  // The clip "Skill" played before the move.
  std::string skillname;

 protected:
  void OnInitBase() override;
  void OnEnd() override;
  void OnSkillEnd();
  void OnSkillAfterEnd();
  void CreateFire();
  void Unhook();

 private:
  bool hookedEnd_ = false, hookedAfter_ = false;
};

class AIMove1038 : public AIMoveBase {
 public:
  explicit AIMove1038(EntityBase* entity);
  ~AIMove1038() override;

  int32_t attackcount = 8;
  std::unique_ptr<ActionBattle> action;

 protected:
  void OnInitBase() override;
  void OnEnd() override;
  void CreateFire();
};

class AIMove1041 : public AIMoveBase {
 public:
  explicit AIMove1041(EntityBase* entity);
  ~AIMove1041() override;

  // The clip "Continuous" played before the move.
  std::string ContinuousName;
  int32_t count = 30;
  std::unique_ptr<ActionBattle> action;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void Shot();
};
