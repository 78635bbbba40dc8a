// Web requests against a local HTTPS server on 127.0.0.1: methods, headers,
// results, pinning, the certificate hook, time-outs and aborts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "NetPump.h"
#include "TlsTestServer.h"
#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebTransfers.h"

namespace engine {
namespace {

using test::PumpUntil;
using test::TlsTestServer;

const char* kWrongPin = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

// Gives a fixed verdict and keeps a copy of each certificate it is shown, so the size of seen is
// also the number of times the hook was called.
class RecordingHandler : public CertificateHandler {
 public:
  explicit RecordingHandler(bool accept) : accept_(accept) {}
  bool ValidateCertificate(const PeerCertificate& certificate) override {
    seen.push_back(certificate);
    return accept_;
  }
  std::vector<PeerCertificate> seen;

 private:
  bool accept_;
};

// Drops the other request of a pair when it completes, unless that one has
// ended already: a caller that cancels the rest of a batch once one ends.
class DroppingHandler : public DownloadHandler {
 public:
  // Takes the address of the caller's unique_ptr rather than of the request, so it can see that
  // the other request is already gone. Both the pointer and the counter must outlive the requests.
  DroppingHandler(std::unique_ptr<WebRequest>* other, int* completions) : other_(other), completions_(completions) {}
  bool ReceiveData(const char*, std::size_t) override { return true; }
  void Complete(bool) override {
    ++*completions_;
    // The isDone test keeps the dropped request, whose own Complete runs as it goes, from
    // destroying in turn the one that is dropping it.
    if (*other_ != nullptr && !(*other_)->isDone()) other_->reset();
  }

 private:
  std::unique_ptr<WebRequest>* other_;
  int* completions_;
};

// Handlers that throw, standing for game code with a fault in it.
class ThrowingCertificateHandler : public CertificateHandler {
 public:
  bool ValidateCertificate(const PeerCertificate&) override { throw std::runtime_error("hook broke"); }
};
// The flag picks where the exception comes from: the first data received, or the completion call.
class ThrowingDownloadHandler : public DownloadHandler {
 public:
  explicit ThrowingDownloadHandler(bool inData) : inData_(inData) {}
  bool ReceiveData(const char*, std::size_t) override {
    if (inData_) throw std::runtime_error("sink broke");
    return true;
  }
  void Complete(bool) override {
    if (!inData_) throw std::runtime_error("end broke");
  }

 private:
  bool inData_;
};

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Instance().Reset();
    Log::SetConsole(false);
    // Warnings and errors share one list, while exceptions, which is how a throwing handler is
    // reported, get their own. Tests compare the sizes of these lists, so a new log message on a
    // tested path can make them fail.
    listener_ = Log::AddListener([this](const std::string& text, const std::string&, LogKind kind) {
      if (kind == LogKind::Warning || kind == LogKind::Error) warnings.push_back(text);
      if (kind == LogKind::Exception) exceptions.push_back(text);
    });
    server = std::make_unique<TlsTestServer>();
    WebRequest::SetTrustedCaFile(server->certificateFile().string());
    // The right pin is taken from the certificate of the server just started, so it fits that
    // server's key.
    pin = PeerCertificate::FromPem(server->certificatePem())->publicKeyPin;
  }
  void TearDown() override {
    WebRequest::SetTrustedCaFile("");
    server.reset();
    // The listener writes to members of the fixture, so it must be gone before the fixture is
    // destroyed.
    Log::RemoveListener(listener_);
    Log::SetConsole(true);
  }

  // Sends the request and steps the engine until it is done. The default of 3000 frames with 2 ms
  // pauses gives at least 6 s, more than the 5 s that "/slow" may take. A failed assertion here
  // leaves only this helper, not the calling test.
  void Run(WebRequest& request) {
    request.SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return request.isDone(); })) << request.url();
  }

  std::unique_ptr<TlsTestServer> server;
  std::string pin;
  std::vector<std::string> warnings;
  std::vector<std::string> exceptions;

 private:
  int listener_ = 0;
};

