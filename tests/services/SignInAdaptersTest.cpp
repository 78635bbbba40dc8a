// The sign-in adapters: one pending callback answered at most once (a new
// request replaces it), the result cases and their JSON, and the platform
// sign-in answered from the adapter's frame step.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "services/signin/AppleIdManage.h"
#include "services/signin/FBManage.h"
#include "services/signin/LocalProfileSignIn.h"
#include "services/signin/SignInBackends.h"

namespace {

// A backend that never answers by itself. It stores the callbacks it is given, and the test calls
// them when, and as often as, it likes; none is cleared after use, so late and duplicate answers
// can be played.
class ScriptedSocial final : public SocialSignInBackend {
 public:
  bool IsInitialized() override { return initialized; }
  // Keeps only the success callback and leaves initialized alone, so a test must set the flag and
  // call initDone itself.
  void Init(std::function<void()> done, std::function<void(bool)>) override { initDone = done; }
  bool IsLoggedIn() override { return loggedIn; }
  std::optional<SocialAccessToken> CurrentToken() override { return token; }
  void LogIn(Kind kind, const std::vector<std::string>& scopes, const std::string& nonce,
             std::function<void(std::optional<SocialSignInResult>)> answer) override {
    // Kinds and nonces pile up over the calls, whereas the scopes and the pending answer are those
    // of the latest call only.
    kinds.push_back(kind);
    lastScopes = scopes;
    nonces.push_back(nonce);
    pending = answer;
  }
  void RefreshToken(std::function<void(std::optional<SocialSignInResult>)> answer) override { pending = answer; }
  void LogOut() override { loggedIn = false; }
  void LogAppEvent(const std::string&, const std::string&) override {}

  bool initialized = false;
  bool loggedIn = false;
  std::optional<SocialAccessToken> token;
  std::function<void()> initDone;
  std::function<void(std::optional<SocialSignInResult>)> pending;
  std::vector<Kind> kinds;
  std::vector<std::string> lastScopes;
  std::vector<std::string> nonces;
};

// Collects each answer as a code and its JSON text, so a callback called twice leaves two entries.
// The callback from Take points back at this object, which must outlive any call to it.
struct Answers {
  std::vector<std::pair<int, std::string>> got;
  FBManage::Callback Take() {
    return [this](int code, std::string json) { got.emplace_back(code, json); };
  }
};

class SignInAdaptersTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    social = std::make_shared<ScriptedSocial>();
    // The test keeps its own share of the scripted backend and so drives the very object the
    // adapters talk to.
    SignInBackends::Set(social, std::make_shared<LocalProfileSignIn>());
  }
  void TearDown() override {
    // The backends go before the base class resets the engine, the reverse of the order in SetUp.
    SignInBackends::Reset();
    ServicesTest::TearDown();
  }
  std::shared_ptr<ScriptedSocial> social;
};

// A sign-in asked for too early starts the initialisation instead. Its one callback is spent on
// that answer, code 0 with an empty object, and the sign-in is not taken up afterwards: the caller
// has to ask again.
TEST_F(SignInAdaptersTest, SignInBeforeInitialisationAnswersOnlyTheInitialisation) {
  Answers answers;
  FBUtils::FBLogin(0, R"(["public_profile"])", answers.Take());
  ASSERT_TRUE(social->initDone);
  EXPECT_TRUE(social->kinds.empty());
  // The flag is set before the callback runs, so an adapter that asks the backend during the
  // callback finds it initialised.
  social->initialized = true;
  social->initDone();
  ASSERT_EQ(answers.got.size(), 1u);
  EXPECT_EQ(answers.got[0], std::make_pair(0, std::string("{}")));
}

// The adapter holds a single callback. The second request takes the place, the first caller is
// never told, and the answer uses the slot up, so the repeated answer below reaches nobody.
TEST_F(SignInAdaptersTest, ASecondRequestReplacesThePendingCallback) {
  social->initialized = true;
  Answers first;
  Answers second;
  FBUtils::FBLogin(0, R"(["public_profile"])", first.Take());
  FBUtils::FBLogin(1, R"(["email"])", second.Take());
  ASSERT_EQ(social->kinds.size(), 2u);
  EXPECT_EQ(social->kinds[1], SocialSignInBackend::Kind::Limited);
  EXPECT_EQ(social->lastScopes, std::vector<std::string>{"email"});
  // Each request carries a fresh nonce.
  EXPECT_NE(social->nonces[0], social->nonces[1]);
  social->pending(SocialSignInResult{{}, false, "raw"});
  social->pending(SocialSignInResult{{}, false, "raw"});  // a late duplicate answer
  EXPECT_TRUE(first.got.empty());
  ASSERT_EQ(second.got.size(), 1u);
  EXPECT_EQ(second.got[0].first, 1);
}

