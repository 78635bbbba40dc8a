// Sound objects kept across runs by resource path (= object name): first
// released, first handed out; free ones wait inactive under the sound node.
// Lives as long as the long-lived battle holder. Main thread only.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class HoldPoolManager {
 public:
  // parent: the sound node when null. Null when the template does not load.
  engine::Ref<engine::GameObject> Get(std::string_view key, engine::Transform* parent = nullptr);
  void Cache(engine::GameObject* obj, engine::Transform* parent = nullptr);
  void Release();

  std::map<std::string, std::deque<engine::Ref<engine::GameObject>>, std::less<>> mEffectList;
};
