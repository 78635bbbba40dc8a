// The chest wheel window of the material mode (window 18): it pauses the
// battle, loads its wheel from the room's two drop tables and lets the
// player spin. It closes itself after the wheel's report, resumes the battle
// and tells the room sequencer the won type, which opens the door unless a
// boss is coming.
#pragma once

#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "side_modes/EventChest1TurnCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

class ButtonCtrl;

class EventChest1Mediator : public MediatorBase {
 public:
  EventChest1Mediator() : MediatorBase("EventChest1UIPanel") {}
};

class EventChest1UICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* kReportName = "EventChest1UICtrl";

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  // Loads the wheel from `args`; false (reported) when they name no drops.
  bool InitUI();

  ButtonCtrl* Button_Start = nullptr;
  EventChest1TurnCtrl* mTurnCtrl = nullptr;
  TurnTableType resultType = TurnTableType::eInvalid;
  std::vector<std::string> args;

 private:
  // The arguments of the registered proxy; false (reported) when unusable.
  bool ReadProxy();
  void CloseUnloaded();
  bool initialised_ = false;
  Zek::Util::SequencePool closeSeq_;
};
