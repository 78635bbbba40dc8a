// GameObject: a named node of the scene with an active flag, a layer, a tag,
// one Transform and any number of components. The engine owns every object;
// code outside keeps Ref<GameObject> handles across frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

namespace detail {

// Whether T declares its own version of a hook. A hook it cannot see (not
// public) counts as declared, which only costs an empty call per frame.
#define ENGINE_DETAIL_DECLARES(hook)                                     \
  template <class T>                                                     \
  constexpr bool Declares##hook() {                                      \
    if constexpr (requires { &T::hook; }) {                              \
      return !std::is_same_v<decltype(&T::hook), void (Component::*)()>; \
    } else {                                                             \
      return true;                                                       \
    }                                                                    \
  }
ENGINE_DETAIL_DECLARES(FixedUpdate)
ENGINE_DETAIL_DECLARES(Update)
ENGINE_DETAIL_DECLARES(LateUpdate)
#undef ENGINE_DETAIL_DECLARES

// Hierarchy walks for the templates below, which must not need Transform
// complete (Transform.h includes this header).
std::size_t ChildCount(const GameObject* object);
GameObject* ChildAt(const GameObject* object, std::size_t index);
GameObject* ParentOf(const GameObject* object);

template <class T>
constexpr std::uint8_t PhaseMaskOf() {
  return static_cast<std::uint8_t>((DeclaresFixedUpdate<T>() ? 1 : 0) | (DeclaresUpdate<T>() ? 2 : 0) |
                                   (DeclaresLateUpdate<T>() ? 4 : 0));
}

}  // namespace detail

class GameObject : public Object {
 public:
  // A new active root object in the active scene, with its Transform.
  static Ref<GameObject> Create(std::string name = "GameObject");
  // A new object made a child of `parent` with an identity local pose.
  static Ref<GameObject> Create(std::string name, Transform* parent);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Layer number 0..31; another value is reported and ignored.
  int layer() const { return layer_; }
  void SetLayer(int layer);

  // Activating runs Awake (first time) and OnEnable on the components of this
  // object and of the children that become active; deactivating runs OnDisable.
  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }

  Transform* transform() const { return transform_; }
  // Build index of the scene the object belongs to; -1 when kept across loads.
  int sceneIndex() const { return sceneIndex_; }
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

  // Creates, attaches and (when the object is active) awakes and enables a
  // component. On an object being destroyed the component is attached but
  // never awoken, and goes with the object (reported as a warning).
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // Attaches a component made elsewhere (the class registry). Returns it, or
  // nullptr for a null or already attached component.
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  // Calls `visit(T&)` for each live component of class T, in order, without
  // gathering them into a list.
  template <class T, class F>
  void ForEachComponent(F&& visit) const;
  // Depth first from this object, itself included.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Calls `visit(T&)` for each of them, in the same order, without gathering
  // them into a list.
  template <class T, class F>
  void ForEachComponentInChildren(bool includeInactive, F&& visit) const;
  template <class T>
  T* GetComponentInParent() const;

  std::size_t componentCount() const { return components_.size(); }
  // Changes whenever a component is attached; never the same for two lists
  // (of this or any other object), so callers can cache what they found.
  std::uint64_t componentsVersion() const { return componentsVersion_; }
  // nullptr for a slot emptied by DestroyImmediate until the end of frame.
  Component* GetComponentAt(std::size_t index) const { return components_[index].get(); }

  // An active object by name, or by "root/child/grandchild" path from a root.
  static GameObject* Find(std::string_view nameOrPath);
  // The first active object with the tag.
  static GameObject* FindWithTag(std::string_view tag);
  // Every live object, in no particular order. Do not create or destroy
  // objects while walking it.
  static const std::vector<GameObject*>& AllObjects();

 private:
  friend class Engine;
  friend class Transform;
  friend class SceneManager;
  friend void DontDestroyOnLoad(GameObject* object);

  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component, std::uint8_t phaseMask);
  template <class T>
  static void CollectInChildren(const GameObject* object, bool includeInactive, std::vector<T*>& out);
  template <class T>
  static T* FirstInChildren(const GameObject* object, bool includeInactive);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dontDestroyOnLoad_ = false;
  bool destroying_ = false;
  int sceneIndex_ = 0;
  int engineIndex_ = -1;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t componentsVersion_ = 0;
};

// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// The first enabled component of type T on an active object, or nullptr.
template <class T>
T* FindObjectOfType();
template <class T>
std::vector<T*> FindObjectsOfType();

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  Attach(std::move(component), detail::PhaseMaskOf<T>());
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_same_v<T, Transform>) {
    return transform_;
  } else {
    for (const auto& c : components_) {
      if (c == nullptr || c->destroyed_) continue;
      if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_) {
    if (c == nullptr || c->destroyed_) continue;
    if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
}

template <class T, class F>
void GameObject::ForEachComponent(F&& visit) const {
  for (const auto& c : components_) {
    if (c == nullptr || c->destroyed_) continue;
    if (T* t = dynamic_cast<T*>(c.get())) visit(*t);
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  GetComponents(out);
  return out;
}

template <class T>
void GameObject::CollectInChildren(const GameObject* object, bool includeInactive, std::vector<T*>& out) {
  if (!includeInactive && !object->activeInHierarchy_) return;
  object->GetComponents(out);
  for (std::size_t i = 0; i < detail::ChildCount(object); ++i) {
    if (GameObject* child = detail::ChildAt(object, i)) CollectInChildren(child, includeInactive, out);
  }
}

template <class T>
T* GameObject::FirstInChildren(const GameObject* object, bool includeInactive) {
  if (!includeInactive && !object->activeInHierarchy_) return nullptr;
  if (T* found = object->template GetComponent<T>()) return found;
  for (std::size_t i = 0; i < detail::ChildCount(object); ++i) {
    GameObject* child = detail::ChildAt(object, i);
    if (T* found = child != nullptr ? FirstInChildren<T>(child, includeInactive) : nullptr) return found;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  return FirstInChildren<T>(this, includeInactive);
}

template <class T, class F>
void GameObject::ForEachComponentInChildren(bool includeInactive, F&& visit) const {
  if (!includeInactive && !activeInHierarchy_) return;
  ForEachComponent<T>(visit);
  for (std::size_t i = 0; i < detail::ChildCount(this); ++i) {
    if (GameObject* child = detail::ChildAt(this, i))
      child->template ForEachComponentInChildren<T>(includeInactive, visit);
  }
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(this, includeInactive, out);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = detail::ParentOf(o)) {
    if (T* found = o->template GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

template <class T>
T* FindObjectOfType() {
  for (GameObject* object : GameObject::AllObjects()) {
    if (!object->activeInHierarchy()) continue;
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
      Component* c = object->GetComponentAt(i);
      if (c == nullptr || !c->isActiveAndEnabled()) continue;
      if (T* t = dynamic_cast<T*>(c)) return t;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  for (GameObject* object : GameObject::AllObjects()) {
    if (!object->activeInHierarchy()) continue;
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
      Component* c = object->GetComponentAt(i);
      if (c == nullptr || !c->isActiveAndEnabled()) continue;
      if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
  }
  return out;
}

}  // namespace engine

#include "platform/core/Transform.h"  // IWYU pragma: export