TEST_F(WebRequestTest, GetAndPutFollowThePin) {
  struct Case {
    const char* name;
    bool put;
    std::string pins;
    WebRequestResult result;
  };
  // The last row puts the wrong pin first in a list separated by a semicolon: one matching entry
  // is enough, wherever it stands.
  const std::vector<Case> cases = {
      {"GET, right pin", false, pin, WebRequestResult::Success},
      {"PUT, right pin", true, pin, WebRequestResult::Success},
      {"GET, wrong pin", false, kWrongPin, WebRequestResult::ConnectionError},
      {"PUT, wrong pin", true, kWrongPin, WebRequestResult::ConnectionError},
      {"GET, backup pin list", false, std::string(kWrongPin) + ";" + pin, WebRequestResult::Success},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int hitsBefore = server->hits();
    // The length is given because the body contains a zero byte: 3 control bytes and the 6 letters
    // of "packet" make 9. Without it the string would end after the second byte.
    auto request = c.put ? WebRequest::Put(server->Url("/echo"), std::string("\x0D\x01\x00packet", 9))
                         : WebRequest::Get(server->Url("/hello"));
    request->SetPinnedPublicKey(c.pins);
    request->SetRequestHeader("X-Test", "abc");
    Run(*request);
    EXPECT_EQ(request->result(), c.result) << request->error();
    if (c.result == WebRequestResult::Success) {
      EXPECT_EQ(request->responseCode(), 200);
      if (c.put) {
        EXPECT_EQ(request->downloadHandler().data(), std::string("\x0D\x01\x00packet", 9));
        // The server sets "X-Method", so the lookup by a lower-case name shows that case does not
        // matter.
        EXPECT_EQ(request->GetResponseHeader("x-method"), "PUT");
        // No content type was set on the request, so this is the default of Put.
        EXPECT_EQ(request->GetResponseHeader("X-Content-Type"), "application/octet-stream");
      } else {
        EXPECT_EQ(request->downloadHandler().text(), "hello");
        EXPECT_EQ(request->GetResponseHeader("X-Echo"), "abc");
      }
      EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    } else {
      // The pin is checked during the handshake, before a request is sent. There is no response,
      // hence no status code, and the hit counter stays where it was.
      EXPECT_EQ(request->responseCode(), 0);
      EXPECT_EQ(server->hits(), hitsBefore) << "a refused server must not receive the request";
      EXPECT_NE(request->error().find("pinned"), std::string::npos) << request->error();
    }
  }
}

