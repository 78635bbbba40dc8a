// Single-instance bases for engine components. SingletonMono always makes
// its own kept object named after the class; SceneSingleton adopts an active
// component already in the scene and destroys later copies; Singleton1
// adopts any component in the scene, else makes "(singleton) <type>", and
// hands out nothing once its instance was destroyed (application shutdown).
// ZekMono caches its transform.
#pragma once

#include <mutex>
#include <string>

#include "framework/util/TypeName.h"
#include "framework/util/Utils.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Zek {

class ZekMono : public engine::Component {
 public:
  engine::Transform* trans() {
    if (m_transform == nullptr) m_transform = transform();
    return m_transform;
  }

 private:
  engine::Transform* m_transform = nullptr;
};

class SingletonableMono : public ZekMono {
 public:
  virtual void OnInstanceCreate() {}
};

template <class T>
class SingletonMono : public SingletonableMono {
 public:
  static T* Instance() {
    if (_instance != nullptr) return _instance;
    std::string name = Util::TypeName<T>();
    if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
    _instance = go->template AddComponent<T>();
    _instance->OnInstanceCreate();
    engine::DontDestroyOnLoad(go.Get());
    return _instance;
  }

 protected:
  void OnDestroy() override {
    if (static_cast<SingletonMono*>(_instance) == this) _instance = nullptr;
  }

 private:
  static inline T* _instance = nullptr;
};

namespace detail {
// Any active component of type T in the scene, or null.
template <class T>
T* FindActive(bool activeOnly) {
  for (engine::GameObject* go : engine::GameObject::AllObjects()) {
    if (activeOnly && !go->activeInHierarchy()) continue;
    if (T* c = go->GetComponent<T>()) {
      if (!activeOnly || c->isActiveAndEnabled()) return c;
    }
  }
  return nullptr;
}
}  // namespace detail

}  // namespace Zek

template <class T>
class SceneSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (_instance != nullptr) return _instance;
    if (T* found = Zek::detail::FindActive<T>(true)) {
      _instance = found;
      return _instance;
    }
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(Zek::Util::TypeName<T>());
    go->template AddComponent<T>();  // Awake stores it
    return _instance;
  }

 protected:
  void Awake() override {
    engine::DontDestroyOnLoad(gameObject());
    if (_instance != nullptr && static_cast<SceneSingleton*>(_instance) != this) {
      engine::Destroy(gameObject());
      return;
    }
    _instance = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (static_cast<SceneSingleton*>(_instance) == this) _instance = nullptr;
  }

 private:
  static inline T* _instance = nullptr;
};

template <class T>
class Singleton1 : public engine::Component {
 public:
  static T* Instance() {
    if (applicationIsQuitting) return nullptr;
    std::lock_guard<std::mutex> guard(_lock);
    if (_instance == nullptr) {
      _instance = Zek::detail::FindActive<T>(false);
      if (_instance == nullptr) {
        engine::Ref<engine::GameObject> go =
            engine::GameObject::Create(Zek::Util::Utils::FormatString("(singleton) {0}", Zek::Util::TypeName<T>()));
        _instance = go->template AddComponent<T>();
        engine::DontDestroyOnLoad(go.Get());
      }
    }
    return _instance;
  }

  static inline bool applicationIsQuitting = false;

 protected:
  void OnDestroy() override {
    if (static_cast<Singleton1*>(_instance) == this) _instance = nullptr;
    applicationIsQuitting = true;
  }

 private:
  static inline T* _instance = nullptr;
  static inline std::mutex _lock;
};
