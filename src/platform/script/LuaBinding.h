// Exposes C++ classes to the scripts by name:
//   LuaBinding::Class<Hero>("Hero").Method("Heal", &Hero::Heal).Field("hp", &Hero::hp)
//       .Static("Count", &Hero::Count);
// Scripts call obj:Heal(5), read and write obj.hp and call Hero.Count().
// A class may take the methods and fields of a bound base (`Base<B>()`);
// a field may be read and written through functions (`Property`); one name
// may stand for forms told apart by their argument count (`Overloads`); the
// methods of a single instance may be called from the class table
// (`Instance`: Save.GetGold() for Save::Instance().GetGold()).
// A method can also be a plain function of the object and the arguments
// (`Function`), for calls whose script form differs from the C++ one; one
// whose second parameter is the script state gets the calling state.
// A method that answers a std::tuple hands the script one result per
// element (local ids, weights = m:Groups(1)).
// Arguments are checked; a wrong one raises "bad argument #1 to 'Heal'
// (number expected, got string)" in the script. Declare classes before a
// LuaState opens them (a state also opens late ones on first use).
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/script/LuaObjects.h"
#include "platform/script/LuaValue.h"

namespace engine {

namespace detail {

// Reads the arguments from stack slot `first` on; answers 0 or the script's
// number (from 1) of the first bad one.
template <typename... Args, std::size_t... I>
int ReadArguments(lua_State* L, int first, std::tuple<typename LuaArgument<Args>::Stored...>& values,
                  std::string& problem, std::index_sequence<I...>) {
  int bad = 0;
  (void)L;  // unused for a call without arguments
  (void)first;
  ((bad == 0 && !LuaReadArgument<Args>(L, first + static_cast<int>(I), std::get<I>(values), problem)
        ? (bad = static_cast<int>(I) + 1)
        : 0),
   ...);
  return bad;
}

template <typename T>
struct IsTuple : std::false_type {};
template <typename... T>
struct IsTuple<std::tuple<T...>> : std::true_type {};

template <typename R, typename Invoke>
int CallAndPush(lua_State* L, const std::string& name, Invoke&& invoke) {
  try {
    if constexpr (std::is_void_v<R>) {
      invoke();
      return 0;
    } else if constexpr (IsTuple<std::remove_cvref_t<R>>::value) {
      auto results = invoke();
      std::apply([L](const auto&... v) { (LuaValue<std::remove_cvref_t<decltype(v)>>::Push(L, v), ...); }, results);
      return static_cast<int>(std::tuple_size_v<std::remove_cvref_t<R>>);
    } else {
      LuaValue<std::remove_cvref_t<R>>::Push(L, invoke());
      return 1;
    }
  } catch (const std::exception& e) {
    return LuaObjects::Fail(L, "'" + name + "' failed: " + e.what());
  }
}

template <typename T, typename C, typename F, typename R, typename... Args>
struct MethodCall : LuaClassInfo::Callable {
  MethodCall(std::string n, const LuaClassInfo* i, F f) : name(std::move(n)), info(i), fn(f) {}
  int Call(lua_State* L) override {
    std::string problem;
    void* self = LuaObjects::To(L, 1, info, problem);
    if (self == nullptr) return LuaObjects::Fail(L, "calling '" + name + "' on bad self (" + problem + ")");
    std::tuple<typename LuaArgument<Args>::Stored...> values;
    if (int bad = ReadArguments<Args...>(L, 2, values, problem, std::index_sequence_for<Args...>{})) {
      return LuaObjects::Fail(L, "bad argument #" + std::to_string(bad) + " to '" + name + "' (" + problem + ")");
    }
    T* object = static_cast<T*>(self);
    return CallAndPush<R>(L, name, [&]() -> R {
      return std::apply([&](auto&... v) -> R { return (static_cast<C*>(object)->*fn)(LuaArgument<Args>::Pass(v)...); },
                        values);
    });
  }
  std::string name;
  const LuaClassInfo* info;
  F fn;
};

template <typename R, typename... Args>
struct StaticCall : LuaClassInfo::Callable {
  StaticCall(std::string n, R (*f)(Args...)) : name(std::move(n)), fn(f) {}
  int Call(lua_State* L) override {
    std::string problem;
    std::tuple<typename LuaArgument<Args>::Stored...> values;
    if (int bad = ReadArguments<Args...>(L, 1, values, problem, std::index_sequence_for<Args...>{})) {
      return LuaObjects::Fail(L, "bad argument #" + std::to_string(bad) + " to '" + name + "' (" + problem + ")");
    }
    return CallAndPush<R>(L, name, [&]() -> R {
      return std::apply([&](auto&... v) -> R { return fn(LuaArgument<Args>::Pass(v)...); }, values);
    });
  }
  std::string name;
  R (*fn)(Args...);
};

// A method written as a function of the object (and, with `WithState`, the
// calling script state) and the script's arguments.
template <typename T, bool WithState, typename R, typename... Args>
struct FunctionCall : LuaClassInfo::Callable {
  using Fn = std::conditional_t<WithState, R (*)(T&, lua_State*, Args...), R (*)(T&, Args...)>;
  FunctionCall(std::string n, Fn f) : name(std::move(n)), fn(f) {}
  int Call(lua_State* L) override {
    std::string problem;
    auto* self = static_cast<T*>(LuaObjects::To(L, 1, LuaObjects::Find(typeid(T)), problem));
    if (self == nullptr) return LuaObjects::Fail(L, "calling '" + name + "' on bad self (" + problem + ")");
    std::tuple<typename LuaArgument<Args>::Stored...> values;
    if (int bad = ReadArguments<Args...>(L, 2, values, problem, std::index_sequence_for<Args...>{})) {
      return LuaObjects::Fail(L, "bad argument #" + std::to_string(bad) + " to '" + name + "' (" + problem + ")");
    }
    return CallAndPush<R>(L, name, [&]() -> R {
      return std::apply(
          [&](auto&... v) -> R {
            if constexpr (WithState) {
              return fn(*self, L, LuaArgument<Args>::Pass(v)...);
            } else {
              return fn(*self, LuaArgument<Args>::Pass(v)...);
            }
          },
          values);
    });
  }
  std::string name;
  Fn fn;
};

// A method of a single instance (`instance()` at each call) reached as a
// function of the class table: Save.GetGold() for Save::Instance().GetGold().
template <typename T, typename C, typename F, typename R, typename... Args>
struct InstanceCall : LuaClassInfo::Callable {
  InstanceCall(std::string n, T& (*i)(), F f) : name(std::move(n)), instance(i), fn(f) {}
  int Call(lua_State* L) override {
    std::string problem;
    std::tuple<typename LuaArgument<Args>::Stored...> values;
    if (int bad = ReadArguments<Args...>(L, 1, values, problem, std::index_sequence_for<Args...>{})) {
      return LuaObjects::Fail(L, "bad argument #" + std::to_string(bad) + " to '" + name + "' (" + problem + ")");
    }
    return CallAndPush<R>(L, name, [&]() -> R {
      C& object = instance();
      return std::apply([&](auto&... v) -> R { return (object.*fn)(LuaArgument<Args>::Pass(v)...); }, values);
    });
  }
  std::string name;
  T& (*instance)();
  F fn;
};

// One script name for several C++ forms told apart by how many arguments
// the script passes (after the object for a method).
struct ByCountCall : LuaClassInfo::Callable {
  ByCountCall(std::string n, int s) : name(std::move(n)), skip(s) {}
  int Call(lua_State* L) override {
    const int count = lua_gettop(L) - skip;
    auto it = forms.find(count);
    if (it == forms.end()) {
      std::string counts;
      for (const auto& [n, form] : forms) counts += (counts.empty() ? "" : " or ") + std::to_string(n);
      return LuaObjects::Fail(L, "wrong number of arguments to '" + name + "' (" + counts + " expected, got " +
                                     std::to_string(count) + ")");
    }
    return it->second->Call(L);
  }
  std::string name;
  int skip;
  std::map<int, std::unique_ptr<LuaClassInfo::Callable>> forms;
};

// A field read and written through two functions of the object.
template <typename T, typename V>
struct PropertyOf : LuaClassInfo::FieldAccess {
  PropertyOf(V (*g)(T&), void (*s)(T&, V)) : get(g), set(s) {}
  void Get(lua_State* L, void* object) override {
    LuaValue<std::remove_cvref_t<V>>::Push(L, get(*static_cast<T*>(object)));
  }
  bool Set(lua_State* L, void* object, int index, std::string& problem) override {
    if (set == nullptr) {
      problem = "the field is read-only";
      return false;
    }
    std::remove_cvref_t<V> value{};
    if (!LuaValue<std::remove_cvref_t<V>>::Read(L, index, value, problem)) return false;
    set(*static_cast<T*>(object), std::move(value));
    return true;
  }
  V (*get)(T&);
  void (*set)(T&, V);
};

// A field of a class table read and written through two plain functions.
template <typename V>
struct StaticPropertyOf : LuaClassInfo::FieldAccess {
  StaticPropertyOf(V (*g)(), void (*s)(V)) : get(g), set(s) {}
  void Get(lua_State* L, void*) override { LuaValue<std::remove_cvref_t<V>>::Push(L, get()); }
  bool Set(lua_State* L, void*, int index, std::string& problem) override {
    if (set == nullptr) {
      problem = "the field is read-only";
      return false;
    }
    std::remove_cvref_t<V> value{};
    if (!LuaValue<std::remove_cvref_t<V>>::Read(L, index, value, problem)) return false;
    set(std::move(value));
    return true;
  }
  V (*get)();
  void (*set)(V);
};

template <typename T, typename C, typename M>
struct FieldOf : LuaClassInfo::FieldAccess {
  explicit FieldOf(M C::*f) : field(f) {}
  void Get(lua_State* L, void* object) override {
    LuaValue<std::remove_const_t<M>>::Push(L, static_cast<C*>(static_cast<T*>(object))->*field);
  }
  bool Set(lua_State* L, void* object, int index, std::string& problem) override {
    if constexpr (std::is_const_v<M>) {
      problem = "the field is read-only";
      return false;
    } else {
      M value{};
      if (!LuaValue<M>::Read(L, index, value, problem)) return false;
      static_cast<C*>(static_cast<T*>(object))->*field = std::move(value);
      return true;
    }
  }
  M C::*field;
};

}  // namespace detail

template <typename T>
class LuaClassBuilder {
 public:
  explicit LuaClassBuilder(LuaClassInfo& info) : info_(&info) {}