TEST_F(WebRequestTest, CheckedRequestsFollowNoRedirectAndPinnedOnesSpeakOnlyHttps) {
  struct Case {
    const char* name;
    bool pinned, hook;
    std::string url;
    WebRequestResult result;
    int hits;  // requests the server sees
  };
  // A redirect that is followed costs two hits, the redirect itself and "/hello"; one that is not
  // followed costs one and ends as a protocol error. The plain GET shows that redirects work when
  // neither a pin nor a hook is set. The last row asks for http directly and is refused before the
  // server sees anything.
  const std::vector<Case> cases = {
      {"pinned PUT redirected to http", true, false, server->Url("/to-http"), WebRequestResult::ProtocolError, 1},
      {"hooked PUT redirected to http", false, true, server->Url("/to-http"), WebRequestResult::ProtocolError, 1},
      {"pinned GET redirected to https", true, false, server->Url("/to-https"), WebRequestResult::ProtocolError, 1},
      {"plain GET redirected to https", false, false, server->Url("/to-https"), WebRequestResult::Success, 2},
      {"pinned request to http", true, false, "http://127.0.0.1:" + std::to_string(server->port()) + "/echo",
       WebRequestResult::ConnectionError, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int hitsBefore = server->hits();
    // The server offers "/to-https" for GET only; the other addresses in the table are used with
    // PUT.
    const bool put = c.url.find("/to-https") == std::string::npos;
    auto request = put ? WebRequest::Put(c.url, "signed packet") : WebRequest::Get(c.url);
    if (c.pinned) request->SetPinnedPublicKey(pin);
    // The hook accepts, so the redirect is not stopped by its verdict but by the mere presence of
    // a hook.
    if (c.hook) request->SetCertificateHandler(std::make_shared<RecordingHandler>(true));
    Run(*request);
    EXPECT_EQ(request->result(), c.result) << request->error();
    EXPECT_EQ(server->hits() - hitsBefore, c.hits);
    if (c.result == WebRequestResult::Success) {
      EXPECT_EQ(request->downloadHandler().text(), "hello");
    } else {
      EXPECT_FALSE(request->error().empty());
      // A redirect answer may keep the body that came with it, but a request that got no answer
      // must have none.
      EXPECT_TRUE(request->downloadHandler().data().empty() || request->responseCode() >= 300);
    }
  }
}

TEST_F(WebRequestTest, CertificateHandlerSeesTheServerCertificateAndMayRefuseIt) {
  PeerCertificate expected = *PeerCertificate::FromPem(server->certificatePem());
  // 540 hex digits are 270 bytes: 4 for the sequence header, 4 for the modulus header, 257 for the
  // modulus with its leading zero, and 5 for the exponent.
  EXPECT_EQ(expected.publicKeyHex.size(), 540u) << "2048-bit RSA key in its PKCS#1 form";
  // A SHA-1 digest has 20 bytes, written as two hex digits each.
  EXPECT_EQ(expected.sha1Hex.size(), 40u);
  // The hex text uses upper-case digits, which matters to code that compares it as a string.
  EXPECT_EQ(expected.publicKeyHex.find_first_of("abcdef"), std::string::npos);

  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accepting hook" : "refusing hook");
    warnings.clear();
    int hitsBefore = server->hits();
    auto handler = std::make_shared<RecordingHandler>(accept);
    auto request = WebRequest::Get(server->Url("/hello"));
    request->SetCertificateHandler(handler);
    Run(*request);

    // One request means one call of the hook, with the same certificate that the server was set up
    // with.
    ASSERT_EQ(handler->seen.size(), 1u);
    EXPECT_EQ(handler->seen[0].der, expected.der);
    EXPECT_EQ(handler->seen[0].publicKeyHex, expected.publicKeyHex);
    EXPECT_EQ(handler->seen[0].sha1Hex, expected.sha1Hex);
    EXPECT_EQ(handler->seen[0].sha256Hex, expected.sha256Hex);
    if (accept) {
      EXPECT_EQ(request->result(), WebRequestResult::Success);
      EXPECT_TRUE(warnings.empty());
    } else {
      EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
      EXPECT_EQ(request->error(), "Certificate refused by the certificate handler");
      // The refusal falls before the request is sent, so the handler on the server never runs.
      EXPECT_EQ(server->hits(), hitsBefore);
      ASSERT_EQ(warnings.size(), 1u) << "reported once";
      EXPECT_NE(warnings[0].find("refused by the certificate handler"), std::string::npos) << warnings[0];
      EXPECT_NE(warnings[0].find("127.0.0.1"), std::string::npos) << warnings[0];
    }
  }

  // Every request gets its own handshake, so a second request with a hook is
  // checked again instead of riding on the first one's connection.
  auto handler = std::make_shared<RecordingHandler>(true);
  for (int i = 0; i < 2; ++i) {
    auto request = WebRequest::Get(server->Url("/hello"));
    request->SetCertificateHandler(handler);
    Run(*request);
    EXPECT_EQ(request->result(), WebRequestResult::Success);
  }
  EXPECT_EQ(handler->seen.size(), 2u);
}

// Each of the three requests throws from another callback. None of the exceptions may escape from
// the engine step, and each must end up in the log.
TEST_F(WebRequestTest, HandlerThatThrowsFailsTheRequestAndIsReported) {
  auto refused = WebRequest::Get(server->Url("/hello"));
  refused->SetCertificateHandler(std::make_shared<ThrowingCertificateHandler>());
  Run(*refused);
  EXPECT_EQ(refused->result(), WebRequestResult::ConnectionError);
  // A hook that throws counts as one that refused, down to the same error text.
  EXPECT_EQ(refused->error(), "Certificate refused by the certificate handler");

  auto stopped = WebRequest::Get(server->Url("/hello"));
  stopped->SetDownloadHandler(std::make_unique<ThrowingDownloadHandler>(true));
  Run(*stopped);
  // An exception while data arrives stops the transfer, which then ends like a broken connection.
  EXPECT_EQ(stopped->result(), WebRequestResult::ConnectionError);

  auto ended = WebRequest::Get(server->Url("/hello"));
  ended->SetDownloadHandler(std::make_unique<ThrowingDownloadHandler>(false));
  // The body is complete by the time this handler throws. What counts here is that the request
  // still reaches its end and that the exception is logged.
  Run(*ended);

  // Later transfers still run.
  auto next = WebRequest::Get(server->Url("/hello"));
  Run(*next);
  EXPECT_EQ(next->result(), WebRequestResult::Success);
  // ElementsAre checks number and order too, so each fault is logged exactly once, in the order of
  // the requests.
  EXPECT_THAT(exceptions, ::testing::ElementsAre("hook broke", "sink broke", "end broke"));
}

