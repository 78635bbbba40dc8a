// An engine event (Event<Args...>) as the scripts see it: a class whose
// objects take script functions as subscribers and can be raised.
//   hook:Add(f)      subscribes f (called with the event's arguments)
//   hook:Remove(f)   removes the most recent subscription of f
//   hook:Invoke(...) raises the event with the given arguments
//   hook:Count()     the number of subscribers
// The event itself is reached as a handle (LuaBinding::PushHandle), so a
// script holding it sees nil once its owner is gone; the subscriptions are
// held by the event and go with it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaFunction.h"

namespace engine {

template <typename... Args>
struct LuaEvent {
  using Hook = Event<Args...>;

  // Declares the class `name` for Event<Args...>; later calls do nothing.
  static void Declare(const std::string& name) {
    if (LuaObjects::Find(typeid(Hook)) != nullptr) return;
    LuaBinding::Class<Hook>(name)
        .Function(
            "Add", +[](Hook& hook, LuaFunction f) { hook.Add(f.template Notice<Args...>()); })
        .Function(
            "Remove", +[](Hook& hook, LuaFunction f) { return hook.Remove(f.template Notice<Args...>()); })
        .Function(
            "Invoke", +[](Hook& hook, Args... args) { hook.Invoke(args...); })
        .Function(
            "Count", +[](Hook& hook) { return static_cast<int32_t>(hook.size()); });
  }
};

}  // namespace engine
