#include "save/net/HTTPIEnumerator.h"

#include "platform/net/DownloadHandlerFile.h"

namespace Zek::Net {

void HTTPIEnumerator::StartDownLoad(std::shared_ptr<HTTPFileWeb> download) {
  // A download's request is sent once.
  if (download == nullptr || download->started) return;
  download->started = true;
  StartRoutine(Download(std::move(download)));
}

engine::Routine HTTPIEnumerator::Download(std::shared_ptr<HTTPFileWeb> download) {
  download->request->SendWebRequest();
  while (!download->request->isDone()) co_await engine::WaitOneFrame();
  if (!download->resultCB) co_return;
  // The handler replaced the target only with a whole 2xx body; an error
  // page or a broken transfer left the older file in place.
  const auto* file = dynamic_cast<const engine::DownloadHandlerFile*>(&download->request->downloadHandler());
  const bool replaced = file != nullptr && file->replaced();
  const std::string result = std::string("{\"code\":") + (replaced ? "1" : "0") +
                             ",\"httpCode\":" + std::to_string(download->request->responseCode()) + ",\"progress\":1}";
  auto callback = download->resultCB;
  callback(result);
}

}  // namespace Zek::Net
