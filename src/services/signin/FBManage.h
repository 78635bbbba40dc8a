// FBManage: the adapter of the social sign-in. The scripts start every
// sign-in with a callback of (code, JSON text); one callback is pending at a
// time (a new request replaces it, and the replaced one is never called) and
// it is answered at most once. Codes: 1 success, 0 failure, -1 cancelled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/pools/ComponentSingletons.h"
#include "services/signin/SignInBackends.h"

class FBManage : public SceneSingleton<FBManage> {
 public:
  using Callback = std::function<void(int code, std::string json)>;

  void InitSDK(Callback callback);
  bool IsInitialized();
  bool IsLoggedIn();
  void FBLogin(int mode, const std::vector<std::string>& scopes, Callback callback);
  void FBLoginForPublish(Callback callback);
  void RefreshFBCurrentAccessToken(Callback callback);
  void FBLogout();

  // The result JSON of the pending callback; answers it and clears it.
  void LoginCB(int code, const std::string& msg);

  Callback fbLoginCB;

 private:
  void OnResult(const std::optional<SocialSignInResult>& result);
};

class FBUtils {
 public:
  static void InitFBSDK(FBManage::Callback callback) { FBManage::Instance()->InitSDK(std::move(callback)); }
  static bool IsFBInitialized() { return FBManage::Instance()->IsInitialized(); }
  static bool IsFBLoggedIn() { return FBManage::Instance()->IsLoggedIn(); }
  // `jsonString`: a JSON array of permission names; anything else throws.
  static void FBLogin(int mode, const std::string& jsonString, FBManage::Callback callback);
  static void FBLoginForPublish(FBManage::Callback callback) {
    FBManage::Instance()->FBLoginForPublish(std::move(callback));
  }
  static void RefreshFBCurrentAccessToken(FBManage::Callback callback) {
    FBManage::Instance()->RefreshFBCurrentAccessToken(std::move(callback));
  }
  static void FBLogout() { FBManage::Instance()->FBLogout(); }
  // `jsonString`: a JSON object; anything else throws.
  static void SendFBEvent(const std::string& eventName, const std::string& jsonString);
};
