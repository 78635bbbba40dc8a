// Runs downloads one after another on the network node; reused for later
// downloads, never destroyed by the downloads themselves.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "save/net/HTTPFileWeb.h"

namespace Zek::Net {

class HTTPIEnumerator : public engine::Component {
 public:
  void StartDownLoad(std::shared_ptr<HTTPFileWeb> download);
  static bool IsDownLoadDone(const HTTPFileWeb& download) {
    return download.request != nullptr && download.request->isDone();
  }
  bool IsObjActive() const { return IsActive; }
  bool IsActive = false;

 protected:
  void OnEnable() override { IsActive = true; }
  void OnDisable() override { IsActive = false; }
  void OnDestroy() override { IsActive = false; }

 private:
  engine::Routine Download(std::shared_ptr<HTTPFileWeb> download);
};

}  // namespace Zek::Net
