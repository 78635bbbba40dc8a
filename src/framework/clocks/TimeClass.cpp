/*
 * Runs delayed and per-frame callbacks from two lists that UpdateTimeClass walks, delayed ones
 * first. Callbacks may call back into the object, so entries are copied before they run and the
 * lists are walked by index. The two public counters mirror the list sizes and must be refreshed
 * after each change.
 */
#include "framework/clocks/TimeClass.h"

#include <algorithm>

void TimeClass::StartCallBack(float timeNow, float delay, CallbackType cb) {
  m_TimeList.emplace_back(timeNow, delay, cb);
  TimeCount = static_cast<int32_t>(m_TimeList.size());
}

void TimeClass::RemoveCallBack(const CallbackType& cb) {
  auto it = std::find_if(m_TimeList.begin(), m_TimeList.end(), [&](const TimeClass& e) { return e.callback == cb; });
  if (it == m_TimeList.end()) return;
  m_TimeList.erase(it);
  TimeCount = static_cast<int32_t>(m_TimeList.size());
}

// Also true for a callback that was never started, since it only looks for a pending entry.
bool TimeClass::IsCallBackOver(const CallbackType& cb) const {
  return std::none_of(m_TimeList.begin(), m_TimeList.end(), [&](const TimeClass& e) { return e.callback == cb; });
}

void TimeClass::UpdateTimeClass(float timeNow) {
  // Walking down means that erasing entry i leaves the indices still to visit unchanged.
  for (size_t i = m_TimeList.size(); i-- > 0;) {
    if (i >= m_TimeList.size()) continue;  // a callback shortened the list
    if (!m_TimeList[i].IsDelayOver(timeNow)) continue;
    // Taken out before it runs, so the callback may change the list.
    const CallbackType cb = m_TimeList[i].callback;
    m_TimeList.erase(m_TimeList.begin() + static_cast<std::ptrdiff_t>(i));
    TimeCount = static_cast<int32_t>(m_TimeList.size());
    if (cb) cb();
  }
  // The size is read afresh each turn, so a callback newly started here runs in this same pass.
  for (size_t i = 0; i < m_TimePerFrameList.size(); ++i) {
    const CallbackType cb = m_TimePerFrameList[i];
    if (cb) cb();
  }
}

void TimeClass::StartPerFrame(const CallbackType& cb) {
  StopPerFrame(cb);
  m_TimePerFrameList.push_back(cb);
  TimePerFrameCount = static_cast<int32_t>(m_TimePerFrameList.size());
}

void TimeClass::StopPerFrame(const CallbackType& cb) {
  auto it = std::find(m_TimePerFrameList.begin(), m_TimePerFrameList.end(), cb);
  if (it != m_TimePerFrameList.end()) m_TimePerFrameList.erase(it);
  TimePerFrameCount = static_cast<int32_t>(m_TimePerFrameList.size());
}

void TimeClass::Reset() {
  m_TimeList.clear();
  m_TimePerFrameList.clear();
  TimeCount = 0;
  TimePerFrameCount = 0;
}
