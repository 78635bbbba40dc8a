// The event hub: typed messages delivered to the handlers registered under
// the message's event name, higher order first and, at equal order, the
// latest registration first. Any handler can stop the dispatch; a handler
// can hold the message open. A name once registered stays known (for
// HasEventListener) until Clear, which the run's tear-down calls. Main thread
// only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/events/AsyncCallback.h"
#include "framework/events/EventMessage.h"
#include "framework/events/Pool.h"
#include "platform/core/Callback.h"

namespace GameEvents {

// May take a dispatch over: a handle means "handled here".
class IEventCenterHook {
 public:
  virtual ~IEventCenterHook() = default;
  virtual std::shared_ptr<AsyncCallback> Transfer(EventMessage& message) = 0;
};

class EventCenter {
 public:
  struct HandlerID {
    int Batch = 0;
    int Order = 0;
    bool operator==(const HandlerID&) const = default;
  };
  // Higher Order first; at equal Order the higher Batch first.
  struct SortComparer {
    bool operator()(const HandlerID& a, const HandlerID& b) const {
      return a.Order != b.Order ? a.Order > b.Order : a.Batch > b.Batch;
    }
  };

  class Handler {
   public:
    virtual ~Handler() = default;
    virtual void Invoke(EventMessage& message) = 0;
    HandlerID Id;
    engine::CallbackId identity;
    std::string eventName;
    bool registered = true;
  };

  template <class T>
  class TypedHandler : public Handler {
   public:
    TypedHandler(engine::Callback<void(T&)> action, int order) : Action(action) {
      identity = action.id();
      Id.Batch = ++batchId;
      Id.Order = order;
    }
    // Messages that are not a T are not handed over.
    void Invoke(EventMessage& message) override {
      if (T* m = dynamic_cast<T*>(&message)) Action(*m);
    }
    engine::Callback<void(T&)> Action;
    static inline int batchId = 0;
  };

  // Registers; the same owner and method registered twice is refused (an
  // error report) while it is registered.
  template <class T>
  static void AddEventListener(std::string_view eventName, engine::Callback<void(T&)> handler, int order = 0) {
    Insert(eventName, std::make_shared<TypedHandler<T>>(handler, order));
  }
  template <class T>
  static void RemoveEventListener(std::string_view eventName, engine::Callback<void(T&)> handler) {
    Remove(eventName, handler.id());
  }
  // Delivers the message; the handle is done at return unless a handler
  // holds the message.
  template <class T>
  static std::shared_ptr<AsyncCallback> Dispatch(T& message) {
    return DispatchMessage(message);
  }

  static bool HasEventListener(std::string_view eventName);
  static void Clear();

  static inline IEventCenterHook* Hook = nullptr;

  // Handlers filed under the name (for tools and tests).
  static size_t HandlerCount(std::string_view eventName);

 private:
  using HandlerList = std::vector<std::shared_ptr<Handler>>;
  // Looked up by string_view without building a string per dispatch.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  using NameMap = std::unordered_map<std::string, HandlerList, NameHash, std::equal_to<>>;

  static void Insert(std::string_view eventName, std::shared_ptr<Handler> handler);
  static void Remove(std::string_view eventName, const engine::CallbackId& identity);
  static std::shared_ptr<AsyncCallback> DispatchMessage(EventMessage& message);

  static NameMap& orderHandlers();
  static std::unordered_map<engine::CallbackId, std::shared_ptr<Handler>, engine::CallbackIdHash>& handlers();
  static Pool<HandlerList>& temporaryCache();
};

}  // namespace GameEvents
