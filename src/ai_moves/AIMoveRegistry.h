// AIMoveRegistry: the AI moves made by class name with the arguments that
// follow the entity in their constructors, as the AIs' lists name them
// ("AIMove1062", {1.5f, true}). Each move class registers its constructor
// forms here; the AIs make their moves through it. The class census counts
// its classes under "ai_move".
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/actions/ActionBasic.h"

class EntityBase;

class AIMoveRegistry {
 public:
  using Args = std::vector<std::any>;
  using Move = std::shared_ptr<ActionBasic::ActionBase>;
  // One constructor form: the move, or null when the arguments do not fit it.
  using Form = std::function<Move(EntityBase* entity, const Args& args)>;

  static AIMoveRegistry& Instance();

  // Adds a constructor form of the named class (a class may have several).
  void Add(const std::string& className, Form form);
  bool Contains(const std::string& className) const { return forms_.count(className) != 0; }
  // The registered class names, in order.
  std::vector<std::string> Names() const;
  // Puts the forms in the class's place and returns those it had (none
  // removes the class); a test swaps a move for its own this way.
  std::vector<Form> Replace(const std::string& className, std::vector<Form> forms);

  // A new move of the class from the first form that takes the arguments;
  // null for an unknown class, and null with one report per class when no
  // form takes them.
  Move Create(EntityBase* entity, const std::string& className, const Args& args) const;

  // Argument conversions, as a constructor call by name binds its values:
  // a float takes any whole or floating number; a whole number takes whole
  // numbers only (no fraction is dropped); a flag takes a flag only.
  static std::optional<float> AsFloat(const std::any& value);
  static std::optional<int32_t> AsInt(const std::any& value);
  static std::optional<bool> AsBool(const std::any& value);
  template <class T>
  static std::optional<T> As(const std::any& value) {
    if constexpr (std::is_same_v<T, float>) {
      return AsFloat(value);
    } else if constexpr (std::is_same_v<T, int32_t>) {
      return AsInt(value);
    } else {
      static_assert(std::is_same_v<T, bool>, "move arguments are floats, whole numbers or flags");
      return AsBool(value);
    }
  }

  // The form "exactly these argument types, in order".
  template <class T, class... A>
  static Move Make(EntityBase* entity, const Args& args) {
    if (args.size() != sizeof...(A)) return nullptr;
    return MakeFrom<T, A...>(entity, args, std::index_sequence_for<A...>{});
  }

  // Registers a form from a static initialiser.
  struct Entry {
    Entry(const char* className, Form form) { Instance().Add(className, std::move(form)); }
  };

 private:
  template <class T, class... A, size_t... I>
  static Move MakeFrom(EntityBase* entity, const Args& args, std::index_sequence<I...>) {
    std::tuple<std::optional<A>...> values{As<A>(args[I])...};
    if (!(std::get<I>(values).has_value() && ...)) return nullptr;
    return std::make_shared<T>(entity, *std::get<I>(values)...);
  }

  std::map<std::string, std::vector<Form>> forms_;
};

// Registers the constructor form (entity, types...) of a move class under its
// class name: AI_MOVE_REGISTER(AIMove1062, float, bool);
#define AI_MOVE_REGISTER_CAT2(a, b) a##b
#define AI_MOVE_REGISTER_CAT(a, b) AI_MOVE_REGISTER_CAT2(a, b)
#define AI_MOVE_REGISTER(Class, ...)                                                   \
  static const AIMoveRegistry::Entry AI_MOVE_REGISTER_CAT(kMoveForm##Class, __LINE__)( \
      #Class, &AIMoveRegistry::Make<Class __VA_OPT__(, ) __VA_ARGS__>)