TEST_F(WebRequestTest, HookAndPinDoNotReplaceNormalValidation) {
  // Without the test certificate among the trusted ones, an accepting hook
  // and the right pin still leave an unknown self-signed server refused.
  WebRequest::SetTrustedCaFile("");
  auto handler = std::make_shared<RecordingHandler>(true);
  auto request = WebRequest::Get(server->Url("/hello"));
  request->SetCertificateHandler(handler);
  request->SetPinnedPublicKey(pin);
  Run(*request);
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  // Normal validation comes first: when it fails, the hook is not even asked, so its consent
  // cannot make up for a missing trust entry.
  EXPECT_TRUE(handler->seen.empty());
  EXPECT_EQ(server->hits(), 0);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(WebRequestTest, ResultKindsAndBodies) {
  auto missing = WebRequest::Get(server->Url("/missing"));
  Run(*missing);
  EXPECT_EQ(missing->result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(missing->responseCode(), 404);
  EXPECT_NE(missing->error().find("404"), std::string::npos) << missing->error();
  // A protocol error is still a complete answer, so its body stays readable.
  EXPECT_EQ(missing->downloadHandler().text(), "not here");

  // Only http and https: a local file or another scheme is never opened.
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", ""}) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url);
    Run(*request);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(request->downloadHandler().data().empty());
  }

  // Nothing is expected to listen on port 1, so the connection itself fails.
  auto closed = WebRequest::Get("https://127.0.0.1:1/hello");
  Run(*closed);
  EXPECT_EQ(closed->result(), WebRequestResult::ConnectionError);
  EXPECT_FALSE(closed->error().empty());
}

TEST_F(WebRequestTest, ABodyOverTheCapEndsTheRequestAsADataError) {
  // The body "hello" has 5 bytes. A cap of 3 is exceeded, while a cap of 5 is met exactly and
  // still passes, so the limit is inclusive.
  for (std::uint64_t cap : {std::uint64_t{3}, std::uint64_t{5}}) {
    SCOPED_TRACE(cap);
    auto request = WebRequest::Get(server->Url("/hello"));
    request->SetMaxBodyBytes(cap);
    Run(*request);
    if (cap < 5) {
      EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError) << request->error();
      EXPECT_NE(request->error().find("larger than 3 bytes"), std::string::npos) << request->error();
      // The bytes over the cap are not counted as downloaded either.
      EXPECT_LE(request->downloadedBytes(), cap);
    } else {
      EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
      EXPECT_EQ(request->downloadHandler().text(), "hello");
    }
  }
}

TEST_F(WebRequestTest, CompletionMayDropARequestThatEndedInTheSamePoll) {
  // Both fail at their first step (a refused scheme), so they end in one poll
  // and the first to complete drops the other before it is finished.
  std::unique_ptr<WebRequest> first = WebRequest::Get("ftp://127.0.0.1/a");
  std::unique_ptr<WebRequest> second = WebRequest::Get("ftp://127.0.0.1/b");
  int completions = 0;
  first->SetDownloadHandler(std::make_unique<DroppingHandler>(&second, &completions));
  second->SetDownloadHandler(std::make_unique<DroppingHandler>(&first, &completions));
  first->SendWebRequest();
  second->SendWebRequest();
  // Which of the two completes first is left open, so the loop ends as soon as either pointer is
  // empty.
  ASSERT_TRUE(PumpUntil([&] { return first == nullptr || second == nullptr; }));

  WebRequest* kept = first != nullptr ? first.get() : second.get();
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->isDone());
  EXPECT_EQ(kept->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(completions, 2);  // the kept one's end, and the dropped one's end as it went
  // The dropped request must leave the list of transfers as well as the one that ended normally.
  EXPECT_EQ(WebTransfers::Instance().running(), 0u);
}

