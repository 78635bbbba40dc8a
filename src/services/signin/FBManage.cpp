// The social sign-in adapter: initialisation, the sign-in kinds, the result
// cases and the result JSON.
#include "services/signin/FBManage.h"

#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace {

// The local time's reading of 1970-01-01 00:00 as seconds of the UTC clock.
int64_t LocalEpoch() {
  std::tm epoch{};
  epoch.tm_year = 70;
  epoch.tm_mday = 1;
  epoch.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&epoch));
}

}  // namespace

void FBManage::LoginCB(int code, const std::string& msg) {
  if (!fbLoginCB) return;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  if (SocialSignInBackend* service = SignInBackends::Social()) {
    if (const std::optional<SocialAccessToken> token = service->CurrentToken()) {
      json["FBId"] = token->userId;
      json["ExpirationTime"] = std::to_string(token->expiresUnixSeconds - LocalEpoch());
      json["Permissions"] = nlohmann::json(token->permissions).dump();
      json["GraphDomain"] = token->graphDomain;
    }
  }
  if (!msg.empty()) json["msg"] = msg;
  Callback callback = std::move(fbLoginCB);
  fbLoginCB = nullptr;
  callback(code, json.dump());
}

bool FBManage::IsInitialized() {
  SocialSignInBackend* service = SignInBackends::Social();
  const bool state = service != nullptr && service->IsInitialized();
  engine::Log::Info(std::string("FBManage IsInitialized ") + (state ? "true" : "false"));
  return state;
}

bool FBManage::IsLoggedIn() {
  SocialSignInBackend* service = SignInBackends::Social();
  const bool state = service != nullptr && service->IsLoggedIn();
  engine::Log::Info(std::string("FBManage IsLoggedIn ") + (state ? "true" : "false"));
  return state;
}

void FBManage::InitSDK(Callback callback) {
  engine::Log::Info("FBManage InitSDK");
  fbLoginCB = std::move(callback);
  SocialSignInBackend* service = SignInBackends::Social();
  if (service == nullptr) {
    LoginCB(0, "no sign-in service");
    return;
  }
  if (!service->IsInitialized()) {
    service->Init(
        [this] {
          SocialSignInBackend* s = SignInBackends::Social();
          const bool signedIn = s != nullptr && s->IsLoggedIn();
          engine::Log::Info(std::string("FBManage Init done, logged in ") + (signedIn ? "true" : "false"));
          LoginCB(signedIn ? 1 : 0, {});
        },
        [](bool shown) { engine::Log::Info(std::string("FBManage game shown ") + (shown ? "true" : "false")); });
    return;
  }
  if (service->IsLoggedIn()) LoginCB(1, {});
}

void FBManage::FBLogin(int mode, const std::vector<std::string>& scopes, Callback callback) {
  engine::Log::Info("FBManage FBLogin");
  SocialSignInBackend* service = SignInBackends::Social();
  if (service == nullptr || !service->IsInitialized()) {
    InitSDK(std::move(callback));
    return;
  }
  fbLoginCB = std::move(callback);
  if (service->IsLoggedIn()) {
    LoginCB(1, {});
    return;
  }
  const SocialSignInBackend::Kind kind = mode != 0 ? SocialSignInBackend::Kind::Limited
#if defined(__APPLE__)
                                                   : SocialSignInBackend::Kind::Classic;
#else
                                                   : SocialSignInBackend::Kind::Read;
#endif
  service->LogIn(kind, scopes, SignInBackends::MakeNonce(),
                 [this](std::optional<SocialSignInResult> result) { OnResult(result); });
}

void FBManage::FBLoginForPublish(Callback callback) {
  engine::Log::Info("FBManage FBLoginForPublish");
  SocialSignInBackend* service = SignInBackends::Social();
  if (service == nullptr || !service->IsInitialized()) {
    InitSDK(std::move(callback));
    return;
  }
  fbLoginCB = std::move(callback);
  if (service->IsLoggedIn()) {
    LoginCB(1, {});
    return;
  }
  service->LogIn(SocialSignInBackend::Kind::Publish, {"publish_actions"}, SignInBackends::MakeNonce(),
                 [this](std::optional<SocialSignInResult> result) { OnResult(result); });
}

void FBManage::RefreshFBCurrentAccessToken(Callback callback) {
  fbLoginCB = std::move(callback);
  SocialSignInBackend* service = SignInBackends::Social();
  if (service == nullptr) {
    OnResult(std::nullopt);
    return;
  }
  service->RefreshToken([this](std::optional<SocialSignInResult> result) { OnResult(result); });
}

void FBManage::FBLogout() {
  engine::Log::Info("FBManage FBLogout");
  if (SocialSignInBackend* service = SignInBackends::Social()) service->LogOut();
}

void FBManage::OnResult(const std::optional<SocialSignInResult>& result) {
  if (!result) {
    engine::Log::Info("FBManage result is null");
    LoginCB(0, "result is null");
  } else if (!result->error.empty()) {
    engine::Log::Info("FBManage result error " + result->error);
    LoginCB(0, result->error);
  } else if (result->cancelled) {
    engine::Log::Info("FBManage result is Cancelled");
    LoginCB(-1, "result is Cancelled");
  } else if (result->raw.empty()) {
    engine::Log::Info("FBManage result is Empty");
    LoginCB(0, "result is Empty");
  } else {
    engine::Log::Info("FBManage result is Successed");
    LoginCB(1, "result is Successed");
  }
}

void FBUtils::FBLogin(int mode, const std::string& jsonString, FBManage::Callback callback) {
  const nlohmann::json parsed = nlohmann::json::parse(jsonString, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) throw std::invalid_argument("not a JSON array: " + jsonString);
  std::vector<std::string> scopes;
  for (const auto& scope : parsed) {
    if (!scope.is_string()) throw std::invalid_argument("a permission is not a text");
    scopes.push_back(scope.get<std::string>());
  }
  FBManage::Instance()->FBLogin(mode, scopes, std::move(callback));
}

void FBUtils::SendFBEvent(const std::string& eventName, const std::string& jsonString) {
  const nlohmann::json parsed = nlohmann::json::parse(jsonString, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) throw std::invalid_argument("not a JSON object: " + jsonString);
  FBManage::Instance();
  if (SocialSignInBackend* service = SignInBackends::Social()) service->LogAppEvent(eventName, parsed.dump());
}
