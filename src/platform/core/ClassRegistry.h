// ClassRegistry<Base>: factories of the classes derived from Base, keyed by
// class name, for objects made from data ("AI" + id and the like). A name
// that is not registered can fall back to a class the caller names.
// Register from any .cpp with ENGINE_REGISTER_CLASS; our executables link the
// libraries whole, so those static registrations survive linking. A registry
// named to the class census (CountIn) lists its classes there and counts
// each one it makes.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/ClassCensus.h"
#include "platform/core/Log.h"

namespace engine {

template <class Base>
class ClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Base>()>;

  static ClassRegistry& Instance() {
    static ClassRegistry* registry = new ClassRegistry;  // used from static initialisers
    return *registry;
  }

  // A second registration of a name is reported and ignored.
  template <class Derived>
  bool Register(std::string name) {
    static_assert(std::is_base_of_v<Base, Derived>, "registered class must derive from the registry's base");
    static_assert(std::is_default_constructible_v<Derived>, "registered class needs a default constructor");
    return Register(std::move(name), [] { return std::unique_ptr<Base>(new Derived()); });
  }
  bool Register(std::string name, Factory factory) {
    if (name.empty() || !factory) {
      Log::Error("ClassRegistry: empty name or factory");
      return false;
    }
    auto [it, added] = factories_.emplace(std::move(name), std::move(factory));
    if (!added) Log::Warning("ClassRegistry: class '" + it->first + "' is already registered");
    return added;
  }

  bool Contains(std::string_view name) const { return factories_.find(name) != factories_.end(); }

  // Counts the classes whose names start with `prefix` in the census
  // registry `registry`; the longest prefix that fits a name wins, and a
  // name that no prefix fits is not counted. The same prefix again renames
  // its registry.
  void CountIn(std::string registry, std::string prefix = {}) {
    auto same = std::find_if(routes_.begin(), routes_.end(), [&](const Route& r) { return r.prefix == prefix; });
    if (same != routes_.end()) {
      same->registry = std::move(registry);
    } else {
      routes_.push_back(Route{std::move(prefix), std::move(registry)});
      std::stable_sort(routes_.begin(), routes_.end(),
                       [](const Route& a, const Route& b) { return a.prefix.size() > b.prefix.size(); });
    }
    ClassCensus::Announce(std::string("ClassRegistry:") + typeid(Base).name(), [this] {
      std::vector<ClassCensus::Entry> entries;
      for (const auto& entry : factories_)
        if (const Route* route = RouteOf(entry.first)) entries.push_back({route->registry, entry.first});
      return entries;
    });
  }

  // Puts `factory` in place of the named class's (registering it when the
  // name is new) and answers the one it replaced, empty when there was none;
  // an empty factory removes the name. For stand-ins that a caller puts back.
  Factory Replace(const std::string& name, Factory factory) {
    Factory old;
    auto it = factories_.find(name);
    if (it != factories_.end()) {
      old = std::move(it->second);
      factories_.erase(it);
    }
    if (factory) factories_.emplace(name, std::move(factory));
    return old;
  }

  // A new object of the named class, or nullptr (with an error) when the name
  // is unknown.
  std::unique_ptr<Base> Create(std::string_view name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
      Log::Error("ClassRegistry: unknown class '" + std::string(name) + "'");
      return nullptr;
    }
    return Made(it->first, it->second());
  }

  // The named class checked against a more derived base T: nullptr (with an
  // error) when the class is unknown or is not a T.
  template <class T>
  std::unique_ptr<T> Create(std::string_view name) const {
    static_assert(std::is_base_of_v<Base, T>, "T must derive from the registry's base");
    std::unique_ptr<Base> made = Create(name);
    return Narrow<T>(std::move(made), name);
  }

  // The named class; when it is not registered, one warning and the fallback
  // class instead (nullptr, with an error, if that is unknown too).
  std::unique_ptr<Base> Create(std::string_view name, std::string_view fallback) const {
    auto it = factories_.find(name);
    if (it != factories_.end()) return Made(it->first, it->second());
    auto alt = factories_.find(fallback);
    if (alt == factories_.end()) {
      Log::Error("ClassRegistry: unknown class '" + std::string(name) + "' and unknown fallback '" +
                 std::string(fallback) + "'");
      return nullptr;
    }
    Log::Warning("ClassRegistry: unknown class '" + std::string(name) + "', using '" + std::string(fallback) + "'");
    return Made(alt->first, alt->second());
  }

  template <class T>
  std::unique_ptr<T> Create(std::string_view name, std::string_view fallback) const {
    static_assert(std::is_base_of_v<Base, T>, "T must derive from the registry's base");
    std::unique_ptr<Base> made = Create(name, fallback);
    return Narrow<T>(std::move(made), name);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& entry : factories_) names.push_back(entry.first);
    return names;
  }

 private:
  ClassRegistry() = default;

  struct Route {
    std::string prefix;
    std::string registry;
  };

  const Route* RouteOf(std::string_view name) const {
    for (const Route& route : routes_)
      if (name.substr(0, route.prefix.size()) == route.prefix) return &route;
    return nullptr;
  }

  // Counts a made object in the census while it counts.
  std::unique_ptr<Base> Made(const std::string& name, std::unique_ptr<Base> made) const {
    if (made != nullptr && ClassCensus::Enabled())
      if (const Route* route = RouteOf(name)) ClassCensus::Made(route->registry, name);
    return made;
  }

  template <class T>
  static std::unique_ptr<T> Narrow(std::unique_ptr<Base> made, std::string_view name) {
    if (made == nullptr) return nullptr;
    if (T* t = dynamic_cast<T*>(made.get())) {
      (void)made.release();  // ownership moves to the narrowed pointer
      return std::unique_ptr<T>(t);
    }
    Log::Error("ClassRegistry: class '" + std::string(name) + "' is not of the requested base");
    return nullptr;
  }

  std::map<std::string, Factory, std::less<>> factories_;
  std::vector<Route> routes_;  // longest prefix first
};

namespace detail {
// "game::AI1001" registers as "AI1001".
constexpr std::string_view ShortClassName(std::string_view qualified) {
  std::size_t colon = qualified.rfind("::");
  return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
}
}  // namespace detail

}  // namespace engine

#define ENGINE_DETAIL_CONCAT2(a, b) a##b
#define ENGINE_DETAIL_CONCAT(a, b) ENGINE_DETAIL_CONCAT2(a, b)

// At namespace scope in a .cpp: registers Derived with the registry of Base
// under its unqualified class name, or under `name`.
#define ENGINE_REGISTER_CLASS(Base, Derived) \
  ENGINE_REGISTER_CLASS_AS(Base, Derived, std::string(::engine::detail::ShortClassName(#Derived)))
#define ENGINE_REGISTER_CLASS_AS(Base, Derived, name)                                     \
  namespace {                                                                             \
  [[maybe_unused]] const bool ENGINE_DETAIL_CONCAT(engineClassRegistered_, __COUNTER__) = \
      ::engine::ClassRegistry<Base>::Instance().Register<Derived>(name);                  \
  }
