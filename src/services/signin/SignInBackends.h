// The two sign-in providers behind the sign-in adapters: a social network
// and the platform's own sign-in. The desktop installs the local profile
// (LocalProfileSignIn) behind both; tests install scripted fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SocialAccessToken {
  std::string userId;
  int64_t expiresUnixSeconds = 0;
  std::vector<std::string> permissions;
  std::string graphDomain;
};

// A provider's answer to a sign-in or a token refresh.
struct SocialSignInResult {
  std::string error;
  bool cancelled = false;
  std::string raw;
};

class SocialSignInBackend {
 public:
  enum class Kind { Read, Limited, Classic, Publish };
  virtual ~SocialSignInBackend() = default;
  virtual bool IsInitialized() = 0;
  // `done` runs once the provider is up; `visibility` when its screens hide
  // or show the game.
  virtual void Init(std::function<void()> done, std::function<void(bool shown)> visibility) = 0;
  virtual bool IsLoggedIn() = 0;
  virtual std::optional<SocialAccessToken> CurrentToken() = 0;
  // `answer` gets nothing when the provider gave no result object.
  virtual void LogIn(Kind kind, const std::vector<std::string>& scopes, const std::string& nonce,
                     std::function<void(std::optional<SocialSignInResult>)> answer) = 0;
  virtual void RefreshToken(std::function<void(std::optional<SocialSignInResult>)> answer) = 0;
  virtual void LogOut() = 0;
  virtual void LogAppEvent(const std::string& name, const std::string& parametersJson) = 0;
};

class PlatformSignInBackend {
 public:
  struct Credential {
    bool ok = false;
    bool account = false;  // an account credential (not a password or other kind)
    std::string userId;
  };
  virtual ~PlatformSignInBackend() = default;
  virtual void SignIn(const std::string& nonce, std::function<void(Credential)> answer) = 0;
  // The provider's per-frame step: delivers its pending answers.
  virtual void Update() = 0;
};

class SignInBackends {
 public:
  static void Install();
  static void Reset();
  static void Set(std::shared_ptr<SocialSignInBackend> social, std::shared_ptr<PlatformSignInBackend> platform);
  static SocialSignInBackend* Social() { return social_.get(); }
  static PlatformSignInBackend* Platform() { return platform_.get(); }
  // A fresh random text for one sign-in request.
  static std::string MakeNonce();

 private:
  static inline std::shared_ptr<SocialSignInBackend> social_;
  static inline std::shared_ptr<PlatformSignInBackend> platform_;
};
