// The scripts' web requests, class "NetManager": text GET, JSON POST to the
// account service, file downloads into the data folder with their progress
// and runner; and the request queue's start, NetCaches.Init(). Answers come
// back to the script's function with the response text; a download runner
// goes as a handle that reads nil once it is gone.
#include <string>

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaFunction.h"
#include "save/net/HTTPIEnumerator.h"
#include "save/net/NetCaches.h"
#include "save/net/NetManager.h"

namespace {

using Zek::Net::HTTPIEnumerator;
using Zek::Net::NetCaches;
using Zek::Net::NetManager;

const bool kNetManagerFace = ScriptBindings::Face("NetManager", R"(
  SendGet SendPost DownloadFile GetHTTPIEnumerator GetDownloadProgress
)");
const bool kNetCachesFace = ScriptBindings::Face("NetCaches", "Init");
const bool kEnumeratorFace = ScriptBindings::Face("HTTPIEnumerator", "IsObjActive");

std::function<void(const std::string&)> Answer(engine::LuaFunction f) {
  return [f](const std::string& text) { f.Call(text); };
}

const bool kNetManagerBindings = ScriptBindings::Add("NetManager", [] {
  using N = NetManager;
  engine::LuaBinding::Class<HTTPIEnumerator>("HTTPIEnumerator").Method("IsObjActive", &HTTPIEnumerator::IsObjActive);
  engine::LuaBinding::Class<N>("NetManager")
      .Static(
          "SendGet", +[](std::string address, engine::LuaFunction f) { N::SendGet(address, Answer(f)); })
      .Static(
          "SendPost",
          +[](std::string address, std::string deviceId, std::string customerId, std::string token, std::string json,
              engine::LuaFunction f) { N::SendPost(address, deviceId, customerId, token, json, Answer(f)); })
      .Static(
          "DownloadFile", +[](std::string address, std::string path,
                              engine::LuaFunction f) { N::DownloadFile(address, path, Answer(f)); })
      .Static(
          "GetHTTPIEnumerator", +[](std::string path) { return N::GetHTTPIEnumerator(path); })
      .Static(
          "GetDownloadProgress", +[](std::string path) { return N::GetDownloadProgress(path); });
  engine::LuaBinding::Class<NetCaches>("NetCaches")
      .Static(
          "Init", +[] { NetManager::mNetCache().Init(); });
});

}  // namespace
