#include "framework/events/AsyncCallback.h"

namespace GameEvents {

std::shared_ptr<AsyncCallback> AsyncCallback::DoneState() {
  static const std::shared_ptr<AsyncCallback> done = std::make_shared<AsyncCallback>(true);
  return done;
}

void AsyncCallback::After(Continuation cb) {
  if (!cb) return;
  if (isDone) {
    cb(*this);
    return;
  }
  callback.push_back(std::move(cb));
}

void AsyncCallback::End() {
  isDone = true;
  // Taken out first, so each runs once even if one ends the handle again.
  std::vector<Continuation> run;
  run.swap(callback);
  for (Continuation& c : run) c(*this);
}

void AsyncCallback::End(std::any result) {
  Result = std::move(result);
  End();
}

void AsyncCallback::Reset() {
  Result.reset();
  callback.clear();
  isDone = false;
}

}  // namespace GameEvents