TEST_F(WebRequestTest, PostSendsFormsRawBodiesAndHeaders) {
  // The value contains a space and both separators of the form format. Unescaped, "a b&c=d" would
  // reach the server as name "a b" and a second field c. Escaped as %20, %26 and %3D it comes back
  // whole, and the fields keep their order.
  auto form = WebRequest::Post(server->Url("/echo"), WebRequest::Form{{"name", "a b&c=d"}, {"n", "1"}});
  Run(*form);
  ASSERT_EQ(form->result(), WebRequestResult::Success) << form->error();
  EXPECT_EQ(form->GetResponseHeader("X-Name"), "a b&c=d");
  EXPECT_EQ(form->downloadHandler().text(), "name=a%20b%26c%3Dd&n=1");
  EXPECT_EQ(form->GetResponseHeader("X-Content-Type"), "application/x-www-form-urlencoded");

  auto json = WebRequest::Post(server->Url("/echo"), R"({"a":1})");
  // A content type set by the caller takes the place of the default for the body.
  json->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
  json->SetRequestHeader("X-Token", "t1");
  json->SetRequestHeader("X-Token", "t2");  // a second set replaces the first
  Run(*json);
  ASSERT_EQ(json->result(), WebRequestResult::Success) << json->error();
  EXPECT_EQ(json->downloadHandler().text(), R"({"a":1})");
  EXPECT_EQ(json->GetResponseHeader("X-Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(json->GetResponseHeader("X-Token-Seen"), "t2");
  EXPECT_EQ(json->method(), "POST");
}

TEST_F(WebRequestTest, HeaderWithLineBreakIsRefused) {
  auto request = WebRequest::Get(server->Url("/hello"));
  // Sent as it stands, the value would put a second header line, X-Evil, into the request. The
  // second call tries the same through the name. Both headers are dropped with a warning each, and
  // the request goes out without them, so X-Echo comes back empty.
  request->SetRequestHeader("X-Test", "v\r\nX-Evil: 1");
  request->SetRequestHeader("X-Evil\r\n", "1");
  Run(*request);
  ASSERT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->GetResponseHeader("X-Evil-Seen"), "no");
  EXPECT_EQ(request->GetResponseHeader("X-Echo"), "");
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(WebRequestTest, TimeOutIsReportedAsSuch) {
  auto request = WebRequest::Get(server->Url("/slow"));
  // The limit is in seconds and lies well below the 5 s for which "/slow" holds back its answer.
  request->SetTimeout(1);
  EXPECT_EQ(request->timeout(), 1);
  Run(*request);
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  // The result is the same as for other connection failures, so the text is what tells a time-out
  // apart.
  EXPECT_EQ(request->error(), "Request timeout");
}

TEST_F(WebRequestTest, AbortEndsARunningRequest) {
  auto request = WebRequest::Get(server->Url("/slow"));
  // Before the request is sent the progress is -1, which keeps "not started" distinct from 0.
  EXPECT_FLOAT_EQ(request->downloadProgress(), -1.0f);
  request->SendWebRequest();
  // Waits until the server's handler has the request, so that the abort meets a running transfer
  // and not one still connecting.
  PumpUntil([&] { return server->hits() > 0; });
  EXPECT_FALSE(request->isDone());
  request->Abort();
  // Abort finishes the request at once; no further engine step is needed.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request->error(), "Request aborted");

  // Dropping a request in flight takes it out of the transfers.
  auto dropped = WebRequest::Get(server->Url("/slow"));
  dropped->SendWebRequest();
  // One step gets the transfer under way before its owner goes.
  Engine::Instance().Step();
  dropped.reset();
  EXPECT_EQ(WebTransfers::Instance().running(), 0u);
  // Another step after the drop would show whether the transfers still refer to the destroyed
  // request.
  Engine::Instance().Step();
}

}  // namespace
}  // namespace engine
