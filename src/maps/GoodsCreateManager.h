// The pool of the objects that spawner goods make: free objects queued by
// spawner id, the ones in use listed; an object is made from
// "Game/Goods/GoodsCreate" + id and named with its decimal id, by which it
// goes back to its queue. Released at the run's tear-down and whenever the
// battle lets go of its pooled objects.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class GoodsCreateManager {
 public:
  // A free object of `id` that still exists, activated, or a new one; null
  // when the template is missing. Recorded as in use.
  engine::GameObject* Get(int32_t id);
  // Deactivates the object, parks it under the battle's bullet node and
  // queues it under the id its name carries (an object whose name is not a
  // decimal id cannot be queued).
  void Cache(engine::GameObject* object);
  // Destroys every object in use that still exists and forgets every queue.
  void Release();
  void ReleaseInBattle() { Release(); }

  size_t InUse() const { return mUseList.size(); }
  size_t Free(int32_t id) const;

 private:
  std::map<int32_t, std::deque<engine::Ref<engine::GameObject>>> mList;
  std::vector<engine::Ref<engine::GameObject>> mUseList;
};
