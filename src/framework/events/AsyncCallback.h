// A completion handle: callbacks added with After run once, in order, when
// the handle is ended; on a handle already done they run at once.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace GameEvents {

class AsyncCallback : public std::enable_shared_from_this<AsyncCallback> {
 public:
  using Continuation = std::function<void(AsyncCallback&)>;

  explicit AsyncCallback(bool done = false) : isDone(done) {}

  // A handle made already done.
  static std::shared_ptr<AsyncCallback> DoneState();

  void After(Continuation callback);
  void End();
  void End(std::any result);
  void SetResult(std::any result) { Result = std::move(result); }
  void Reset();
  bool IsDone() const { return isDone; }

  // The result seen as a T, or null when it is not one.
  template <class T>
  const T* GetResult() const {
    return std::any_cast<T>(&Result);
  }

  std::any Result;

 private:
  bool isDone;
  std::vector<Continuation> callback;
};

}  // namespace GameEvents
