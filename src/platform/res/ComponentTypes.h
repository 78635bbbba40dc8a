// The component classes that object templates can name, each registered by
// its class name with the fields a template may set:
//
//   ComponentTypes::Register<BulletBase>("BulletBase")
//       .Field("speed", &BulletBase::speed)
//       .Field("hitEffects", &BulletBase::hitEffects);
//
// Register from a static initialiser of the class's own source file (the
// libraries are linked whole, so these survive static linking). Field kinds
// are those of FieldCodec.h. Registering a name again replaces its class and
// fields for templates read from then on. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/res/FieldCodec.h"

namespace engine {

class ComponentField {
 public:
  // Writes an already checked value into a component of the field's class.
  using Apply = std::function<void(Component& component)>;
  using Bind = std::function<Apply(const nlohmann::json& value, std::string* error)>;

  ComponentField(std::string name, Bind bind) : name_(std::move(name)), bind_(std::move(bind)) {}
  const std::string& name() const { return name_; }
  // Checks a template value once; null with the cause when it does not fit.
  Apply BindValue(const nlohmann::json& value, std::string* error) const { return bind_(value, error); }

 private:
  std::string name_;
  Bind bind_;
};

class ComponentType {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  const std::string& name() const { return name_; }
  std::unique_ptr<Component> Create() const { return factory_ ? factory_() : nullptr; }
  const ComponentField* FindField(std::string_view field) const;
  const std::vector<ComponentField>& fields() const { return fields_; }

 private:
  friend class ComponentTypes;
  template <class T>
  friend class ComponentTypeBuilder;
  std::string name_;
  Factory factory_;
  std::vector<ComponentField> fields_;
};

template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType* type) : type_(type) {}

  template <class M>
  ComponentTypeBuilder& Field(std::string name, M T::*member) {
    ComponentField::Bind bind = [member](const nlohmann::json& value, std::string* error) -> ComponentField::Apply {
      M converted{};
      if (!FieldCodec<M>::Read(value, &converted, error)) return nullptr;
      return [member, converted](Component& component) { static_cast<T&>(component).*member = converted; };
    };
    for (auto& f : type_->fields_) {
      if (f.name() == name) {
        f = ComponentField(std::move(name), std::move(bind));
        return *this;
      }
    }
    type_->fields_.emplace_back(std::move(name), std::move(bind));
    return *this;
  }

 private:
  ComponentType* type_;
};

class ComponentTypes {
 public:
  template <class T>
  static ComponentTypeBuilder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "a template component must derive from Component");
    static_assert(std::is_default_constructible_v<T>, "a template component needs a default constructor");
    ComponentType* type = Slot(std::move(name));
    type->factory_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    type->fields_.clear();
    return ComponentTypeBuilder<T>(type);
  }

  static const ComponentType* Find(std::string_view name);

 private:
  // The type record for a name, made on first use; records are never freed,
  // so templates may keep pointers to them.
  static ComponentType* Slot(std::string name);
};

}  // namespace engine
