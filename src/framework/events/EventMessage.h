// Base of the typed messages of the event hub; the event name is the message
// class's name. A handler may stop the dispatch (Use) or hold the message
// open (Pend, later Restore) so that the sender learns of completion through
// the message's completion handle.
#pragma once

#include <memory>
#include <string_view>

#include "framework/events/AsyncCallback.h"

namespace GameEvents {

class EventMessage {
 public:
  EventMessage() : async(std::make_shared<AsyncCallback>()) {}
  virtual ~EventMessage() = default;

  virtual std::string_view EventName() const = 0;

  // For handlers.
  void Use() { Used = true; }
  void Pend() { holdCount++; }
  void Restore();
  bool IsWaitForFinal() const { return isDispatchSucceed && holdCount <= 0; }
  void AddResponseNumber() { ResponseNumber++; }

  // For the hub.
  void StartDispatch();
  std::shared_ptr<AsyncCallback> EndDispatch();
  void Final();

  bool Used = false;
  int ResponseNumber = 0;
  bool IsDone = false;
  int holdCount = 0;
  bool isDispatchSucceed = false;
  std::shared_ptr<AsyncCallback> async;
};

}  // namespace GameEvents
