/*
 * Reads variables by position or name; a failed lookup yields an empty variable or an empty value.
 */
#include "framework/scene/VariableArray.h"

#include "platform/core/Log.h"

Variable::Value Variable::Get() const {
  // An empty text is still a text value; only a null object reads as none.
  if (kind == VariableKind::Text) return strValue;
  if (objValue == nullptr) return std::monostate{};
  return objValue;
}

const Variable& VariableArray::operator[](std::size_t index) const {
  // Static, so the returned reference stays valid after the call.
  static const Variable kEmpty;
  if (index >= variables->size()) {
    engine::Log::Error("VariableArray: no variable at " + std::to_string(index) + " of " +
                       std::to_string(variables->size()));
    return kEmpty;
  }
  return (*variables)[index];
}

Variable::Value VariableArray::Get(std::string_view name) const {
  for (const Variable& v : *variables)
    if (v.name == name) return v.Get();
  return std::monostate{};
}
