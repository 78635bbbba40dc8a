// AppleIdManage: the adapter of the platform's own sign-in. One pending
// callback of (code, JSON text); the signed-in user's id lives in `Token`
// for this run only. The provider's answers are delivered by its per-frame
// step, so they arrive on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/pools/ComponentSingletons.h"

class AppleIdManage : public SceneSingleton<AppleIdManage> {
 public:
  using Callback = std::function<void(int code, std::string json)>;

  void InitSDK(Callback callback);
  void appleLogin(int mode, Callback callback);
  void Logout();
  bool IsLoggedIn() const { return Token.has_value(); }
  bool IsInitialized() const { return m_AppleAuthManager; }
  void LoginCB(int code, const std::string& msg);

  Callback appleLoginCB;
  bool m_AppleAuthManager = false;
  std::optional<std::string> Token;

 protected:
  void Update() override;
};

class AppleIdUtils {
 public:
  static void InitSDK(AppleIdManage::Callback callback) { AppleIdManage::Instance()->InitSDK(std::move(callback)); }
  static bool IsAppleLoggedIn() { return AppleIdManage::Instance()->IsLoggedIn(); }
  static bool IsAppleInitialized() { return AppleIdManage::Instance()->IsInitialized(); }
  static void AppleLogout() { AppleIdManage::Instance()->Logout(); }
  static void AppleLogin(int mode, AppleIdManage::Callback callback) {
    AppleIdManage::Instance()->appleLogin(mode, std::move(callback));
  }
};
