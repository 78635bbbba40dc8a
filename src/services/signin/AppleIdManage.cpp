// The platform sign-in adapter, and the scripts' bindings of both sign-in
// facades.
#include "services/signin/AppleIdManage.h"

#include <nlohmann/json.hpp>

#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/Log.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "services/signin/FBManage.h"
#include "services/signin/SignInBackends.h"

void AppleIdManage::LoginCB(int code, const std::string& msg) {
  if (!appleLoginCB) return;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  if (Token) json["token"] = *Token;
  if (!msg.empty()) json["msg"] = msg;
  Callback callback = std::move(appleLoginCB);
  appleLoginCB = nullptr;
  callback(code, json.dump());
}

void AppleIdManage::InitSDK(Callback callback) {
  engine::Log::Info("AppleAuth InitSDK");
  appleLoginCB = std::move(callback);
  if (!m_AppleAuthManager) {
    m_AppleAuthManager = true;
    return;
  }
  if (Token) LoginCB(1, {});
}

void AppleIdManage::appleLogin(int, Callback callback) {
  m_AppleAuthManager = true;
  appleLoginCB = std::move(callback);
  if (Token) {
    LoginCB(1, {});
    return;
  }
  PlatformSignInBackend* service = SignInBackends::Platform();
  if (service == nullptr) {
    LoginCB(0, "appleIDCredential is null");
    return;
  }
  // A fresh nonce goes with every request, so an answer can be tied to it.
  service->SignIn(SignInBackends::MakeNonce(), [this](PlatformSignInBackend::Credential credential) {
    if (credential.ok && credential.account) {
      Token = credential.userId;
      engine::Log::Info("AppleAuth signed in");
      LoginCB(1, "Sign-in with Apple successfully done");
    } else {
      LoginCB(0, "appleIDCredential is null");
    }
  });
}

void AppleIdManage::Logout() {
  engine::Log::Info("AppleLogout");
  Token.reset();
}

void AppleIdManage::Update() {
  if (!m_AppleAuthManager) return;
  if (PlatformSignInBackend* service = SignInBackends::Platform()) service->Update();
}

namespace {

// A script function as a sign-in callback (nil: none).
std::function<void(int, std::string)> AppleIdAnswer(const engine::LuaRef& handler) {
  if (!handler.isFunction()) return {};
  return [handler](int code, std::string json) {
    if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(handler, code, json);
  };
}

const bool kFBFace = ScriptBindings::Face("FBUtils", R"(
  InitFBSDK IsFBInitialized IsFBLoggedIn FBLogin FBLoginForPublish RefreshFBCurrentAccessToken FBLogout SendFBEvent
)");
const bool kAppleIdFace =
    ScriptBindings::Face("AppleIdUtils", "InitSDK IsAppleLoggedIn IsAppleInitialized AppleLogout AppleLogin");

const bool kSignInBindings = ScriptBindings::Add("SignIn", [] {
  engine::LuaBinding::Class<FBUtils>("FBUtils")
      .Static(
          "InitFBSDK", +[](engine::LuaRef cb) { FBUtils::InitFBSDK(AppleIdAnswer(cb)); })
      .Static(
          "IsFBInitialized", +[] { return FBUtils::IsFBInitialized(); })
      .Static(
          "IsFBLoggedIn", +[] { return FBUtils::IsFBLoggedIn(); })
      .Static(
          "FBLogin",
          +[](int mode, std::string json, engine::LuaRef cb) { FBUtils::FBLogin(mode, json, AppleIdAnswer(cb)); })
      .Static(
          "FBLoginForPublish", +[](engine::LuaRef cb) { FBUtils::FBLoginForPublish(AppleIdAnswer(cb)); })
      .Static(
          "RefreshFBCurrentAccessToken",
          +[](engine::LuaRef cb) { FBUtils::RefreshFBCurrentAccessToken(AppleIdAnswer(cb)); })
      .Static(
          "FBLogout", +[] { FBUtils::FBLogout(); })
      .Static(
          "SendFBEvent", +[](std::string name, std::string json) { FBUtils::SendFBEvent(name, json); });
  engine::LuaBinding::Class<AppleIdUtils>("AppleIdUtils")
      .Static(
          "InitSDK", +[](engine::LuaRef cb) { AppleIdUtils::InitSDK(AppleIdAnswer(cb)); })
      .Static(
          "IsAppleLoggedIn", +[] { return AppleIdUtils::IsAppleLoggedIn(); })
      .Static(
          "IsAppleInitialized", +[] { return AppleIdUtils::IsAppleInitialized(); })
      .Static(
          "AppleLogout", +[] { AppleIdUtils::AppleLogout(); })
      .Static(
          "AppleLogin", +[](int mode, engine::LuaRef cb) { AppleIdUtils::AppleLogin(mode, AppleIdAnswer(cb)); });
});

}  // namespace