  template <typename C, typename R, typename... Args>
  LuaClassBuilder& Method(const std::string& name, R (C::*fn)(Args...)) {
    static_assert(std::is_base_of_v<C, T>, "the method belongs to another class");
    info_->methods[name] = std::make_unique<detail::MethodCall<T, C, R (C::*)(Args...), R, Args...>>(name, info_, fn);
    return *this;
  }
  template <typename C, typename R, typename... Args>
  LuaClassBuilder& Method(const std::string& name, R (C::*fn)(Args...) const) {
    static_assert(std::is_base_of_v<C, T>, "the method belongs to another class");
    info_->methods[name] =
        std::make_unique<detail::MethodCall<T, C, R (C::*)(Args...) const, R, Args...>>(name, info_, fn);
    return *this;
  }
  template <typename C, typename M>
  LuaClassBuilder& Field(const std::string& name, M C::*field) {
    static_assert(!std::is_function_v<M>, "use Method for member functions");
    static_assert(std::is_base_of_v<C, T>, "the field belongs to another class");
    info_->fields[name] = std::make_unique<detail::FieldOf<T, C, M>>(field);
    return *this;
  }
  template <typename R, typename... Args>
  LuaClassBuilder& Function(const std::string& name, R (*fn)(T&, Args...)) {
    info_->methods[name] = MakeFunction(name, fn);
    return *this;
  }
  template <typename R, typename... Args>
  LuaClassBuilder& Function(const std::string& name, R (*fn)(T&, lua_State*, Args...)) {
    info_->methods[name] = MakeFunction(name, fn);
    return *this;
  }
  // The callable behind `Function`, for callers that combine several.
  template <typename R, typename... Args>
  static std::unique_ptr<LuaClassInfo::Callable> MakeFunction(const std::string& name, R (*fn)(T&, Args...)) {
    return std::make_unique<detail::FunctionCall<T, false, R, Args...>>(name, fn);
  }
  template <typename R, typename... Args>
  static std::unique_ptr<LuaClassInfo::Callable> MakeFunction(const std::string& name,
                                                              R (*fn)(T&, lua_State*, Args...)) {
    return std::make_unique<detail::FunctionCall<T, true, R, Args...>>(name, fn);
  }
  // Objects of this class also have the methods and fields of the bound
  // class B and are taken where a B is asked for.
  template <typename B>
  LuaClassBuilder& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "not a base class");
    const LuaClassInfo* base = LuaObjects::Find(typeid(B));
    if (base == nullptr) return *this;  // declare the base first
    for (const auto& link : info_->bases) {
      if (link.base == base) return *this;
    }
    info_->bases.push_back({base, +[](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); }});
    return *this;
  }
  // A field the scripts read (and, with `set`, write) through functions.
  template <typename V>
  LuaClassBuilder& Property(const std::string& name, V (*get)(T&), void (*set)(T&, V) = nullptr) {
    info_->fields[name] = std::make_unique<detail::PropertyOf<T, V>>(get, set);
    return *this;
  }
  // A field of the class table (LocalSave.Mode), read (and, with `set`,
  // written) through functions.
  template <typename V>
  LuaClassBuilder& StaticProperty(const std::string& name, V (*get)(), void (*set)(V) = nullptr) {
    info_->staticFields[name] = std::make_unique<detail::StaticPropertyOf<V>>(get, set);
    return *this;
  }
  // A method of the single instance `instance()`, called from the class
  // table without an object.
  template <typename C, typename R, typename... Args>
  LuaClassBuilder& Instance(const std::string& name, T& (*instance)(), R (C::*fn)(Args...)) {
    static_assert(std::is_base_of_v<C, T>, "the method belongs to another class");
    info_->statics[name] =
        std::make_unique<detail::InstanceCall<T, C, R (C::*)(Args...), R, Args...>>(name, instance, fn);
    return *this;
  }
  template <typename C, typename R, typename... Args>
  LuaClassBuilder& Instance(const std::string& name, T& (*instance)(), R (C::*fn)(Args...) const) {
    static_assert(std::is_base_of_v<C, T>, "the method belongs to another class");
    info_->statics[name] =
        std::make_unique<detail::InstanceCall<T, C, R (C::*)(Args...) const, R, Args...>>(name, instance, fn);
    return *this;
  }
  // Several forms of one method, chosen by the number of script arguments
  // after the object; any other number is a script error naming the method.
  template <typename... Fns>
  LuaClassBuilder& Overloads(const std::string& name, Fns... fns) {
    auto call = std::make_unique<detail::ByCountCall>(name, 1);
    (AddForm(*call, name, fns), ...);
    info_->methods[name] = std::move(call);
    return *this;
  }
  // The same for functions of the class table.
  template <typename... Fns>
  LuaClassBuilder& StaticOverloads(const std::string& name, Fns... fns) {
    auto call = std::make_unique<detail::ByCountCall>(name, 0);
    (AddStaticForm(*call, name, fns), ...);
    info_->statics[name] = std::move(call);
    return *this;
  }
  template <typename R, typename... Args>
  LuaClassBuilder& Static(const std::string& name, R (*fn)(Args...)) {
    info_->statics[name] = std::make_unique<detail::StaticCall<R, Args...>>(name, fn);
    return *this;
  }

 private:
  template <typename R, typename... Args>
  static void AddForm(detail::ByCountCall& call, const std::string& name, R (*fn)(T&, Args...)) {
    call.forms[static_cast<int>(sizeof...(Args))] = MakeFunction(name, fn);
  }
  template <typename R, typename... Args>
  static void AddForm(detail::ByCountCall& call, const std::string& name, R (*fn)(T&, lua_State*, Args...)) {
    call.forms[static_cast<int>(sizeof...(Args))] = MakeFunction(name, fn);
  }
  template <typename R, typename... Args>
  static void AddStaticForm(detail::ByCountCall& call, const std::string& name, R (*fn)(Args...)) {
    call.forms[static_cast<int>(sizeof...(Args))] = std::make_unique<detail::StaticCall<R, Args...>>(name, fn);
  }

  LuaClassInfo* info_;
};

class LuaBinding {
 public:
  template <typename T>
  static LuaClassBuilder<T> Class(const std::string& name) {
    return LuaClassBuilder<T>(LuaObjects::Declare(name, typeid(T)));
  }

  // A plain object: the caller keeps it alive while scripts can reach it.
  template <typename T>
  static void Push(lua_State* L, T* object) {
    LuaValue<T*>::Push(L, object);
  }
  // An object reached through `resolve` at every use; null means it died, and
  // the scripts then see a destroyed object (nil fields, IsNull true).
  template <typename T>
  static void PushHandle(lua_State* L, std::function<T*()> resolve) {
    LuaObjects::Push(L, LuaObjects::Find(typeid(T)), nullptr,
                     [resolve = std::move(resolve)]() -> void* { return resolve(); });
  }
};

}  // namespace engine
