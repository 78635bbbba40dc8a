/*
 * Holds the request and the callback on a component of a new scene object. DeInit empties
 * callback_, which is how the completion handler recognises a dropped load.
 */
#include "ui/window/LoadSyncCtrl.h"

#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/res/ResourceRequest.h"
#include "platform/res/Resources.h"

LoadSyncCtrl* LoadSyncCtrl::Load(const std::string& path, Done callback) {
  if (!callback) return nullptr;
  engine::Ref<engine::GameObject> holder =
      engine::GameObject::Create(Zek::Util::Utils::FormatString("LoadSyncCtrl.Load[{0}]", path));
  auto* loader = holder->AddComponent<LoadSyncCtrl>();
  loader->callback_ = std::move(callback);
  loader->request_ = engine::Resources::LoadAsync<engine::ObjectTemplate>(path);
  engine::Ref<LoadSyncCtrl> self(loader);
  // The handler captures a handle instead of the raw pointer, because the loader's object may be
  // destroyed before the request completes.
  loader->request_->OnCompleted([self](engine::ResourceRequest& request) {
    LoadSyncCtrl* live = self.Get();
    if (live == nullptr || !live->callback_) return;
    live->bComplete = true;
    // Moved out first so that the function stays alive if it calls DeInit; the handle is read
    // again afterwards for the same reason.
    Done done = std::move(live->callback_);
    done(request.assetAs<engine::ObjectTemplate>());
    if (LoadSyncCtrl* still = self.Get()) still->DeInit();
  });
  return loader;
}

void LoadSyncCtrl::DeInit() {
  callback_ = nullptr;
  if (!gameObject()->IsDestroyRequested()) engine::Destroy(gameObject());
}
