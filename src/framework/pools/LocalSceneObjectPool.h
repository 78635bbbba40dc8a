// A screen's pool of list items by cache name: first released, first handed
// out; free items wait under the pool's own hidden object. Items are made
// from a template (the engine copies objects from templates). Lives on a
// hidden child object of its screen. Main thread only.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/res/Asset.h"
#include "platform/res/ObjectTemplate.h"

class LocalSceneObjectPool : public engine::Component {
 public:
  class Cache {
   public:
    engine::AssetRef<engine::ObjectTemplate> copyItem;
    std::vector<engine::Ref<engine::GameObject>> collection;
    std::deque<engine::Ref<engine::GameObject>> cache;
    engine::Transform* rootParent = nullptr;

    engine::Ref<engine::GameObject> Dequeue(std::string_view itemName = {});
    void EnQueue(engine::GameObject* item);
    void Collect();
    void Destroy();
  };

  // A new hidden object "LocalPool" under the parent, holding the pool.
  static LocalSceneObjectPool* Create(engine::GameObject* parent);

  void CreateCache(const std::string& name, engine::AssetRef<engine::ObjectTemplate> item,
                   engine::Transform* root = nullptr);
  engine::Ref<engine::GameObject> DeQueue(std::string_view name, std::string_view itemName = {});
  void EnQueue(std::string_view name, engine::GameObject* item);
  void Collect(std::string_view name);
  void ClearCache(std::string_view name);
  void ClearAllCache();

  // The forms named after the item component's class.
  template <class T>
  T* DeQueue() {
    engine::Ref<engine::GameObject> o = DeQueue(Zek::Util::TypeName<T>());
    return o ? o->template GetComponent<T>() : nullptr;
  }
  template <class T>
  void CreateCache(engine::AssetRef<engine::ObjectTemplate> item) {
    CreateCache(std::string(Zek::Util::TypeName<T>()), std::move(item));
  }

  std::map<std::string, Cache, std::less<>> m_Cache;
};
