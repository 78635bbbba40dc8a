// A local game server for the protocol tests: an RSA key and a self-signed
// certificate for 127.0.0.1 made at start, a cpp-httplib HTTPS server on a
// port of 127.0.0.1 whose PUT and POST replies the test programs, and a
// record of every request it saw. It can stop and start again on the same
// port; it stops by itself (releasing any held reply) when destroyed.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/SelfSignedCertificate.h"

namespace httplib {
class SSLServer;
}

namespace Zek::Net::test {

class ProtocolTestServer {
 public:
  struct Seen {
    std::string method, path, body;
    std::map<std::string, std::string> headers;
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    // Holds the reply until ReleaseHeld or Stop (at most 30 s).
    bool hang = false;
    // Instead of `body`: this many bytes streamed in chunks of unknown total
    // length (an endless reply), as long as the client takes them.
    std::size_t stream = 0;
    // Announces twice the body's length, sends the body and drops the
    // connection.
    bool cut = false;
  };
  // Runs on the server's thread, one request at a time, under the server's
  // lock: it must not call back into the server object.
  using Handler = std::function<Reply(const Seen&)>;

  ProtocolTestServer();
  ~ProtocolTestServer();
  ProtocolTestServer(const ProtocolTestServer&) = delete;
  ProtocolTestServer& operator=(const ProtocolTestServer&) = delete;

  void SetHandler(Handler handler);
  std::string Url(const std::string& path) const;
  const std::string& certificatePem() const { return certificate_.pem(); }
  const std::filesystem::path& certificateFile() const { return certificate_.file(); }
  std::vector<Seen> Requests() const;
  int hits() const { return hits_.load(); }
  // Waits up to `wall` of real time for `count` requests to have come in:
  // a request sent on the sender's own thread may still be on its way when
  // the engine's clock has passed its start (a loaded machine).
  bool WaitForHits(int count, std::chrono::milliseconds wall = std::chrono::milliseconds(5000)) const {
    const auto until = std::chrono::steady_clock::now() + wall;
    while (hits_.load() < count && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return hits_.load() >= count;
  }

  // Stops listening (held replies are released); Start listens again on the
  // same port.
  void Stop();
  // Lets every held reply go.
  void ReleaseHeld();
  void Start();
  bool running() const { return thread_.joinable(); }

 private:
  void Routes();

  roomfall::test::SelfSignedCertificate certificate_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = -1;
  std::atomic<int> hits_{0};
  mutable std::mutex mutex_;
  std::condition_variable release_;
  bool releasing_ = false;
  int releaseGeneration_ = 0;
  Handler handler_;
  std::vector<Seen> seen_;
};

}  // namespace Zek::Net::test
