// The component classes that object templates can name, each registered by
// its class name with the fields a template may set, as one table:
//
//   ComponentTypes::Register<BulletBase>("BulletBase")
//       .Field("speed", &BulletBase::speed)                          // a member
//       .Field("size", &BoxCollider::size, &BoxCollider::SetSize)    // getter and setter
//       .Field("duration", &ParticleSystem::main, &ParticleMainSettings::duration)  // member of a member
//       .Field("targetGraphic", &Button::targetGraphic, &Button::SetTargetGraphic);  // an object of the template
//
// Register from a static initialiser of the class's own source file (the
// libraries are linked whole, so these survive static linking). Field kinds
// are those of FieldCodec.h and AssetFieldCodec.h; a field whose type is a
// pointer to a component class names an object of the same template by its
// path below the template's root ("" or "." for the root itself, "Frame/Icon"
// for a grandchild) and takes that object's component of the class once the
// whole tree exists. Fields are written in the template's order after every
// object of the tree is made and before any of them wakes. Registering a name
// again replaces its class and fields for templates read from then on. Main
// thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/res/FieldCodec.h"

namespace engine {

// The census registry of a component class. A base class of the program can
// declare an overload beside itself, found for its subclasses by
// argument-dependent lookup:
//   inline const char* ComponentCensusRegistry(const BulletBase*) { return "bullet"; }
inline const char* ComponentCensusRegistry(const Component*) { return "component"; }

// The objects of one template instance that reference fields resolve in.
class TemplateScope {
 public:
  TemplateScope(GameObject* root, std::string origin) : root_(root), origin_(std::move(origin)) {}
  // The object at `path` below the root ("" or "." is the root), or null.
  GameObject* Find(std::string_view path) const;
  // One error line naming the template.
  void Report(const std::string& what) const;

 private:
  GameObject* root_;
  std::string origin_;
};

class ComponentField {
 public:
  // Writes an already checked value into a component of the field's class.
  using Apply = std::function<void(Component& component, const TemplateScope& scope)>;
  using Bind = std::function<Apply(const nlohmann::json& value, std::string* error)>;
  // The field's current value, as a template would write it.
  using Get = std::function<nlohmann::json(Component& component)>;

  ComponentField(std::string name, Bind bind, Get get)
      : name_(std::move(name)), bind_(std::move(bind)), get_(std::move(get)) {}
  const std::string& name() const { return name_; }
  // Checks a template value once; null with the cause when it does not fit.
  Apply BindValue(const nlohmann::json& value, std::string* error) const { return bind_(value, error); }
  nlohmann::json Read(Component& component) const { return get_ ? get_(component) : nlohmann::json(); }

 private:
  std::string name_;
  Bind bind_;
  Get get_;
};

class ComponentType {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  const std::string& name() const { return name_; }
  std::unique_ptr<Component> Create() const { return factory_ ? factory_() : nullptr; }
  // Whether `component` is of exactly this class (not a subclass).
  bool IsTypeOf(const Component& component) const { return typeid(component) == *typeInfo_; }
  const ComponentField* FindField(std::string_view field) const;
  const std::vector<ComponentField>& fields() const { return fields_; }
  // The census registry the class counts in; empty for the engine's own.
  const std::string& census() const { return census_; }

