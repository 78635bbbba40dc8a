// One-shot delayed callbacks and per-frame callbacks that their owner
// advances by hand with its own time value. Each object is both an owner of
// lists and, as an entry of a list, a start time, a delay and a callback.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Callback.h"

class TimeClass {
 public:
  using CallbackType = engine::Callback<void()>;

  TimeClass() = default;
  TimeClass(float start, float delay, CallbackType cb) : StartTime(start), DelayTime(delay), callback(cb) {}

  // ---- As an owner -----------------------------------------------------------
  void StartCallBack(float timeNow, float delay, CallbackType cb);
  void StartCallBack(float timeNow, CallbackType cb) { StartCallBack(timeNow, 0, cb); }
  // Removes the first entry with the same owner and method.
  void RemoveCallBack(const CallbackType& cb);
  bool IsCallBackOver(const CallbackType& cb) const;
  // Fires the due entries, last added first, then every per-frame callback.
  void UpdateTimeClass(float timeNow);
  // Moves the callback to the end of the per-frame list.
  void StartPerFrame(const CallbackType& cb);
  void StopPerFrame(const CallbackType& cb);
  void Reset();

  // ---- As an entry -------------------------------------------------------------
  bool IsDelayOver(float timeNow) const { return DelayTime <= timeNow - StartTime; }

  float StartTime = 0;
  float DelayTime = 0;
  CallbackType callback;

  std::vector<TimeClass> m_TimeList;
  int32_t TimeCount = 0;
  std::vector<CallbackType> m_TimePerFrameList;
  int32_t TimePerFrameCount = 0;
};
