/*
 * Implements the parts of a scene object that need the engine or a complete Transform. Objects are
 * created, destroyed and refreshed by the single Engine instance, whose object list the lookups
 * here scan from the front. Components arrive through Attach, which links them to their object
 * before the engine is told, so that the refresh sees a component already in its list.
 */
#include "platform/core/GameObject.h"

#include <string>

#include "platform/core/ClassCensus.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {

namespace detail {
std::size_t ChildCount(const GameObject* object) { return object->transform()->childCount(); }
GameObject* ChildAt(const GameObject* object, std::size_t index) {
  Transform* child = object->transform()->GetChild(index);
  return child != nullptr ? child->gameObject() : nullptr;
}
GameObject* ParentOf(const GameObject* object) {
  Transform* parent = object->transform()->parent();
  return parent != nullptr ? parent->gameObject() : nullptr;
}
}  // namespace detail

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name) { return Engine::Instance().CreateObject(std::move(name)); }

// The object is made as a root first and then moved; a null parent leaves it a root.
Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
  Ref<GameObject> object = Engine::Instance().CreateObject(std::move(name));
  if (parent != nullptr) object->transform()->SetParent(parent, false);
  return object;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("GameObject.layer must be 0..31, got " + std::to_string(layer) + " on '" + name_ + "'");
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // The flag is stored even on an object being destroyed, but the engine is not asked to update it
  // any more.
  if (!destroying_) Engine::Instance().RefreshActive(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (component == nullptr) return nullptr;
  if (component->gameObject_ != nullptr) {
    Log::Error("AddComponent: the component already belongs to '" + component->gameObject_->name() + "'");
    (void)component.release();  // still owned by its object
    return nullptr;
  }
  // Taken before the move empties the pointer. The static type here is just Component, so
  // PhaseMaskOf cannot tell which hooks the class declares; 0x7 sets all three bits (1 + 2 + 4).
  Component* raw = component.get();
  Attach(std::move(component), 0x7);
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t phaseMask) {
  Component* raw = component.get();
  ClassCensus::MadeObject(typeid(*raw));
  raw->gameObject_ = this;
  // A Transform keeps the mask it already has.
  if (!raw->isTransform_) raw->phaseMask_ = phaseMask;
  components_.push_back(std::move(component));
  static std::uint64_t attached = 0;  // main thread only, like the component lists
  // One counter serves all objects: attaching to A, B and A again gives 1, 2 and 3, so equal
  // non-zero versions mean the same list.
  componentsVersion_ = ++attached;
  if (destroying_ || !IsAlive()) {
    // Never awoken, so no hooks; it is freed with its object.
    Log::Warning("AddComponent: '" + name_ + "' is being destroyed; the component will not run");
    // GetComponent and its relatives skip a component marked this way, though it stays in the
    // list.
    raw->destroyed_ = true;
    raw->ReleaseHandle();
    return;
  }
  Engine::Instance().RefreshComponent(raw);
}

const std::vector<GameObject*>& GameObject::AllObjects() { return Engine::Instance().objects_; }

GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  bool rootOnly = nameOrPath.front() == '/';
  if (rootOnly) nameOrPath.remove_prefix(1);
  std::size_t slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  // "/Root/Arm/Hand" gives first "Root" and rest "Arm/Hand", and must start at a root. Without the
  // leading slash, an active object at any depth may be the start.
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  for (GameObject* o : AllObjects()) {
    if (!o->activeInHierarchy_ || o->destroying_ || o->name_ != first) continue;
    if (rootOnly && o->transform_->parent() != nullptr) continue;
    if (rest.empty()) return o;
    Transform* found = o->transform_->Find(rest);
    // A path that fails under this object, or ends at an inactive one, does not end the search:
    // another object of the same name may still match.
    if (found != nullptr && found->gameObject()->activeInHierarchy_) return found->gameObject();
  }
  return nullptr;
}

// With several matches the engine's list order decides, so callers should not rely on which one
// they get.
GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* o : AllObjects()) {
    if (o->activeInHierarchy_ && !o->destroying_ && o->tag_ == tag) return o;
  }
  return nullptr;
}

void DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  if (object->transform()->parent() != nullptr) {
    Log::Warning("DontDestroyOnLoad only keeps root objects; '" + object->name() + "' is a child");
  }
  object->dontDestroyOnLoad_ = true;
  // Replaces the build index, so the object no longer counts as part of a numbered scene.
  object->sceneIndex_ = -1;
}

void Destroy(Object* object, float delay) { Engine::Instance().RequestDestroy(object, delay); }
void DestroyImmediate(Object* object) { Engine::Instance().DestroyNow(object); }

}  // namespace engine
