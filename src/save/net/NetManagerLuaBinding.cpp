// The scripts' web requests, class "NetManager": text GET, JSON POST to the
// account service, file downloads into the data folder with their progress
// and runner; the request queue's start, NetCaches.Init(); whether a game
// server is set, and the login to it, ServerLogin.Start(). Answers come
// back to the script's function with the response text; a download runner
// goes as a handle that reads nil once it is gone. A script may also make a
// download of its own (HTTPFileWeb.New, which it owns and which goes when
// it drops it), read its progress, point it elsewhere before it starts and
// hand it to a runner.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaFunction.h"
#include "save/net/HTTPFileWeb.h"
#include "save/net/HTTPIEnumerator.h"
#include "save/net/NetCaches.h"
#include "save/net/NetConfig.h"
#include "save/net/NetManager.h"
#include "save/net/ServerLogin.h"

namespace {

// A download the script holds; it lives while any holder keeps it.
struct HeldFileWeb {
  std::shared_ptr<Zek::Net::HTTPFileWeb> download;
};

}  // namespace

namespace engine {

template <>
struct LuaValue<HeldFileWeb> {
  static void Push(lua_State* L, const HeldFileWeb& held) {
    if (held.download == nullptr) {
      lua_pushnil(L);
      return;
    }
    std::shared_ptr<Zek::Net::HTTPFileWeb> download = held.download;
    LuaObjects::Push(L, LuaObjects::Find(typeid(Zek::Net::HTTPFileWeb)), nullptr,
                     [download]() -> void* { return download.get(); });
  }
  static bool Read(lua_State* L, int index, HeldFileWeb& out, std::string& problem) {
    auto* download = static_cast<Zek::Net::HTTPFileWeb*>(
        LuaObjects::To(L, index, LuaObjects::Find(typeid(Zek::Net::HTTPFileWeb)), problem));
    if (download == nullptr) return false;
    out.download = download->shared_from_this();
    return true;
  }
};

}  // namespace engine

namespace {

using Zek::Net::HTTPFileWeb;
using Zek::Net::HTTPIEnumerator;
using Zek::Net::NetCaches;
using Zek::Net::NetManager;

const bool kNetManagerFace = ScriptBindings::Face("NetManager", R"(
  SendGet SendPost DownloadFile GetHTTPIEnumerator GetDownloadProgress HasServer
)");
const bool kServerLoginFace = ScriptBindings::Face("ServerLogin", "Start LoggedIn");
const bool kNetCachesFace = ScriptBindings::Face("NetCaches", "Init");
const bool kEnumeratorFace = ScriptBindings::Face("HTTPIEnumerator", "IsObjActive StartDownLoad IsDownLoadDone");
const bool kFileWebFace = ScriptBindings::Face("HTTPFileWeb", "New GetDownloadProgress webUrl savePath");

std::function<void(const std::string&)> Answer(engine::LuaFunction f) {
  return [f](const std::string& text) { f.Call(text); };
}

// The data-folder file a script names, or the script error.
std::filesystem::path FileWebTarget(const std::string& path) {
  auto target = HTTPFileWeb::ResolveTarget(path);
  if (!target) throw std::invalid_argument("the target \"" + path + "\" is outside the data folder");
  return *target;
}

HeldFileWeb NewFileWeb(std::string address, std::string path, engine::LuaFunction f) {
  return {std::make_shared<HTTPFileWeb>(address, FileWebTarget(path), Answer(f))};
}

void RetargetFileWeb(HTTPFileWeb& download, std::string address, std::filesystem::path target) {
  if (!download.Retarget(std::move(address), std::move(target)))
    throw std::invalid_argument("the download has started");
}

const bool kNetManagerBindings = ScriptBindings::Add("NetManager", [] {
  using N = NetManager;
  engine::LuaBinding::Class<HTTPFileWeb>("HTTPFileWeb")
      .Static("New", &NewFileWeb)
      .Method("GetDownloadProgress", &HTTPFileWeb::GetDownloadProgress)
      .Property<std::string>(
          "webUrl", +[](HTTPFileWeb& d) { return d.webUrl; },
          +[](HTTPFileWeb& d, std::string address) { RetargetFileWeb(d, std::move(address), d.savePath); })
      .Property<std::string>(
          "savePath", +[](HTTPFileWeb& d) { return d.savePath.string(); },
          +[](HTTPFileWeb& d, std::string path) { RetargetFileWeb(d, d.webUrl, FileWebTarget(path)); });
  engine::LuaBinding::Class<HTTPIEnumerator>("HTTPIEnumerator")
      .Method("IsObjActive", &HTTPIEnumerator::IsObjActive)
      .Function(
          "StartDownLoad", +[](HTTPIEnumerator& runner, HeldFileWeb held) { runner.StartDownLoad(held.download); })
      .Function(
          "IsDownLoadDone",
          +[](HTTPIEnumerator&, HeldFileWeb held) { return HTTPIEnumerator::IsDownLoadDone(*held.download); });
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
          "GetDownloadProgress", +[](std::string path) { return N::GetDownloadProgress(path); })
      .Static(
          "HasServer", +[] { return Zek::Net::NetConfig::HasServer(); });
  engine::LuaBinding::Class<Zek::Net::ServerLogin>("ServerLogin")
      .Static(
          "Start", +[](engine::LuaFunction f) { Zek::Net::ServerLogin::Start([f] { f.Call(); }); })
      .Static(
          "LoggedIn", +[] { return Zek::Net::ServerLogin::LoggedIn(); });
  engine::LuaBinding::Class<NetCaches>("NetCaches")
      .Static(
          "Init", +[] { NetManager::mNetCache().Init(); });
});

}  // namespace