// The result's fields are the error, the cancelled flag and the raw text. No result, an error and
// an empty raw text all give code 0 and differ only in their message; cancelling gives -1 and
// success gives 1.
TEST_F(SignInAdaptersTest, ResultCasesGiveTheirCodesMessagesAndTokenKeys) {
  social->initialized = true;
  struct Case {
    std::optional<SocialSignInResult> result;
    int code;
    std::string msg;
  };
  const std::vector<Case> cases{
      {std::nullopt, 0, "result is null"},
      {SocialSignInResult{"network down", false, "raw"}, 0, "network down"},
      {SocialSignInResult{{}, true, "raw"}, -1, "result is Cancelled"},
      {SocialSignInResult{{}, false, ""}, 0, "result is Empty"},
      {SocialSignInResult{{}, false, "raw"}, 1, "result is Successed"},
  };
  // A token from an earlier sign-in is still current: every answer names it.
  social->token = SocialAccessToken{"fb42", 1700000000, {"public_profile", "email"}, "facebook"};
  for (const Case& c : cases) {
    // A new collector for each case, so a count of one proves that this request was answered
    // exactly once.
    Answers answers;
    FBUtils::FBLogin(0, "[]", answers.Take());
    social->pending(c.result);
    ASSERT_EQ(answers.got.size(), 1u) << c.msg;
    EXPECT_EQ(answers.got[0].first, c.code) << c.msg;
    const nlohmann::json json = nlohmann::json::parse(answers.got[0].second);
    EXPECT_EQ(json["msg"], c.msg);
    EXPECT_EQ(json["FBId"], "fb42");
    // The permissions travel as a string that itself holds a JSON array, not as a nested array.
    // The expiry time is a string too, although the token keeps it as a number.
    EXPECT_EQ(json["Permissions"], R"(["public_profile","email"])");
    EXPECT_EQ(json["GraphDomain"], "facebook");
    EXPECT_TRUE(json["ExpirationTime"].is_string());
  }
  // The scopes must be a JSON array; an object throws instead of answering through the callback.
  EXPECT_THROW(FBUtils::FBLogin(0, "{\"a\":1}", Answers().Take()), std::invalid_argument);
}

// A first sign-in is answered by the next engine step, not inside the call. Once signed in, a
// further request is answered at once.
TEST_F(SignInAdaptersTest, PlatformSignInAnswersFromTheFrameStepAndKeepsItsToken) {
  Answers init;
  AppleIdUtils::InitSDK(init.Take());
  EXPECT_TRUE(AppleIdUtils::IsAppleInitialized());
  engine::Engine::Instance().Step();
  EXPECT_TRUE(init.got.empty());  // a fresh start never answers until a sign-in is asked for

  Answers login;
  AppleIdUtils::AppleLogin(0, login.Take());
  EXPECT_TRUE(login.got.empty());
  engine::Engine::Instance().Step();
  ASSERT_EQ(login.got.size(), 1u);
  EXPECT_EQ(login.got[0].first, 1);
  const nlohmann::json json = nlohmann::json::parse(login.got[0].second);
  EXPECT_EQ(json["token"], LocalProfileSignIn::ProfileId());
  EXPECT_EQ(json["msg"], "Sign-in with Apple successfully done");

  Answers again;
  // No step is run here. The answer comes within the call and holds the token alone, without the
  // message of the first one.
  AppleIdUtils::AppleLogin(0, again.Take());
  ASSERT_EQ(again.got.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(again.got[0].second), nlohmann::json({{"token", LocalProfileSignIn::ProfileId()}}));
  AppleIdUtils::AppleLogout();
  EXPECT_FALSE(AppleIdUtils::IsAppleLoggedIn());
}

}  // namespace
