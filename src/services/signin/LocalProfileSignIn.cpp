// The local profile sign-in, and the installed sign-in providers.
#include "services/signin/LocalProfileSignIn.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

std::string SignInBackends::MakeNonce() {
  std::random_device device;
  std::string nonce;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
    nonce += part;
  }
  return nonce;
}

void SignInBackends::Install() {
  auto local = std::make_shared<LocalProfileSignIn>();
  Set(local, local);
}

void SignInBackends::Reset() { Set(nullptr, nullptr); }

void SignInBackends::Set(std::shared_ptr<SocialSignInBackend> social, std::shared_ptr<PlatformSignInBackend> platform) {
  social_ = std::move(social);
  platform_ = std::move(platform);
}

std::string LocalProfileSignIn::ProfileId() {
  std::string id = engine::PlayerPrefs::GetString(kProfileKey);
  if (id.empty()) {
    id = "local-" + SignInBackends::MakeNonce().substr(0, 16);
    engine::PlayerPrefs::SetString(kProfileKey, id);
    engine::PlayerPrefs::Save();
  }
  return id;
}

void LocalProfileSignIn::Init(std::function<void()> done, std::function<void(bool)>) {
  initialized_ = true;
  if (done) done();
}

std::optional<SocialAccessToken> LocalProfileSignIn::CurrentToken() {
  if (!signedIn_) return std::nullopt;
  // The local profile's token does not run out within a session.
  const auto now = std::chrono::system_clock::now();
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  return SocialAccessToken{ProfileId(), seconds + 365LL * 24 * 3600, permissions_, "local"};
}

void LocalProfileSignIn::LogIn(Kind, const std::vector<std::string>& scopes, const std::string&,
                               std::function<void(std::optional<SocialSignInResult>)> answer) {
  signedIn_ = true;
  permissions_ = scopes;
  if (answer) answer(SocialSignInResult{{}, false, "local profile"});
}

void LocalProfileSignIn::RefreshToken(std::function<void(std::optional<SocialSignInResult>)> answer) {
  if (!answer) return;
  if (!signedIn_) {
    answer(SocialSignInResult{"not signed in", false, {}});
    return;
  }
  answer(SocialSignInResult{{}, false, "local profile"});
}

void LocalProfileSignIn::LogAppEvent(const std::string& name, const std::string&) {
  engine::Log::Info("local profile event " + name);
}

void LocalProfileSignIn::SignIn(const std::string&, std::function<void(Credential)> answer) {
  // Answered in the next frame step, as the platform's sign-in would.
  pending_.push_back([answer] {
    if (answer) answer(Credential{true, true, ProfileId()});
  });
}

void LocalProfileSignIn::Update() {
  while (!pending_.empty()) {
    auto next = std::move(pending_.front());
    pending_.pop_front();
    next();
  }
}
