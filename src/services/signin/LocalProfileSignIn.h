// The desktop's sign-in: both providers sign the player in as a local
// profile. The data folder's own profile has its id kept in the plain
// preference "LocalProfileId"; a named profile (--profile NAME) is kept with
// the machine's user instead, in "roomfall/profiles.json" of the user's
// configuration folder, so that two players of one machine can play one
// data folder and the game sees the account change. Each id is made once.
// No account leaves the machine.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "services/signin/SignInBackends.h"

class LocalProfileSignIn final : public SocialSignInBackend, public PlatformSignInBackend {
 public:
  static constexpr const char* kProfileKey = "LocalProfileId";
  // The profile that signs in: empty for the data folder's own.
  static inline std::string ProfileName;
  // The profile's id, made on first use.
  static std::string ProfileId();
  // The file of the named profiles: $XDG_CONFIG_HOME/roomfall/profiles.json,
  // else ~/.config/roomfall/profiles.json.
  static std::filesystem::path ProfilesFile();

  bool IsInitialized() override { return initialized_; }
  void Init(std::function<void()> done, std::function<void(bool)> visibility) override;
  bool IsLoggedIn() override { return signedIn_; }
  std::optional<SocialAccessToken> CurrentToken() override;
  void LogIn(Kind kind, const std::vector<std::string>& scopes, const std::string& nonce,
             std::function<void(std::optional<SocialSignInResult>)> answer) override;
  void RefreshToken(std::function<void(std::optional<SocialSignInResult>)> answer) override;
  void LogOut() override { signedIn_ = false; }
  void LogAppEvent(const std::string& name, const std::string& parametersJson) override;

  void SignIn(const std::string& nonce, std::function<void(Credential)> answer) override;
  void Update() override;

 private:
  bool initialized_ = false;
  bool signedIn_ = false;
  std::vector<std::string> permissions_;
  std::deque<std::function<void()>> pending_;
};
