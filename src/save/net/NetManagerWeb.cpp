// NetManager's web requests and downloads for the scripts (kept apart from
// the protocol sends in NetManager.cpp).
#include <vector>

#include "platform/core/Log.h"
#include "save/net/HTTPFileWeb.h"
#include "save/net/HTTPGetClient.h"
#include "save/net/HTTPIEnumerator.h"
#include "save/net/NetManager.h"

namespace Zek::Net {

void NetManager::SendGet(const std::string& address, std::function<void(const std::string&)> callback) {
  HTTPGetClient::SendGet(address, std::move(callback));
}

void NetManager::SendPost(const std::string& address, const std::string& deviceId, const std::string& customerId,
                          const std::string& token, const std::string& json,
                          std::function<void(const std::string&)> callback) {
  engine::Log::Info("SendPost uri:" + HTTPGetClient::ForLog(address));
  HTTPGetClient::SendPost(address, deviceId, customerId, token, json, std::move(callback));
}

// A path has at most one registered download. A new request for the same path replaces the earlier
// one, whether or not that had finished.
void NetManager::DownloadFile(const std::string& address, const std::string& path,
                              std::function<void(const std::string&)> callback) {
  const auto target = HTTPFileWeb::ResolveTarget(path);
  if (!target) {
    // This answer is given before DownloadFile returns, so the callback must be ready to run
    // inside the call.
    if (callback) callback("{\"code\":0,\"httpCode\":0,\"progress\":1}");
    return;
  }
  if (auto it = fileWebDict.find(path); it != fileWebDict.end()) {
    if (HTTPIEnumerator::IsDownLoadDone(*it->second)) {
      fileWebDict.erase(it);
    } else {
      engine::Log::Error("error:重复请求，上一个请求未结束:" + path);
      // The replaced download loses its callback, so its requester gets no answer. Its runner is
      // forgotten too, so the new download is not handed to one that may still be busy.
      it->second->resultCB = nullptr;
      fileWebDict.erase(it);
      enumeratorDict.erase(path);
    }
  }
  auto download = std::make_shared<HTTPFileWeb>(address, *target, std::move(callback));
  fileWebDict[path] = download;
  GetHTTPIEnumerator(path)->StartDownLoad(download);
}

// Looks first for the path's own active runner, then for one whose download has finished, and adds
// a new component only when neither exists.
HTTPIEnumerator* NetManager::GetHTTPIEnumerator(const std::string& path) {
  if (auto it = enumeratorDict.find(path); it != enumeratorDict.end()) {
    if (it->second != nullptr && it->second->IsActive) return it->second.Get();
    enumeratorDict.erase(it);
  }
  // The keys are copied because the loop below erases from fileWebDict while it searches.
  std::vector<std::string> paths;
  for (const auto& [key, value] : fileWebDict) paths.push_back(key);
  for (const std::string& other : paths) {
    if (other == path) continue;
    auto runner = enumeratorDict.find(other);
    auto download = fileWebDict.find(other);
    if (runner == enumeratorDict.end() || download == fileWebDict.end() ||
        !HTTPIEnumerator::IsDownLoadDone(*download->second)) {
      continue;
    }
    // The reference is copied first, since erasing the entry invalidates the iterator. The
    // finished download's record goes with its runner: when b.bin takes over from a.bin,
    // GetDownloadProgress("a.bin") returns -3 from then on.
    engine::Ref<HTTPIEnumerator> taken = runner->second;
    fileWebDict.erase(download);
    enumeratorDict.erase(runner);
    // A runner that is gone or inactive stays erased and the search moves on to the next path.
    if (taken != nullptr && taken->IsActive) {
      enumeratorDict[path] = taken;
      break;
    }
  }
  if (enumeratorDict.find(path) == enumeratorDict.end()) {
    enumeratorDict[path] = engine::Ref<HTTPIEnumerator>(NetNode()->AddComponent<HTTPIEnumerator>());
  }
  return enumeratorDict[path].Get();
}

// Returns -3 when no download is registered under exactly this text; "a/b" and "a//b" are
// different keys.
float NetManager::GetDownloadProgress(const std::string& path) {
  auto it = fileWebDict.find(path);
  if (it == fileWebDict.end()) return -3;
  return it->second->GetDownloadProgress();
}

}  // namespace Zek::Net
