/*
 * Runs web requests as routines on components of one host object that is kept across scene loads.
 * A plain GET or form POST gets a new component, which repeats the request after a time-out,
 * passes on the text and destroys itself. A JSON post goes to a component whose isEnd is set, or
 * to a new one, and that component stays for later posts. Both kinds share _uwr, starttime and
 * isTimeOut(), so a component can carry only one such request at a time; the registration post
 * uses _uwebr1 and only logs its outcome.
 */
#include "save/net/HTTPGetClient.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "save/net/NetSaveLink.h"

namespace Zek::Net {
namespace {

engine::Ref<engine::GameObject>& Host() {
  static engine::Ref<engine::GameObject> host;
  return host;
}

// The script-facing log entries of these requests, all named "SendPost".
void ReportLog(const std::string& text) { engine::Log::Info("SendPost " + text); }

}  // namespace

engine::GameObject* HTTPGetClient::HostObject() {
  if (Host() == nullptr) {
    Host() = engine::GameObject::Create("HTTPGetClient");
    engine::DontDestroyOnLoad(Host().Get());
  }
  return Host().Get();
}

// "/a/b?t=1#x" becomes "/a/b". With neither mark present find_first_of gives npos, and substr then
// returns the whole address.
std::string HTTPGetClient::ForLog(const std::string& address) { return address.substr(0, address.find_first_of("?#")); }

// Measured on unscaled time, so a paused or slowed game does not stretch the limit. False before
// the first request.
bool HTTPGetClient::isTimeOut() const {
  return _uwr != nullptr && engine::Time::unscaledTimeAsDouble() - starttime >= _uwr->timeout();
}

// ---- GET and form POST -------------------------------------------------------------------

void HTTPGetClient::SendGet(const std::string& address, TextCallback callback) {
  HostObject()->AddComponent<HTTPGetClient>()->StartSendGet(address, std::move(callback));
}

void HTTPGetClient::SendPost(const std::string& address, const engine::WebRequest::Form& form, TextCallback callback) {
  HostObject()->AddComponent<HTTPGetClient>()->StartSendPost(address, form, std::move(callback));
}

void HTTPGetClient::StartSendGet(const std::string& address, TextCallback callback) {
  StartRoutine(PlainRoutine(address, false, {}, std::move(callback)));
}

void HTTPGetClient::StartSendPost(const std::string& address, const engine::WebRequest::Form& form,
                                  TextCallback callback) {
  StartRoutine(PlainRoutine(address, true, form, std::move(callback)));
}

// The arguments are taken by value because the routine lives on after its caller returns. Only a
// time-out leads to another round, with no limit on the rounds; a request that ends, even with an
// error, leaves the loop and its text goes to the callback.
engine::Routine HTTPGetClient::PlainRoutine(std::string address, bool post, engine::WebRequest::Form form,
                                            TextCallback callback) {
  while (true) {
    // A request that timed out is ended before the next one starts, so that
    // a server that never answers costs one request at a time.
    if (_uwr != nullptr && !_uwr->isDone()) _uwr->Abort();
    _uwr = post ? engine::WebRequest::Post(address, form) : engine::WebRequest::Get(address);
    _uwr->SetTimeout(kTimeout);
    // Restarted with each request, as isTimeOut() measures from here; an old start would end the
    // new request at once.
    starttime = engine::Time::unscaledTimeAsDouble();
    _uwr->SendWebRequest();
    while (!_uwr->isDone() && !isTimeOut()) co_await engine::WaitOneFrame();
    // Asks isDone rather than isTimeOut(), so an answer that arrives just as the limit passes is
    // still used.
    if (_uwr->isDone()) break;
  }
  const std::string text = _uwr->downloadHandler().text();
  NetSaveLink::Get().DebugLog("length = " + std::to_string(text.size()) +
                              " status = " + std::to_string(_uwr->responseCode()));
  if (callback) callback(text);
  // PlainRoutine never sets isEnd, so GetHTTPGetClient would not pick this component for reuse; it
  // removes itself instead.
  engine::Destroy(this);
}

// ---- JSON post ------------------------------------------------------------------------------------

void HTTPGetClient::SendPost(const std::string& address, const std::string& deviceId, const std::string& customerId,
                             const std::string& token, const std::string& json, TextCallback callback) {
  HTTPGetClient* client = GetHTTPGetClient();
  ReportLog("hTTPGetClient uri:" + ForLog(address));
  client->StartSendPost(address, deviceId, customerId, token, json, std::move(callback));
}

void HTTPGetClient::StartSendPost(const std::string& address, const std::string& deviceId,
                                  const std::string& customerId, const std::string& token, const std::string& json,
                                  TextCallback callback) {
  ReportLog("StartSendPost uri:" + ForLog(address));
  StartRoutine(JsonRoutine(address, deviceId, customerId, token, json, std::move(callback), 0));
}

HTTPGetClient* HTTPGetClient::GetHTTPGetClient() {
  const auto clients = HostObject()->GetComponents<HTTPGetClient>();
  // Starts at 1, so the first component is never reused. A component that has only run plain
  // requests is passed over too, since its isEnd is still false.
  for (std::size_t i = 1; i < clients.size(); ++i) {
    if (clients[i]->isEnd && !clients[i]->IsDestroyRequested()) {
      ReportLog("hTTPGetClient i:" + std::to_string(i));
      return clients[i];
    }
  }
  ReportLog("GetHTTPGetClient new");
  return HostObject()->AddComponent<HTTPGetClient>();
}

// `retry` counts the further rounds allowed after a time-out: 0, as StartSendPost passes, means
// one request, and 1 would allow a second. Errors are not retried.
engine::Routine HTTPGetClient::JsonRoutine(std::string address, std::string deviceId, std::string customerId,
                                           std::string token, std::string json, TextCallback callback, int retry) {
  while (true) {
    ReportLog("SendPostInternal uri:" + ForLog(address) + " tryCount:" + std::to_string(retry));
    if (_uwr != nullptr && !_uwr->isDone()) _uwr->Abort();
    _uwr = engine::WebRequest::Post(address, json);
    _uwr->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
    _uwr->SetRequestHeader("X-Device-Id", deviceId);
    _uwr->SetRequestHeader("X-Customer-Id", customerId);
    _uwr->SetRequestHeader("X-Token", token);
    ReportLog("SendPostInternal try start");
    // Marks the component busy, so that GetHTTPGetClient does not give it to another post.
    isEnd = false;
    _uwr->SetTimeout(kTimeout);
    starttime = engine::Time::unscaledTimeAsDouble();
    _uwr->SendWebRequest();
    ReportLog("SendPostInternal try SendWebRequest");
    while (!_uwr->isDone() && !isTimeOut()) co_await engine::WaitOneFrame();
    // Both tests are needed: a request that finished just as the limit passed counts as answered.
    const bool timedOut = isTimeOut() && !_uwr->isDone();
    if (timedOut && retry >= 1) {
      --retry;
      ReportLog("SendPostInternal try isTimeOut");
      ReportLog("SendPostInternal try end");
      continue;
    }
    if (!_uwr->isDone()) ReportLog("SendPostInternal try callback _uwr.isDone false");
    if (timedOut) ReportLog("SendPostInternal try callback isTimeOut true");
    const auto result = _uwr->result();
    if (result == engine::WebRequestResult::ConnectionError || result == engine::WebRequestResult::ProtocolError) {
      ReportLog("SendPostInternal try callback error:" + _uwr->error());
    }
    // Set before the callback, so a callback that posts again may be given this same component and
    // replace _uwr. For that reason everything needed from _uwr is read before the callback runs.
    isEnd = true;
    // A request still running has received nothing usable.
    const std::string text = _uwr->isDone() ? _uwr->downloadHandler().text() : std::string();
    // Keeps a timed-out request from running on after the caller has been answered with an empty
    // text.
    if (!_uwr->isDone()) _uwr->Abort();
    ReportLog("SendPostInternal try callback responseCode:" + std::to_string(_uwr->responseCode()) +
              " length:" + std::to_string(text.size()));
    if (callback) callback(text);
    ReportLog("SendPostInternal try end");
    break;
  }
  ReportLog("SendPostInternal finally");
}

// ---- Registration ---------------------------------------------------------------------------------

void HTTPGetClient::PostData(const std::string& json) {
  engine::Log::Info("PostData jsonData: " + std::to_string(json.size()) + " bytes");
  StartRoutine(RegistrationRoutine(json));
}

engine::Routine HTTPGetClient::RegistrationRoutine(std::string json) {
  _uwebr1 = engine::WebRequest::Post(AccountHost + "/cloud/v1/user/reg", json);
  _uwebr1->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
  _uwebr1->SetRequestHeader("X-Device-Id", "");
  _uwebr1->SetRequestHeader("X-Customer-Id", "");
  _uwebr1->SendWebRequest();
  while (!_uwebr1->isDone()) co_await engine::WaitOneFrame();
  const auto result = _uwebr1->result();
  const bool failed =
      result == engine::WebRequestResult::ConnectionError || result == engine::WebRequestResult::ProtocolError;
  engine::Log::Info(
      "PostData2:" + std::to_string(_uwebr1->responseCode()) +
      (failed ? " " + _uwebr1->error() : " length " + std::to_string(_uwebr1->downloadHandler().data().size())));
}

}  // namespace Zek::Net
