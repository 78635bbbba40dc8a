// The battle tutorial: whether a player still has to play it, its step
// (one hint object placed on the floor of each of its first three rooms)
// and the hint text the scripts show for the step. One instance for the
// whole application, reached through the long-lived holder.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class GuideManager {
 public:
  // The application's one instance (HoldManager::Guide).
  static GuideManager& Instance();
  // A fresh instance (the engine reset, tests).
  static void ResetInstance();

  // Sets the tutorial as needed when the repeat flag is set or the list of
  // finished tutorials lacks the battle tutorial (1).
  void FlashNeedGuide();
  bool GetNeedGuide() const { return bBattleNeedGuide; }
  // The next tutorial step; every room init asks for it.
  void GuideBattleNext();
  // The hint of the current step goes.
  void RemoveLastGuide();
  // A clone of the hint template of a step, drawn on the floor layer; null
  // when the template is missing.
  static engine::GameObject* GetGuideObj(int32_t index);
  // The scripts show the hint text of the current step ({"funcid":21}).
  void ShowGuideUI() const;
  // The hero's flower attack is allowed: no tutorial, or past room 2.
  bool GetFlowerAttack() const;
  void DeInit();

  int32_t guideStep = 0;
  engine::Ref<engine::GameObject> currentobj;
  bool bBattleNeedGuide = false;
};
