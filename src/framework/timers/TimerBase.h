// The timer service: callbacks fired after a delay, once, a number of times
// or without end, ordered by due time. A timer is anonymous (an id handed out
// at registration) or keyed by a text, in which case registering the key
// again replaces the earlier timer and tells it through its cancel callback.
// One engine component per flavour, created on first use and enabled only
// while it holds timers. Main thread only.
#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/callback/CallbackSet.h"
#include "framework/timers/KeyedPriorityQueue.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Zek::Util {

template <class T>
class TimerBase : public engine::Component {
 public:
  using Tick = std::function<void(float)>;  // gets the lateness in seconds
  using Plain = std::function<void()>;

  // The callbacks of one timer, shared so that firing copies no closure.
  struct Callbacks {
    Tick onTimer1;
    Plain onTimer2;
    Plain onCanceled;
  };

  struct TimerData {
    int64_t id = 0;
    std::string key;
    float interval = 0;
    std::shared_ptr<const Callbacks> callbacks;
    // 1 fires once, n > 1 fires n times, 0 or below without end.
    int32_t times = 1;
  };

  // ---- Anonymous timers: return the id (0 when no component can be had) ----
  static uint64_t Register(float delay, float interval, Tick cb, Plain onCanceled = {}, int32_t times = 1) {
    return Anonymous(delay, interval, std::move(cb), {}, std::move(onCanceled), times);
  }
  static uint64_t Register(float delay, float interval, Tick cb, int32_t times) {
    return Anonymous(delay, interval, std::move(cb), {}, {}, times);
  }
  static uint64_t Register(float delay, float interval, Plain cb, Plain onCanceled = {}, int32_t times = 1) {
    return Anonymous(delay, interval, {}, std::move(cb), std::move(onCanceled), times);
  }
  static uint64_t Register(float delay, float interval, Plain cb, int32_t times) {
    return Anonymous(delay, interval, {}, std::move(cb), {}, times);
  }
  static uint64_t Register(float timeout, Tick cb, Plain onCanceled = {}, int32_t times = 1) {
    return Anonymous(timeout, timeout, std::move(cb), {}, std::move(onCanceled), times);
  }
  static uint64_t Register(float timeout, Tick cb, int32_t times) {
    return Anonymous(timeout, timeout, std::move(cb), {}, {}, times);
  }
  static uint64_t Register(float timeout, Plain cb, Plain onCanceled = {}, int32_t times = 1) {
    return Anonymous(timeout, timeout, {}, std::move(cb), std::move(onCanceled), times);
  }
  static uint64_t Register(float timeout, Plain cb, int32_t times) {
    return Anonymous(timeout, timeout, {}, std::move(cb), {}, times);
  }

  // ---- Keyed timers: an empty key is reported and nothing registered ------
  static void Register(std::string_view key, float delay, float interval, Tick cb, Plain onCanceled = {},
                       int32_t times = 1) {
    Keyed(key, delay, interval, std::move(cb), {}, std::move(onCanceled), times);
  }
  static void Register(std::string_view key, float delay, float interval, Tick cb, int32_t times) {
    Keyed(key, delay, interval, std::move(cb), {}, {}, times);
  }
  static void Register(std::string_view key, float delay, float interval, Plain cb, Plain onCanceled = {},
                       int32_t times = 1) {
    Keyed(key, delay, interval, {}, std::move(cb), std::move(onCanceled), times);
  }
  static void Register(std::string_view key, float delay, float interval, Plain cb, int32_t times) {
    Keyed(key, delay, interval, {}, std::move(cb), {}, times);
  }
  static void Register(std::string_view key, float timeout, Tick cb, Plain onCanceled = {}, int32_t times = 1) {
    Keyed(key, timeout, timeout, std::move(cb), {}, std::move(onCanceled), times);
  }
  static void Register(std::string_view key, float timeout, Tick cb, int32_t times) {
    Keyed(key, timeout, timeout, std::move(cb), {}, {}, times);
  }
  static void Register(std::string_view key, float timeout, Plain cb, Plain onCanceled = {}, int32_t times = 1) {
    Keyed(key, timeout, timeout, {}, std::move(cb), std::move(onCanceled), times);
  }
  static void Register(std::string_view key, float timeout, Plain cb, int32_t times) {
    Keyed(key, timeout, timeout, {}, std::move(cb), {}, times);
  }

  // ---- Removal (no cancel callback) -------------------------------------------
  static bool Unregister(std::string_view key) {
    if (key.empty()) {
      engine::Log::Error("TimerBase.Unregister: key is null");
      return false;
    }
    T* c = s_instance;
    if (c == nullptr) return false;
    auto it = c->mKeys.find(std::string(key));
    if (it == c->mKeys.end()) return false;
    const int64_t id = it->second;
    c->mKeys.erase(it);
    return c->RemoveId(id);
  }
  static bool Unregister(uint64_t id) {
    T* c = s_instance;
    return c != nullptr && static_cast<int64_t>(id) > 0 && c->RemoveId(static_cast<int64_t>(id));
  }
  // Destroys the component's object with every timer in it.
  static void Unregister() {
    T* c = s_instance;
    if (c == nullptr) return;
    c->mQueue.Clear();
    c->mKeys.clear();
    c->dead_ = true;
    s_instance = nullptr;
    engine::Destroy(c->gameObject());
  }

  static int GetTimers() { return s_instance ? s_instance->mQueue.Count() : 0; }

