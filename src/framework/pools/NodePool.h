// Pools of scene objects keyed by resource path or by a chosen key, for the
// whole application: the last object released is the first handed out, and
// free objects wait inactive under the pool's own object, which survives
// scene changes. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/res/Asset.h"
#include "platform/res/ObjectTemplate.h"

class NodePool {
 public:
  class PoolCache {
   public:
    virtual ~PoolCache() = default;
    virtual engine::Ref<engine::GameObject> CreateNew();
    virtual void OnGet(engine::GameObject* obj);
    virtual void OnRelease(engine::GameObject* obj);
    virtual void OnDestroy();

    engine::Ref<engine::GameObject> Get();
    void Release(engine::GameObject* obj);
    std::size_t FreeCount() const { return free_.size(); }

    engine::Ref<engine::GameObject> origin;
    engine::Transform* cacheParent = nullptr;

   protected:
    std::vector<engine::Ref<engine::GameObject>> free_;
  };

  class ResourcePool : public PoolCache {
   public:
    void OnDestroy() override;
    engine::AssetRef<engine::ObjectTemplate> res;
  };

  class CustomPool : public PoolCache {};

  static bool HasPool(std::string_view key);
  static void CreatePool(std::string_view path);
  static void CreatePool(std::string_view key, engine::GameObject* obj);
  static engine::Ref<engine::GameObject> Instantiate(std::string_view path);
  static engine::Ref<engine::GameObject> Get(std::string_view key);
  static bool Release(std::string_view key, engine::GameObject* obj);
  static void DeletePool(std::string_view key);
  static void Clear();
  static PoolCache* Find(std::string_view key);

 private:
  static engine::Transform* Holder();
  static inline std::map<std::string, std::unique_ptr<PoolCache>, std::less<>> cacheDict;
  static inline engine::Ref<engine::GameObject> holder_;
};