 private:
  friend class ComponentTypes;
  template <class T>
  friend class ComponentTypeBuilder;
  std::string name_;
  Factory factory_;
  const std::type_info* typeInfo_ = &typeid(void);
  std::vector<ComponentField> fields_;
  std::string census_;
};

namespace detail {

template <class F>
struct SetterArg;
template <class C, class R, class P>
struct SetterArg<R (C::*)(P)> {
  using type = std::remove_cvref_t<P>;
};
template <class C, class R, class P>
struct SetterArg<R (C::*)(P) noexcept> {
  using type = std::remove_cvref_t<P>;
};

template <class M>
constexpr bool kIsObjectRef =
    std::is_pointer_v<M>&& std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<M>>>;

// Binds a template value of kind M to `set(T&, M)`.
template <class T, class M, class Set>
ComponentField::Bind MakeBind(Set set) {
  return [set](const nlohmann::json& value, std::string* error) -> ComponentField::Apply {
    if constexpr (kIsObjectRef<M>) {
      using Target = std::remove_cv_t<std::remove_pointer_t<M>>;
      if (value.is_null()) {
        return [set](Component& c, const TemplateScope&) { set(static_cast<T&>(c), nullptr); };
      }
      if (!value.is_string()) {
        *error = "expected the path of an object of the template";
        return nullptr;
      }
      std::string path = value.get<std::string>();
      return [set, path](Component& c, const TemplateScope& scope) {
        GameObject* object = scope.Find(path);
        Target* target = object ? object->GetComponent<Target>() : nullptr;
        if (!target) {
          scope.Report((object ? "no fitting component on \"" : "no object \"") + path + "\" for " +
                       c.gameObject()->name());
          return;
        }
        set(static_cast<T&>(c), target);
      };
    } else {
      M converted{};
      if (!FieldCodec<M>::Read(value, &converted, error)) return nullptr;
      return [set, converted](Component& c, const TemplateScope&) { set(static_cast<T&>(c), converted); };
    }
  };
}

template <class T, class M, class Get>
ComponentField::Get MakeGet(Get get) {
  return [get](Component& c) -> nlohmann::json {
    if constexpr (kIsObjectRef<M>) {
      Component* target = get(static_cast<T&>(c));
      return target ? nlohmann::json(target->gameObject()->name()) : nlohmann::json();
    } else {
      return FieldCodec<M>::Write(get(static_cast<T&>(c)));
    }
  };
}

}  // namespace detail

template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType* type) : type_(type) {}

  // The class census registry the class counts in instead of "component".
  ComponentTypeBuilder& Census(std::string registry) {
    type_->census_ = std::move(registry);
    return *this;
  }

  // A public data member.
  template <class M, class C>
  ComponentTypeBuilder& Field(std::string name, M C::*member) requires(!std::is_function_v<M>) {
    return Add<M>(
        std::move(name), [member](T& c) -> const M& { return c.*member; },
        [member](T& c, const M& v) { c.*member = v; });
  }
  // A member of a public member struct ("main.duration" of a particle system).
  template <class O, class C, class M>
  ComponentTypeBuilder& Field(std::string name, O C::*outer, M O::*inner) requires(!std::is_function_v<O>) {
    return Add<M>(
        std::move(name), [outer, inner](T& c) -> const M& { return (c.*outer).*inner; },
        [outer, inner](T& c, const M& v) { (c.*outer).*inner = v; });
  }
  // A getter and a setter (member functions or callables on T&); the kind is
  // the setter's parameter unless given.
  template <class M = void, class Get, class Set>
  ComponentTypeBuilder& Field(std::string name, Get get, Set set) requires(!std::is_member_object_pointer_v<Get>) {
    using Kind = std::conditional_t<std::is_void_v<M>, typename detail::SetterArg<Set>, std::type_identity<M>>;
    using K = typename Kind::type;
    return Add<K>(
        std::move(name), [get](T& c) -> decltype(auto) { return std::invoke(get, c); },
        [set](T& c, const K& v) { std::invoke(set, c, v); });
  }

 private:
  template <class M, class Get, class Set>
  ComponentTypeBuilder& Add(std::string name, Get get, Set set) {
    ComponentField field(name, detail::MakeBind<T, M>(set), detail::MakeGet<T, M>(get));
    for (auto& f : type_->fields_) {
      if (f.name() == name) {
        f = std::move(field);
        return *this;
      }
    }
    type_->fields_.push_back(std::move(field));
    return *this;
  }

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
    type->typeInfo_ = &typeid(T);
    type->fields_.clear();
    type->census_ = ComponentCensusRegistry(static_cast<const T*>(nullptr));
    Enrol(type);
    return ComponentTypeBuilder<T>(type);
  }

  static const ComponentType* Find(std::string_view name);
  // Every registered type, by name.
  static std::vector<const ComponentType*> All();

 private:
  // The type record for a name, made on first use; records are never freed,
  // so templates may keep pointers to them.
  static ComponentType* Slot(std::string name);
  // Gives a newly registered class its census registry.
  static void Enrol(ComponentType* type);
};

}  // namespace engine
