// LoadSyncCtrl: loads one object template asynchronously for a screen that
// must not wait for it in the same frame. The loader lives on a scene object
// of its own, calls back once with the template (null when it is missing)
// and then destroys its object; DeInit before that drops the load.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/res/Asset.h"
#include "platform/res/ObjectTemplate.h"

namespace engine {
class ResourceRequest;
}

class LoadSyncCtrl : public engine::Component {
 public:
  using Done = std::function<void(const engine::AssetRef<engine::ObjectTemplate>&)>;

  // Null when no callback is given.
  static LoadSyncCtrl* Load(const std::string& path, Done callback);
  void DeInit();

  bool bComplete = false;

 private:
  std::shared_ptr<engine::ResourceRequest> request_;
  Done callback_;
};
