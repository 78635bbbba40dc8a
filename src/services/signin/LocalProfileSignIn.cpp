// The local profile sign-in, and the installed sign-in providers.
#include "services/signin/LocalProfileSignIn.h"

#include <chrono>
#include <cstdio>
#include <random>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

// Four draws of eight hex digits give a text of 32 characters. Each part is padded with zeros, so
// a draw of 0x1f adds "0000001f" and the length stays fixed; NewProfileId counts on that when it
// cuts the text.
std::string SignInBackends::MakeNonce() {
  std::random_device device;
  std::string nonce;
  for (int i = 0; i < 4; ++i) {
    // Eight digits and the closing null that snprintf writes.
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
    nonce += part;
  }
  return nonce;
}

void SignInBackends::Install() {
  auto local = std::make_shared<LocalProfileSignIn>();
  // Both slots share one object, so the social and the platform sign-in work on the same state. It
  // lives until Set has replaced it in both.
  Set(local, local);
}

void SignInBackends::Reset() { Set(nullptr, nullptr); }

void SignInBackends::Set(std::shared_ptr<SocialSignInBackend> social, std::shared_ptr<PlatformSignInBackend> platform) {
  social_ = std::move(social);
  platform_ = std::move(platform);
}

std::filesystem::path LocalProfileSignIn::ProfilesFile() {
  // A relative XDG_CONFIG_HOME is ignored, as the XDG convention asks. With HOME unset or empty as
  // well, the path becomes ./.config/roomfall/profiles.json.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/')
    return std::filesystem::path(config) / "roomfall" / "profiles.json";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr && home[0] != '\0' ? home : ".") / ".config" / "roomfall" /
         "profiles.json";
}

namespace {

// The first 16 digits of the nonce are its first two draws; with the prefix an id has 22
// characters.
std::string NewProfileId() { return "local-" + SignInBackends::MakeNonce().substr(0, 16); }

// The id of a named profile, made and written when the file has none.
std::string NamedProfileId(const std::string& name) {
  const std::filesystem::path file = LocalProfileSignIn::ProfilesFile();
  nlohmann::json profiles = nlohmann::json::object();
  if (std::optional<std::string> text = engine::FileIO::ReadText(file)) {
    // Parsing without exceptions turns broken text into a discarded value, which is no object and
    // so takes the branch below.
    profiles = nlohmann::json::parse(*text, nullptr, false);
    if (!profiles.is_object()) {
      engine::Log::Warning("LocalProfileSignIn: " + file.string() + " cannot be read; it is kept aside");
      engine::FileIO::KeepAside(file);
      profiles = nlohmann::json::object();
    }
  }
  const auto known = profiles.find(name);
  // An entry that is empty or no string counts as missing and is replaced. The other names in the
  // file stay, because the whole object is written back.
  if (known != profiles.end() && known->is_string() && !known->get<std::string>().empty())
    return known->get<std::string>();
  std::string id = NewProfileId();
  profiles[name] = id;
  std::string error;
  if (!engine::FileIO::WriteAtomic(file, profiles.dump(1), &error))
    engine::Log::Warning("LocalProfileSignIn: the profile " + name + " was not kept: " + error);
  // The id is returned even when the write failed. ProfileId holds it for this run, but the next
  // run finds no entry and makes another.
  return id;
}

}  // namespace

std::string LocalProfileSignIn::ProfileId() {
  if (!ProfileName.empty()) {
    // Read once a run: the file is the machine user's, not the game's.
    static std::string name, id;
    // The cache belongs to one name: when ProfileName changes from "a" to "b", the file is read
    // again for "b".
    if (name != ProfileName || id.empty()) {
      name = ProfileName;
      id = NamedProfileId(ProfileName);
    }
    return id;
  }
  std::string id = engine::PlayerPrefs::GetString(kProfileKey);
  if (id.empty()) {
    id = NewProfileId();
    engine::PlayerPrefs::SetString(kProfileKey, id);
    engine::PlayerPrefs::Save();
  }
  return id;
}

// `done` runs before this call returns, so the caller must be ready for it. The visibility
// callback is unused, as no provider screen covers the game.
void LocalProfileSignIn::Init(std::function<void()> done, std::function<void(bool)>) {
  initialized_ = true;
  if (done) done();
}

std::optional<SocialAccessToken> LocalProfileSignIn::CurrentToken() {
  if (!signedIn_) return std::nullopt;
  // The local profile's token does not run out within a session.
  const auto now = std::chrono::system_clock::now();
  // The expiry is counted from the moment of the call, 31,536,000 seconds ahead, so it moves
  // forward with each request.
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  return SocialAccessToken{ProfileId(), seconds + 365LL * 24 * 3600, permissions_, "local"};
}

void LocalProfileSignIn::LogIn(Kind, const std::vector<std::string>& scopes, const std::string&,
                               std::function<void(std::optional<SocialSignInResult>)> answer) {
  // The state is set before the answer, so a callback that asks for IsLoggedIn or CurrentToken
  // already sees the new sign-in.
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

// Unlike LogIn, this does not answer inside the call and leaves signedIn_ alone. The answer waits
// in pending_ until Update runs.
void LocalProfileSignIn::SignIn(const std::string&, std::function<void(Credential)> answer) {
  // Answered in the next frame step, as the platform's sign-in would.
  pending_.push_back([answer] {
    if (answer) answer(Credential{true, true, ProfileId()});
  });
}

void LocalProfileSignIn::Update() {
  while (!pending_.empty()) {
    // The entry is taken out before it runs, so a nested Update cannot run it twice. An answer
    // queued by a callback is still delivered in this same loop.
    auto next = std::move(pending_.front());
    pending_.pop_front();
    next();
  }
}
