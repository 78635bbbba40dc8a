// The named variables set on a script component in the editor: each holds an
// engine object or a text, and its kind says which one it stands for. The
// array wraps a shared list, so a list handed to it and the array see the
// same variables.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

enum class VariableKind : int { Object = 0, Text = 1 };

struct Variable {
  // None, an engine object, or a text.
  using Value = std::variant<std::monostate, engine::Ref<engine::Object>, std::string>;

  std::string name;
  engine::Ref<engine::Object> objValue;
  std::string strValue;
  VariableKind kind = VariableKind::Object;

  // The value its kind names.
  Value Get() const;
};

class VariableArray {
 public:
  using List = std::vector<Variable>;

  VariableArray() : variables(std::make_shared<List>()) {}
  // Wraps that same list (not a copy); a null list reads as empty.
  VariableArray(std::shared_ptr<List> list)  // NOLINT: a list converts to its array
      : variables(list ? std::move(list) : std::make_shared<List>()) {}
  // Back to the list it wraps.
  operator std::shared_ptr<List>() const { return variables; }  // NOLINT: an array converts to its list

  std::span<const Variable> Variables() const { return *variables; }
  std::size_t size() const { return variables->size(); }
  // A position outside the list is reported and gives an empty variable.
  const Variable& operator[](std::size_t index) const;
  // The value of the first variable with the name, or none.
  Variable::Value Get(std::string_view name) const;

  std::shared_ptr<List> variables;
};
