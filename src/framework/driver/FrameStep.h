// One callback in the updater's scaled set, held by the object it calls:
// started at most once, stopped on demand or when the holder goes.
#pragma once

#include <string_view>

#include "framework/driver/Updater.h"

namespace Zek::Util {

class FrameStep {
 public:
  // `key` labels the registration (a literal: it is kept as a view).
  explicit FrameStep(std::string_view key) : key_(key) {}
  FrameStep(const FrameStep&) = delete;
  FrameStep& operator=(const FrameStep&) = delete;
  ~FrameStep() { Stop(); }

  // Registers `callback` unless a step is running already.
  void Start(const Updater::UpdateCallback& callback) {
    if (running_) return;
    callback_ = callback;
    running_ = true;
    Updater::AddUpdate(key_, callback_);
  }
  void Stop() {
    if (!running_) return;
    running_ = false;
    Updater::RemoveUpdate(key_, callback_);
  }
  bool Running() const { return running_; }

 private:
  std::string_view key_;
  Updater::UpdateCallback callback_;
  bool running_ = false;
};

}  // namespace Zek::Util