  // The component, created on first use.
  static T* GetInstance() {
    if (s_instance != nullptr) return s_instance;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(T::kObjectName);
    if (engine::Transform* parent = T::ParentNode()) go->transform()->SetParent(parent, false);
    s_instance = go->template AddComponent<T>();
    return s_instance;
  }

  // Raised after every change of the queue.
  static inline CallbackSet<> onTimerChanged;

  ~TimerBase() override {
    // Compared as addresses: the derived part is already gone here.
    if (static_cast<const void*>(s_instance) == static_cast<const void*>(this)) s_instance = nullptr;
  }

 protected:
  void OnDestroy() override {
    if (s_instance == static_cast<T*>(this)) s_instance = nullptr;
    dead_ = true;
  }

  // True when the flavour fires only while a run is in progress.
  virtual bool InGameUpdate() const { return true; }
  virtual void OnChanged() {}
  virtual void OnUpdate() {}

  void Update() override {
    if (dead_) return;
    if (InGameUpdate() && !T::RunInProgress()) return;
    OnUpdate();
    const double now = T::Now();
    for (;;) {
      const double* due = mQueue.PeekPriority();
      if (due == nullptr || *due > now) break;
      int64_t id = 0;
      TimerData data;
      double prev = 0;
      mQueue.Dequeue(id, data, prev);
      const std::shared_ptr<const Callbacks> cbs = data.callbacks;
      if (data.times != 1) {
        if (data.times > 0) data.times--;
        // A repeating timer with no positive interval fires at most once a
        // frame instead of for ever.
        const double next =
            data.interval > 0 ? prev + data.interval : std::nextafter(now, std::numeric_limits<double>::infinity());
        mQueue.Enqueue(id, std::move(data), next);
      } else if (!data.key.empty()) {
        mKeys.erase(data.key);
      }
      const float lateness = static_cast<float>(now - prev);
      if (cbs && cbs->onTimer1) Guard("onTimer1", [&] { cbs->onTimer1(lateness); });
      if (cbs && cbs->onTimer2) Guard("onTimer2", [&] { cbs->onTimer2(); });
      if (dead_) return;
      AfterChange();
    }
  }

 private:
  template <class F>
  static void Guard(const char* what, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      engine::Log::Exception(std::string("Timer ").append(what).append(": ").append(e.what()));
    } catch (...) {
      engine::Log::Exception(std::string("Timer ").append(what).append(": unknown error"));
    }
  }

  static void CheckInterval(float interval, int32_t times) {
    if (times != 1 && !(interval > 0))
      engine::Log::Error("Timer: a repeating timer needs an interval above 0; it fires at most once per frame");
  }

  static uint64_t Anonymous(float delay, float interval, Tick t1, Plain t2, Plain cancel, int32_t times) {
    T* c = GetInstance();
    if (c == nullptr) return 0;
    CheckInterval(interval, times);
    const int64_t id = ++c->mIdGen;
    c->Insert(id, {}, delay, interval, std::move(t1), std::move(t2), std::move(cancel), times);
    return static_cast<uint64_t>(id);
  }

  static void Keyed(std::string_view key, float delay, float interval, Tick t1, Plain t2, Plain cancel, int32_t times) {
    if (key.empty()) {
      engine::Log::Error("TimerBase.Register: key is null");
      return;
    }
    T* c = GetInstance();
    if (c == nullptr) return;
    CheckInterval(interval, times);
    std::shared_ptr<const Callbacks> replaced;
    std::string k(key);
    if (auto it = c->mKeys.find(k); it != c->mKeys.end()) {
      TimerData old;
      double unused = 0;
      if (c->mQueue.TryGetItem(it->second, old, unused)) replaced = old.callbacks;
      c->mQueue.RemoveFromQueue(it->second);
      c->mKeys.erase(it);
    }
    // Keyed timers count down from -1 so they never meet anonymous ids.
    const int64_t id = --c->mKeyIdGen;
    c->mKeys[k] = id;
    c->Insert(id, std::move(k), delay, interval, std::move(t1), std::move(t2), std::move(cancel), times);
    // The replaced timer hears of it once the new one is in place, so a
    // cancel callback may even register its own key again.
    if (replaced && replaced->onCanceled) Guard("onCanceled", [&] { replaced->onCanceled(); });
  }

  void Insert(int64_t id, std::string key, float delay, float interval, Tick t1, Plain t2, Plain cancel,
              int32_t times) {
    TimerData d;
    d.id = id;
    d.key = std::move(key);
    d.interval = interval;
    d.callbacks = std::make_shared<const Callbacks>(Callbacks{std::move(t1), std::move(t2), std::move(cancel)});
    d.times = times;
    mQueue.Enqueue(id, std::move(d), T::Now() + delay);
    if (!enabled()) SetEnabled(true);
    OnChanged();
    onTimerChanged.RunInPlace();
  }

  bool RemoveId(int64_t id) {
    if (!mQueue.RemoveFromQueue(id)) return false;
    AfterChange();
    return true;
  }

  void AfterChange() {
    if (mQueue.Count() == 0) SetEnabled(false);
    OnChanged();
    onTimerChanged.RunInPlace();
  }

  static inline T* s_instance = nullptr;
  int64_t mIdGen = 0;
  int64_t mKeyIdGen = 0;
  Collections::KeyedPriorityQueue<int64_t, TimerData, double> mQueue;
  std::unordered_map<std::string, int64_t> mKeys;
  bool dead_ = false;
};

}  // namespace Zek::Util
